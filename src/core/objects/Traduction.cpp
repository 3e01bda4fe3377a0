/*
 * Keeps one process-wide pointer to the installed lookups and answers texts through it, falling
 * back when the table or the needed lookup is nil.
 */
#include "core/objects/Traduction.h"

#include <atomic>

namespace brevanor {

namespace {

std::atomic<const TTraducteur*> traducteur{nullptr};

}  // namespace

void InstallerTraducteur(const TTraducteur* t) { traducteur.store(t, std::memory_order_release); }

const TTraducteur* TraducteurInstalle() { return traducteur.load(std::memory_order_acquire); }

std::string TexteTraduit(std::string_view cle) {
  // Loaded once, so the nil checks and the call use the same table even if another thread installs
  // a different one meanwhile.
  const TTraducteur* t = traducteur.load(std::memory_order_acquire);
  return t != nullptr && t->Cle != nullptr ? t->Cle(cle) : std::string();
}

std::string TexteRessource(const TChaineDeRessource& chaine) {
  const TTraducteur* t = traducteur.load(std::memory_order_acquire);
  std::string texte;
  if (t != nullptr && t->Ressource != nullptr && t->Ressource(chaine.Nom, texte)) return texte;
  return chaine.Texte;
}

}  // namespace brevanor
