#pragma once
// Mapping of cardinals to the position information of a course (two 32-bit values, both 0
// by default). The values have no order: the value comparison answers -1 for every pair,
// so this mapping is used without value index.
#include <cstdint>

#include "containers/Mapping.h"

namespace brevanor {

struct TInfosPositionCours {
  std::uint32_t Valeur1 = 0;
  std::uint32_t Valeur2 = 0;
};

struct TTraitsMappingCardinalInfosPositionCours {
  static int CompareCle(std::uint32_t a, std::uint32_t b) { return ComparerNombres(a, b); }
  static int CompareValeur(const TInfosPositionCours&, const TInfosPositionCours&) { return -1; }
  static TInfosPositionCours ValeurParDefaut() { return {}; }
};

using TMappingCardinalInfosPositionCours =
    TEMPLATE_MAPPING<std::uint32_t, TInfosPositionCours, TTraitsMappingCardinalInfosPositionCours>;

}  // namespace brevanor
