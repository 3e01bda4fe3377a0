#pragma once
// Showing courses in the course sheet and in the displays: the operations every action that
// changes the course selection or the courses ends with. They copy the selection, put a set of
// courses into a course sheet record and into the course genre's selection, complete a set
// with the families of its courses, take out of a sheet the courses that do not belong there,
// refresh the displays after a change and delete courses by number. They work on the running
// context below (the application's one; each test makes its own); the displays are reached
// through its interface, whose defaults answer as a program where no display is open.
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "kernel/TableauIndices.h"
#include "model/timetable/ServicesFicheCours.h"
#include "ui/resources/courses/models/PeriodesCoursChoix.h"
#include "ui/kit/models/GenresAffichage.h"

namespace brevanor {

class TNetBase;
class TEmploiDuTemps;
struct IPrecisionsCours;

// The course sheet window's display modes: the ordinary one, the service displays' one.
inline constexpr std::uint8_t ModeFicheCoursNormal = 0, ModeFicheCoursServices = 1;

// What these operations ask of the resource displays, their open grids and the course sheet
// window. Every operation answers as when that display is not open.
struct IAffichagesFichesCours {
  virtual ~IAffichagesFichesCours() = default;
  // The open windows.
  virtual bool GrilleZoomOuverte() { return false; }
  virtual bool GrilleZoomVisible() { return GrilleZoomOuverte(); }
  virtual bool PlanningOuvert() { return false; }
  virtual bool PlanningJourFixe() { return false; }
  virtual std::uint32_t JourPlanning() { return 0; }
  virtual bool CoursDUneRessourceOuvert() { return false; }
  virtual bool PlanningConseilsOuvert() { return false; }
  virtual bool FicheCoursMontreUneCarte() { return false; }
  // The planning's own acceptance of the course sheet (asked only while it is open).
  virtual bool PlanningAccepteFiche() { return true; }
  // The course sheet window's own flag that lets its buttons be analysed.
  virtual bool FicheCoursPermetAnalyse() { return false; }
  // The current display: the kind of the current work group (10 councils, 4 and 5 the course
  // grids), its keys and the current display genre.
  virtual std::uint8_t GenreGroupeDeTravail() { return 0; }
  virtual bool EstAffichageCourant(const char* groupe, const char* onglet, const char* affichage) {
    (void)groupe;
    (void)onglet;
    (void)affichage;
    return false;
  }
  virtual std::uint8_t GenreAffichageCourant() { return 0; }
  // The course list control: selects a course's row (nothing when there is none); how many
  // courses it shows (TCours.NombreCoursListe; by default every extracted course).
  virtual void SelectionnerLigneListeCours(std::uint32_t cours) { (void)cours; }
  virtual std::int32_t NombreCoursListe() { return std::numeric_limits<std::int32_t>::max(); }
  // The planning: its day set, a course selected on its grid.
  virtual void ChoisirJourPlanning(std::uint32_t jour) { (void)jour; }
  virtual void SelectionnerCoursPlanning(std::uint32_t cours) { (void)cours; }
  // The labelled grid panel of the zoomed window's selected grid: the resource it shows
  // (false when none), shown again (its grid, title and footer refreshed).
  virtual bool RessourcePanneauGrilleZoom(std::uint8_t& genre, std::uint32_t& ressource) {
    (void)genre;
    (void)ressource;
    return false;
  }
  virtual void AfficherRessourcePanneauGrilleZoom(std::uint8_t genre, std::uint32_t ressource) {
    (void)genre;
    (void)ressource;
  }
  // The councils: whether the course is one of the councils being planned, and whether the
  // council planning shows only placed councils (its mode 1).
  virtual bool EstConseilPlanifie(std::uint32_t cours) {
    (void)cours;
    return false;
  }
  virtual bool PlanningConseilsPlacesSeulement() { return false; }
  // The course sheet window: hidden, refreshed (with its show flag), its card's preview.
  virtual void MasquerFicheCours() {}
  virtual void ActualiserFicheCours(bool afficher) { (void)afficher; }
  // The course sheet window's display mode (ModeFicheCoursNormal, ModeFicheCoursServices); its
  // lists are refreshed when the mode changes.
  virtual void ChoisirModeFicheCours(std::uint8_t mode) { (void)mode; }
  virtual void ActualiserApercuFicheCours() {}
  // The summary of a sheet record (ActualiserSyntheseFicheCours).
  virtual void ActualiserSyntheseFicheCours(TypeFicheCours& fiche) { (void)fiche; }
  // The grids: hide every floating card; repaint the cards of the courses on the zoomed grids
  // and on the planning; the treatments of the two windows; the courses-not-placed window.
  virtual void MasquerBlocsFlottants() {}
  virtual void ActualiserCoursDesGrillesZoom(const TTableauIndices& cours) { (void)cours; }
  virtual void ActualiserCoursSurPlanning(const TTableauIndices& cours) { (void)cours; }
  virtual void ExecuterTraitementGrilleZoom(const char* traitement) { (void)traitement; }
  virtual void ExecuterTraitementPlanning(const char* traitement) { (void)traitement; }
  virtual void ActualiserCoursNonPlaces() {}
  // The displays of classes, of every list, of the current display.
  virtual void ActualiserAffichagesClasses(const std::vector<std::uint32_t>& classes) { (void)classes; }
  virtual void ActualiserAffichages() {}
  virtual void ActualiserAffichageCourant() {}
  virtual void ActualiserListeGenreCourant(std::uint8_t option) { (void)option; }
  // The selected grid of the zoomed window refreshed (its mode 2); the course list control
  // refreshed (its option).
  virtual void RafraichirGrilleZoomSelectionnee() {}
  virtual void ActualiserListeCours(std::uint8_t option) { (void)option; }
  // The class and subject relations recomputed for the courses.
  virtual void ActualiserRelationsClasseMatiere(const TTableauIndices& cours, bool complet,
                                                const std::vector<std::uint32_t>& classes) {
    (void)cours;
    (void)complet;
    (void)classes;
  }
  // The zoomed grid window on the sheet's courses: the course sheet chooses the resource shown
  // for them, the window opens on the selected courses (OuvrirGrilleCoursSelectionnes), its
  // selected grid shows the selection.
  virtual void ChoisirRessourceFicheCours() {}
  virtual void OuvrirGrilleCoursSelectionnes() {}
  virtual void AfficherSelectionGrilleZoom() {}
  // The batch treatment: the main interfacer's busy state; the waiting window opened with its
  // text (with a gauge of that maximum when asked), its gauge stepped, closed.
  virtual void InterfaceurOccupe(bool occupe) { (void)occupe; }
  virtual void OuvrirPatience(const std::string& texte, bool jauge, std::int32_t maximum) {
    (void)texte;
    (void)jauge;
    (void)maximum;
  }
  virtual void JaugePatience(std::int32_t valeur) { (void)valeur; }
  virtual void FermerPatience() {}
  // The grids of the zoomed timetable window (or the planning's) refreshed in that mode; the
  // cards of a course shown or hidden on every open grid (hidden while it changes).
  virtual void RafraichirGrillesZoom(std::uint8_t mode) { (void)mode; }
  virtual void DiffuserAffichageCours(std::uint32_t cours, bool visible) {
    (void)cours;
    (void)visible;
  }
  // The course list's sort values of a changed course recomputed, and the course sorted again,
  // when one of the list's two sort levels sorts on one of the columns (their numbers; none
  // given: whatever the columns).
  virtual void RecalculerTriCours(std::uint32_t cours, const std::vector<std::uint8_t>& colonnes) {
    (void)cours;
    (void)colonnes;
  }
  // The field changes' choosers. The common selection dialog: its caption key, its columns
  // (name, width) and the texts of its rows (a row's first-column text shown in red when
  // flagged); the chosen row from 1, 0 when it is cancelled or nothing is chosen.
  struct TChoixSelectionCours {
    std::string Legende;
    std::vector<std::pair<std::string, std::int32_t>> Colonnes;
    std::vector<std::vector<std::string>> Lignes;
    std::vector<bool> Rouges;
  };
  virtual std::int32_t ChoisirDansSelection(const TChoixSelectionCours& choix) {
    (void)choix;
    return 0;
  }
  // The weighting chooser and the modality dialog: the record chosen, false when closed
  // without a choice.
  virtual bool ChoisirPonderation(std::uint32_t& ponderation) {
    (void)ponderation;
    return false;
  }
  virtual bool ChoisirModalite(std::uint32_t& modalite) {
    (void)modalite;
    return false;
  }
  // The explanatory sheet of co-teaching.
  virtual void AfficherFicheCoEnseignement() {}
  // The zoomed grid's mode that shows no gauge; the base marked modified for the main window.
  virtual bool GrilleZoomSansJauge() { return false; }
  virtual void SignalerModification() {}
  // The sites among the candidates that the base's constraint set refuses for the course on
  // the active period's weeks, with the option (0 the course list, 1 the course dialogs); by
  // default none.
  virtual std::vector<std::uint32_t> SitesRefusesCours(std::uint32_t cours, const std::vector<std::uint32_t>& candidats,
                                                       std::uint8_t option) {
    (void)cours;
    (void)candidats;
    (void)option;
    return {};
  }
  // The placement preference that lets courses locked at their place be changed.
  virtual bool DeplacementCoursVerrouilles() { return true; }
  // Whether the course's distribution is a standard one (none known: not).
  virtual bool RepartitionStandardCours(std::uint32_t cours) {
    (void)cours;
    return false;
  }
  // The choosers of the course list's changes (none open: nothing chosen). The export status
  // (0 to 2, -1 none); the entry of the mono-block printing chooser (1 to 4) and of the
  // teachers' lessons print-mode chooser (1 to 3), 0 none; the periods dialog, which edits
  // ChoixPeriodesCours of the context and answers whether it ended with its first result.
  virtual int ChoisirStatutExportCours() { return -1; }
  virtual int ChoisirImpressionMonoBlocCours() { return 0; }
  virtual int ChoisirImpressionSeancesCours() { return 0; }
  virtual bool ChoisirPeriodesCours() { return false; }
  // The confirmation of a change of the whole selection with its box that clears the
  // moved-course flags: Yes (and the box), or No when none is open.
  virtual bool ConfirmerModificationSelection(const std::string& texte, bool& reinitialiser) {
    (void)texte;
    reinitialiser = false;
    return false;
  }
  // The course list form lets an action run while it does not hold the mouse cursor in a cell
  // (to show a failed course's ghost); its control's busy state.
  virtual bool CurseurLibreListeCours() { return true; }
  virtual void MarquerListeCoursOccupee(bool occupee) { (void)occupee; }
  // The course (a father for a child) noted in the placement engine's set of changed courses.
  virtual void NoterCoursModifiePlacement(std::uint32_t cours) { (void)cours; }
  // What pointed to a deleted course purged.
  virtual void PurgerApresSuppressionCours(std::uint32_t cours) { (void)cours; }
  // The exchange with the administration's files: whether the program's exchange feature and
  // the base's own flag are on, and the refresh of the records it keeps for a course after its
  // resources or subject changed (ActualiserDonneesEchangeCours).
  virtual bool EchangeActif() { return false; }
  virtual bool EchangeActifPourBase() { return false; }
  virtual void ActualiserDonneesEchangeCours(std::uint32_t cours) { (void)cours; }
  // What the other displays and the engine keep up for a course just made from a sheet: its
  // sort values in the course list, the councils it hinders, the engine's set of changed
  // courses, its resources marked for refresh and its extraction mark.
  virtual void CoursCreeSelonFiche(std::uint32_t cours) { (void)cours; }
  // Every room marked for refresh.
  virtual void ActualiserSalles() {}
  // The course sheet's occupation check of a resource at the course's place on the weeks: the
  // diagnostic causes it reports (none: free); the course's sort values in the course list
  // recomputed; a resource's displays marked for refresh.
  virtual std::uint64_t CausesOccupationRessource(std::uint8_t genre, std::uint32_t ressource, std::uint32_t cours,
                                                  const TypeDomaineHebdomadaire& semaines) {
    (void)genre;
    (void)ressource;
    (void)cours;
    (void)semaines;
    return 0;
  }
  virtual void RessourceAMettreAJour(std::uint8_t genre, std::uint32_t ressource) {
    (void)genre;
    (void)ressource;
  }
  // --- s2 ---
  // The course sheet's choosers of its row gestures (none open: nothing chosen). The selection
  // dialog of a resource genre (0 teachers, 1 groups, 2 classes, 3 parts, 4 rooms): the rows
  // chosen, each resource with the number of times it is asked (more than once only for a room
  // that takes several courses at once); hidden once its choice is taken. The subject chooser
  // beside the sheet: the subjects chosen, each with its election modality.
  struct TRessourceChoisieFiche {
    std::uint32_t Ressource = 0;
    std::uint32_t Nombre = 1;
  };
  virtual std::vector<TRessourceChoisieFiche> ChoisirRessourcesFiche(std::uint8_t genre) {
    (void)genre;
    return {};
  }
  virtual void MasquerSelectionRessourcesFiche() {}
  virtual std::vector<std::pair<std::uint32_t, std::int32_t>> ChoisirMatieresFiche() { return {}; }
  // A council shown or hidden in the council planning; a course taken out of the course sheet
  // window on those weeks (refreshed when asked).
  virtual void ActualiserCoursPlanningConseils(std::uint32_t cours, bool visible) {
    (void)cours;
    (void)visible;
  }
  virtual void RetirerCoursFicheCours(std::uint32_t cours, bool actualiser, const TypeDomaineHebdomadaire& semaines) {
    (void)cours;
    (void)actualiser;
    (void)semaines;
  }
};

// What these operations ask of the placement engine: the best place of a course on some weeks
// (EvaluerCoursSurSemaines); the not-placed value when it has none.
struct IMoteurFichesCours {
  virtual ~IMoteurFichesCours() = default;
  virtual std::uint32_t EvaluerCoursSurSemaines(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) = 0;
};

// The running state of these operations.
class TContexteFichesCours {
 public:
  TContexteFichesCours();
  ~TContexteFichesCours();
  TContexteFichesCours(const TContexteFichesCours&) = delete;
  TContexteFichesCours& operator=(const TContexteFichesCours&) = delete;

