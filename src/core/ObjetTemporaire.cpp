#include "core/ObjetTemporaire.h"

#include "core/RamasseMiettes.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TObjetTemporaire, TObjetInterfacable)

TObjetTemporaire::TObjetTemporaire(bool temporaire) : TObjetInterfacable(nullptr, false) {
  if (temporaire) TObjetTemporaire::RendreTemporaire();
}

TObjetTemporaire::~TObjetTemporaire() { TObjetTemporaire::RendrePermanent(); }

void AjouterAuRamasseMiettes(TObject* objet) { TSingletonRamasseMiettes::ClasseStatique().Ajouter(objet); }

void RetirerDuRamasseMiettes(TObject* objet) {
  // Without a collector the object is in no list: none is created for that.
  if (TSingletonRamasseMiettes::Existe()) TSingletonRamasseMiettes::ClasseStatique().Retirer(objet);
}

bool EstDansRamasseMiettes(TObject* objet) {
  return TSingletonRamasseMiettes::Existe() && TSingletonRamasseMiettes::ClasseStatique().Contient(objet) >= 0;
}

void TObjetTemporaire::RendreTemporaire() { AjouterAuRamasseMiettes(this); }

void TObjetTemporaire::RendrePermanent() { RetirerDuRamasseMiettes(this); }

}  // namespace brevanor
