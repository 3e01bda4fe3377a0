#include "model/courses/AnalyseCoursFils.h"

#include <algorithm>

#include "model/courses/Cours.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

struct TServicesAnalyseCoursFils {
  IAnalyseCoursFils* Services = nullptr;
};
using TExtensionAnalyseCoursFils = TEtatsParBase<TServicesAnalyseCoursFils>;
const char cleAnalyseCoursFils = 0;

}  // namespace

IAnalyseCoursFils* ServicesAnalyseCoursFils(TContexteApplication& contexte, std::int32_t numeroBase) {
  const TServicesAnalyseCoursFils* s = TExtensionAnalyseCoursFils::Trouver(contexte, &cleAnalyseCoursFils, numeroBase);
  return s != nullptr ? s->Services : nullptr;
}

void InstallerAnalyseCoursFils(TContexteApplication& contexte, std::int32_t numeroBase, IAnalyseCoursFils* services) {
  if (services == nullptr) {
    TExtensionAnalyseCoursFils::Retirer(contexte, &cleAnalyseCoursFils, numeroBase);
    return;
  }
  TExtensionAnalyseCoursFils::Obtenir(contexte, &cleAnalyseCoursFils, numeroBase).Services = services;
}

bool AnalyserCoursFils(TNetBase* base, TypeAnalyseCoursFils& analyse) {
  analyse = TypeAnalyseCoursFils{};
  analyse.Etat = EC_NonPlace;
  analyse.Place = TCours::NonPlace(base);
  const std::uint32_t cours = base != nullptr ? TCours::Courant(base) : 0;
  TypeCours article;
  if (cours == 0 || !TCours::Lire(base, cours, article)) return false;
  analyse.Etat = TCours::GetEtat(base, cours);
  const bool place = analyse.Etat == EC_Impose || analyse.Etat == EC_ToujoursPose || analyse.Etat == EC_Pose;
  if (place) analyse.Place = std::min(TCours::GetPlaceDe(base, article), analyse.Place);
  if (base->Contexte() != nullptr)
    if (IAnalyseCoursFils* services = ServicesAnalyseCoursFils(*base->Contexte(), base->GetNumero()))
      services->Completer(cours, analyse);
  return true;
}

}  // namespace brevanor
