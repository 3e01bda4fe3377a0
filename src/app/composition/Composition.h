#pragma once
// The program's composition root: the one place that names what every layer gives the
// program. It starts the modules of every layer in one list (the data layers, the kit, then
// the layers of windows above them), adds the menus' slot installers of the layers above the
// shell, and gives the application object of the program with windows its shell's slots.
// The program's entry and the tests call it; no layer does.
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/objects/Modules.h"

namespace brevanor {

class TApplicationVedaderirZOK;

// The module lists, lowest first: the headless program's (the data layers, then the
// exchanges' files and administration imports) and the program's with windows (the data
// layers and the kit, then every layer of windows, the exchanges and the users').
std::vector<std::span<const TModule>> ModulesProgrammeSansFenetre();
std::vector<std::span<const TModule>> ModulesProgrammeAvecFenetres();

// Starts the headless program's modules.
void DemarrerProgrammeSansFenetre();
// Starts the modules of the program with windows, then adds the menus' slot installers of the
// layers above the shell (the parameters window's course transformation).
void DemarrerProgrammeAvecFenetres();
// The installers removed, then every module started stopped, in the exact reverse.
void ArreterProgramme();

// The application class of the program with windows made current.
void DefinirApplicationAvecFenetres();
// Gives the application object its shell's slots: the main screen (over the command line's
// arguments), the main menu form, the parameters window's page tree and the AHE hours editor.
// `apresOuvertureLigneDeCommande`, when given, runs after the base named on the command line
// is opened at start-up.
void ComposerApplicationAvecFenetres(TApplicationVedaderirZOK& application, const std::vector<std::string>& arguments,
                                     std::function<void()> apresOuvertureLigneDeCommande = {});

}  // namespace brevanor
