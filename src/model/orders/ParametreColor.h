#pragma once
// The parameter of a 32-bit colour (TColor, 0x00BBGGRR, signed like the system colours):
// written and read as a 4-byte integer, traced as a block "Parametre" of type "TColor"
// holding its decimal value. Published properties of declared type "TColor" take it.
#include "core/objects/Parametre.h"

namespace brevanor {

namespace valeurs {
struct Couleur : Integer {
  static constexpr const char* Libelle = "TColor";
  static constexpr const char* MotTrace = "TColor";
  static constexpr std::array NomsParametre{"TColor"};
  static constexpr const char* TypePropriete = "TColor";
};
}  // namespace valeurs

BV_PARAMETRE(TParametreColor, valeurs::Couleur)

// The set of forecast duration genres (one byte) held in a Cardinal parameter: its low
// byte, the other bytes 0 one way and ignored the other way.
class TMethodesGenresDureePrev {
 public:
  static std::uint32_t VersCardinal(std::uint8_t genres) { return genres; }
  static std::uint8_t DepuisCardinal(std::uint32_t valeur) { return static_cast<std::uint8_t>(valeur & 0xFFu); }
};

void InitialiserParametreColor();

}  // namespace brevanor
