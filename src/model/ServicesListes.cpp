#include "model/ServicesListes.h"

#include <map>
#include <memory>

#include "netbase/ContexteApplication.h"

namespace brevanor {

namespace {
// The list-logic services of the bases of one context.
struct TExtensionServicesListes : TContexteApplication::IExtension {
  std::map<std::int32_t, IServicesListes*> ParBase;  // not owned
};
const char cleServicesListes = 0;
}  // namespace

IServicesListes* ServicesListes(TContexteApplication& contexte, std::int32_t numeroBase) {
  auto* extension = static_cast<TExtensionServicesListes*>(contexte.Extension(&cleServicesListes));
  if (extension == nullptr) return nullptr;
  const auto it = extension->ParBase.find(numeroBase);
  return it != extension->ParBase.end() ? it->second : nullptr;
}

void InstallerServicesListes(TContexteApplication& contexte, std::int32_t numeroBase, IServicesListes* services) {
  auto* extension = static_cast<TExtensionServicesListes*>(contexte.Extension(&cleServicesListes));
  if (extension == nullptr) {
    auto nouvelle = std::make_unique<TExtensionServicesListes>();
    extension = nouvelle.get();
    contexte.DefinirExtension(&cleServicesListes, std::move(nouvelle));
  }
  if (services == nullptr)
    extension->ParBase.erase(numeroBase);
  else
    extension->ParBase[numeroBase] = services;
}

}  // namespace brevanor
