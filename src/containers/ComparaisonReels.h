#pragma once
// Tolerant comparisons of real numbers, in the 80-bit extended precision of the host's
// long double: -1, 0 or 1.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace brevanor {

// Double and Single: equal within an absolute 1e-9, whatever the magnitudes.
inline std::int8_t ComparerReelsAbsolu(long double a, long double b) {
  if (std::fabs(a - b) <= 1e-9L) return 0;
  return a < b ? -1 : 1;
}

// Real: equal within the larger of 1e-12 and 1e-12 times the smaller absolute value.
inline std::int8_t ComparerReelsRelatif(long double a, long double b) {
  const long double tolerance = std::max(std::min(std::fabs(a), std::fabs(b)) * 1e-12L, 1e-12L);
  if (std::fabs(a - b) <= tolerance) return 0;
  return a < b ? -1 : 1;
}

}  // namespace brevanor
