#pragma once
// The resources of the program's code module: data files of the repository built into the
// program (the French translation list "CHAINES", the resource-string definitions "DRC" and
// the distributor's contact record "CONTACT"), so that it cannot start without them. A
// language module (ModulesDeDonnees.h) holds one resource, its translation list: the module
// file is the list itself.
#include <string>
#include <string_view>

#include "platform/ModulesDeDonnees.h"

namespace platform {

// The handle of the program's code module; no language module ever has it.
inline constexpr THandleModule HandleModulePrincipal = 0xFFFFFFFFu;

// The raw data resource of a module: of the code module, a built-in data file; of a loaded
// language module, its content for "CHAINES". False when the module has no such resource.
bool RessourceDeModule(THandleModule module, std::string_view nom, std::string& donnees);

}  // namespace platform
