#pragma once
// What the absence windows keep for a base between their openings: the weeks, the reason and
// the entry type of the absence grid. Kept in the base's context and freed with it.
#include <cstdint>

#include "core/objects/DomaineHebdomadaire.h"

namespace brevanor {

class TNetBase;

struct TContexteQuotidienAbsences {
  TypeDomaineHebdomadaire SemainesGrilleAbsences{};
  std::uint32_t MotifGrilleAbsences = 0;
  std::uint8_t TypeSaisieGrilleAbsences = 0;
};

// The state of the base; nil without a base or its context.
TContexteQuotidienAbsences* ContexteQuotidienAbsences(TNetBase* base);

}  // namespace brevanor
