#include "containers/ModulesContainers.h"

namespace brevanor {

std::span<const TModule> ModulesContainers() { return {}; }

}  // namespace brevanor
