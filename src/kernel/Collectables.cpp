/*
 * Relays collection requests and option changes from a service to its registered collectables. The
 * stored option mask both gates a request and is what the collectables receive. Traiter passes
 * that mask itself, so it collects unless the mask is zero.
 */
#include "kernel/Collectables.h"

#include "core/services/Resultat.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TStockageCollectablesParThread, TStockageInterfacesParThread)
BV_DEFINIR_CLASSE(TServiceCollectables, TServiceInterfaces)
BV_DEFINIR_CLASSE_META(TSingletonCollectables, TSingletonServiceInterfaces, TSingletonCollectables::TMeta)

void TServiceCollectables::Collecter(TypeOptionsCollecte options, TResultat*& resultat) {
  // One shared bit is enough: a request of 6 against a mask of 4 goes through, a request of 2 does
  // not.
  if ((options & Options) == 0) return;
  // Stays null when no collectable reports an error, which leaves the caller's result untouched.
  TResultat* erreurs = nullptr;
  // A collectable may leave the list while it collects (a table freed once empty).
  PourChaque([&](ICollectable* c) {
    TResultat* r = nullptr;
    c->Collecter(Options, r);
    if (r != nullptr) TErreur::AjouterA(r, erreurs, "TServiceCollectables.Collecter");
  });
  if (erreurs != nullptr) TErreur::AjouterA(erreurs, resultat, "TServiceCollectables.Collecter");
}

void TServiceCollectables::AjouterOptions(TypeOptionsCollecte options) {
  Options = static_cast<TypeOptionsCollecte>(Options | options);
  PourChaque([&](ICollectable* c) { c->AjouterOptions(options); });
}

void TServiceCollectables::RetirerOptions(TypeOptionsCollecte options) {
  // Clears only the given bits: 5 without 1 leaves 4.
  Options = static_cast<TypeOptionsCollecte>(Options & ~options);
  PourChaque([&](ICollectable* c) { c->RetirerOptions(options); });
}

TObject* TServiceCollectables::Traiter() {
  TResultat* resultat = nullptr;
  Collecter(Options, resultat);
  return resultat;
}

void TSingletonCollectables::Collecter() {
  TResultat* resultat = nullptr;
  Service()->Collecter(EnsembleOptions({OC_Globale}), resultat);
}

}  // namespace brevanor
