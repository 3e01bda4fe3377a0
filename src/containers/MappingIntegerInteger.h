/*
 * Plugs signed three-way comparisons and a zero default into the generic mapping.
 */
#pragma once
// Mapping of integers to integers (signed orders).
#include <cstdint>

#include "containers/Mapping.h"

namespace brevanor {

struct TTraitsMappingIntegerInteger {
  // Comparing instead of subtracting keeps the extremes right: -2147483648 against 1 gives -1,
  // where a difference would overflow.
  static int CompareCle(std::int32_t a, std::int32_t b) { return ComparerNombres(a, b); }
  static int CompareValeur(const std::int32_t& a, const std::int32_t& b) { return ComparerNombres(a, b); }
  static std::int32_t ValeurParDefaut() { return 0; }
};

using TMappingIntegerInteger = TEMPLATE_MAPPING<std::int32_t, std::int32_t, TTraitsMappingIntegerInteger>;

extern template class TEMPLATE_MAPPING<std::int32_t, std::int32_t, TTraitsMappingIntegerInteger>;

}  // namespace brevanor
