#include "ui/displays/AffichagesProgramme.h"

#include <QString>
#include <iterator>

#include "app/application/DefinitionImpression.h"
#include "app/windows/ApplicationGraphique.h"
#include "app/windows/ApplicationZOK.h"
#include "engine/constraints/ContexteEvaluation.h"
#include "engine/constraints/SemainesMoteur.h"
#include "engine/constraints/SourceCoursBase.h"
#include "engine/constraints/subjects/FicheJoursGarantis.h"
#include "engine/placement/ContexteMoteur.h"
#include "engine/placement/EvaluationCours.h"
#include "engine/search/EtatCalcul.h"
#include "kernel/Traduire.h"
#include "model/courses/Cours.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "model/timetable/relations/RessourcesARafraichir.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "ui/coursedialogs/LiaisonFicheCours.h"
#include "ui/coursedialogs/ModulesDialoguesCours.h"
#include "ui/coursedialogs/models/ContexteDialoguesCours.h"
#include "ui/coursedialogs/models/FicheCours.h"
#include "ui/displays/ModuleAffichages.h"
#include "ui/engine/FicheMinOptimisation.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/grid/FicheCrsNonPlaces.h"
#include "ui/grid/GrilleInteractive.h"
#include "ui/grid/JourneeRessource.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/RetraitClassesFiches.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/lists/MultiListes.h"
#include "ui/kit/windows/Patience.h"
#include "ui/resources/ModuleListes.h"
#include "ui/resources/models/ModificationsListes.h"

