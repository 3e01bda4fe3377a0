#include "ui/displays/ModuleAffichages.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "app/application/PreferencesUtilisateur.h"
#include "app/application/menus/EtatMenusBase.h"
#include "containers/TableauDomaine.h"
#include "engine/constraints/InfosBaseMoteur.h"
#include "engine/placement/ContexteMoteur.h"
#include "model/reference/year/ReglesAnneeScolaire.h"
#include "platform/Flux.h"
#include "ui/displays/EtatFenetresMenus.h"
#include "ui/displays/InterfaceursFicheZOK.h"
#include "ui/displays/models/FenetresInterfacees.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/grid/models/HeuresRessources.h"
#include "ui/kit/Kit.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/models/GenresAffichage.h"
#include "ui/resources/ModuleListes.h"

namespace brevanor {

namespace {

constexpr std::string_view modaffBloc = "AffichagePlanning";

// The engine's display hook of the main base, once its engine is installed: a run or a window
// of the engine ends with the current display (its list, its grid, the course list) read again,
// and the zoomed grid's "Optimiser", which the places the run changed decide.
void modaffCrochetsMoteur(TContexteApplication& contexte) {
  TObjetParBase objet;
  objet.Moment = MomentObjetParBase::BasePrincipale;
  objet.Creer = [](TContexteApplication& c, std::int32_t numero) {
    ContexteMoteur(c, numero).ActualiserAffichages = [] {
      ActualiserAffichages(true, false, 1);
      if (TContexteGrilles* grilles = ContexteGrilles();
          grilles != nullptr && grilles->GetAffichages().GrilleZoomOuverte())
        grilles->GetAffichages().ActualiserTraitementGrilleZoom(TtActualiserBoutonOptimiser);
    };
  };
  objet.Liberer = [](TContexteApplication& c, std::int32_t numero) {
    if (TContexteMoteur* moteur = ContexteMoteurExistant(c, numero)) moteur->ActualiserAffichages = nullptr;
  };
  EnregistrerObjetParBase(contexte, std::move(objet));
}

// A change of the school year's dates (the year's page, the academy's holidays, a new year)
// tells the current display when it follows them.
void modaffCrochetsAnnee(TContexteApplication& contexte) {
  TObjetParBase objet;
  objet.Moment = MomentObjetParBase::BasePrincipale;
  objet.Creer = [](TContexteApplication& c, std::int32_t numero) {
    ServicesAnneeScolaire(c, numero).ActualiserApresChangementCalendrier = [] { SignalerDatesAnneeModifiees(); };
  };
  objet.Liberer = [](TContexteApplication& c, std::int32_t numero) {
    ServicesAnneeScolaire(c, numero).ActualiserApresChangementCalendrier = nullptr;
  };
  EnregistrerObjetParBase(contexte, std::move(objet));
}

}  // namespace

TModuleAffichagesApplication::TModuleAffichagesApplication(TApplicationClientServeur& application)
    : FichesCours(application),
      ContexteZoK(application),
      ApplicationZoom(application),
      ContexteContraintesClasses(application),
      ContexteGroupesDeRessource(application),
      ContexteCoursRessource(application),
      ContexteAffGroupe(application, FichesCours),
      ShellGrilles(application),
      ApplicationPlanning(application, ApplicationZoom),
      ApplicationPlanningPole(application, ApplicationPlanning),
      Application(application) {
  EnregistrerFenetresAffichagesProgramme(Contraintes, ContexteZoK, Affichages(), GrilleZoom, ApplicationZoom);
  EnregistrerFenetresContextesProgramme(ContraintesClasses, ContexteContraintesClasses, ContexteGroupesDeRessource,
                                        ContexteCoursRessource);
  EnregistrerFenetreAffGroupeProgramme(ContexteAffGroupe);
  EnregistrerFenetrePlanningProgramme(ApplicationPlanning);
  EnregistrerFenetrePlanningPoleProgramme(ApplicationPlanningPole);
  modaffCrochetsMoteur(application.Contexte());
  modaffCrochetsAnnee(application.Contexte());
  EnregistrerTableHeuresParBase(application.Contexte());
  if (TContexteGrilles* grilles = ContexteGrilles()) {
    Grilles = grilles;
    ChoixPrecedent = grilles->ChoixPlanning;
    grilles->ChoixPlanning = &ChoixGrilles;
    ShellPrecedent = grilles->Shell;
    grilles->Shell = &ShellGrilles;
    AffichagesPrecedents = grilles->Affichages;
    grilles->Affichages = &AffichagesGrilles;
  }

  const auto& blocs = BlocsPreferences();
  const auto ancien =
      std::find_if(blocs.begin(), blocs.end(), [](const TBlocPreferences& b) { return b.Nom == modaffBloc; });
  if (ancien == blocs.end()) return;
  BlocRemplace = std::make_unique<TBlocPreferences>(*ancien);
  TBlocPreferences bloc = *BlocRemplace;
  bloc.Defaut = [this, defaut = bloc.Defaut](TPreferencesUtilisateur& p) {
    defaut(p);
    if (RelecturePreferencesEnCours()) return;
    ChoixPlanning.Choix.ChoixInformationsParDefaut();
    CouleursPlanningParDefaut(ChoixPlanning.CouleursParSitePlanning);
    SuiteBloc.clear();
  };
  bloc.Ecrire = [this](TEcrivainPreferences& e, const TPreferencesUtilisateur&) {
    platform::TFluxMemoire flux;
    if (!ChoixPlanning.Choix.EcrireChoixInformationsPlanning(&flux)) return false;
    std::vector<std::uint8_t> octets = flux.Octets();
    octets.insert(octets.end(), SuiteBloc.begin(), SuiteBloc.end());
    e.BlocLong(octets);
    return true;
  };
  bloc.Lire = [this](TLecteurPreferences& l, TPreferencesUtilisateur& p) {
    if (!l.BlocLong(p.AffichagePlanning)) return false;
    if (RelecturePreferencesEnCours()) return true;
    platform::TFluxMemoire flux(p.AffichagePlanning);
    // A damaged or old section gives the default choices; the record goes on. What follows a
    // whole section is kept for the next write.
    SuiteBloc.clear();
    if (ChoixPlanning.Choix.LireChoixInformationsPlanning(&flux)) {
      const auto debut = static_cast<std::size_t>(std::clamp<std::int64_t>(flux.Position(), 0, flux.Taille()));
      SuiteBloc.assign(p.AffichagePlanning.begin() + static_cast<std::ptrdiff_t>(debut), p.AffichagePlanning.end());
    }
    return true;
  };
  (void)EnregistrerBlocPreferences(std::move(bloc));
}

bool TAffichagesGrillesProgramme::GrilleZoomOuverte() { return FicheAffGrilleZoomOuverte(); }

void TAffichagesGrillesProgramme::ActualiserTraitementGrilleZoom(const std::string& traitement) {
  TInterfaceurAffGrilleZoom* zoom = nullptr;
  if (TrouverInterfaceurAffGrilleZoom(zoom)) zoom->ExecuterTraitement(traitement, nullptr, false);
}

void TAffichagesGrillesProgramme::ActualiserListeAffichageCours() {
  if (ContexteKit() == nullptr) return;
  const TypeInfosListe& cours = SelectionsParGenre()[GenreAffichageCours];
  if (GenreAffichageCourant() == GenreAffichageCours)
    ActualiserAffichages(true);
  else if (cours.ListeCourante)
    cours.ListeCourante->Actualiser(0);
}

void TAffichagesGrillesProgramme::ActualiserAffichagesExtraction() {
  if (ContexteKit() != nullptr) ActualiserAffichages(true);
}

bool TAffichagesGrillesProgramme::RessourceSelectionnee(std::uint8_t& genreGrille, std::uint32_t& ressource) {
  const TEtatAffichagesRessources& etat = Module.Affichages();
  if (etat.RessourceDemandee == 0) return false;
  genreGrille = GenreRessourceVersGenreGrille(etat.GenreRessourceDemandee);
  ressource = etat.RessourceDemandee;
  return genreGrille != 0;
}

TEtatAffichagesRessources& TModuleAffichagesApplication::Affichages() {
  TContexteListes* listes = ContexteListesDe(Application);
  return listes != nullptr ? listes->Affichages : AffichagesPropres;
}

TModuleAffichagesApplication::~TModuleAffichagesApplication() {
  RetirerFenetresAffichagesProgramme();
  RetirerFenetresContextesProgramme();
  RetirerFenetreAffGroupeProgramme();
  RetirerFenetrePlanningProgramme();
  RetirerFenetrePlanningPoleProgramme();
  if (BlocRemplace) (void)EnregistrerBlocPreferences(std::move(*BlocRemplace));
  if (Grilles != nullptr && Grilles == ContexteGrilles() && Grilles->ChoixPlanning == &ChoixGrilles)
    Grilles->ChoixPlanning = ChoixPrecedent;
  if (Grilles != nullptr && Grilles == ContexteGrilles() && Grilles->Shell == &ShellGrilles)
    Grilles->Shell = ShellPrecedent;
  if (Grilles != nullptr && Grilles == ContexteGrilles() && Grilles->Affichages == &AffichagesGrilles)
    Grilles->Affichages = AffichagesPrecedents;
}

std::unique_ptr<IModuleAffichagesApplication> CreerModuleAffichagesApplication(TApplicationClientServeur& application) {
  return std::make_unique<TModuleAffichagesApplication>(application);
}

TModuleAffichagesApplication* ModuleAffichagesDe(const TApplicationClientServeur& application) {
  return dynamic_cast<TModuleAffichagesApplication*>(application.ModuleAffichages());
}

namespace {

// The display windows the menu rules ask about, by their registration in the main interfacer.
TFenetresMenusAffichages modaffFenetresMenus;

void modaffDemarrer() {
  InscrireFabriqueModuleAffichages(&CreerModuleAffichagesApplication);
  InscrireCrochetsFichesCoursProgramme();
  InstallerFenetresMenus(&modaffFenetresMenus);
}
void modaffArreter() {
  InstallerFenetresMenus(nullptr);
  RetirerCrochetsFichesCoursProgramme();
  InscrireFabriqueModuleAffichages(nullptr);
}

constexpr TModule modaffModules[] = {{"ModuleAffichages", &modaffDemarrer, &modaffArreter}};

}  // namespace

std::span<const TModule> ModulesAffichagesUI() { return modaffModules; }

}  // namespace brevanor
