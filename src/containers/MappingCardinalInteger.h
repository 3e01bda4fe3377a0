/*
 * Plugs an unsigned key order and a signed value order into the generic mapping.
 */
#pragma once
// Mapping of cardinals to integers (default 0; values in signed order).
#include <cstdint>

#include "containers/Mapping.h"

namespace brevanor {

struct TTraitsMappingCardinalInteger {
  static int CompareCle(std::uint32_t a, std::uint32_t b) { return ComparerNombres(a, b); }
  // A value of -1 sorts before 0, whereas a key with the same bits, 4294967295, sorts last.
  static int CompareValeur(const std::int32_t& a, const std::int32_t& b) { return ComparerNombres(a, b); }
  static std::int32_t ValeurParDefaut() { return 0; }
};

using TMappingCardinalInteger = TEMPLATE_MAPPING<std::uint32_t, std::int32_t, TTraitsMappingCardinalInteger>;

extern template class TEMPLATE_MAPPING<std::uint32_t, std::int32_t, TTraitsMappingCardinalInteger>;

}  // namespace brevanor
