/*
 * Emits the compiled code of the integer-to-integer mapping once.
 */
#include "containers/MappingIntegerInteger.h"

namespace brevanor {

template class TEMPLATE_MAPPING<std::int32_t, std::int32_t, TTraitsMappingIntegerInteger>;

}  // namespace brevanor
