/*
 * Emits the compiled code of the cardinal-to-cardinal mapping once.
 */
#include "containers/MappingCardinalCardinal.h"

namespace brevanor {

template class TEMPLATE_MAPPING<std::uint32_t, std::uint32_t, TTraitsMappingCardinalCardinal>;

}  // namespace brevanor
