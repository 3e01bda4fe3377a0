#pragma once
// The number of classes or groups a forecast structure needs, from its headcount and the size
// of a class or a group: a whole-class duration needs classes of the class size, a reduced one
// groups of the group size, a split one two groups per class of the class size. A zero divisor
// cannot be calculated and sets 0.
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace brevanor {

class TNetBase;
class TResultatParCode;

// A structure's divisors: the smallest class size of its MEF and the smallest group size of
// its relations (no relation: the largest value).
struct TDiviseursStructure {
  std::uint32_t EffectifParClasse = std::numeric_limits<std::uint32_t>::max();
  std::uint32_t EffectifParGroupe = std::numeric_limits<std::uint32_t>::max();
};

struct TNombreStructures {
  bool Calcule = false;     // the duration kind is one of the three (else the row is left alone)
  bool Calculable = false;  // its divisor is not zero
  std::uint32_t Classes = 0;
  std::uint32_t Groupes = 0;
  // The number the row shows: its groups for a split or reduced duration, its classes else.
  std::uint32_t Affiche = 0;
};

// The divisor the kind divides by (0 whole class, 1 split, 2 reduced); any other kind: 0.
std::uint32_t DiviseurStructure(std::uint8_t genreDuree, const TDiviseursStructure& d);
// The rule for a headcount. A headcount of 0 is never calculated (Calcule false).
TNombreStructures CalculerNombreStructures(std::uint32_t effectif, std::uint8_t genreDuree,
                                           const TDiviseursStructure& d);

// The divisors of forecast structure N, from its subject-MEF relations.
TDiviseursStructure DiviseursStructure(TNetBase* base, std::uint32_t structure);

// A shown detail row of the structure list as the calculation reads it: its structure (0: none
// exists), its duration kind, its headcount and its number.
struct TLigneCalculStructure {
  std::uint32_t Structure = 0;
  std::uint8_t GenreDuree = 0;
  std::uint32_t Effectif = 0;
  std::uint32_t Nombre = 0;
};
// Every row whose structure exists has a non-zero divisor.
bool TousCalculables(TNetBase* base, const std::vector<TLigneCalculStructure>& lignes);
// Some rows have a number and others none: only then is the choice of the empty rows offered.
bool LignesMelangees(const std::vector<TLigneCalculStructure>& lignes);
// The calculation over the rows (a row with a number left alone when only the empty ones are
// asked): each calculated row's structure gets its groups, then its classes, and its
// discipline entries follow, all in one transaction; a refusal undoes it whole. The rows take
// their new numbers; incalculables counts the rows set to 0 for a zero divisor.
bool AppliquerNombreStructures(TNetBase* base, std::vector<TLigneCalculStructure>& lignes, bool uniquementVides,
                               std::uint32_t& incalculables, TResultatParCode** resultat);
// The message counting the rows that could not be calculated.
std::string MessageLignesIncalculables(std::uint32_t nombre);

}  // namespace brevanor
