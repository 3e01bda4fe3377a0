#pragma once
#include <span>

#include "core/objects/Modules.h"

namespace brevanor {

// The modules of the data kernel, in their order of start-up.
std::span<const TModule> ModulesKernel();

}  // namespace brevanor
