#pragma once
// The list forms' module: while it runs, the displays build the program's list forms by class
// name and the applications' menus get the career commands.
#include <functional>
#include <span>

#include "core/objects/Modules.h"

namespace brevanor {

std::span<const TModule> ModulesFichesListesUI();
// Rows dragged out of a list form are first offered to the zoomed timetable's grids: true when
// one took them (the rows are then not deleted). None given: no grid takes them.
void InscrireDepotGrilleZoom(std::function<bool()> deposer);

}  // namespace brevanor
