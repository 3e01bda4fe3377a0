#pragma once
// The free run of a course's span on one week: the steps of the course that none of the
// given spans covers.
#include <cstdint>
#include <span>

namespace brevanor {

// A span of steps: its first absolute place and its duration.
struct TPlage {
  std::uint32_t Place = 0;
  std::uint32_t Duree = 0;
};

// Within the span (place, duree), the longest run of steps that none of the covering spans
// meets (the first of equal runs); the whole span when every step is covered. The marks are
// sized to the span's duration.
[[nodiscard]] TPlage ChercherCreneauLibre(TPlage cours, std::span<const TPlage> couverts);

}  // namespace brevanor
