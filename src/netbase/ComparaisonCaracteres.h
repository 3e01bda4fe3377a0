#pragma once
// Whether two short runs of characters are the same, compared by words read in place rather
// than by a call: the names of tables and the labels of the settings record, compared on paths
// taken for every record read or every transaction opened.
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace brevanor {

// Whether the n characters at a and at b, n at most 32, are the same. The first and last words
// of a run, overlapping, cover it whole: two of 4 bytes from 4 characters, two of 8 from 8,
// four of 8 from 17 to 32.
inline bool MemesCaracteresCourts(const char* a, const char* b, std::size_t n) {
  const auto mot8 = [](const char* p) {
    std::uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
  };
  const auto mot4 = [](const char* p) {
    std::uint32_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
  };
  if (n > 16 && (mot8(a + 8) != mot8(b + 8) || mot8(a + n - 16) != mot8(b + n - 16))) return false;
  if (n >= 8) return mot8(a) == mot8(b) && mot8(a + n - 8) == mot8(b + n - 8);
  if (n >= 4) return mot4(a) == mot4(b) && mot4(a + n - 4) == mot4(b + n - 4);
  for (std::size_t k = 0; k < n; ++k)
    if (a[k] != b[k]) return false;
  return true;
}

// Whether the n characters at a and at b are the same, of any length.
inline bool MemesCaracteres(const char* a, const char* b, std::size_t n) {
  return n <= 32 ? MemesCaracteresCourts(a, b, n) : std::memcmp(a, b, n) == 0;
}

}  // namespace brevanor
