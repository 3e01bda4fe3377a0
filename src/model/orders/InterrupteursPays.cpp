/*
 * Keeps, for each base number in an application context, the set of switch numbers that are on:
 * one function edits the set, the other tests membership.
 */
#include "model/orders/InterrupteursPays.h"

#include <map>
#include <memory>
#include <set>

#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

using TExtensionInterrupteursPays = TEtatsParBase<std::set<std::uint32_t>>;
// The address is the key, not the value, so this constant must remain a single object shared by
// both functions.
const char cleInterrupteursPays = 0;

}  // namespace

// A base without a stored set answers false for every number.
bool InterrupteurPays(TNetBase* base, std::uint32_t numero) {
  if (base == nullptr || base->Contexte() == nullptr) return false;
  const std::set<std::uint32_t>* drapeaux =
      TExtensionInterrupteursPays::Trouver(*base->Contexte(), &cleInterrupteursPays, base->GetNumero());
  return drapeaux != nullptr && drapeaux->count(numero) != 0;
}

// Setting a switch twice, or clearing one that is off, changes nothing.
void DefinirInterrupteurPays(TContexteApplication& contexte, std::int32_t numeroBase, std::uint32_t numero, bool actif) {
  std::set<std::uint32_t>& drapeaux = TExtensionInterrupteursPays::Obtenir(contexte, &cleInterrupteursPays, numeroBase);
  if (actif)
    drapeaux.insert(numero);
  else
    drapeaux.erase(numero);
}

}  // namespace brevanor
