#include "model/timetable/ServicesMoteur.h"

#include <map>
#include <memory>

#include "netbase/ContexteApplication.h"

namespace brevanor {

namespace {
// The engine services of the bases of one context.
using TExtensionServicesMoteur = TEtatsParBase<IServicesMoteur*>;  // not owned
const char cleServicesMoteur = 0;
}  // namespace

IServicesMoteur* ServicesMoteur(TContexteApplication& contexte, std::int32_t numeroBase) {
  return TExtensionServicesMoteur::Installe(contexte, &cleServicesMoteur, numeroBase);
}

void InstallerServicesMoteur(TContexteApplication& contexte, std::int32_t numeroBase, IServicesMoteur* services) {
  TExtensionServicesMoteur::Installer(contexte, &cleServicesMoteur, numeroBase, services);
}

}  // namespace brevanor
