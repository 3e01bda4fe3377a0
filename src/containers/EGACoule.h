#pragma once
// Sets of the numbers 0 to 255 in 32 bytes: member N is bit N mod 8 of byte N div 8.
// The placement code keeps, for example, the time steps of a day that a resource occupies.
#include <array>
#include <cstdint>

namespace brevanor {

using TypeEnsemble256 = std::array<std::uint8_t, 32>;

// s becomes s ∪ t.
void Reunir(TypeEnsemble256& s, const TypeEnsemble256& t);
// s becomes s minus t.
void Retrancher(TypeEnsemble256& s, const TypeEnsemble256& t);
// n joins s when 0 <= n <= 255; any other value changes nothing.
void Inclure(TypeEnsemble256& s, std::int32_t n);
// The number of members, 0 to 256.
std::int32_t Compter(const TypeEnsemble256& s);

}  // namespace brevanor
