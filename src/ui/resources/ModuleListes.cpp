/*
 * Connects one application's list context to the window kit, the main menu, the absence refresh
 * and the preference registry, and withdraws from them when the module ends. The constructor does
 * the wiring that needs no base; BaseOuverte then rebuilds the class, group and student contents
 * over the base it receives and points the shared contexts at them. Much of this wiring is raw
 * pointers and lambdas between sibling members, so replacing one piece means renewing what points
 * at it.
 */
#include "ui/resources/ModuleListes.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "app/application/GroupeDonnee.h"
#include "app/application/PreferencesUtilisateur.h"
#include "app/application/menus/CommandesMenus.h"
#include "model/absences/OrdresAbsences.h"
#include "model/forecast/NiveauxPrevision.h"
#include "netbase/NetBase.h"
#include "platform/Flux.h"
#include "ui/kit/Kit.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/displays/FichesListes.h"

namespace brevanor {

namespace {

constexpr std::string_view moduleListesBloc = "CatalogueColonnes";

// Not owned: the registration functions only store these addresses, and BaseOuverte hands them to
// the contexts it makes.
IServicesListeClasses* moduleListesServicesClasses = nullptr;
IServicesListeGroupes* moduleListesServicesGroupes = nullptr;

// The captions pass's side: the main base's settings and the kit's refreshes (nothing to
// refresh outside the kit's life).
class TServicesColonnesApplication : public IServicesColonnes {
 public:
  explicit TServicesColonnesApplication(TApplicationClientServeur& application) : Application(application) {}
  TReglagesColonnes Reglages() override {
    // A main base that is not loaded is passed on as null, together with the consultation flag.
    TNetBase* base = Application.BaseChargee(0) ? Application.Base(0) : nullptr;
    return ReglagesColonnesDeBase(base, Application.EnConsultation());
  }
  void ActualiserListeCourante() override {
    if (ContexteKit() != nullptr) ActualiserAffichages(true);
  }
  std::uint8_t GenreAffichageCourant() override {
    // The qualified name reaches the free function; unqualified, the call would find this method
    // itself and recurse.
    return ContexteKit() != nullptr ? brevanor::GenreAffichageCourant() : 0;
  }
  void ActualiserAffichageCourant() override {
    if (ContexteKit() != nullptr) ActualiserAffichages(false);
  }
  void AssertionDeveloppeur(std::string_view) override {}

