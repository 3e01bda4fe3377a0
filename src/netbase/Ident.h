#pragma once
// Idents: the stable 32-bit numbers of network articles. Their array, their column and their
// parameter, declared over their value descriptor.
#include <array>
#include <cstdint>
#include <string>

#include "core/objects/Parametre.h"
#include "kernel/ChampsValeurs.h"

namespace brevanor {

using TypeIdent = std::uint32_t;

namespace valeurs {
// Idents compare as unsigned values, travel as 4-byte cardinals and show in decimal.
struct Ident : TNombre<TypeIdent, &IFormatter::EcrireCardinal, &IFormatter::LireCardinal> {
  static constexpr const char* Libelle = "Ident";
  static constexpr const char* MotTrace = "Ident";
  static constexpr std::array NomsParametre{"TYPEIDENT"};
  static constexpr std::array Mots{"TypeIdent"};
};
}  // namespace valeurs

template <>
inline constexpr bool AvecIterateurDe<valeurs::Ident> = true;

class TArrayOfIdent;
using TMethodesIdent = TMethodesDe<valeurs::Ident, TArrayOfIdent>;
BV_DECLARER_TABLEAUX(Ident, TMethodesIdent)

BV_PARAMETRE(TParametreIdent, valeurs::Ident)

using TTraitsChampIdent = TTraitsChampDe<valeurs::Ident, TMethodesIdent, TParametreIdent>;
BV_DECLARER_CHAMP(TChampIdent, TTraitsChampIdent)

// Registers the ident classes: the arrays, the parameter (type name "TypeIdent") and the
// column's type word.
void InitialiserIdent();

}  // namespace brevanor
