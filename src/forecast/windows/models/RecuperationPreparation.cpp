/*
 * Wraps the class transfer in a callable that fetches the base at each run and talks to the user
 * through optional callbacks. The transfer calls back to ask its question, and a Yes opens the
 * wait window. That window is closed before the report is shown.
 */
#include "forecast/windows/models/RecuperationPreparation.h"

#include <exception>
#include <utility>

#include "forecast/preparation/RecuperationClassesPrev.h"
#include "kernel/Traduire.h"

namespace brevanor {

TRecuperationClassesPrev RecuperationClassesSurBase(std::function<TNetBase*()> base, TDialoguesRecuperationClasses dialogues) {
  return [base = std::move(base), d = std::move(dialogues)] {
    TNetBase* b = base ? base() : nullptr;
    if (b == nullptr) return false;
    // Closes the wait window when an exception that is no std::exception leaves the lambda;
    // otherwise Ouverte is already reset, so it does not close twice.
    struct TAttente {
      const TDialoguesRecuperationClasses& D;
      bool Ouverte = false;
      ~TAttente() {
        if (Ouverte && D.Attendre) D.Attendre(false);
      }
    } attente{d};
    const auto demander = [&d, &attente](const std::string& question) {
      if (!d.Demander || !d.Demander(question)) return false;
      attente.Ouverte = true;  // closed at the end even if opening it fails
      if (d.Attendre) d.Attendre(true);
      return true;
    };
    TRapportRecuperationClasses rapport;
    std::string texte;
    try {
      rapport = RecupererClassesEtServicesPrevisionnels(b, demander);
      texte = TexteRapportRecuperationClasses(rapport);
    } catch (const std::exception& e) {
      rapport.Faite = false;
      texte = TraduireOuCle("WinAffServicePrevRecuperationAnnulee") + "\r\n" + e.what();
    }
    if (attente.Ouverte && d.Attendre) d.Attendre(false);
    attente.Ouverte = false;
    if (!texte.empty() && d.Informer) d.Informer(texte);
    return rapport.Faite;
  };
}

}  // namespace brevanor
