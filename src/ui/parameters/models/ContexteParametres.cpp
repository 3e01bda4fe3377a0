/*
 * Finds the parameters context among the application context's extensions, or creates and
 * registers it there on the first request.
 */
#include "ui/parameters/models/ContexteParametres.h"

#include <memory>

namespace brevanor {

namespace {
// Only its address matters, as the key of the extension.
const char cleContexteParametres = 0;
}  // namespace

TContexteParametres& ContexteParametres(TContexteApplication& contexte) {
  if (auto* c = static_cast<TContexteParametres*>(contexte.Extension(&cleContexteParametres))) return *c;
  auto nouveau = std::make_unique<TContexteParametres>();
  TContexteParametres* c = nouveau.get();
  contexte.DefinirExtension(&cleContexteParametres, std::move(nouveau));
  return *c;
}

}  // namespace brevanor
