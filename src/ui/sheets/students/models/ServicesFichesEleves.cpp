#include "ui/sheets/students/models/ServicesFichesEleves.h"

#include "kernel/Traduire.h"

namespace brevanor {

namespace {
IServicesFichesEleves* sfeInstalles = nullptr;
}  // namespace

std::string TexteEleveExistant() { return TraduireOuCle("FicAffInfosEleveIdentEleveExisteDeja"); }

IServicesFichesEleves& ServicesFichesEleves() {
  static IServicesFichesEleves programme;
  return sfeInstalles != nullptr ? *sfeInstalles : programme;
}

void InstallerServicesFichesEleves(IServicesFichesEleves* services) { sfeInstalles = services; }

}  // namespace brevanor
