#pragma once
// The font style bits shared by the kit's option tree and the print options.
#include <cstdint>

namespace brevanor {

inline constexpr std::uint8_t StyleGras = 1, StyleItalique = 2, StyleSouligne = 4, StyleBarre = 8;

}  // namespace brevanor
