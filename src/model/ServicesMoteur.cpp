#include "model/ServicesMoteur.h"

#include <map>
#include <memory>

#include "netbase/ContexteApplication.h"

namespace brevanor {

namespace {
// The engine services of the bases of one context.
struct TExtensionServicesMoteur : TContexteApplication::IExtension {
  std::map<std::int32_t, IServicesMoteur*> ParBase;  // not owned
};
const char cleServicesMoteur = 0;
}  // namespace

IServicesMoteur* ServicesMoteur(TContexteApplication& contexte, std::int32_t numeroBase) {
  auto* extension = static_cast<TExtensionServicesMoteur*>(contexte.Extension(&cleServicesMoteur));
  if (extension == nullptr) return nullptr;
  const auto it = extension->ParBase.find(numeroBase);
  return it != extension->ParBase.end() ? it->second : nullptr;
}

void InstallerServicesMoteur(TContexteApplication& contexte, std::int32_t numeroBase, IServicesMoteur* services) {
  auto* extension = static_cast<TExtensionServicesMoteur*>(contexte.Extension(&cleServicesMoteur));
  if (extension == nullptr) {
    auto nouvelle = std::make_unique<TExtensionServicesMoteur>();
    extension = nouvelle.get();
    contexte.DefinirExtension(&cleServicesMoteur, std::move(nouvelle));
  }
  if (services == nullptr)
    extension->ParBase.erase(numeroBase);
  else
    extension->ParBase[numeroBase] = services;
}

}  // namespace brevanor
