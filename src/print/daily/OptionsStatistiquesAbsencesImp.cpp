// The absence statistics print's columns in their bag, read key by key (an absent key keeps
// its value) and written in a fixed order; compiled on its own into the print options' fuzz
// target as well.
#include "print/daily/StatistiquesAbsencesImp.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor {

const std::array<const char*, NombreColonnesStatistiques> ClesColonnesStatistiques = {
    "OnImprimeCoursPrevus", "OnImprimeNonAssures", "OnImprimeTaux",   "OnImprimeRemplaces",
    "OnImprimeRempl",       "OnImprimePercu",      "OnImprimeHeures", "OnImprimeReel"};

void EchangerColonnesStatistiques(TProprietes& sac, TColonnesStatistiques& colonnes, TSensEchange sens) {
  for (std::size_t i = 0; i < NombreColonnesStatistiques; ++i)
    sac.EchangerBooleen(ClesColonnesStatistiques[i], colonnes[i], sens);
}

}  // namespace brevanor
