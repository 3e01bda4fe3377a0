#pragma once
// The collectables service: per thread, the objects (article factories, tables of working
// copies) that release what they hold when the application runs its services.
#include <cstdint>

#include "core/services/RamasseMiettes.h"
#include "core/services/Services.h"

namespace brevanor {

class TResultat;

// One interface list per thread.
class TStockageCollectablesParThread : public TStockageInterfacesParThread {
  BV_CLASSE(TStockageCollectablesParThread)

 public:
  using TStockageInterfacesParThread::TStockageInterfacesParThread;
};

// Only objects that support ICollectable are registered.
class TServiceCollectables : public TServiceInterfacesDe<ICollectable> {
  BV_CLASSE(TServiceCollectables)

 public:
  using TServiceInterfacesDe::TServiceInterfacesDe;
  // When the options share one with the service's own, every registered collectable, in
  // registration order, collects with the service's own options; errors gathered.
  void Collecter(TypeOptionsCollecte options, TResultat*& resultat);
  // Applied to the service and to every registered collectable.
  void AjouterOptions(TypeOptionsCollecte options);
  void RetirerOptions(TypeOptionsCollecte options);
  TypeOptionsCollecte GetOptions() const { return Options; }

 protected:
  TObject* Traiter() override;

 private:
  TypeOptionsCollecte Options = EnsembleOptions({OC_Globale});
};

// The collectables service of the thread, made on first use and registered with the
// application's services (group 0, priority 2, on).
class TSingletonCollectables
    : public TSingletonServiceInterfaces,
      public TAccesServiceDeSingleton<TSingletonCollectables, TServiceCollectables, TStockageCollectablesParThread> {
  BV_CLASSE_SINGLETON(TSingletonCollectables, TSingletonServiceInterfacesMeta)

 public:
  static constexpr const char* Nom = "TSingletonCollectables";
  static constexpr int Groupe = 0;
  static constexpr int Priorite = 2;
  static constexpr bool Actif = true;
  // Collects every registered collectable of the thread now.
  static void Collecter();
};

}  // namespace brevanor
