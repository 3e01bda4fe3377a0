#include "ui/displays/BasesProgramme.h"

#include "app/application/ApplicationClientServeur.h"
#include "netbase/ContexteApplication.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"

namespace brevanor {

TApplicationClientServeur* ApplicationProgramme() {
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

}  // namespace brevanor
