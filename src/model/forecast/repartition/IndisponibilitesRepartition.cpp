#include "model/forecast/repartition/IndisponibilitesRepartition.h"

#include "netbase/ContexteApplication.h"

namespace brevanor {

namespace {
using TTestIndisponibilitesEtat = TEtatsParBase<ITestIndisponibilitesRepartition*>;
const char indisponibilitesRepartitionCle = 0;
}  // namespace

ITestIndisponibilitesRepartition* TestIndisponibilitesRepartition(TContexteApplication& contexte,
                                                                  std::int32_t numeroBase) {
  return TTestIndisponibilitesEtat::Installe(contexte, &indisponibilitesRepartitionCle, numeroBase);
}

void InstallerTestIndisponibilitesRepartition(TContexteApplication& contexte, std::int32_t numeroBase,
                                              ITestIndisponibilitesRepartition* test) {
  TTestIndisponibilitesEtat::Installer(contexte, &indisponibilitesRepartitionCle, numeroBase, test);
}

}  // namespace brevanor
