#include "model/timetable/ServicesListes.h"

#include <map>
#include <memory>

#include "netbase/ContexteApplication.h"

namespace brevanor {

namespace {
// The list-logic services of the bases of one context.
using TExtensionServicesListes = TEtatsParBase<IServicesListes*>;  // not owned
const char cleServicesListes = 0;
}  // namespace

IServicesListes* ServicesListes(TContexteApplication& contexte, std::int32_t numeroBase) {
  return TExtensionServicesListes::Installe(contexte, &cleServicesListes, numeroBase);
}

void InstallerServicesListes(TContexteApplication& contexte, std::int32_t numeroBase, IServicesListes* services) {
  TExtensionServicesListes::Installer(contexte, &cleServicesListes, numeroBase, services);
}

}  // namespace brevanor
