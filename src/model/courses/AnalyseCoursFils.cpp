#include "model/courses/AnalyseCoursFils.h"

#include <algorithm>

#include "model/courses/Cours.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "netbase/NetBase.h"

namespace brevanor {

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
  analyse.Drapeau2 = analyse.Etat == EC_Pose;
  if (article.Parente == PC_CoursFils) {
    analyse.Drapeau1 = true;
    const TPositionGardee garde(TCours::Table(base));
    const std::uint32_t pere = article.CoursPere;
    analyse.SuppressionRefusee = pere != 0 && pere != cours && TCours::NombreFils(base, pere) <= 1;
  }
  return true;
}

}  // namespace brevanor