namespace brevanor {

namespace {

// The displays work on the main base.
constexpr std::int32_t affprogBase = 0;

TypeInfosListe* affprogInfos(std::uint8_t genreAffichage) {
  if (ContexteKit() == nullptr || genreAffichage >= NombreGenresAffichage) return nullptr;
  return &SelectionsParGenre()[genreAffichage];
}

TContexteModificationsListes* affprogModifications(const TApplicationClientServeur& application) {
  auto* listes = dynamic_cast<TModuleListesApplication*>(application.ModuleListes());
  return listes != nullptr ? &listes->ContexteModifications() : nullptr;
}

TGroupesDeTravailApp* affprogGroupes() { return ContexteKit() != nullptr ? EtatAffichages().Groupes : nullptr; }

TFicheCours* affprogFenetreFicheCours(TApplicationClientServeur& application) {
  TLiaisonFicheCours* liaison = LiaisonFicheCoursDe(application.Contexte(), affprogBase);
  return liaison != nullptr ? &liaison->Fenetre() : nullptr;
}

}  // namespace

// --- The selections -----------------------------------------------------------------------------

std::uint32_t NombreElementsSelectionnesProgramme(std::uint8_t genreAffichage) {
  const TypeInfosListe* infos = affprogInfos(genreAffichage);
  return infos != nullptr ? infos->Selection.Nombre() : 0;
}

bool ElementSelectionneProgramme(const TApplicationClientServeur& application, std::uint8_t genreAffichage,
                                 std::uint32_t element, TRessourceElement& r) {
  r = {};
  const TypeInfosListe* infos = affprogInfos(genreAffichage);
  if (infos == nullptr || element >= infos->Selection.Nombre()) return false;
  const std::uint32_t selectionne = infos->Selection.Element(element + 1);
  if (TContexteModificationsListes* k = affprogModifications(application);
      k != nullptr && brevanor::RessourceElementAffichage(*k, genreAffichage, selectionne, r) && r.NumeroPropre != 0)
    return true;
  r = {};
  if (!infos->RessourceDElement ||
      !infos->RessourceDElement(selectionne, r.Numero, r.Genre, r.NumeroPropre, r.GenrePropre))
    return false;
  return r.Numero != 0 || r.NumeroPropre != 0;
}

bool RessourceElementSelectionneProgramme(const TApplicationClientServeur& application, std::uint8_t genreAffichage,
                                          std::uint32_t element, std::uint8_t& genre, std::uint32_t& numero) {
  genre = 0;
  numero = 0;
  TRessourceElement r;
  if (!ElementSelectionneProgramme(application, genreAffichage, element, r)) return false;
  // The element's own resource (a class part's row), else the main one.
  const bool propre = r.NumeroPropre != 0;
  genre = propre ? r.GenrePropre : r.Genre;
  numero = propre ? r.NumeroPropre : r.Numero;
  return numero != 0;
}

// --- The grids' shell ---------------------------------------------------------------------------

namespace {

const TAffichage* affprogAffichageCourant() {
  TGroupesDeTravailApp* groupes = affprogGroupes();
  return groupes != nullptr ? groupes->AffichageCourant() : nullptr;
}

}  // namespace

std::string TShellGrillesProgramme::GroupeDeTravailCourant() {
  const TAffichage* a = affprogAffichageCourant();
  return a != nullptr ? a->NomGroupeDeTravail() : std::string();
}

std::string TShellGrillesProgramme::OngletCourant() {
  const TAffichage* a = affprogAffichageCourant();
  return a != nullptr ? a->NomOnglet() : std::string();
}

std::string TShellGrillesProgramme::AffichageCourant() {
  const TAffichage* a = affprogAffichageCourant();
  return a != nullptr ? a->Nom : std::string();
}

TFenetreAffichage TShellGrillesProgramme::FenetreAffichageCourante() {
  const auto* a = dynamic_cast<const TAffichageApp*>(affprogAffichageCourant());
  if (a == nullptr) return TFenetreAffichage::Autre;
  if (a->ClasseFiche == "TFicheGrilleZokSemaine") return TFenetreAffichage::GrilleSemaine;
  if (a->ClasseFiche == "TFicheGrilleAbsences") return TFenetreAffichage::GrilleAbsences;
  if (a->ClasseFiche == "TFicheGrillePlanningHebdomadaire") return TFenetreAffichage::PlanningHebdomadaire;
  return TFenetreAffichage::Autre;
}

void TShellGrillesProgramme::SignalerModification() {
  if (TNetBase* base = Application.Contexte().BaseExistante(affprogBase)) base->OuvrirSession();
}

bool TShellGrillesProgramme::AfficherNumerosCours() {
  const auto* options = dynamic_cast<const IApplicationImpression*>(&Application);
  return options != nullptr && options->OptionDebug(OptionDebugNumerosCours);
}

void TShellGrillesProgramme::MasquerFenetreSelection() {
  if (TModuleAffichagesApplication* module = ModuleAffichagesDe(Application))
    module->FichesCours.Contexte().GetAffichages().MasquerSelectionRessourcesFiche();
}

// --- The constraints window -------------------------------------------------------------------

TContexteGrilleZoKProgramme::TContexteGrilleZoKProgramme(TApplicationClientServeur& application)
    : Application(application) {}

TContexteGrilleZoKProgramme::~TContexteGrilleZoKProgramme() = default;

void TContexteGrilleZoKProgramme::ExecuterAvecPatience(const std::string& cle, const std::function<void()>& travail) {
  brevanor::ExecuterAvecPatience(QString::fromStdString(TraduireOuCle(cle)), travail);
}

void TContexteGrilleZoKProgramme::InvaliderStatistiquesRessource(std::uint8_t genre, std::uint32_t ressource) {
  OublierStatistiquesRessource(Application.Contexte(), affprogBase, genre, ressource);
}

void TContexteGrilleZoKProgramme::AjouterRessourcesLieesAMettreAJour(std::uint8_t genre, std::uint32_t ressource) {
  if (TRessourcesARafraichir* r = RessourcesAMettreAJour(Application.Contexte(), affprogBase))
    r->AjouterRessourcesApparentees(genre, ressource, true);
}

void TContexteGrilleZoKProgramme::ViderEvaluations() {
  if (TContexteMoteur* moteur = ContexteMoteurExistant(Application.Contexte(), affprogBase)) moteur->NombresPlaces.Vider();
}

void TContexteGrilleZoKProgramme::OublierEvaluationCours(std::uint32_t cours) {
  if (TContexteMoteur* moteur = ContexteMoteurExistant(Application.Contexte(), affprogBase))
    moteur->NombresPlaces.Oublier(cours);
}

std::uint32_t TContexteGrilleZoKProgramme::NombreElementsSelectionnes(std::uint8_t genreAffichage) {
  return NombreElementsSelectionnesProgramme(genreAffichage);
}

bool TContexteGrilleZoKProgramme::RessourceElementAffichage(std::uint8_t genreAffichage, std::uint32_t element,
                                                            std::uint8_t& genre, std::uint32_t& numero) {
  return RessourceElementSelectionneProgramme(Application, genreAffichage, element, genre, numero);
}

TNetBase* TContexteGrilleZoKProgramme::Base() { return Application.Contexte().BaseExistante(affprogBase); }

ISourceCours& TContexteGrilleZoKProgramme::Source() {
  TNetBase* base = Base();
  if (TSourceCoursBase* grilles = SourceCoursGrilles(base)) return *grilles;
  if (!SourcePropre || SourcePropre->Base() != base) SourcePropre = std::make_unique<TSourceCoursBase>(base);
  return *SourcePropre;
}

std::uint8_t TContexteGrilleZoKProgramme::GenreAffichage() {
  return ContexteKit() != nullptr ? GenreAffichageCourant() : 0;
}

std::string TContexteGrilleZoKProgramme::NomOnglet() {
  TGroupesDeTravailApp* groupes = affprogGroupes();
  TAffichage* affichage = groupes != nullptr ? groupes->AffichageCourant() : nullptr;
  return affichage != nullptr ? affichage->NomOnglet() : std::string();
}

TMotSemaines TContexteGrilleZoKProgramme::SemainesPeriodeCourante() {
  return MotDe(DomaineAffiche(Application.Contexte(), affprogBase).Domaine);
}

bool TContexteGrilleZoKProgramme::ModeConsultation() {
  if (Application.EnConsultation()) return true;
  const auto* base = dynamic_cast<const TNetBaseZoK*>(Base());
  return base != nullptr && base->EstEnLectureSeule();
}

std::uint32_t& TContexteGrilleZoKProgramme::OutilDisponibilites() {
  return ContexteDialoguesCours(Application.Contexte()).OutilDisponibilites;
}

TypeFicheCours& TContexteGrilleZoKProgramme::FicheCoursGlobale() { return FicheCoursGlobaleProgramme(Application); }

void TContexteGrilleZoKProgramme::ActualiserAffichages() {
  if (ContexteKit() != nullptr) brevanor::ActualiserAffichages(false, false, 0, 1);
}

void TContexteGrilleZoKProgramme::ActualiserFicheCours() {
  if (TContexteGrilles* grilles = ContexteGrilles()) grilles->GetFenetreFicheCours().Rafraichir();
}

void TContexteGrilleZoKProgramme::EvaluerPlacesCours(std::uint32_t cours, TMotSemaines semaines) {
  TNetBase* base = Base();
  if (ContexteEvaluation(Application.Contexte(), affprogBase) == nullptr || !TCours::Existe(base, cours)) return;
  TEvaluationCours& evaluateur = EvaluationCours(Application.Contexte(), affprogBase);
  TypeEvaluationCours resultat;
  evaluateur.EvaluerPlacesCours(cours, EvaluationComplete, 1, TypeDiagnostics{},
                                evaluateur.SemainesDEvaluation(cours, semaines), false, resultat);
}

bool TContexteGrilleZoKProgramme::ClassesFigees() {
  const TModuleAffichagesApplication* module = ModuleAffichagesDe(Application);
  return module != nullptr && module->FichesCours.ClassesFigees();
}

TContexteApplication& TContexteGrilleZoKProgramme::ContexteApplication() { return Application.Contexte(); }

IRessourcesTempsTravail& TContexteGrilleZoKProgramme::RessourcesTempsTravail() {
  if (!TempsTravail) {
    TempsTravail = std::make_unique<TRessourcesTempsTravailBase>(Application.Contexte(), affprogBase);
    TempsTravail->RafraichirAffichages = [this] { ActualiserAffichages(); };
  }
  return *TempsTravail;
}

bool TContexteGrilleZoKProgramme::DJTPourClasse() {
  auto* zok = dynamic_cast<TApplicationClientServeurGraphiqueZOK*>(&Application);
  return zok != nullptr && Base() != nullptr && zok->FonctionnalitesBase && zok->FonctionnalitesBase("DJTPourClasse");
}

// --- The zoomed window ------------------------------------------------------------------------

TApplicationGrilleZoomProgramme::TApplicationGrilleZoomProgramme(TApplicationClientServeur& application)
    : Application(application) {}

TContexteModificationsListes* TApplicationGrilleZoomProgramme::Modifications() const {
  return affprogModifications(Application);
}

int TApplicationGrilleZoomProgramme::HauteurClientFenetrePrincipale() {
  auto* graphique = dynamic_cast<TApplicationClientServeurGraphique*>(&Application);
  QWidget* fenetre = graphique != nullptr ? graphique->FenetrePrincipale() : nullptr;
  return fenetre != nullptr ? fenetre->height() : IApplicationGrilleZoom::HauteurClientFenetrePrincipale();
}

void TApplicationGrilleZoomProgramme::SelectionnerRessource(TEtatAffichagesRessources& etat, std::uint8_t genre,
                                                            std::uint32_t ressource) {
  TContexteModificationsListes* k = Modifications();
  if (k == nullptr || k->Etat != &etat) {
    IApplicationGrilleZoom::SelectionnerRessource(etat, genre, ressource);
    return;
  }
  brevanor::SelectionnerRessource(*k, genre, ressource);
}

bool TApplicationGrilleZoomProgramme::RendreRessourceVisible(std::uint8_t genre, std::uint32_t ressource) {
  TContexteModificationsListes* k = Modifications();
  return k != nullptr && brevanor::RendreRessourceVisible(*k, genre, ressource);
}

std::string TApplicationGrilleZoomProgramme::NomAffichageGenre(const std::string& groupe, std::uint8_t genreListe) {
  static constexpr const char* onglets[] = {"PROF", "GROUPE", "CLA", "CLA", "SALLE"};
  if (genreListe >= std::size(onglets)) return {};
  TGroupesDeTravailApp* groupes = affprogGroupes();
  TGroupeDeTravail* g = groupes != nullptr ? groupes->Chercher(groupe) : nullptr;
  if (g == nullptr || g->Onglets()->Chercher(onglets[genreListe]) == nullptr) return {};
  return onglets[genreListe];
}

void TApplicationGrilleZoomProgramme::ActiverAffichage(const std::string& groupe, const std::string& cle, bool option,
                                                       const std::string& cleSupplementaire) {
  auto* zok = dynamic_cast<TApplicationClientServeurGraphiqueZOK*>(&Application);
  if (zok == nullptr || cle.empty()) return;
  (void)zok->ActiverAffichage(zok->CleGroupeDeTravail(groupe, cle, cleSupplementaire), cle, option, cleSupplementaire);
}

void TApplicationGrilleZoomProgramme::ActualiserListe(bool avecSelection) {
  if (ContexteKit() != nullptr) brevanor::ActualiserAffichages(true, avecSelection, 0, 0);
}

void TApplicationGrilleZoomProgramme::ViderSelectionListe() {
  if (ContexteKit() != nullptr) ViderSelectionGenre(GenreAffichageCourant());
}

void TApplicationGrilleZoomProgramme::ActualiserAffichages(bool avecListe) {
  if (ContexteKit() != nullptr) brevanor::ActualiserAffichages(avecListe);
}

void TApplicationGrilleZoomProgramme::ActualiserGroupesDeTravail() {
  if (ContexteKit() != nullptr) RedisposerAffichage();
}

void TApplicationGrilleZoomProgramme::FermerEditionEtRecomposer() {
  // The layout closes the in-place editor first.
  if (ContexteKit() != nullptr) RedisposerAffichage();
}

bool TApplicationGrilleZoomProgramme::PositionListeFicheCours(TZoKCustomList* liste, int& position,
                                                             int& premiereLigne) {
  TFicheCours* fenetre = affprogFenetreFicheCours(Application);
  TBVMultiListes* listes = fenetre != nullptr ? fenetre->MultiListes : nullptr;
  const int indice = listes != nullptr && liste != nullptr ? listes->IndiceListe(liste) : 0;
  TBVMListe* l = indice >= 1 ? listes->Liste(indice) : nullptr;
  if (l == nullptr) return false;
  position = indice;
  premiereLigne = l->NombreLignesSelectionnees() > 0 ? l->LigneSelectionnee(1) : -1;
  return true;
}

void TApplicationGrilleZoomProgramme::ActualiserFicheCours(bool garderSiVide) {
  TFicheCours* fenetre = affprogFenetreFicheCours(Application);
  TContexteGrilles* grilles = ContexteGrilles();
  if (fenetre != nullptr && grilles != nullptr) fenetre->ActualiserFicheCours(grilles->FicheCours, garderSiVide);
}

void TApplicationGrilleZoomProgramme::RedessinerFenetreFicheCours() {
  if (TFicheCours* fenetre = affprogFenetreFicheCours(Application)) fenetre->RedessinerListes();
}

void TApplicationGrilleZoomProgramme::RestreindreFicheCoursARessource(std::uint8_t genre, std::uint32_t ressource) {
  if (TModuleAffichagesApplication* module = ModuleAffichagesDe(Application))
    module->FichesCours.RestreindreFicheCoursARessource(genre, ressource);
}

void TApplicationGrilleZoomProgramme::AccorderRessourceCouranteFicheCours() {
  TModuleAffichagesApplication* module = ModuleAffichagesDe(Application);
  if (module == nullptr) return;
  TEtatAffichagesRessources& etat = module->Affichages();
  const auto [genre, ressource] = SelectionnerRessourceFicheCours(
      FicheCoursGlobaleProgramme(Application), etat.GenreRessourceDemandee, etat.RessourceDemandee, etat.GenreListeCourante);
  if (genre != etat.GenreRessourceDemandee || ressource != etat.RessourceDemandee)
    SelectionnerRessource(etat, genre, ressource);
}

std::vector<std::uint32_t> TApplicationGrilleZoomProgramme::CopierSelectionFicheCours() {
  TModuleAffichagesApplication* module = ModuleAffichagesDe(Application);
  return module != nullptr ? module->FichesCours.CopierSelectionFicheCours()
                           : IApplicationGrilleZoom::CopierSelectionFicheCours();
}

void TApplicationGrilleZoomProgramme::AfficherCoursDansFiches(const std::vector<std::uint32_t>& cours) {
  if (TModuleAffichagesApplication* module = ModuleAffichagesDe(Application))
    module->FichesCours.AfficherCoursDansFiches(cours);
}

void TApplicationGrilleZoomProgramme::ReinitialiserFicheCours(const std::vector<std::uint32_t>& cours,
                                                              const TypeDomaineHebdomadaire& semaines) {
  if (TModuleAffichagesApplication* module = ModuleAffichagesDe(Application))
    module->FichesCours.ReinitialiserFicheCours(cours, semaines);
}

void TApplicationGrilleZoomProgramme::RouvrirGrilleZoom() {
  if (TModuleAffichagesApplication* module = ModuleAffichagesDe(Application)) module->FichesCours.RouvrirGrilleZoom();
}

void TApplicationGrilleZoomProgramme::AfficherCoursNonPlaces(std::uint8_t genre, std::uint32_t ressource) {
  if (Application.Contexte().BaseExistante(affprogBase) != nullptr)
    (void)brevanor::AfficherCoursNonPlaces(Application, genre, ressource);
}

void TApplicationGrilleZoomProgramme::RafraichirCoursNonPlacesAncres() { ActualiserCrsNonPlaces(); }

bool TApplicationGrilleZoomProgramme::OptimisationPossible(std::uint8_t genre, std::uint32_t ressource,
                                                           const TypeDomaineHebdomadaire& semaines) {
  return OptimisationRessourcePossible(Application, genre, ressource, semaines);
}

namespace {
// The grid as the optimisation window holds it.
class TGrilleOptimisationZoom final : public IGrilleOptimisationRessource {
 public:
  explicit TGrilleOptimisationZoom(TGrilleZoom& grille) : Grille(grille) {}
  void MasquerBlocFlottant() override { Grille.MasquerBlocFlottant(); }
  void ActualiserJournees() override { Grille.ActualiserJournees(); }

