#include "core/ObjetTemporaire.h"

#include "core/RamasseMiettes.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TObjetTemporaire, TObjetInterfacable)

TObjetTemporaire::TObjetTemporaire(bool temporaire) : TObjetInterfacable(nullptr, false) {
  if (temporaire) TObjetTemporaire::RendreTemporaire();
}

TObjetTemporaire::~TObjetTemporaire() { TObjetTemporaire::RendrePermanent(); }

void TObjetTemporaire::RendreTemporaire() { TSingletonRamasseMiettes::ClasseStatique().Ajouter(this); }

void TObjetTemporaire::RendrePermanent() {
  // Without a collector the object is in no list: none is created for that.
  if (TSingletonRamasseMiettes::Existe()) TSingletonRamasseMiettes::ClasseStatique().Retirer(this);
}

}  // namespace brevanor
