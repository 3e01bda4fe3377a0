/*
 * Keeps the one shared pointer through which the student sheets reach their services, answering
 * with a built-in instance while it is null, and shows a student's refused store as a message,
 * with a null context when there is no base.
 */
#include "ui/sheets/students/models/ServicesFichesEleves.h"

#include "kernel/Traduire.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/NetBase.h"
#include "ui/sheets/models/CadreEnDialogue.h"

namespace brevanor {

namespace {
IServicesFichesEleves* sfeInstalles = nullptr;
}  // namespace

std::string TexteEleveExistant() { return TraduireOuCle("FicAffInfosEleveIdentEleveExisteDeja"); }

void SignalerRefusEleve(TNetBase* base, TResultatParCode* refus) {
  (void)AfficherMessageDonnees(base != nullptr ? base->Contexte() : nullptr, TexteRefusCadre(refus, TexteEleveExistant()));
}

IServicesFichesEleves& ServicesFichesEleves() {
  static IServicesFichesEleves programme;
  // The pointer is read at each call, so an installation takes effect from the next one.
  return sfeInstalles != nullptr ? *sfeInstalles : programme;
}

bool ServicesFichesElevesInstalles() { return sfeInstalles != nullptr; }

void InstallerServicesFichesEleves(IServicesFichesEleves* services) { sfeInstalles = services; }

}  // namespace brevanor
