#pragma once
// The duration kinds of the forecast: whole class, split, reduced group (bit N of a set for
// kind N).
#include <cstdint>

namespace brevanor {

enum TypeGenreDureePrev : std::uint8_t { GenreDureeClasse = 0, GenreDureeDedoublee = 1, GenreDureeReduite = 2 };

}  // namespace brevanor
