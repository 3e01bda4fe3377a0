/*
 * Keeps one palette for the whole program: InitialiserEGACoule overwrites the array in place, so
 * references already obtained from CouleursEGA see the new colours.
 */
#include "containers/EGACoule.h"

namespace brevanor {
namespace {
std::array<std::uint32_t, NombreCouleursEGA> paletteEGA{};
}  // namespace

const std::array<std::uint32_t, NombreCouleursEGA>& CouleursEGA() { return paletteEGA; }

void InitialiserEGACoule() {
  paletteEGA = {0x000000, 0x800000, 0x008000, 0xFFFF00, 0x0000FF, 0x800080, 0x000080, 0xC0C0C0,
                0x808080, 0xFF0000, 0x00FF00, 0xFFFF80, 0x8080FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
}

}  // namespace brevanor
