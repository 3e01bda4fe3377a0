#include "kernel/ModulesKernel.h"

namespace brevanor {

std::span<const TModule> ModulesKernel() { return {}; }

}  // namespace brevanor
