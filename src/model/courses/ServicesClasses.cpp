#include "model/courses/ServicesClasses.h"

#include <array>
#include <map>
#include <memory>

#include "core/services/Qo.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "netbase/NetQo.h"

namespace brevanor {

namespace {

using TServicesClassesEtat = TEtatsParBase<TServicesClasses>;
const char servicesClassesCle = 0;

}  // namespace

TServicesClasses& ServicesClasses(TContexteApplication& contexte, std::int32_t numeroBase) {
  return TServicesClassesEtat::Obtenir(contexte, &servicesClassesCle, numeroBase);
}

IRessourcesClasses* RessourcesClasses(TNetBase* base) {
  if (base == nullptr || base->Contexte() == nullptr) return nullptr;
  return ServicesClasses(*base->Contexte(), base->GetNumero()).Classes;
}

bool RessourceClasseExiste(TNetBase* base, std::uint8_t genre, std::uint32_t numero) {
  if (numero == 0) return false;
  if (IRessourcesClasses* classes = RessourcesClasses(base)) return classes->Existe(genre, numero);
  static constexpr std::array<const char*, 4> noms{nullptr, "GROUPE", "CLASSE", "PARTIEDECLASSE"};
  auto* t = base != nullptr && genre < noms.size() && noms[genre] != nullptr
                ? dynamic_cast<TNetQo*>(base->TableParNom(noms[genre]))
                : nullptr;
  return t != nullptr && t->Curseur() != nullptr && TypeQo::Existe(t->Curseur(), numero);
}

}  // namespace brevanor
