#pragma once
#include <span>

#include "core/objects/Modules.h"

namespace brevanor {

// The modules of the containers library, in their order of start-up.
std::span<const TModule> ModulesContainers();

}  // namespace brevanor
