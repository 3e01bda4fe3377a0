// The Edit menu's entries of a selection: the information entry (information, short name, one
// password for the selected teachers) and the room entry (capacity, number of rooms), over the
// list module's shared modifications; not in consultation.
#include "app/application/ApplicationClientServeur.h"
#include "ui/coursedialogs/CommandesGrilleStandard.h"
#include "ui/coursedialogs/FichesSaisieSelection.h"
#include "ui/resources/EditionSalles.h"
#include "ui/resources/ModuleListes.h"

namespace brevanor {

namespace {

TContexteModificationsListes* cssModifications(TApplicationClientServeur& application) {
  auto* module = dynamic_cast<TModuleListesApplication*>(application.ModuleListes());
  if (module == nullptr || application.EnConsultation() || module->ContexteModifications().Base == nullptr)
    return nullptr;
  return &module->ContexteModifications();
}

}  // namespace

bool TCommandesDialoguesCoursFenetres::SaisirRenseignementSelection(const TCommandeMenu& c) {
  TContexteModificationsListes* k = cssModifications(Application);
  if (k == nullptr || c.Mode < 0 || c.Mode > 2) return NonDisponible(c);
  (void)OuvrirFicheSaisieRenseignement(*k, static_cast<std::uint8_t>(c.Mode));
  return true;
}

bool TCommandesDialoguesCoursFenetres::SaisirSalles(const TCommandeMenu& c) {
  TContexteModificationsListes* k = cssModifications(Application);
  if (k == nullptr) return NonDisponible(c);
  TContexteEditionSalles edition;
  edition.Base = k->Base;
  edition.AfficherConfirmations = k->AfficherConfirmations;
  (void)OuvrirFicheSaisieSalle(*k, edition, c.Mode == 1);
  return true;
}

}  // namespace brevanor
