#pragma once
#include <span>

#include "core/objects/Modules.h"

namespace brevanor {

// The modules of the window kit, in their order of start-up; started after the program's
// modules (the kit's pictures come from its module "Ressources", started first).
std::span<const TModule> ModulesKit();

}  // namespace brevanor
