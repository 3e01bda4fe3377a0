/*
 * Stores and finds one borrowed interface pointer per base number in the application context;
 * lookup and installation must pass the same key.
 */
#include "model/timetable/ServicesFicheCours.h"

#include <map>
#include <memory>

#include "netbase/ContexteApplication.h"

namespace brevanor {

namespace {
// The course sheet of the bases of one context.
using TExtensionServicesFicheCours = TEtatsParBase<IServicesFicheCours*>;  // not owned
// Its address is what is passed as the key; the value is not read here.
const char cleServicesFicheCours = 0;
}  // namespace

IServicesFicheCours* ServicesFicheCours(TContexteApplication& contexte, std::int32_t numeroBase) {
  return TExtensionServicesFicheCours::Installe(contexte, &cleServicesFicheCours, numeroBase);
}

void InstallerServicesFicheCours(TContexteApplication& contexte, std::int32_t numeroBase, IServicesFicheCours* services) {
  TExtensionServicesFicheCours::Installer(contexte, &cleServicesFicheCours, numeroBase, services);
}

}  // namespace brevanor