  TNetBase* Base = nullptr;                    // the current base; not owned
  TypeFicheCours* FicheGlobale = nullptr;      // the global course sheet record; not owned
  TEmploiDuTemps* Facade = nullptr;            // the timetable facade of the base; not owned
  IAffichagesFichesCours* Affichages = nullptr;  // nil: the defaults
  IAffichagesFichesCours& GetAffichages() { return Affichages ? *Affichages : AffichagesDefaut; }
  // The course relations' checks of the precision filter (EnsemblesCours.h); nil: the defaults.
  IPrecisionsCours* Precisions = nullptr;
  // The evaluation of a course; nil: the engine of the base (EvaluerCoursSurSemaines).
  IMoteurFichesCours* Moteur = nullptr;

  // The course list's option that shows child courses.
  bool AfficherCoursFils = true;
  // Set by the menu rules: the current display's genre is 2, 3, 5 or 6.
  bool GenreAffichageAvecFicheCours = false;
  // The course genre's selected courses (the rows selected in the list); its marked courses
  // are the kit's selection of genre 7.
  TTableauIndices CoursSelectionnes;
  // Set whenever a course is taken out of a sheet here; the sheet window reads and clears it.
  bool FicheModifiee = false;
  // The two course sheet button flags: the first course found placed, its second analysis flag.
  bool BoutonFichePremierPlace = true;
  bool BoutonFicheSecondeAnalyse = true;

