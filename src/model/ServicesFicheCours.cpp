#include "model/ServicesFicheCours.h"

#include <map>
#include <memory>

#include "netbase/ContexteApplication.h"

namespace brevanor {

namespace {
// The course sheet of the bases of one context.
struct TExtensionServicesFicheCours : TContexteApplication::IExtension {
  std::map<std::int32_t, IServicesFicheCours*> ParBase;  // not owned
};
const char cleServicesFicheCours = 0;
}  // namespace

IServicesFicheCours* ServicesFicheCours(TContexteApplication& contexte, std::int32_t numeroBase) {
  auto* extension = static_cast<TExtensionServicesFicheCours*>(contexte.Extension(&cleServicesFicheCours));
  if (extension == nullptr) return nullptr;
  const auto it = extension->ParBase.find(numeroBase);
  return it != extension->ParBase.end() ? it->second : nullptr;
}

void InstallerServicesFicheCours(TContexteApplication& contexte, std::int32_t numeroBase, IServicesFicheCours* services) {
  auto* extension = static_cast<TExtensionServicesFicheCours*>(contexte.Extension(&cleServicesFicheCours));
  if (extension == nullptr) {
    auto nouvelle = std::make_unique<TExtensionServicesFicheCours>();
    extension = nouvelle.get();
    contexte.DefinirExtension(&cleServicesFicheCours, std::move(nouvelle));
  }
  if (services == nullptr)
    extension->ParBase.erase(numeroBase);
  else
    extension->ParBase[numeroBase] = services;
}

}  // namespace brevanor
