#include "forecast/distribution/ReconstructionServicesProgramme.h"

#include "app/application/ApplicationClientServeur.h"
#include "app/application/EtatProgramme.h"
#include "model/forecast/repartition/ReconstructionServices.h"
#include "model/forecast/repartition/ServicesRepartition.h"
#include "model/orders/ResultatParCode.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/NetBaseZoK.h"

namespace brevanor {

bool ReconstruireServicesEnEntrant(TApplicationClientServeur& application) {
  const TEtatProgramme& etat = application.Etat();
  TNetBase* base = etat.BaseCourante();
  if (base == nullptr || !etat.Fonctionnalite("RepartitionService") || etat.EnConsultation()) return false;
  if (const auto* zok = dynamic_cast<const TNetBaseZoK*>(base); zok != nullptr && zok->EstEnLectureSeule()) return false;
  if (TableServicesRepartition(base) == nullptr) return false;
  TResultatParCode* refus = nullptr;
  const bool fait = ReconstruireServicesDepuisCours(base, &refus);
  if (!fait && refus != nullptr && !refus->Message().empty())
    AfficherMessageDonnees(&application.Contexte(), refus->Message());
  Liberer(refus);
  return fait;
}

}  // namespace brevanor
