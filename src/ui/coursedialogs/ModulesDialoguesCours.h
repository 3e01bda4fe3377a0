#pragma once
// The course dialogs' module, of the user-interface layer above the grids and the resource
// displays and linked into the program: while it runs, the grids have a context (made when
// none runs) and each application context whose base opens gets its resident course sheet
// (LiaisonFicheCours.h), freed when that base closes.
#include <cstdint>
#include <span>

#include "core/objects/Modules.h"

namespace brevanor {

class TLiaisonFicheCours;
class TContexteApplication;

std::span<const TModule> ModulesDialoguesCoursUI();

// The resident sheet of the context's base number while the module runs; nil when none.
TLiaisonFicheCours* LiaisonFicheCoursDe(TContexteApplication& contexte, std::int32_t numeroBase);

}  // namespace brevanor
