#pragma once
// Settings store in place of the registry. Two hives:
//  - the user's, a file "registre.ini" under $XDG_CONFIG_HOME/brevanor (or ~/.config/brevanor),
//    read and written;
//  - the machine's, "/etc/xdg/brevanor/registre.ini" (or $BREVANOR_REGLAGES_MACHINE), read only.
// A hive without its file holds no values; so does one whose file cannot be read (a folder, a
// read error), which is told once on the standard error, and is then never written over.
// A key is a path of names separated by '\' ("Software\Brevanor\Traces"); key and value
// names compare with ASCII letters folded, as the registry does. Values are texts; numbers
// are stored as their decimal text.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class TRuche { Utilisateur, Machine };

class TReglages {
 public:
  static std::optional<std::string> Lire(TRuche ruche, const std::string& cle, const std::string& nom);
  static std::optional<std::int64_t> LireEntier(TRuche ruche, const std::string& cle, const std::string& nom);
  // False for the machine hive (read only) or when the file cannot be read or written.
  [[nodiscard]] static bool Ecrire(TRuche ruche, const std::string& cle, const std::string& nom, const std::string& valeur);
  [[nodiscard]] static bool SupprimerValeur(TRuche ruche, const std::string& cle, const std::string& nom);
  static bool CleExiste(TRuche ruche, const std::string& cle);
  static std::vector<std::string> NomsValeurs(TRuche ruche, const std::string& cle);
  // The file behind a hive.
  static std::string Fichier(TRuche ruche);
};

// The text of a hive's file. A line "[key]" opens the key's section, a line "name=value"
// in a section holds a value; every other line (comments starting with ";", blank lines,
// lines before the first section) is kept as it is through every rewrite. Names and values
// are escaped so that each reads back identical: in keys "%", line feed and carriage return
// are written "%25", "%0A", "%0D"; in value names and values "\" is "\\", line feed "\n",
// carriage return "\r", and in names "=" is "\=" and a leading "[" or ";" is "\[" or "\;".
// A value written twice in a file keeps its last line.
class TFichierReglages {
 public:
  explicit TFichierReglages(std::string_view texte = {});
  std::string EnTexte() const;

  std::optional<std::string> Lire(std::string_view cle, std::string_view nom) const;
  void Ecrire(std::string_view cle, std::string_view nom, std::string_view valeur);
  bool Supprimer(std::string_view cle, std::string_view nom);
  bool CleExiste(std::string_view cle) const;
  std::vector<std::string> NomsValeurs(std::string_view cle) const;

  // Whether two keys name the same section, as the file compares them: ASCII letters of either
  // case alike, the "\" at either end dropped.
  static bool MemeCle(std::string_view a, std::string_view b);
  // Whether two value names are the same, as the file compares them: ASCII letters of either
  // case alike.
  static bool MemeNom(std::string_view a, std::string_view b);

 private:
  enum class TGenre { Autre, Section, Valeur };
  struct TLigne {
    std::string Texte;  // as in the file, without its line feed
    TGenre Genre = TGenre::Autre;
    std::string Cle;  // of the section the line is in (or opens)
    std::string Nom;
    std::string Valeur;
  };
  static TLigne Analyser(std::string texte, const std::string& cleCourante);
  std::vector<TLigne> Lignes;
};

}  // namespace platform
