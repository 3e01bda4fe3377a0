/*
 * Supplies the orderings and the default that TEMPLATE_MAPPING needs for cardinal pairs.
 */
#pragma once
// Mapping of cardinals to cardinals (default 0, unsigned orders).
#include <cstdint>

#include "containers/Mapping.h"

namespace brevanor {

struct TTraitsMappingCardinalCardinal {
  static int CompareCle(std::uint32_t a, std::uint32_t b) { return ComparerNombres(a, b); }
  static int CompareValeur(const std::uint32_t& a, const std::uint32_t& b) { return ComparerNombres(a, b); }
  // Valeur also returns 0 for a key stored with 0; use Lire or Contient to tell an absent key
  // apart.
  static std::uint32_t ValeurParDefaut() { return 0; }
};

using TMappingCardinalCardinal = TEMPLATE_MAPPING<std::uint32_t, std::uint32_t, TTraitsMappingCardinalCardinal>;

extern template class TEMPLATE_MAPPING<std::uint32_t, std::uint32_t, TTraitsMappingCardinalCardinal>;

}  // namespace brevanor
