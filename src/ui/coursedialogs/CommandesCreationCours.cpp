// The Edit menu's course creation and merge: the creation dialog over the main base, and the
// merge of the course sheet's courses; neither in consultation.
#include "app/application/ApplicationClientServeur.h"
#include "netbase/ContexteApplication.h"
#include "ui/coursedialogs/CommandesGrilleStandard.h"
#include "ui/coursedialogs/FicheCreationCours.h"
#include "ui/coursedialogs/models/ContexteDialoguesCours.h"
#include "ui/resources/AffichageCoursFiches.h"

namespace brevanor {

namespace {

// Null stands for a refusal, either no main base or an application in consultation. Both commands
// below turn it into NonDisponible, so neither tests those conditions itself.
TContexteDialoguesCours* cmdCreationContexte(TApplicationClientServeur& application) {
  const std::int32_t numero = application.NumeroBasePrincipale();
  // A negative number means there is no main base, so it is tested before the lookup.
  TNetBase* base = numero >= 0 ? application.Contexte().BaseExistante(numero) : nullptr;
  if (base == nullptr || application.EnConsultation()) return nullptr;
  TContexteDialoguesCours& contexte = ContexteDialoguesCours(application.Contexte());
  // Only an empty context takes the main base; one already set is kept.
  if (contexte.Base == nullptr) contexte.Base = base;
  return &contexte;
}

}  // namespace

bool TCommandesDialoguesCoursFenetres::CreerCours(const TCommandeMenu& c) {
  TContexteDialoguesCours* contexte = cmdCreationContexte(Application);
  if (contexte == nullptr) return NonDisponible(c);
  (void)OuvrirFicheCreationCours(*contexte);
  // True says the command was handled, even when the dialog was cancelled, since its result is
  // dropped.
  return true;
}

bool TCommandesDialoguesCoursFenetres::FusionnerCours(const TCommandeMenu& c) {
  TContexteDialoguesCours* contexte = cmdCreationContexte(Application);
  TContexteFichesCours* fiches = ContexteFichesCours();
  // The pointers are tested before EstVide, which needs an existing sheet.
  if (contexte == nullptr || fiches == nullptr || fiches->FicheGlobale == nullptr || fiches->FicheGlobale->EstVide())
    return NonDisponible(c);
  (void)OuvrirFicheFusionCours(*contexte);
  return true;
}

}  // namespace brevanor
