#pragma once
// The genres of resources that modification dates and publications name (0 teacher, 1 group,
// 2 class, 3 class part, 4 room, 5 pupil, 6 guardian; a genre byte drops its high bit) and the
// genres of families (1 subject, 2 teacher, 3 group, 4 class, 5 room, 6 course, 7 pupil; 0
// none), each one dispatch table: per genre the network name of its kind's table and the key
// of its label. A genre without a row is never an index: no table, nothing exists, ident and
// number 0, empty label and name.
#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace brevanor {

class TArrayOfCardinal;
class TNetBase;
class TNetGenre;

enum : std::uint8_t {
  GenreExProfesseur = 0,
  GenreExGroupe = 1,
  GenreExClasse = 2,
  GenreExPartieDeClasse = 3,
  GenreExSalle = 4,
  GenreExEleve = 5,
  GenreExResponsable = 6,
  NombreGenresRessourcesEx = 7
};

enum : std::uint8_t {
  GenreFamAucun = 0,
  GenreFamMatiere = 1,
  GenreFamProfesseur = 2,
  GenreFamGroupe = 3,
  GenreFamClasse = 4,
  GenreFamSalle = 5,
  GenreFamCours = 6,
  GenreFamEleve = 7,
};

// One genre: the network name of its kind's table (nil: none) and the translation key of its
// label (nil: the empty label).
struct TLigneGenreRessource {
  const char* Table = nullptr;
  const char* Libelle = nullptr;
};

// A dispatch table over genre bytes.
struct TGenresRessources {
  std::span<const TLigneGenreRessource> Lignes;
  bool SansBitHaut = false;  // the genre byte drops its high bit first

  // The row of a genre; nil when the genre has no table.
  const TLigneGenreRessource* Ligne(std::uint8_t genre) const;
  // The genre byte as the table reads it (the high bit dropped where it is).
  std::uint8_t Normaliser(std::uint8_t genre) const { return SansBitHaut ? genre & 0x7F : genre; }
  TNetGenre* Table(TNetBase* base, std::uint8_t genre) const;
  std::uint32_t Ident(TNetBase* base, std::uint8_t genre, std::uint32_t numero) const;
  std::uint32_t Numero(TNetBase* base, std::uint8_t genre, std::uint32_t ident) const;
  bool Existe(TNetBase* base, std::uint8_t genre, std::uint32_t numero) const;
  std::string Libelle(std::uint8_t genre) const;
  // The resource's name: the text of its kind's label field; empty when missing.
  std::string Nom(TNetBase* base, std::uint8_t genre, std::uint32_t numero) const;
};

// The network names of the tables by genre, for references chosen by a genre field.
inline constexpr std::array<const char*, 7> TablesGenresRessourcesEx{
    "PROFESSEUR", "GROUPE", "CLASSE", "PARTIEDECLASSE", "SALLE", "ELEVE", "RESPONSABLE"};
inline constexpr std::array<const char*, 8> TablesGenresFamilles{nullptr,  "MATIERE", "PROFESSEUR", "GROUPE",
                                                                 "CLASSE", "SALLE",   "COURS",      "ELEVE"};

// Extended genres 0 to 6 (high bit dropped), labels "WinRessourceProfesseur"...
extern const TGenresRessources GenresRessourcesEx;
// Family genres 0 to 7: only 1 to 7 have a table; labels are the dump texts "FamMatiere"...
extern const TGenresRessources GenresFamilles;
// The caption of an extended resource genre in dumps; "???" for a genre without one.
std::string LibelleGenreRessourceDump(std::uint32_t genre);

// Seven growable arrays of record numbers (32 a page), one per extended genre, made with the
// object and freed with it.
class TTableauxRessourcesEx {
 public:
  TTableauxRessourcesEx();
  ~TTableauxRessourcesEx();
  TTableauxRessourcesEx(const TTableauxRessourcesEx&) = delete;
  TTableauxRessourcesEx& operator=(const TTableauxRessourcesEx&) = delete;
  // The array of the genre (its high bit dropped); nil for a genre without a table.
  TArrayOfCardinal* Tableau(std::uint8_t genre) const;

 private:
  std::array<TArrayOfCardinal*, NombreGenresRessourcesEx> Tableaux{};  // owned
};

// The text of a family genre in dumps: "FamAucun" to "FamEleve", "??" beyond.
const char* TexteGenreFamille(std::uint8_t genre);

}  // namespace brevanor
