// The courses not held print's options in their bag, read key by key (an absent key keeps its
// value) and written in a fixed order; compiled on its own into the print options' fuzz target
// as well.
#include "print/daily/CoursNonAssuresImp.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TOptionsCNA, TOptionsImprimableListe)

void TOptionsCNA::AutoriserMotifs(bool autorises) {
  MotifsAutorises = autorises;
  AvecMotifs = AvecStatuts = autorises;
}

void TOptionsCNA::Echanger(TProprietes& sac, TSensEchange sens) {
  TOptionsImprimableListe::Echanger(sac, sens);
  sac.EchangerBooleen("AvecMotifs", AvecMotifs, sens);
  sac.EchangerBooleen("AvecStatuts", AvecStatuts, sens);
  sac.EchangerBooleen("AvecProfesseurs", AvecProfesseurs, sens);
  sac.EchangerBooleen("AvecADonneLieu", AvecADonneLieu, sens);
  sac.EchangerBooleen("AvecDetailsSubstitution", AvecDetailsSubstitution, sens);
  sac.EchangerBooleen("UneRessourceParPage", UneRessourceParPage, sens);
}

}  // namespace brevanor
