/*
 * Names the list, array and iterator types used for 32-bit cardinals.
 */
#pragma once
// List of 32-bit cardinals (unsigned order).
#include <cstdint>
#include <vector>

#include "containers/Liste.h"

namespace brevanor {

using TCardinalDynArray = std::vector<std::uint32_t>;
using TListeCardinal = TEMPLATE_LISTE<std::uint32_t>;
using TIterateurListeCardinal = TIterateurListeFwd<std::uint32_t>;
using TIterateurListeCardinalInverse = TIterateurListeRev<std::uint32_t>;

// Including units skip implicit instantiation and rely on the one in ListeCardinal.cpp.
extern template class TEMPLATE_LISTE<std::uint32_t>;

}  // namespace brevanor
