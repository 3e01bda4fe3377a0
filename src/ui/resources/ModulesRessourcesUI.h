#pragma once
// The resource displays' module, of the user-interface layer above the shell and linked into
// the program: while it runs, the course change subscriber is made when the main base opens
// and freed when it closes (the display hooks of every application object without its own).
#include <span>

#include "core/objects/Modules.h"

namespace brevanor {

std::span<const TModule> ModulesRessourcesUI();

}  // namespace brevanor
