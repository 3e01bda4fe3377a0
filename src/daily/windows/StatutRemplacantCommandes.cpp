/*
 * Carries out two absence menu commands; its installer wraps whatever object held the slot, so the
 * third command can still be forwarded to it.
 */
#include "daily/windows/StatutRemplacantCommandes.h"

#include "app/application/ApplicationClientServeur.h"
#include "daily/windows/StatutRemplacantDialogue.h"
#include "model/absences/OrdresAbsences.h"
#include "model/orders/ResultatParCode.h"
#include "netbase/ContexteApplication.h"

namespace brevanor {

bool TCommandesStatutRemplacant::ModifierStatutRemplacant(const TCommandeMenu&) {
  (void)OuvrirStatutRemplacant();
  // True even when the dialog was cancelled or had no teacher to show.
  return true;
}

bool TCommandesStatutRemplacant::SupprimerAbsencesProfesseurs(const TCommandeMenu& c) {
  TNetBase* base = Application.Contexte().BaseExistante(Application.NumeroBasePrincipale());
  if (base == nullptr) return NonDisponible(c);
  TResultatParCode* r = nullptr;
  const bool fait = SupprimerAbsencesProfesseursSelectionnes(base, &r);
  Liberer(r);
  return fait;
}

void InstallerCommandesStatutRemplacant(TApplicationClientServeur& application, TCommandesMenus& commandes) {
  // The old slot is moved into the wrapper before the slot is overwritten, so it lives on there;
  // an empty slot leaves Precedentes null, which MinimiserPermanences tests.
  commandes.Absences = std::make_unique<TCommandesStatutRemplacant>(application, std::move(commandes.Absences));
}

}  // namespace brevanor
