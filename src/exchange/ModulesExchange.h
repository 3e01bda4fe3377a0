#pragma once
// The modules of the exchange layer, in their order of start-up.
#include <span>

#include "core/objects/Modules.h"

namespace brevanor {

std::span<const TModule> ModulesExchange();

}  // namespace brevanor
