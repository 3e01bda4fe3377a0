#include "kernel/Collectables.h"

#include "core/services/Resultat.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TStockageCollectablesParThread, TStockageInterfacesParThread)
BV_DEFINIR_CLASSE(TServiceCollectables, TServiceInterfaces)
BV_DEFINIR_CLASSE_META(TSingletonCollectables, TSingletonServiceInterfaces, TSingletonCollectables::TMeta)

bool TServiceCollectables::Ajouter(IInterface* i) {
  if (i == nullptr || !Supports<ICollectable>(i)) return false;
  return TServiceInterfaces::Ajouter(i);
}

bool TServiceCollectables::Retirer(IInterface* i) {
  if (i == nullptr || !Supports<ICollectable>(i)) return false;
  return TServiceInterfaces::Retirer(i);
}

void TServiceCollectables::Collecter(TypeOptionsCollecte options, TResultat*& resultat) {
  if ((options & Options) == 0) return;
  TListeInterfaces* liste = ListeInterfaces();
  TResultat* erreurs = nullptr;
  // A collectable may leave the list while it collects (a table freed once empty).
  for (int i = 0; i < liste->Nombre(); ++i) {
    IInterface* element = liste->Element(i);
    const TRef<ICollectable> c = Supports<ICollectable>(element);
    if (!c) continue;
    TResultat* r = nullptr;
    c->Collecter(Options, r);
    if (r != nullptr) TErreur::AjouterA(r, erreurs, "TServiceCollectables.Collecter");
    if (i < liste->Nombre() && liste->Element(i) != element) --i;
  }
  if (erreurs != nullptr) TErreur::AjouterA(erreurs, resultat, "TServiceCollectables.Collecter");
}

void TServiceCollectables::AjouterOptions(TypeOptionsCollecte options) {
  Options = static_cast<TypeOptionsCollecte>(Options | options);
  TListeInterfaces* liste = ListeInterfaces();
  for (int i = 0; i < liste->Nombre(); ++i)
    if (const TRef<ICollectable> c = Supports<ICollectable>(liste->Element(i))) c->AjouterOptions(options);
}

void TServiceCollectables::RetirerOptions(TypeOptionsCollecte options) {
  Options = static_cast<TypeOptionsCollecte>(Options & ~options);
  TListeInterfaces* liste = ListeInterfaces();
  for (int i = 0; i < liste->Nombre(); ++i)
    if (const TRef<ICollectable> c = Supports<ICollectable>(liste->Element(i))) c->RetirerOptions(options);
}

TObject* TServiceCollectables::Traiter() {
  TResultat* resultat = nullptr;
  Collecter(Options, resultat);
  return resultat;
}

namespace {
TSingleton<TServiceCollectables> service;
}  // namespace

IService* TSingletonCollectables::GetService() { return Service(); }

TServiceCollectables* TSingletonCollectables::ServiceExistant() { return service.Existant(); }

TServiceCollectables* TSingletonCollectables::Service() {
  return ServiceDeSingleton<TServiceCollectables, TStockageCollectablesParThread>(service, "TSingletonCollectables", 0,
                                                                                  2, true, ClasseStatique());
}

void TSingletonCollectables::Collecter() {
  TResultat* resultat = nullptr;
  Service()->Collecter(EnsembleOptions({OC_Globale}), resultat);
}

void TSingletonCollectables::Finaliser() { FinaliserServiceDeSingleton(service); }

}  // namespace brevanor
