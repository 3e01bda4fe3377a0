/*
 * Keeps numbered on/off switches for each base number in an extension of the application context.
 * Only the setter creates the extension; a query on a base with nothing recorded finds the switch
 * off.
 */
#include "model/InterrupteursPays.h"

#include <map>
#include <memory>
#include <set>

#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

struct TExtensionInterrupteursPays : TContexteApplication::IExtension {
  std::map<std::int32_t, std::set<std::uint32_t>> ParBase;
};
// Only the address of this constant is used, as the extension's key; its value is never read.
const char cleInterrupteursPays = 0;

TExtensionInterrupteursPays* interrupteursExtension(TContexteApplication& contexte, bool creer) {
  auto* e = static_cast<TExtensionInterrupteursPays*>(contexte.Extension(&cleInterrupteursPays));
  if (e == nullptr && creer) {
    auto nouvelle = std::make_unique<TExtensionInterrupteursPays>();
    // The raw pointer is taken before the move, which leaves nouvelle empty.
    e = nouvelle.get();
    contexte.DefinirExtension(&cleInterrupteursPays, std::move(nouvelle));
  }
  return e;
}

}  // namespace

bool InterrupteurPays(TNetBase* base, std::uint32_t numero) {
  if (base == nullptr || base->Contexte() == nullptr) return false;
  const TExtensionInterrupteursPays* e = interrupteursExtension(*base->Contexte(), false);
  if (e == nullptr) return false;
  // A find, where operator[] would add an empty set for each base merely asked about.
  const auto i = e->ParBase.find(base->GetNumero());
  return i != e->ParBase.end() && i->second.count(numero) != 0;
}

void DefinirInterrupteurPays(TContexteApplication& contexte, std::int32_t numeroBase, std::uint32_t numero, bool actif) {
  std::set<std::uint32_t>& drapeaux = interrupteursExtension(contexte, true)->ParBase[numeroBase];
  if (actif)
    drapeaux.insert(numero);
  else
    drapeaux.erase(numero);
}

}  // namespace brevanor
