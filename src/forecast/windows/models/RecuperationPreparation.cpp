#include "forecast/windows/models/RecuperationPreparation.h"

#include <utility>

#include "forecast/preparation/RecuperationClassesPrev.h"

namespace brevanor {

TRecuperationClassesPrev RecuperationClassesSurBase(std::function<TNetBase*()> base, TDialoguesRecuperationClasses dialogues) {
  return [base = std::move(base), d = std::move(dialogues)] {
    TNetBase* b = base ? base() : nullptr;
    if (b == nullptr) return false;
    const TRapportRecuperationClasses rapport = RecupererClassesEtServicesPrevisionnels(b, d.Demander);
    if (const std::string texte = TexteRapportRecuperationClasses(rapport); !texte.empty() && d.Informer) d.Informer(texte);
    return rapport.Faite;
  };
}

}  // namespace brevanor
