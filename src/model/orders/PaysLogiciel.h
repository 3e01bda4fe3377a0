#pragma once
// The country of the build and its two-letter code.
#include <cstdint>
#include <string>

namespace brevanor {

// The country code fixed when the program is built (2 by default).
std::uint8_t CodePaysLogiciel();
// The two-letter code of a country code (its low 7 bits count); empty for an unknown one.
std::string CodeLangueDePays(std::uint8_t codePays);
// The two-letter code of the build's country.
std::string CodeLangueLogiciel();

}  // namespace brevanor
