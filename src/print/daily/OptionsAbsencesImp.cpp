// The absences list print's options in their bag, read key by key (an absent key keeps its
// default) and written in a fixed order; compiled on its own into the print options' fuzz
// target as well.
#include "print/daily/ListeAbsencesImp.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TOptionsListeAbsence, TOptionsImprimableListe)

void TOptionsListeAbsence::Echanger(TProprietes& sac, TSensEchange sens) {
  TOptionsImprimableListe::Echanger(sac, sens);
  sac.EchangerBooleen("AvecDetails", Details.AvecDetails, sens);
  sac.EchangerBooleen("AvecTousDetails", Details.AvecTousDetails, sens);
  sac.EchangerBooleen("IdentiqueAffichage", Details.IdentiqueAffichage, sens);
  sac.EchangerBooleen("ContenuSeances", Details.ContenuSeances, sens);
}

}  // namespace brevanor
