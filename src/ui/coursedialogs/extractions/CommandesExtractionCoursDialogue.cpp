// The Extract menu's "Définir une extraction" of courses: the course extraction dialog over the
// main base.
#include "app/application/ApplicationClientServeur.h"
#include "netbase/ContexteApplication.h"
#include "ui/coursedialogs/CommandesGrilleStandard.h"
#include "ui/coursedialogs/extractions/FicheExtractionCours.h"
#include "ui/coursedialogs/models/ContexteDialoguesCours.h"

namespace brevanor {

bool TCommandesDialoguesCoursFenetres::DefinirExtractionCours(const TCommandeMenu& c) {
  const std::int32_t numero = Application.NumeroBasePrincipale();
  TNetBase* base = numero >= 0 ? Application.Contexte().BaseExistante(numero) : nullptr;
  if (base == nullptr) return NonDisponible(c);
  TContexteDialoguesCours& dialogues = ContexteDialoguesCours(Application.Contexte());
  if (dialogues.Base == nullptr) dialogues.Base = base;
  (void)OuvrirFicheExtractionCours(base, dialogues);  // the marks are shown by the walk's commands
  return true;
}

}  // namespace brevanor