 private:
  TGrilleZoom& Grille;
};
}  // namespace

void TApplicationGrilleZoomProgramme::OuvrirOptimisation(TGrilleZoom& grille, std::uint8_t genre,
                                                         std::uint32_t ressource) {
  const auto* graphique = dynamic_cast<const TApplicationClientServeurGraphique*>(&Application);
  TGrilleOptimisationZoom interfaceGrille(grille);
  (void)ExecuterFicheMinOptimisation(Application, &interfaceGrille, genre, ressource,
                                     graphique != nullptr ? graphique->SkinPrincipale() : nullptr);
}

ISelectionElevesAncree*& SelectionElevesAncree() {
  static ISelectionElevesAncree* liste = nullptr;
  return liste;
}

bool TApplicationGrilleZoomProgramme::SelectionElevesAvecLignes() {
  return SelectionElevesAncree() != nullptr && SelectionElevesAncree()->AvecLignesSelectionnees();
}

std::uint32_t TApplicationGrilleZoomProgramme::EleveCourantSelection() {
  return SelectionElevesAncree() != nullptr ? SelectionElevesAncree()->EleveCourant() : 0;
}

void TApplicationGrilleZoomProgramme::RafraichirSelectionEleves(bool avecSelection) {
  if (SelectionElevesAncree() != nullptr) SelectionElevesAncree()->Rafraichir(avecSelection);
}

// --- The registration ---------------------------------------------------------------------------

void EnregistrerFenetresAffichagesProgramme(TEtatContraintesRessources& contraintes, IContexteGrilleZoK& contexteZoK,
                                            TEtatAffichagesRessources& affichages, TContexteGrilleZoom& zoom,
                                            IApplicationGrilleZoom& applicationZoom) {
  EnregistrerClasseFiche(ClasseFormAffGrilleZoK, [&contraintes, &contexteZoK] {
    return static_cast<QWidget*>(new TFormAffGrilleZoK(contraintes, contexteZoK));
  });
  EnregistrerClasseFiche(ClasseFicheAffGrilleZoom, [&affichages, &zoom, &applicationZoom] {
    return static_cast<QWidget*>(new TFicheAffGrilleZoom(affichages, zoom, applicationZoom));
  });
}

void RetirerFenetresAffichagesProgramme() {
  RetirerClasseFiche(ClasseFormAffGrilleZoK);
  RetirerClasseFiche(ClasseFicheAffGrilleZoom);
}

}  // namespace brevanor
