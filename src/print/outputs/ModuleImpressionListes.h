#pragma once
// The print windows' module, of the printing layer and linked into the program: while it runs,
// the application has its print context (the errors of a run in the kit's OK box) and the list
// print dialogs print through the program's panel, report and targets.
#include <span>

#include "core/objects/Modules.h"

namespace brevanor {

std::span<const TModule> ModulesImpressionUI();

}  // namespace brevanor
