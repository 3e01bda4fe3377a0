// The list forms' module of the program: while it runs, the displays build the program's list
// forms by class name over the list module's context of the running application.
#include "ui/sheets/ModuleFichesListes.h"

#include <memory>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "app/application/ApplicationClientServeur.h"
#include "netbase/ContexteApplication.h"
#include "core/objects/Modules.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/resources/ModuleListes.h"
#include "ui/resources/models/ContexteListes.h"
#include "ui/sheets/FormeFicheListe.h"
#include "ui/sheets/ServicesFichesProgramme.h"
#include "ui/sheets/members/ContextesAffichagesMembres.h"
#include "ui/sheets/members/FicheAffParties.h"
#include "ui/sheets/members/FichesListesMembres.h"
#include "ui/sheets/members/FichesMembres.h"
#include "ui/sheets/members/ListesProfesseurs.h"
#include "ui/sheets/students/PartiesGroupesEleve.h"
#include "ui/sheets/teachers/CommandesCarriere.h"
#include "ui/sheets/teachers/AffichageInfosProfesseur.h"
#include "ui/sheets/students/AffichageInfosEleve.h"
#include "ui/sheets/students/AffichagesResponsable.h"
#include "ui/sheets/students/FichesPersonnel.h"
#include "app/windows/ApplicationZOK.h"
#include "ui/sheets/members/ServicesClassesProgramme.h"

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

// The class parts window's context over the running application's, made at its first use (the
// module starts before the kit): without an application it has no base, nothing selected and
// takes no edit.
class mflContextePartiesDiffere : public IContextePartiesClasse {
 public:
  TNetBase* Base() override { return Kit() ? Kit()->Base() : nullptr; }
  std::uint32_t NombreElementsSelectionnes() override { return Kit() ? Kit()->NombreElementsSelectionnes() : 0; }
  bool RessourceElement(std::uint32_t element, std::uint8_t& genre, std::uint32_t& numero) override {
    return Kit() && Kit()->RessourceElement(element, genre, numero);
  }
  std::vector<std::uint32_t> ElementsSelectionnes() override {
    return Kit() ? Kit()->ElementsSelectionnes() : std::vector<std::uint32_t>{};
  }
  bool ModeConsultation() override { return !Kit() || Kit()->ModeConsultation(); }
  bool GestionEleves() override { return Kit() && Kit()->GestionEleves(); }
  std::uint8_t GenreOngletCourant() override { return Kit() ? Kit()->GenreOngletCourant() : 0; }

 private:
  TContextePartiesClasseKit* Kit() {
    if (!Contexte)
      if (TApplicationClientServeur* application = mflApplication())
        Contexte = std::make_unique<TContextePartiesClasseKit>(application->Contexte());
    return Contexte.get();
  }
  std::unique_ptr<TContextePartiesClasseKit> Contexte;
};

// The class parts window's context, and the window as the class list's drop target.
std::unique_ptr<mflContextePartiesDiffere>& mflContexteParties() {
  static std::unique_ptr<mflContextePartiesDiffere> contexte;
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

// The base of the class list's contents.
TNetBase* mflBaseClasses() {
  TContexteListes* c = mflContexte();
  return c != nullptr && c->Classes ? c->Classes->ContenuListeClasses.Genre.GetBase() : nullptr;
}

// The class lists' services of the program, over the running application.
TServicesListeClassesProgramme& mflServicesClasses() {
  static TServicesListeClassesProgramme services(&mflApplication);
  return services;
}
TServicesListeGroupesProgramme& mflServicesGroupes() {
  static TServicesListeGroupesProgramme services(&mflApplication);
  return services;
}

// A feature of the current base, as the running application gives them (none: off).
bool mflFonctionnalite(std::string_view cle) {
  return FonctionnaliteBaseCourante(cle);
}

// The main menu's career commands over the career list shown, in the slots of every application
// object made while the module runs.
void mflInstallerSlots(TApplicationClientServeur&, TCommandesMenus& commandes) {
  commandes.FormesListes = std::make_unique<TCommandesCarriere>(&ContexteCarriereCourant);
}

void mflDemarrer() {
  // The main menu's career commands over the career list shown.
  if (TApplicationClientServeur* application = mflApplication())
    CommandesMenus(*application).FormesListes = std::make_unique<TCommandesCarriere>(&ContexteCarriereCourant);
  EnregistrerFichesListes(&mflContexte, mflServices());
  EnregistrerListesMatieresElevesResponsables(&mflContexte, mflServices());
  mflContexteParties() = std::make_unique<mflContextePartiesDiffere>();
  EnregistrerFicheAffParties(*mflContexteParties());
  ServicesListesClassesGroupes().FenetreParties = &mflFenetreParties();
  EnregistrerListesPolesEtSalles(&mflBaseClasses, mflServices());
  EnregistrerListesProfesseurs(&mflBaseClasses, mflServices());
  EnregistrerFicheAffLstParties(&mflBaseClasses);
  EnregistrerAffichagesMembresProgramme([] { return dynamic_cast<TApplicationClientServeur*>(&ApplicationKit()); });
  DemarrerAffichagesInfosProfesseur();
  DemarrerAffichagesInfosEleve();
  DemarrerAffichagesResponsable();
  DemarrerAffichagePersonnel();
  InstallerServicesFichesProgramme();
  InscrireServicesListeClasses(&mflServicesClasses());
  InscrireServicesListeGroupes(&mflServicesGroupes());
  AjouterInstallateurSlotsMenus(&mflInstallerSlots);
  if (TContexteAffEquipeProgramme* equipe = ContexteAffEquipeProgramme()) equipe->Fonctionnalite = &mflFonctionnalite;
}

void mflArreter() {
  ArreterAffichagesInfosProfesseur();
  if (mflContexteParties()) {
    RetirerFicheAffParties();
    ServicesListesClassesGroupes().FenetreParties = nullptr;
    mflContexteParties().reset();
  }
  RetirerFichesListes();
  RetirerListesMatieresElevesResponsables();
  RetirerListesPolesEtSalles();
  RetirerFicheAffLstParties();
  RetirerListesProfesseurs();
  if (TApplicationClientServeur* application = mflApplication())
    CommandesMenus(*application).FormesListes = std::make_unique<ICommandesFormesListes>();
  RetirerAffichagesMembresProgramme();
  ArreterAffichagesInfosEleve();
  ArreterAffichagesResponsable();
  ArreterAffichagePersonnel();
  RetirerServicesFichesProgramme();
  RetirerInstallateurSlotsMenus(&mflInstallerSlots);
  if (ServicesListeClassesInscrits() == &mflServicesClasses()) InscrireServicesListeClasses(nullptr);
  if (ServicesListeGroupesInscrits() == &mflServicesGroupes()) InscrireServicesListeGroupes(nullptr);
}

constexpr TModule mflModules[] = {{"ModuleFichesListes", &mflDemarrer, &mflArreter}};

}  // namespace

std::span<const TModule> ModulesFichesListesUI() { return mflModules; }

void InscrireDepotGrilleZoom(std::function<bool()> deposer) { mflServices().DeposerSurGrilleZoom = std::move(deposer); }

}  // namespace brevanor
