#pragma once
// Sorted set of 32-bit cardinals (unsigned order).
#include <cstdint>

#include "containers/Ensemble.h"

namespace brevanor {

using TEnsembleCardinal = TEMPLATE_ENSEMBLE<std::uint32_t>;

extern template class TEMPLATE_ENSEMBLE<std::uint32_t>;

}  // namespace brevanor
