#include "model/ServicesAlternances.h"

#include <map>
#include <memory>

#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

struct TServicesAlternancesEtat : TContexteApplication::IExtension {
  std::map<std::int32_t, TServicesAlternances> Services;
};
const char servicesAlternancesCle = 0;

}  // namespace

TServicesAlternances& ServicesAlternances(TContexteApplication& contexte, std::int32_t numeroBase) {
  auto* e = static_cast<TServicesAlternancesEtat*>(contexte.Extension(&servicesAlternancesCle));
  if (e == nullptr) {
    auto nouveau = std::make_unique<TServicesAlternancesEtat>();
    e = nouveau.get();
    contexte.DefinirExtension(&servicesAlternancesCle, std::move(nouveau));
  }
  return e->Services[numeroBase];
}

IAlternancesPeriodes* AlternancesPeriodes(TNetBase* base) {
  if (base == nullptr || base->Contexte() == nullptr) return nullptr;
  return ServicesAlternances(*base->Contexte(), base->GetNumero()).Alternances;
}

}  // namespace brevanor
