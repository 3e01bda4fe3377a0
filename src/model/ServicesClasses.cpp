#include "model/ServicesClasses.h"

#include <map>
#include <memory>

#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

struct TServicesClassesEtat : TContexteApplication::IExtension {
  std::map<std::int32_t, TServicesClasses> Services;
};
const char servicesClassesCle = 0;

}  // namespace

TServicesClasses& ServicesClasses(TContexteApplication& contexte, std::int32_t numeroBase) {
  auto* e = static_cast<TServicesClassesEtat*>(contexte.Extension(&servicesClassesCle));
  if (e == nullptr) {
    auto nouveau = std::make_unique<TServicesClassesEtat>();
    e = nouveau.get();
    contexte.DefinirExtension(&servicesClassesCle, std::move(nouveau));
  }
  return e->Services[numeroBase];
}

IRessourcesClasses* RessourcesClasses(TNetBase* base) {
  if (base == nullptr || base->Contexte() == nullptr) return nullptr;
  return ServicesClasses(*base->Contexte(), base->GetNumero()).Classes;
}

}  // namespace brevanor
