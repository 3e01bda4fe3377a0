/*
 * Looks up the application in the window kit's state at each call and derives the bases and the
 * long-run services from it, so a closed base or a missing kit shows as nil at the next call.
 */
#include "ui/displays/BasesProgramme.h"

#include "app/application/ApplicationClientServeur.h"
#include "netbase/ContexteApplication.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/windows/PatienceSkin.h"

namespace brevanor {

TApplicationClientServeur* ApplicationProgramme() {
  // The kit's context is tested first, so the display state is read only once a kit exists; the
  // cast gives nil when the kit runs an application of another class.
  return ContexteKit() != nullptr && EtatAffichages().Application != nullptr
             ? dynamic_cast<TApplicationClientServeur*>(&ApplicationKit())
             : nullptr;
}

TNetBase* BasePrincipaleProgramme() {
  TApplicationClientServeur* application = ApplicationProgramme();
  return application != nullptr ? application->Contexte().BaseExistante(application->NumeroBasePrincipale()) : nullptr;
}

TNetBase* BaseCouranteProgramme() {
  TApplicationClientServeur* application = ApplicationProgramme();
  return application != nullptr ? application->Contexte().BaseCourante() : nullptr;
}

bool TOperationProgramme::PeutDemarrer() {
  TApplicationClientServeur* a = ApplicationProgramme();
  return a == nullptr || a->DemanderExclusivite(true, {}, 0);
}

void TOperationProgramme::SuspendreTachesAutomatiques(bool suspendre) {
  if (TApplicationClientServeur* a = ApplicationProgramme()) a->SuspendreTachesAutomatiques(suspendre);
}

void TOperationProgramme::Attente(bool montree, const std::string& texte) {
  if (!montree) {
    Patience = {};
    return;
  }
  TBVbsSkinData* skin = ApplicationProgramme() != nullptr ? EtatAffichages().Application->SkinPrincipale() : nullptr;
  // The new window replaces the one held before, and a nil result is accepted: the run then goes
  // on without a waiting window.
  Patience = CreerPatience(nullptr, skin, QString::fromStdString(texte));
  if (Patience) Patience->Afficher();
}

}  // namespace brevanor
