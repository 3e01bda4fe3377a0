#include "app/composition/CommandesPermanencesProgramme.h"

#include "app/application/ApplicationClientServeur.h"
#include "daily/studyhall/MinimiseurPermanence.h"
#include "daily/studyhall/Permanence.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "netbase/ContexteApplication.h"

namespace brevanor {

bool TCommandesPermanences::MinimiserPermanences(const TCommandeMenu& c) {
  TContexteApplication& contexte = Application.Contexte();
  const std::int32_t numero = Application.NumeroBasePrincipale();
  if (contexte.BaseExistante(numero) == nullptr) return NonDisponible(c);
  TMinimiseurPermanence minimiseur(contexte, numero, SemainesOuvertesPeriodeActive(contexte, numero, 0), false);
  (void)minimiseur.SetEntite(EntiteClasseEleves);
  minimiseur.SetPlages(0);  // the study hall between a day's first and last lessons
  return minimiseur.Lancer(0, nullptr, false, true);
}

void InstallerCommandesPermanences(TApplicationClientServeur& application, TCommandesMenus& commandes) {
  commandes.Absences = std::make_unique<TCommandesPermanences>(application, std::move(commandes.Absences));
}

}  // namespace brevanor
