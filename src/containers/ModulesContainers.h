#pragma once
#include <span>

#include "core/Modules.h"

namespace brevanor {

// The modules of the containers library, in their order of start-up.
std::span<const TModule> ModulesContainers();

}  // namespace brevanor
