/*
 * Makes the list selection state on the first request, then returns that same object while the
 * context holds it.
 */
#include "ui/coursedialogs/models/EtatListeSelection.h"

#include "ui/coursedialogs/models/ContexteDialoguesCours.h"

namespace brevanor {

TEtatListeSelection& EtatListeSelection(TContexteDialoguesCours& contexte) {
  if (!contexte.ListeSelection) contexte.ListeSelection = std::make_shared<TEtatListeSelection>();
  return *contexte.ListeSelection;
}

}  // namespace brevanor
