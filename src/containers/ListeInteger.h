#pragma once
// List of 32-bit signed integers (signed order).
#include <cstdint>
#include <vector>

#include "containers/Liste.h"

namespace brevanor {

using TypeIndexListe = std::vector<std::int32_t>;
using TListeInteger = TEMPLATE_LISTE<std::int32_t>;

extern template class TEMPLATE_LISTE<std::int32_t>;

}  // namespace brevanor
