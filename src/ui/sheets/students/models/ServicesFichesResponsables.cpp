#include "ui/sheets/students/models/ServicesFichesResponsables.h"

#include "kernel/Traduire.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {
IServicesFichesResponsables* sfrInstalles = nullptr;
TIdentificationResponsable& sfrIdentification() {
  static TIdentificationResponsable f;
  return f;
}
}  // namespace

void DefinirIdentificationResponsable(TIdentificationResponsable identification) {
  sfrIdentification() = std::move(identification);
}
const TIdentificationResponsable& IdentificationResponsable() { return sfrIdentification(); }

IServicesFichesResponsables& ServicesFichesResponsables() {
  static IServicesFichesResponsables programme;
  return sfrInstalles != nullptr ? *sfrInstalles : programme;
}

void IServicesFichesResponsables::SignalerRencontresEleveMisesAJour(TNetBase* base) {
  (void)AfficherMessageDonnees(base != nullptr ? base->Contexte() : nullptr,
                               TraduireOuCle("WinAffRencontreRencontresEleveMisesAJour"));
}

void InstallerServicesFichesResponsables(IServicesFichesResponsables* services) { sfrInstalles = services; }

}  // namespace brevanor
