#pragma once
// A context of the work groups' conditions in the test's hands: the layout option, the base
// loaded, the features on (only while a base is loaded), the consultation mode and its rights,
// and the application base the conditions read (none unless the test gives one).
#include <set>
#include <string>
#include <string_view>

#include "app/application/TablesAffichages.h"

namespace brevanor {
class TBaseApplication;
}

namespace brevanor::test {

class TContexteAffichagesEssai : public IContexteAffichages {
 public:
  bool Quotidienne = true;
  bool Chargee = true;
  bool Consultation = false;
  std::set<std::string, std::less<>> Fonctionnalites;
  DroitsConsultation DroitsEssai{};
  const TBaseApplication* BaseApp = nullptr;

  bool GestionQuotidienne() const override { return Quotidienne; }
  bool BaseChargee() const override { return Chargee; }
  bool Fonctionnalite(std::string_view cle) const override { return Chargee && Fonctionnalites.contains(cle); }
  bool EnConsultation() const override { return Consultation; }
  DroitsConsultation Droits() const override { return DroitsEssai; }
  const TBaseApplication* Base() const override { return BaseApp; }
};

}  // namespace brevanor::test