  // The preference that shows the plain confirmations of the course actions (off: the notices
  // are not shown and the questions answer Yes; a restricted change is asked all the same).
  bool AfficherConfirmations = true;
  // The course list's action state, one block per family of actions.
  // The course the course sheet's resource edits are treating (0: none).
  std::uint32_t CoursEnTraitement = 0;
  // The field changes: the base's co-teaching feature,
  // the chosen value (a record number or a plain value), the chosen duration in grid steps,
  // the choice flag (set when a chooser closes with a choice), the allowed and refused sites
  // of the site choosers.
  bool FonctionnaliteCoEnseignement = true;
  std::uint32_t ValeurChoisie = 0;
  std::uint32_t DureeChoisie = 0;
  bool ChoixFait = false;
  TTableauIndices SitesAutorises, SitesRefuses;
  // The periods change of the selected courses.
  TChoixPeriodesCours ChoixPeriodesCours;
  // The shared alternation list, in the order of the alternation table's index 3.
  std::vector<std::uint32_t> AlternancesTriees;
  // The translation of the course list's cell changes' texts; nil: the program's translations.
  std::function<std::string(std::string_view cle)> TraductionCours;
  // The parts outside the active period of the courses a deletion is treating, kept selected.
  TTableauIndices CoursRestesHorsPeriode;
  // The duplication: the remembered choice of its dialog (only the variable courses).
  bool ChoixDuplicationCoursVariables = false;
  // The calendar of a group, class or class part of a sheet; nil: the base's class services.
  std::function<std::uint32_t(std::uint8_t genre, std::uint32_t ressource)> CalendrierRessourceFiche;
  // The duplication's dialog with its two exclusive options (title, text, the first option
  // ticked in and chosen out): its modal result; nil: a Yes/No question that keeps the
  // remembered choice.
  std::function<int(const std::string& titre, const std::string& texte, bool& seulementVariables)> ChoixDuplication;
  // --- s2 ---
  // The teacher list's editing services (EditionProfesseurs.h); nil: none open.
  struct IServicesEditionProfesseurs* EditionProfesseurs = nullptr;
  // The translation of the teacher editing actions' texts; nil: the program's translations.
  std::function<std::string(std::string_view cle)> TraductionProfesseurs;

