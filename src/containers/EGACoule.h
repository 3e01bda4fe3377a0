#pragma once
// Sets of the numbers 0 to 255 in 32 bytes: member N is bit N mod 8 of byte N div 8.
// The placement code keeps, for example, the time steps of a day that a resource occupies.
#include <array>
#include <cstdint>

#include "core/objects/EnsembleBits.h"

namespace brevanor {

using TypeEnsemble256 = TEnsembleBits<256>;

// s becomes s ∪ t.
inline void Reunir(TypeEnsemble256& s, const TypeEnsemble256& t) { s = s | t; }
// s becomes s minus t.
inline void Retrancher(TypeEnsemble256& s, const TypeEnsemble256& t) { s = s - t; }
// n joins s when 0 <= n <= 255; any other value changes nothing.
inline void Inclure(TypeEnsemble256& s, std::int32_t n) { s.Inclure(n); }
// The number of members, 0 to 256.
inline std::int32_t Compter(const TypeEnsemble256& s) { return s.Compter(); }

// The 16-colour palette (0x00BBGGRR, red in the low byte) from which the windows copy their
// default colours: black, navy, green, aqua, red, purple, maroon, silver, grey, blue, lime,
// light aqua, light red, fuchsia, yellow, white. Set by the module's start-up step (all black
// before it).
inline constexpr std::size_t NombreCouleursEGA = 16;
const std::array<std::uint32_t, NombreCouleursEGA>& CouleursEGA();
// The start-up step of the module: sets the palette.
void InitialiserEGACoule();

}  // namespace brevanor
