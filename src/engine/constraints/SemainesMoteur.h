#pragma once
// Week sets as the engine's inner loop holds them: the 56 bits of a TypeDomaineHebdomadaire
// in one 64-bit word (bit N for week N), converted at the engine's borders only. Every walk
// over the weeks of a word visits weeks 1 to 52, whatever bits 53 to 55 a base carries, so
// that no walk indexes past a 52-week array.
#include <bit>
#include <cstdint>
#include <cstring>

#include "core/objects/DomaineHebdomadaire.h"

namespace brevanor {

using TMotSemaines = std::uint64_t;

// Weeks 1 to 52.
inline constexpr TMotSemaines MotAnnee = ((TMotSemaines{1} << 53) - 1) & ~TMotSemaines{1};
// Every bit a week set can hold (0 to 55).
inline constexpr TMotSemaines MotDomaineComplet = (TMotSemaines{1} << 56) - 1;

// Byte i of the set is bits 8i to 8i + 7 of the word: on a little-endian processor the seven
// bytes are copied as they lie.
inline TMotSemaines MotDe(const TypeDomaineHebdomadaire& d) {
  static_assert(sizeof(d.Octets) == 7);
  TMotSemaines m = 0;
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(&m, d.Octets.data(), 7);
  } else {
    for (std::size_t i = 0; i < 7; ++i) m |= TMotSemaines{d.Octets[i]} << (8 * i);
  }
  return m;
}
inline TypeDomaineHebdomadaire DomaineDe(TMotSemaines m) {
  TypeDomaineHebdomadaire d;
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(d.Octets.data(), &m, 7);
  } else {
    for (std::size_t i = 0; i < 7; ++i) d.Octets[i] = static_cast<std::uint8_t>(m >> (8 * i));
  }
  return d;
}
inline constexpr TMotSemaines MotSemaine(std::int32_t semaine) {
  return semaine >= 0 && semaine < 56 ? TMotSemaines{1} << semaine : 0;
}
inline constexpr bool MotContient(TMotSemaines m, std::int32_t semaine) { return (m & MotSemaine(semaine)) != 0; }
// The weeks 1 to 55 of the word, as the week-set methods count them.
inline constexpr std::int32_t NombreSemainesMot(TMotSemaines m) {
  return std::popcount(m & MotDomaineComplet & ~TMotSemaines{1});
}

// Calls f(week) for every week 1 to 52 of the word, in increasing order.
template <class F>
inline void PourChaqueSemaine(TMotSemaines m, F&& f) {
  m &= MotAnnee;
  while (m != 0) {
    const std::int32_t s = std::countr_zero(m);
    m &= m - 1;
    f(s);
  }
}

}  // namespace brevanor
