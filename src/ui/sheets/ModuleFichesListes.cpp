// The list forms' module of the program: while it runs, the displays build the program's list
// forms by class name over the list module's context of the running application.
#include <span>

#include "app/application/ApplicationClientServeur.h"
#include "core/objects/Modules.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/resources/ModuleListes.h"
#include "ui/sheets/FormeFicheListe.h"
#include "ui/resources/models/ContexteListes.h"
#include "ui/sheets/members/FichesListesMembres.h"
#include "ui/sheets/members/FichesMembres.h"
#include "ui/sheets/members/ContextesAffichagesMembres.h"

namespace brevanor {

namespace {

TServicesFichesListes& mflServices() {
  static TServicesFichesListes services;
  return services;
}

TContexteListes* mflContexte() {
  auto* application = dynamic_cast<TApplicationClientServeur*>(&ApplicationKit());
  return application != nullptr ? ContexteListesDe(*application) : nullptr;
}

void mflDemarrer() {
  EnregistrerFichesListes(&mflContexte, mflServices());
  EnregistrerListesMatieresElevesResponsables(&mflContexte, mflServices());
  EnregistrerListesPolesEtSalles(
      [] {
        TContexteListes* c = mflContexte();
        return c != nullptr && c->Classes ? c->Classes->ContenuListeClasses.Genre.GetBase() : nullptr;
      },
      mflServices());
  EnregistrerAffichagesMembresProgramme([] { return dynamic_cast<TApplicationClientServeur*>(&ApplicationKit()); });
}

void mflArreter() {
  RetirerFichesListes();
  RetirerListesMatieresElevesResponsables();
  RetirerListesPolesEtSalles();
  RetirerAffichagesMembresProgramme();
}

constexpr TModule mflModules[] = {{"ModuleFichesListes", &mflDemarrer, &mflArreter}};

}  // namespace

std::span<const TModule> ModulesFichesListesUI() { return mflModules; }

}  // namespace brevanor
