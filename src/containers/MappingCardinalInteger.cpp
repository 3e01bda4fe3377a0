/*
 * Emits the compiled code of the cardinal-to-integer mapping once.
 */
#include "containers/MappingCardinalInteger.h"

namespace brevanor {

template class TEMPLATE_MAPPING<std::uint32_t, std::int32_t, TTraitsMappingCardinalInteger>;

}  // namespace brevanor
