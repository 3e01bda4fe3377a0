#pragma once
// Language modules: files that hold only data (the translated texts and forms), loaded
// whole into memory and known by a handle; nothing in them is ever run. The process keeps
// one current language module, from which its user-interface texts are taken.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace platform {

using THandleModule = std::uint32_t;  // 0: none

// Reads the whole file as a new module; 0 when it cannot be read (missing, a folder,
// unreadable). Each load gives a handle of its own.
THandleModule ChargerModuleDeDonnees(const std::string& chemin);
// Forgets a module; false when the handle is unknown.
bool LibererModuleDeDonnees(THandleModule module);
// The content and the path a module was read from; nil and empty for an unknown handle.
// The content stays valid for its holder after the module is freed.
std::shared_ptr<const std::string> ContenuModuleDeDonnees(THandleModule module);
std::string CheminModuleDeDonnees(THandleModule module);
// Number of modules loaded.
std::size_t NombreModulesDeDonnees();

// The current language module, 0 when none is installed.
THandleModule ModuleDeRessources();
// Makes a loaded module (or 0) the current one; the module it replaces is freed.
void InstallerModuleDeRessources(THandleModule module);

}  // namespace platform
