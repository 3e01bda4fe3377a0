/*
 * Emits the compiled code of the signed 32-bit list once.
 */
#include "containers/ListeInteger.h"

namespace brevanor {

template class TEMPLATE_LISTE<std::int32_t>;

}  // namespace brevanor
