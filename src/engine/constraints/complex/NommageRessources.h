#pragma once
// Unique names for the partitions, class parts and student groups that the distribution of
// complex courses creates: a name is tried as it is or numbered ("TD1", "TD_1", "GrA"), the
// number always kept whole within the kind's width and the base cut to make room; after the
// thousandth numbered refusal the creation gives up with ENommageRessource. Only a refusal
// for a name already taken moves on to the next number; any other refusal of the order ends
// the series at once with ENommageRessource (so a missing class is never tried 1000 times).
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace brevanor {

class TNetBase;

class ENommageRessource : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The numbered names tried after the plain one.
inline constexpr std::uint32_t EssaisNommageMaximum = 1000;
// Widths of the names, in characters.
inline constexpr std::size_t LongueurNomPartitionNommage = 12;
inline constexpr std::size_t LongueurNomPartieNommage = 16;
inline constexpr std::size_t LongueurNomGroupeNommage = 16;

// The texts of the three refusals.
std::string TexteNommagePartitions();  // "Impossibilite répétée de créer des partitions"
std::string TexteNommageParties();     // "Impossibilite répétée de créer des parties"
std::string TexteNommageGroupes();     // "Impossibilite répétée de créer des groupes"
std::string TexteNommagePlace();       // "Pas assez de place pour désambiguïser un nom"

// A number written in digits (1, 2, ...) or as one letter: the character of code 64 + n of the
// 8-bit code page, modulo 256 (1 "A" ... 26 "Z", 27 "[", ...), the next printable code taken
// in place of a control code, DEL or an undefined code; UTF-8, as names are held in memory.
std::string TexteNumeroNommage(std::uint32_t numero, bool lettres);

// base + separator + number, the base cut so that the whole holds in `longueur` characters;
// the separator "_" is put in only when `souligne` is set. Raises ENommageRessource
// ("Pas assez de place ...") when the number with its separator alone does not fit.
std::string SuffixeNomUnique(std::string_view base, std::uint32_t numero, bool lettres, std::size_t longueur,
                             bool souligne);

// What one try of a name gives.
enum class TEssaiNom : std::uint8_t { Cree, NomPris, Refuse };

// The form of a series of names.
struct TFormeNommage {
  std::string Base;         // the name without its mark
  bool EssaiNu = true;      // the plain name is tried first
  bool Lettres = false;     // numbered with letters
  bool Souligne = true;     // "_" between the base and the number
  // The "_" belongs to the base of the numbered names and is cut before the name's own
  // characters when room lacks ("ABCDEFGHIJKLMNOP" then "ABCDEFGHIJKLMNO1" in 16 characters).
  bool SouligneCoupe = false;
};
// The marks a kind reads at the end of a name.
enum class TMarquesNom : std::uint8_t { Aucune, Diese, DieseEtEsperluette };
// The form that a name asks for: "X#" is X1, X2... (from TMarquesNom::Diese on); "X&" is
// XA, XB... (TMarquesNom::DieseEtEsperluette); "" is "_1", "_2"... ; any other name is tried
// as it is, then with "_1", "_2"...
TFormeNommage FormeDuNom(std::string_view nom, TMarquesNom marques);

// Tries the names of the form in order with `essayer` until one is created: answers the
// number used, 0 for the plain name. Raises ENommageRessource with `texteEchec` when the
// name numbered 1000 is refused, or at once on a refusal other than a name taken.
std::uint32_t CreerSousNomUnique(const TFormeNommage& forme, std::size_t longueur,
                                 const std::function<TEssaiNom(const std::string&)>& essayer,
                                 const std::string& texteEchec);

// The base's text of the automatic partition kind 2, 3 or 4; empty for another kind.
std::string NomGenrePartitionAutomatique(TNetBase* base, std::uint8_t genre);
// 2, 3 or 4 when the name equals, case ignored, the base's text of that kind; else 0.
std::uint8_t GenreDeNomPartition(TNetBase* base, std::string_view nom);

// Creates a partition of the class with the name made unique (12 characters); the new
// partition is current and its number in `partition`. Answers the number used.
std::uint32_t CreerPartitionNomUnique(TNetBase* base, std::string_view nom, std::uint32_t classe,
                                      std::uint8_t genre, std::uint32_t& partition);
// Creates a class part in the partition with the name made unique (16 characters); the new
// part is current and its number in `partie`. Answers the number used. With `souligneCoupe`,
// the numbered names cut the "_" first (TFormeNommage::SouligneCoupe): a name of 15 or 16
// characters is tried next as its first 15 and "1".
std::uint32_t CreerPartieNomUnique(TNetBase* base, std::string_view nom, std::uint32_t partitionDeLaPartie,
                                   std::uint32_t& partie, bool souligneCoupe = false);
// Creates a student group under the name given: "X#" numbered X1, X2..., any other name
// tried as it is and then X_1, X_2... (16 characters); its number in `groupe`. Answers the
// number used.
std::uint32_t CreerGroupeNomUnique(TNetBase* base, std::string_view nom, std::uint32_t& groupe);
// Gives the class part its generation kind and value (kind 1: an existing subject); true
// when the order succeeded.
bool ModifierGenerationPartie(TNetBase* base, std::uint32_t partie, std::uint8_t genre, std::uint32_t valeur);

}  // namespace brevanor
