#pragma once
// The country of the build and its two-letter code.
#include <array>
#include <cstdint>
#include <string>

namespace brevanor {

// The country code fixed when the program is built (2 by default).
std::uint8_t CodePaysLogiciel();
// The two-letter code of a country code (its low 7 bits count); empty for an unknown one.
std::string CodeLangueDePays(std::uint8_t codePays);
// The two-letter code of the build's country.
std::string CodeLangueLogiciel();

// The country's weights of the placement criteria (options 0 to 10): code 1 has its own, every
// other code the common ones.
std::array<std::int32_t, 11> OptionsCalculPays(std::uint8_t codePays);

}  // namespace brevanor
