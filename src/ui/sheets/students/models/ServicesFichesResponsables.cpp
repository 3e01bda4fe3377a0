#include "ui/sheets/students/models/ServicesFichesResponsables.h"

namespace brevanor {

namespace {
IServicesFichesResponsables* sfrInstalles = nullptr;
}  // namespace

IServicesFichesResponsables& ServicesFichesResponsables() {
  static IServicesFichesResponsables programme;
  return sfrInstalles != nullptr ? *sfrInstalles : programme;
}

void InstallerServicesFichesResponsables(IServicesFichesResponsables* services) { sfrInstalles = services; }

}  // namespace brevanor
