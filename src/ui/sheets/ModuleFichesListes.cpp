// The list forms' module of the program: while it runs, the displays build the program's list
// forms by class name over the list module's context of the running application.
#include <span>

#include "app/application/ApplicationClientServeur.h"
#include "core/objects/Modules.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/resources/ModuleListes.h"
#include "ui/sheets/FormeFicheListe.h"
#include "ui/resources/models/ContexteListes.h"
#include "ui/sheets/members/FichesMembres.h"
#include "ui/sheets/members/ListesProfesseurs.h"
#include "ui/sheets/students/PartiesGroupesEleve.h"
#include "ui/sheets/teachers/CommandesCarriere.h"

namespace brevanor {

namespace {

TServicesFichesListes& mflServices() {
  static TServicesFichesListes services;
  return services;
}

// The running application, when the kit has one.
TApplicationClientServeur* mflApplication() {
  if (ContexteKit() == nullptr || EtatAffichages().Application == nullptr) return nullptr;
  return dynamic_cast<TApplicationClientServeur*>(&ApplicationKit());
}

void mflDemarrer() {
  // The main menu's career commands over the career list shown.
  if (TApplicationClientServeur* application = mflApplication())
    CommandesMenus(*application).FormesListes = std::make_unique<TCommandesCarriere>(&ContexteCarriereCourant);
  EnregistrerFichesListes(
      [] {
        auto* application = dynamic_cast<TApplicationClientServeur*>(&ApplicationKit());
        return application != nullptr ? ContexteListesDe(*application) : nullptr;
      },
      mflServices());
  EnregistrerListesPolesEtSalles(
      [] {
        auto* application = dynamic_cast<TApplicationClientServeur*>(&ApplicationKit());
        TContexteListes* c = application != nullptr ? ContexteListesDe(*application) : nullptr;
        return c != nullptr && c->Classes ? c->Classes->ContenuListeClasses.Genre.GetBase() : nullptr;
      },
      mflServices());
  EnregistrerListesProfesseurs(
      [] {
        auto* application = dynamic_cast<TApplicationClientServeur*>(&ApplicationKit());
        TContexteListes* c = application != nullptr ? ContexteListesDe(*application) : nullptr;
        return c != nullptr && c->Classes ? c->Classes->ContenuListeClasses.Genre.GetBase() : nullptr;
      },
      mflServices());
  EnregistrerFicheAffLstParties([] {
    auto* application = dynamic_cast<TApplicationClientServeur*>(&ApplicationKit());
    TContexteListes* c = application != nullptr ? ContexteListesDe(*application) : nullptr;
    return c != nullptr && c->Classes ? c->Classes->ContenuListeClasses.Genre.GetBase() : nullptr;
  });
}

void mflArreter() {
  RetirerFichesListes();
  RetirerListesPolesEtSalles();
  RetirerFicheAffLstParties();
  RetirerListesProfesseurs();
  if (TApplicationClientServeur* application = mflApplication())
    CommandesMenus(*application).FormesListes = std::make_unique<ICommandesFormesListes>();
}

constexpr TModule mflModules[] = {{"ModuleFichesListes", &mflDemarrer, &mflArreter}};

}  // namespace

std::span<const TModule> ModulesFichesListesUI() { return mflModules; }

}  // namespace brevanor
