#pragma once
// The list forms' module: while it runs, the displays build the program's list forms by class
// name and the applications' menus get the career commands.
#include <span>

#include "core/objects/Modules.h"

namespace brevanor {

std::span<const TModule> ModulesFichesListesUI();

}  // namespace brevanor
