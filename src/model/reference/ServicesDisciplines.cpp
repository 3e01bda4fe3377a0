#include "model/reference/ServicesDisciplines.h"

#include <map>
#include <memory>

#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

using TServicesDisciplinesEtat = TEtatsParBase<TServicesDisciplines>;
const char servicesDisciplinesCle = 0;

}  // namespace

TServicesDisciplines& ServicesDisciplines(TContexteApplication& contexte, std::int32_t numeroBase) {
  return TServicesDisciplinesEtat::Obtenir(contexte, &servicesDisciplinesCle, numeroBase);
}

IRattachementsDisciplines* RattachementsDisciplines(TNetBase* base) {
  if (base == nullptr || base->Contexte() == nullptr) return nullptr;
  return ServicesDisciplines(*base->Contexte(), base->GetNumero()).Rattachements;
}

}  // namespace brevanor
