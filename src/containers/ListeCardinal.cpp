/*
 * Emits the compiled code of the 32-bit cardinal list once.
 */
#include "containers/ListeCardinal.h"

namespace brevanor {

template class TEMPLATE_LISTE<std::uint32_t>;

}  // namespace brevanor
