#include "model/ServicesDisciplines.h"

#include <map>
#include <memory>

#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

struct TServicesDisciplinesEtat : TContexteApplication::IExtension {
  std::map<std::int32_t, TServicesDisciplines> Services;
};
const char servicesDisciplinesCle = 0;

}  // namespace

TServicesDisciplines& ServicesDisciplines(TContexteApplication& contexte, std::int32_t numeroBase) {
  auto* e = static_cast<TServicesDisciplinesEtat*>(contexte.Extension(&servicesDisciplinesCle));
  if (e == nullptr) {
    auto nouveau = std::make_unique<TServicesDisciplinesEtat>();
    e = nouveau.get();
    contexte.DefinirExtension(&servicesDisciplinesCle, std::move(nouveau));
  }
  return e->Services[numeroBase];
}

IRattachementsDisciplines* RattachementsDisciplines(TNetBase* base) {
  if (base == nullptr || base->Contexte() == nullptr) return nullptr;
  return ServicesDisciplines(*base->Contexte(), base->GetNumero()).Rattachements;
}

}  // namespace brevanor
