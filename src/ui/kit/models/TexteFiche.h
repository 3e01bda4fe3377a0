#pragma once
// The text form of a designed frame, as the translatable messages are kept in the resource
// module:
//   object TraductionAide: TBVTraductionEditeur
//     Titre = 'Aide de l'#39'emploi du temps'
//     TexteRiche = '<p>Premi'#232're ligne</p>' +
//       '<p>Seconde</p>'
//     Aide.Boutons = [BVBFermer]
//     TypeCourant = BVAide
//   end
// One "Nom = valeur" line per published property (a dotted name reaches a part:
// "Aide.Possible"). A value is an integer, an identifier (True, BVAide), a set of identifiers
// between brackets, or a text made of quoted runs (a quote doubled inside) and character
// codes "#nnn" (code points), continued on the next line after a final "+". Nested
// "object ... end" blocks are read as children. The reader is bounded (size, lines, line
// length, nesting, set members) and answers a malformed text with EErreurTexteFiche.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace brevanor {

class EErreurTexteFiche : public std::runtime_error {
 public:
  EErreurTexteFiche(int ligne, const std::string& quoi);
  int Ligne = 0;  // from 1; 0 for the whole text
};

inline constexpr std::size_t TailleMaxTexteFiche = 4u << 20;      // bytes
inline constexpr std::size_t LongueurMaxLigneFiche = 64u << 10;   // bytes of one line
inline constexpr std::size_t LignesMaxTexteFiche = 100000;
inline constexpr std::size_t ProfondeurMaxTexteFiche = 8;         // nested objects
inline constexpr std::size_t MembresMaxEnsembleFiche = 64;

enum class TGenreValeurFiche : std::uint8_t { Entier, Identifiant, Texte, Ensemble };

struct TValeurFiche {
  TGenreValeurFiche Genre = TGenreValeurFiche::Entier;
  std::int64_t Entier = 0;
  std::string Texte;                  // the identifier, or the text (UTF-8)
  std::vector<std::string> Membres;   // the set's identifiers
  bool operator==(const TValeurFiche&) const = default;
};

struct TProprieteFiche {
  std::string Nom;
  TValeurFiche Valeur;
  int Ligne = 0;
  bool operator==(const TProprieteFiche& p) const { return Nom == p.Nom && Valeur == p.Valeur; }
};

struct TObjetFiche {
  std::string Nom, Classe;
  std::vector<TProprieteFiche> Proprietes;
  std::vector<TObjetFiche> Enfants;
  bool operator==(const TObjetFiche&) const = default;
};

// Reads the one object of the text (blank lines around it allowed).
TObjetFiche LireTexteFiche(std::string_view texte);
// Writes an object in the same form (texts cut into runs of at most 64 characters); reading
// the result gives the object back.
std::string EcrireTexteFiche(const TObjetFiche& objet);
// The title of a message resource without reading the whole of it: the text of the first line
// that begins with two spaces, "Titre = " and a quoted text (its continuations included);
// none when there is no such line or it is malformed.
std::optional<std::string> TitreTexteFiche(std::string_view texte);

}  // namespace brevanor
