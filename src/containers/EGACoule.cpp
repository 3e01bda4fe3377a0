#include "containers/EGACoule.h"

#include <bit>

namespace brevanor {

void Reunir(TypeEnsemble256& s, const TypeEnsemble256& t) {
  for (std::size_t i = 0; i < s.size(); ++i) s[i] |= t[i];
}

void Retrancher(TypeEnsemble256& s, const TypeEnsemble256& t) {
  for (std::size_t i = 0; i < s.size(); ++i) s[i] &= static_cast<std::uint8_t>(~t[i]);
}

void Inclure(TypeEnsemble256& s, std::int32_t n) {
  const auto u = static_cast<std::uint32_t>(n);
  if (u <= 255) s[u / 8] |= static_cast<std::uint8_t>(1u << (u % 8));
}

std::int32_t Compter(const TypeEnsemble256& s) {
  std::int32_t n = 0;
  for (std::uint8_t o : s) n += std::popcount(o);
  return n;
}

}  // namespace brevanor
