#include "model/reference/year/ChangementDatesAnnee.h"

#include "netbase/ContexteApplication.h"

namespace brevanor {

namespace {
using TChangementDatesEtat = TEtatsParBase<IChangementDatesAnnee*>;
const char changementDatesAnneeCle = 0;
}  // namespace

void InstallerChangementDatesAnnee(TContexteApplication& contexte, std::int32_t numeroBase,
                                   IChangementDatesAnnee* service) {
  TChangementDatesEtat::Installer(contexte, &changementDatesAnneeCle, numeroBase, service);
}

IChangementDatesAnnee* ChangementDatesAnnee(TContexteApplication& contexte, std::int32_t numeroBase) {
  return TChangementDatesEtat::Installe(contexte, &changementDatesAnneeCle, numeroBase);
}

}  // namespace brevanor
