#include "daily/windows/StatutRemplacantCommandes.h"

#include "daily/windows/StatutRemplacantDialogue.h"

namespace brevanor {

bool TCommandesStatutRemplacant::ModifierStatutRemplacant(const TCommandeMenu&) {
  (void)OuvrirStatutRemplacant();
  return true;
}

void InstallerCommandesStatutRemplacant(TApplicationClientServeur&, TCommandesMenus& commandes) {
  commandes.Absences = std::make_unique<TCommandesStatutRemplacant>(std::move(commandes.Absences));
}

}  // namespace brevanor
