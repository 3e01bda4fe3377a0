#pragma once
// The withdrawal of a window builder registered by name (ApplicationKit.h): a module that
// registered builders over its own state takes them out when it ends, so that no builder
// outlives what it builds on; the name is then unknown again.
#include <string>

namespace brevanor {

void RetirerClasseFiche(const std::string& nomClasse);

}  // namespace brevanor
