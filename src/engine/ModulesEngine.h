#pragma once
// The modules of the engine layer, in their order of start-up.
#include <span>

#include "core/objects/Modules.h"

namespace brevanor {

std::span<const TModule> ModulesEngine();

}  // namespace brevanor
