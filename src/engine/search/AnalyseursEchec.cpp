/*
 * Supplies the text and lookup of failure reasons, and the composite that replaces its own list
 * with what its analysers find for one element.
 */
#include "engine/search/AnalyseursEchec.h"

#include <utility>

#include "kernel/Traduire.h"

namespace brevanor {

TRaisonEchec::~TRaisonEchec() = default;

std::string TRaisonEchecRencontreToutEssaye::Texte() const {
  std::string texte;
  TraduireCle("WinRaisonEchecRencontreAucuneSolution", texte);
  return texte;
}

TAnalyseurEchec::~TAnalyseurEchec() = default;

// The list keeps ownership; don't hold the pointer across another analysis.
const TRaisonEchec* TAnalyseurEchec::Raison(std::size_t index) const {
  return index < Raisons.size() ? Raisons[index].get() : nullptr;
}

TAnalyseurEchecComposite::TAnalyseurEchecComposite(std::vector<std::unique_ptr<TAnalyseurEchec>> analyseurs)
    : Analyseurs(std::move(analyseurs)) {}

TAnalyseurEchecComposite::~TAnalyseurEchecComposite() = default;

bool TAnalyseurEchecComposite::Analyser(std::uint32_t element) {
  Raisons.clear();
  for (const auto& analyseur : Analyseurs) {
    if (!analyseur) continue;
    (void)analyseur->Analyser(element);  // its reasons tell what it found
    const auto& trouvees = analyseur->ListeRaisons();
    // Copying the shared pointers keeps these reasons alive when the analyser later clears its own
    // list.
    Raisons.insert(Raisons.end(), trouvees.begin(), trouvees.end());
  }
  return !Raisons.empty();
}

}  // namespace brevanor
