/*
 * Requests the softening set of an existing base and answers false with or without one; a negative
 * number is turned away before the context is asked.
 */
#include "ui/moteur/FicheAssouplissements.h"

#include "engine/constraints/softenings/OrdresAssouplissement.h"
#include "netbase/ContexteApplication.h"

namespace brevanor {

bool ExecuterFicheAssouplissements(TApplicationClientServeur&, TContexteApplication& contexte, std::int32_t numeroBase,
                                   TBVbsSkinData*) {
  if (numeroBase < 0 || contexte.BaseExistante(numeroBase) == nullptr) return false;
  (void)AssouplissementsDeLaBase(contexte, numeroBase);
  return false;
}

}  // namespace brevanor
