#pragma once
// A binary formatter that reads orders for a context: the tables that the orders name are
// looked up in the context's current base.
#include "core/objects/Serialisation.h"
#include "model/orders/OrdresDB.h"

namespace brevanor {

class TFormatterOrdres : public TBinaryFormatter, public IContexteOrdres {
  BV_CLASSE(TFormatterOrdres)

 public:
  TFormatterOrdres() = default;
  // Over the stream (owned when asked; nil: a memory stream of its own), for the context.
  TFormatterOrdres(platform::TFlux* flux, TContexteApplication* contexte, bool libererFlux = false)
      : TBinaryFormatter(flux, libererFlux), Contexte(contexte) {}
  TContexteApplication* ContexteOrdres() override { return Contexte; }

 private:
  TContexteApplication* Contexte = nullptr;  // not owned
};

}  // namespace brevanor
