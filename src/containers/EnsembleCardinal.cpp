/*
 * Instantiates the cardinal set, whose header suppresses implicit instantiation in including
 * units.
 */
#include "containers/EnsembleCardinal.h"

namespace brevanor {

template class TEMPLATE_ENSEMBLE<std::uint32_t>;

}  // namespace brevanor
