/*
 * Keeps a non-owning pointer to the installed staff services and falls back on a function-local
 * default instance while it is null.
 */
#include "ui/sheets/students/models/ServicesFichesPersonnels.h"

namespace brevanor {

namespace {
IServicesFichesPersonnels* sfpInstalles = nullptr;
}  // namespace

IServicesFichesPersonnels& ServicesFichesPersonnels() {
  static IServicesFichesPersonnels programme;
  return sfpInstalles != nullptr ? *sfpInstalles : programme;
}

void InstallerServicesFichesPersonnels(IServicesFichesPersonnels* services) { sfpInstalles = services; }

}  // namespace brevanor
