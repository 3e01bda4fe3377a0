#pragma once
// List of week sets, in insertion order (no order of their own: no sorting).
#include <vector>

#include "containers/Liste.h"
#include "core/objects/DomaineHebdomadaire.h"

namespace brevanor {

using TListeDomaine = TEMPLATE_LISTE<TypeDomaineHebdomadaire>;
using TDomaineDynArray = std::vector<TypeDomaineHebdomadaire>;

}  // namespace brevanor
