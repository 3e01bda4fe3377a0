/*
 * Forwards temporary objects to whichever collector is installed; with none, handing over or
 * taking back does nothing and asking answers false.
 */
#include "core/objects/ObjetTemporaire.h"

#include <atomic>

namespace brevanor {

BV_DEFINIR_CLASSE(TObjetTemporaire, TObjetInterfacable)

TObjetTemporaire::TObjetTemporaire(bool temporaire) : TObjetInterfacable(nullptr, false) {
  // The qualified name fixes the call: the derived part is not built yet, so its override could
  // not run here.
  if (temporaire) TObjetTemporaire::RendreTemporaire();
}

TObjetTemporaire::~TObjetTemporaire() { TObjetTemporaire::RendrePermanent(); }

namespace {
std::atomic<const TCollecteurTemporaires*> collecteur{nullptr};
}  // namespace

// Keeps the address alone, so the structure must outlive its use; nil uninstalls the collector.
void InstallerCollecteurTemporaires(const TCollecteurTemporaires* c) { collecteur.store(c); }

void AjouterAuRamasseMiettes(TObject* objet) {
  if (const TCollecteurTemporaires* c = collecteur.load()) c->ajouter(objet);
}

void RetirerDuRamasseMiettes(TObject* objet) {
  if (const TCollecteurTemporaires* c = collecteur.load()) c->retirer(objet);
}

bool EstDansRamasseMiettes(TObject* objet) {
  const TCollecteurTemporaires* c = collecteur.load();
  return c != nullptr && c->contient(objet);
}

void TObjetTemporaire::RendreTemporaire() { AjouterAuRamasseMiettes(this); }

void TObjetTemporaire::RendrePermanent() { RetirerDuRamasseMiettes(this); }

}  // namespace brevanor
