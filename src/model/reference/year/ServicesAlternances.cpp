/*
 * Keeps one slot of alternation services for each base number in the application context, and
 * finds it again from a base.
 */
#include "model/reference/year/ServicesAlternances.h"

#include <map>
#include <memory>

#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

using TServicesAlternancesEtat = TEtatsParBase<TServicesAlternances>;
// Only its address matters, as the key of this state in the context; the value is not read.
const char servicesAlternancesCle = 0;

}  // namespace

TServicesAlternances& ServicesAlternances(TContexteApplication& contexte, std::int32_t numeroBase) {
  return TServicesAlternancesEtat::Obtenir(contexte, &servicesAlternancesCle, numeroBase);
}

IAlternancesPeriodes* AlternancesPeriodes(TNetBase* base) {
  if (base == nullptr || base->Contexte() == nullptr) return nullptr;
  return ServicesAlternances(*base->Contexte(), base->GetNumero()).Alternances;
}

}  // namespace brevanor
