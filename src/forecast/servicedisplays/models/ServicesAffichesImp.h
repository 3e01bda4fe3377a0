#pragma once
// The class and teacher service displays' rows as the two service prints read them: the shown
// rows of the display's list, its level, its weighting column's choice and its totals.
#include "forecast/servicedisplays/models/AffichageListeServices.h"
#include "print/lists/ServicesClassesImp.h"
#include "print/lists/ServicesProfesseursImp.h"

namespace brevanor {

// The service lists as the two prints read them.
class TServicesClassesAffiches : public IServicesClassesImp {
 public:
  explicit TServicesClassesAffiches(TAffichageListeServices& liste) : Liste(liste) {}
  std::vector<TLigneServiceClasseImp> Lignes() override { return Liste.LignesClasses(); }

 private:
  TAffichageListeServices& Liste;
};
class TServicesProfesseursAffiches : public IServicesProfesseursImp {
 public:
  explicit TServicesProfesseursAffiches(TAffichageListeServices& liste) : Liste(liste) {}
  std::vector<TLigneServiceProfesseurImp> Lignes() override { return Liste.LignesProfesseurs(); }
  std::int32_t NiveauDeploiement() override { return Liste.Niveau(); }
  bool NomsPonderations() override { return Liste.NomsPonderations(); }
  bool AvecBesoinsTRMD() override { return Liste.AvecBesoinsTRMD(); }
  TTotauxServiceProfesseur Totaux() override { return Liste.Totaux(); }

 private:
  TAffichageListeServices& Liste;
};

}  // namespace brevanor