 private:
  TContexteFichesCours* Precedent = nullptr;
  IAffichagesFichesCours AffichagesDefaut;
};
// The running context, or nil.
TContexteFichesCours* ContexteFichesCours();

// Copies the course selection (the global sheet's course set) into `cours`.
void CopierSelectionFicheCours(TTableauIndices& cours);
// Puts the set into the course genre's selection and, when given, into the sheet (emptied
// first): a child course whose father is in the set stays out of the sheet.
void AfficherCoursDansFiches(const TTableauIndices& cours, TypeFicheCours* fiche);
// Adds the missing members of the families of the set's courses (only when child courses are
// shown): a father's children, a father all of whose children are in the set; true when some
// were added.
bool CompleterFamillesCours(TTableauIndices& cours);
// CompleterFamillesCours on the set, AfficherCoursDansFiches of a copy, the sheet button
// flags recomputed; keeps the current course. True when the set grew.
bool ActualiserSelectionDepuisFiche(TTableauIndices& cours, TypeFicheCours* fiche);
// The courses of a copy of the selection (from a list) or of the listed marked courses that
// pass the test, shown with AfficherCoursDansFiches (into the global sheet with the flag).
void SelectionnerEtAfficherCours(bool depuisListe, const std::function<bool(std::uint32_t)>& test, bool dansFiche);
// Deletions of normal teaching courses (through the facade, option 1).
void SupprimerCoursCourantSiNormal();
void SupprimerCoursNumero(std::uint32_t cours);
void SupprimerListeCours(const TTableauIndices& cours);
// Takes out of the sheet the failed and not placed courses (Etat 0 or 4), except the marked
// ones when `garderMarques`.
void RetirerCoursNonPlacesFiche(bool garderMarques, TypeFicheCours& fiche);
// Takes out of the sheet the placed courses that are marked (every placed one with `tous`);
// their count.
std::uint32_t RetirerCoursPlacesFiche(TypeFicheCours& fiche, bool tous);
// Keeps in the sheet only the courses of the resource (genre, number) on the active weeks.
void RetirerCoursHorsRessourceFiche(std::uint8_t genre, std::uint32_t ressource, TypeFicheCours& fiche);
// Adds to the global sheet the placed normal courses of the resource that are not children,
// on the active weeks, then recomputes its summary.
void AjouterCoursPlacesRessourceFiche(std::uint8_t genre, std::uint32_t ressource);
// Refreshes the displays after the courses of the set changed.
void ActualiserAffichagesApresModification(const TTableauIndices& cours, bool complet,
                                           const std::vector<std::uint32_t>& classes);
// Opens the zoomed grid window on the sheet's courses and shows the selection on its grid.
void OuvrirGrilleFicheCours();
// Selects every listed course: the sheet emptied, then every extracted normal course that is
// not a child put into it through the batch driver, and shown in the course selection.
void ToutSelectionnerListeCours();
// Whether the planning takes the global sheet: always when it is not open or shows a fixed
// day; else only when some course of the sheet is not placed or lies on the planning's day,
// and then as the planning itself answers.
bool PlanningAccepteFicheCours();
// Recomputes the two course sheet button flags: both set, then, when the sheet window allows
// it and the sheet holds courses, the analysis of each course in turn (AnalyserCoursFils):
// whether it has a real place and its second flag, until a course has both.
void EtatBoutonsFicheCours();

}  // namespace brevanor
