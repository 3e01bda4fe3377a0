#pragma once
#include <span>

#include "core/objects/Modules.h"

namespace brevanor {

// The modules of the services layer, in their order of start-up.
std::span<const TModule> ModulesServices();

}  // namespace brevanor
