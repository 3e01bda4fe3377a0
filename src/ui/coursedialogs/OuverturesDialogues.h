#pragma once
// The course dialogs' windows opened from the layers below them, through the openers those
// layers offer: while the course dialogs' module runs, the coherence checker's variable window
// makes its unavailability grid here (FicheIndisponibilitesCoherence.h) over the variable's
// model, read-only in consultation or on a read-only base.
#include <memory>

#include "ui/engine/OuvreurIndisponibilites.h"

namespace brevanor {

// The variable window's grid for that failure; null when the course dialogs read another
// base than the failure's.
std::unique_ptr<IGrilleIndisponibilitesVariable> OuvrirIndisponibilitesVariable(const TDemandeIndisponibilites& demande);

// Registered at the module's start, withdrawn at its stop (when still the one registered).
void InscrireOuverturesDialogues();
void RetirerOuverturesDialogues();

}  // namespace brevanor
