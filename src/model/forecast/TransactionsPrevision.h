#pragma once
// The steps of a forecast procedure as one whole: run in a nested transaction of the base,
// rolled back at the first refusal, which is answered in the result place (nil: freed).
#include <functional>

#include "model/orders/ResultatParCode.h"
#include "netbase/Transactions.h"

namespace brevanor {

inline bool EtapesPrevisionEnUnTout(TNetBase* base, TResultatParCode** resultat,
                                    const std::function<bool(TResultatParCode**)>& etapes) {
  TResultatParCode* premier = nullptr;
  const bool fait = EssayerDansTransaction(base, [&] { return etapes(&premier); });
  if (resultat != nullptr)
    *resultat = premier;
  else
    Liberer(premier);
  return fait;
}

}  // namespace brevanor
