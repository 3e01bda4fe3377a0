/*
 * Gives access to the absence windows' state for one base, found in the application context by a
 * private key and the base's number.
 */
#include "daily/windows/models/ContexteQuotidienAbsences.h"

#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {
// Only its address serves, as the key; the value is not read.
const char cqaCle = 0;
}  // namespace

TContexteQuotidienAbsences* ContexteQuotidienAbsences(TNetBase* base) {
  if (base == nullptr || base->Contexte() == nullptr) return nullptr;
  return &TEtatsParBase<TContexteQuotidienAbsences>::Obtenir(*base->Contexte(), &cqaCle, base->GetNumero());
}

}  // namespace brevanor
