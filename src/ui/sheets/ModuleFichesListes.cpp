// The list forms' module of the program: while it runs, the displays build the program's list
// forms by class name over the list module's context of the running application.
#include <memory>
#include <span>

#include "app/application/ApplicationClientServeur.h"
#include "core/objects/Modules.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/resources/ModuleListes.h"
#include "ui/resources/models/ContexteListes.h"
#include "ui/sheets/FormeFicheListe.h"
#include "ui/sheets/members/FicheAffParties.h"
#include "ui/sheets/members/FichesListesMembres.h"
#include "ui/sheets/members/FichesMembres.h"
#include "ui/sheets/teachers/AffichageInfosProfesseur.h"

namespace brevanor {

namespace {

TServicesFichesListes& mflServices() {
  static TServicesFichesListes services;
  return services;
}

// The class parts window's context over the running application's, and the window as the
// class list's drop target.
std::unique_ptr<TContextePartiesClasseKit>& mflContexteParties() {
  static std::unique_ptr<TContextePartiesClasseKit> contexte;
  return contexte;
}

TFenetreAffPartiesOuverte& mflFenetreParties() {
  static TFenetreAffPartiesOuverte fenetre;
  return fenetre;
}

TContexteListes* mflContexte() {
  auto* application = dynamic_cast<TApplicationClientServeur*>(&ApplicationKit());
  return application != nullptr ? ContexteListesDe(*application) : nullptr;
}

void mflDemarrer() {
  EnregistrerFichesListes(&mflContexte, mflServices());
  EnregistrerListesMatieresElevesResponsables(&mflContexte, mflServices());
  if (auto* application = dynamic_cast<TApplicationClientServeur*>(&ApplicationKit())) {
    mflContexteParties() = std::make_unique<TContextePartiesClasseKit>(application->Contexte());
    EnregistrerFicheAffParties(*mflContexteParties());
    ServicesListesClassesGroupes().FenetreParties = &mflFenetreParties();
  }
  EnregistrerListesPolesEtSalles(
      [] {
        TContexteListes* c = mflContexte();
        return c != nullptr && c->Classes ? c->Classes->ContenuListeClasses.Genre.GetBase() : nullptr;
      },
      mflServices());
  // s87-v
  DemarrerAffichagesInfosProfesseur();
}

void mflArreter() {
  // s87-v
  ArreterAffichagesInfosProfesseur();
  if (mflContexteParties()) {
    RetirerFicheAffParties();
    ServicesListesClassesGroupes().FenetreParties = nullptr;
    mflContexteParties().reset();
  }
  RetirerFichesListes();
  RetirerListesMatieresElevesResponsables();
  RetirerListesPolesEtSalles();
}

constexpr TModule mflModules[] = {{"ModuleFichesListes", &mflDemarrer, &mflArreter}};

}  // namespace

std::span<const TModule> ModulesFichesListesUI() { return mflModules; }

}  // namespace brevanor
