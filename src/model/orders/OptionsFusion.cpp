#include "model/orders/OptionsFusion.h"

#include "netbase/NetDonnee.h"

namespace brevanor {

TOptionsFusion* OptionsFusion(const TNetParametresFusion* parametres) {
  return parametres != nullptr ? dynamic_cast<TOptionsFusion*>(parametres->Donnees) : nullptr;
}

bool FusionSurSemaines(const TNetParametresFusion* parametres, TypeDomaineHebdomadaire* semaines) {
  const TOptionsFusion* options = OptionsFusion(parametres);
  if (options == nullptr || (parametres->Options & OptionFusionSurSemaines) == 0) return false;
  if (semaines != nullptr) *semaines = options->Semaines;
  return true;
}

bool FusionLimiteeASemaines(const TNetParametresFusion* parametres) {
  TypeDomaineHebdomadaire semaines;
  return parametres != nullptr && parametres->Genre == 1 && FusionSurSemaines(parametres, &semaines) &&
         semaines != TypeDomaineHebdomadaire::AnneeEntiere();
}

bool DecalerDomaineFusion(const TNetParametresFusion* parametres, TypeDomaineHebdomadaire& domaine) {
  if (parametres == nullptr || (parametres->Options & OptionFusionDecalerSemaines) == 0) return true;
  const TOptionsFusion* options = OptionsFusion(parametres);
  return options != nullptr && options->DecalerDomaine && options->DecalerDomaine(domaine);
}

}  // namespace brevanor