 private:
  TApplicationClientServeur& Application;
};

}  // namespace

TModuleListesApplication::TModuleListesApplication(TApplicationClientServeur& application)
    : Application(application), Services(std::make_unique<TServicesColonnesApplication>(application)) {
  DemarrerContexteListes(ContexteListes);
  ContexteListes.Tris.Services = &ServicesTris;
  // Modifications borrows the settings and display state inside ContexteListes, so the commands
  // and the lists work on the same objects.
  Modifications.Reglages = &ContexteListes.Reglages;
  Modifications.Etat = &ContexteListes.Affichages;
  Modifications.Services = &ServicesModifications;
  CommandesMenus(Application).Listes = std::make_unique<TCommandesListesModifications>(Modifications);
  // The class commands of the main menu, beside the shared modifications.
  ServicesClasses.Listes = &Modifications;
  Calendrier.Listes = &Modifications;
  Calendrier.Services = &ServicesCalendrier;
  Classes.Listes = &Modifications;
  Classes.Calendrier = &Calendrier;
  Classes.Services = &ServicesClasses;
  // Looked up at each call, so services registered later are picked up; with none, the name is
  // GEP.
  ServicesClasses.NomAdministration = [] {
    const IServicesGroupesDonnees* s = ServicesGroupesDonnees();
    return s != nullptr ? s->NomBaseAdministrative(0) : std::string("GEP");
  };
  CommandesMenus(Application).Listes = std::make_unique<TCommandesListesClasses>(Modifications, Classes);
  if (TContexteKit* kit = ContexteKit()) kit->CatalogueColonnes = ContexteListes.Catalogue.Catalogue.get();
  // The current teacher list sorted again as soon as the absences change.
  InstallerActualisationApresAbsences(Application.Contexte(),
                                      [] { return ContexteKit() != nullptr ? brevanor::GenreAffichageCourant() : 0; });

  const auto& blocs = BlocsPreferences();
  const auto ancien = std::find_if(blocs.begin(), blocs.end(),
                                   [](const TBlocPreferences& b) { return b.Nom == moduleListesBloc; });
  // Without the entry BlocRemplace stays null, and the destructor then gives nothing back. Wiring
  // needed in every case belongs above this return.
  if (ancien == blocs.end()) return;
  BlocRemplace = std::make_unique<TBlocPreferences>(*ancien);
  // A second copy to alter, while BlocRemplace keeps the entry's own functions for the destructor.
  TBlocPreferences bloc = *BlocRemplace;
  // The capture copies the previous reset function before the assignment replaces it, so the old
  // defaults still run first. During a re-read the live lists are left alone.
  bloc.Defaut = [this, defaut = bloc.Defaut](TPreferencesUtilisateur& p) {
    defaut(p);
    if (!RelecturePreferencesEnCours()) PreferencesListesParDefaut(ContexteListes, *Services);
  };
  // Writes the live context, not the preferences passed in. The memory stream is filled first, so
  // a failure returns before the block reaches the writer.
  bloc.Ecrire = [this](TEcrivainPreferences& e, const TPreferencesUtilisateur&) {
    platform::TFluxMemoire flux;
    if (!EcrirePreferencesListes(ContexteListes, &flux)) return false;
    e.BlocLong(flux.Octets());
    return true;
  };
  bloc.Lire = [this](TLecteurPreferences& l, TPreferencesUtilisateur& p) {
    // The raw bytes land in the preferences object either way; a re-read stops there, and an
    // ordinary read also applies them to the live lists.
    if (!l.BlocLong(p.CatalogueColonnes)) return false;
    if (RelecturePreferencesEnCours()) return true;
    platform::TFluxMemoire flux(p.CatalogueColonnes);
    // A short section keeps what it held before its end; the record goes on.
    (void)LirePreferencesListes(ContexteListes, &flux);
    return true;
  };
  (void)EnregistrerBlocPreferences(std::move(bloc));
}

TModuleListesApplication::~TModuleListesApplication() {
  InstallerActualisationListesApresAbsences(Application.Contexte(), nullptr);
  // The commands in place were built over Modifications and Classes, which end with this object,
  // so a plain ICommandesListes takes over.
  CommandesMenus(Application).Listes = std::make_unique<ICommandesListes>();
  if (BlocRemplace) (void)EnregistrerBlocPreferences(std::move(*BlocRemplace));
  // Cleared only while the kit still points at this module's catalogue, so another one stays in
  // place; this must precede the catalogue's destruction.
  if (TContexteKit* kit = ContexteKit(); kit != nullptr && kit->CatalogueColonnes == ContexteListes.Catalogue.Catalogue.get())
    kit->CatalogueColonnes = nullptr;
  DetruireCatalogueColonnes(ContexteListes.Catalogue);
}

void TModuleListesApplication::BaseOuverte(TNetBase& base) {
  // The class lists' contents of the base, sorted by the class runner.
  ContexteListes.Tris.Trieurs.TrierClasses = nullptr;
  ContexteListes.Classes =
      std::make_unique<TContexteListeClasses>(&base, ContexteListes.Reglages, moduleListesServicesClasses);
  ContexteListes.Tris.Trieurs.TrierClasses = [classes = ContexteListes.Classes.get()](std::uint8_t critere) {
    classes->ChangerCritereTriClasses(critere);
  };
  ContexteListes.Tris.Trieurs.TrierGroupes = nullptr;
  ContexteListes.Groupes = std::make_unique<TContexteListeGroupes>(&base, ContexteListes.Reglages, moduleListesServicesGroupes);
  ContexteListes.Tris.Trieurs.TrierGroupes = [groupes = ContexteListes.Groupes.get()](std::uint8_t critere) {
    groupes->ChangerCritereTriGroupes(critere);
  };
  ContexteListes.Eleves = std::make_shared<TContenuListeElevesRessources>(&base, &ServicesEleves);
  Modifications.Base = &base;
  // The levels' choice list: its rows in rank order, each level by its label.
  ServicesModifications.Niveaux = [b = &base] { return TNiveau::Nombre(b); };
  ServicesModifications.Rang = [b = &base](std::uint32_t ligne) { return NiveauDeLigne(b, ligne); };
  ServicesModifications.Libelle = [b = &base](std::uint32_t niveau) { return TNiveau::Libelle(b, niveau); };
  // Renewed at each opening, after the class context is rebuilt, or the commands would keep a
  // pointer to the destroyed one.
  Modifications.ListeClasses = ContexteListes.Classes.get();
  ActualiserColonneInterclasse(ContexteListes.Catalogue, *Services);
  TraduireColonnes(ContexteListes.Catalogue, *Services);
  Classes.Classes = ContexteListes.Classes.get();
  SourceCalendrier = std::make_unique<TSourceCalendrierClassesBase>(&base, nullptr, AlignementsPrevisionnels(&base));
  Calendrier.Source = SourceCalendrier.get();
  Calendrier.Alignements = AlignementsPrevisionnels(&base);
}

void TModuleListesApplication::ReglagesBaseModifies() { TraduireColonnes(ContexteListes.Catalogue, *Services); }

void InscrireServicesListeClasses(IServicesListeClasses* services) { moduleListesServicesClasses = services; }
IServicesListeClasses* ServicesListeClassesInscrits() { return moduleListesServicesClasses; }
void InscrireServicesListeGroupes(IServicesListeGroupes* services) { moduleListesServicesGroupes = services; }
IServicesListeGroupes* ServicesListeGroupesInscrits() { return moduleListesServicesGroupes; }

std::unique_ptr<IModuleListesApplication> CreerModuleListesApplication(TApplicationClientServeur& application) {
  return std::make_unique<TModuleListesApplication>(application);
}

// The cast gives null both for an application without a module and for a module of another class.
// The context returned lives inside the module and ends with it.
TContexteListes* ContexteListesDe(const TApplicationClientServeur& application) {
  auto* module = dynamic_cast<TModuleListesApplication*>(application.ModuleListes());
  return module != nullptr ? &module->Contexte() : nullptr;
}

}  // namespace brevanor
