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

bool ServicesFichesElevesInstalles() { return sfeInstalles != nullptr; }

void InstallerServicesFichesEleves(IServicesFichesEleves* services) { sfeInstalles = services; }

}  // namespace brevanor
