/*
 * Forwards each test helper to the thread's singleton collector or to the application services, so
 * that tests can observe and run collection through plain functions.
 */
#include "common/RamasseMiettes.h"

#include "core/services/RamasseMiettes.h"
#include "core/services/Services.h"

namespace brevanor {

void OuvrirRamasseMiettes() { TSingletonRamasseMiettes::GetService(); }

int PositionDansRamasseMiettes(TObject* objet) { return TSingletonRamasseMiettes::ClasseStatique().Contient(objet); }

int NombreDansRamasseMiettes() {
  // A missing service and one of another type both give null here, and so count as zero objects.
  auto* service = dynamic_cast<TServiceRamasseMiettes*>(TSingletonRamasseMiettes::GetService());
  return service != nullptr ? service->Nombre() : 0;
}

void ExecuterRamasseMiettes() { TSingletonRamasseMiettes::ClasseStatique().Executer(); }

void ExecuterPasseDeRepos() { TServicesApplication::ExecuterServices(0); }

}  // namespace brevanor
