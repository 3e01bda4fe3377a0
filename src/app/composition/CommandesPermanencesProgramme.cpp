/*
 * Puts the study-hall minimiser behind the menus' absences slot, by an object that answers this
 * one command itself and hands the others to the slot's previous occupant.
 */
#include "app/composition/CommandesPermanencesProgramme.h"

#include "app/application/ApplicationClientServeur.h"
#include "daily/windows/FicheMinimiseurPermanence.h"
#include "netbase/ContexteApplication.h"

namespace brevanor {

bool TCommandesPermanences::MinimiserPermanences(const TCommandeMenu& c) {
  TContexteApplication& contexte = Application.Contexte();
  const std::int32_t numero = Application.NumeroBasePrincipale();
  if (contexte.BaseExistante(numero) == nullptr) return NonDisponible(c);
  (void)contexte;
  return ExecuterFicheMinimiseurPermanence(Application);
}

void InstallerCommandesPermanences(TApplicationClientServeur& application, TCommandesMenus& commandes) {
  // The old occupant moves into the new object before the slot is assigned, so it stays alive
  // inside its replacement.
  commandes.Absences = std::make_unique<TCommandesPermanences>(application, std::move(commandes.Absences));
}

}  // namespace brevanor
