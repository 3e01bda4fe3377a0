#pragma once
// The program's answers to the constraints window and to the zoomed timetable window, over the
// application object and its main base (number 0): the kit's current display and selections by
// genre, the list module's shared list modifications, the grids' course source and global course
// sheet record, the resident course sheet window, the brush of the course dialogs' session, the
// engine's evaluation cache and statistics, the resources to refresh and the working-time
// resources of the base, the course sheet operations and the frozen classes of the module's
// course sheet routines' context (FichesCoursProgramme.h), the courses-not-placed dialog and
// its docked list. What belongs to neighbours the program does not hold (the optimisation
// dialog, the class day weights, the docked student selection, the course sheet window's list
// positions) answers as their absence does: the interfaces' defaults.
//
// The displays' module owns one of each and registers the two window classes the work groups'
// tables name ("TFormAffGrilleZoK", "TFicheAffGrilleZoom") while it lives.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/displays/FicheAffGrilleZoom.h"
#include "ui/displays/FormAffGrilleZoK.h"
#include "ui/grid/ServicesGrilles.h"

namespace brevanor {

class TApplicationClientServeur;
class TRessourcesTempsTravailBase;
class TSourceCoursBase;
struct TEtatAffichagesRessources;
struct TContexteModificationsListes;
struct TRessourceElement;

class TContexteGrilleZoKProgramme : public IContexteGrilleZoK {
 public:
  explicit TContexteGrilleZoKProgramme(TApplicationClientServeur& application);
  ~TContexteGrilleZoKProgramme() override;
  TContexteGrilleZoKProgramme(const TContexteGrilleZoKProgramme&) = delete;
  TContexteGrilleZoKProgramme& operator=(const TContexteGrilleZoKProgramme&) = delete;

  // IServicesTraitsPinceau.
  void ExecuterAvecPatience(const std::string& cle, const std::function<void()>& travail) override;
  // The engine's statistics of the resource (a class part's class with it) dropped.
  void InvaliderStatistiquesRessource(std::uint8_t genre, std::uint32_t ressource) override;
  // The resource and its relatives into the base's set of resources to refresh.
  void AjouterRessourcesLieesAMettreAJour(std::uint8_t genre, std::uint32_t ressource) override;
  // The engine's per-course cache of place counts, whole or one course's.
  void ViderEvaluations() override;
  void OublierEvaluationCours(std::uint32_t cours) override;

  // IRessourceElementAffichage: the selection of the kit's record of the display genre; an
  // element's own resource as the shared list modifications give it, else as the genre's
  // conversion gives it.
  std::uint32_t NombreElementsSelectionnes(std::uint8_t genreAffichage) override;
  bool RessourceElementAffichage(std::uint8_t genreAffichage, std::uint32_t element, std::uint8_t& genre,
                                 std::uint32_t& numero) override;

  TNetBase* Base() override;
  // The grids' source over the base (one of its own without a grid-module context).
  ISourceCours& Source() override;
  std::uint8_t GenreAffichage() override;
  // The current display's tab, empty without one.
  std::string NomOnglet() override;
  TMotSemaines SemainesPeriodeCourante() override;
  // The application's consultation mode, or a base open read-only.
  bool ModeConsultation() override;
  // While the grid resource genre of the module's course sheet context is the one that freezes
  // the classes (no module: never).
  bool ClassesFigees() override;
  std::uint32_t& OutilDisponibilites() override;
  TypeFicheCours& FicheCoursGlobale() override;
  // The display window refreshed (option 1), without the list.
  void ActualiserAffichages() override;
  // The course sheet window made again from the record and shown (the grids' adapter).
  void ActualiserFicheCours() override;
  void EvaluerPlacesCours(std::uint32_t cours, TMotSemaines semaines) override;
  TContexteApplication& ContexteApplication() override;
  IRessourcesTempsTravail& RessourcesTempsTravail() override;
  // The base's feature "DJTPourClasse", as the application gives the features.
  bool DJTPourClasse() override;

 private:
  TApplicationClientServeur& Application;
  std::unique_ptr<TSourceCoursBase> SourcePropre;
  std::unique_ptr<TRessourcesTempsTravailBase> TempsTravail;
};

// The docked student selection list of daily management as the zoomed timetable reads it
// (installed by that list while it is shown; nil: none shown).
struct ISelectionElevesAncree {
  virtual ~ISelectionElevesAncree() = default;
  virtual bool AvecLignesSelectionnees() = 0;
  virtual std::uint32_t EleveCourant() = 0;
  virtual void Rafraichir(bool avecSelection) = 0;
};
ISelectionElevesAncree*& SelectionElevesAncree();

class TApplicationGrilleZoomProgramme : public IApplicationGrilleZoom {
 public:
  explicit TApplicationGrilleZoomProgramme(TApplicationClientServeur& application);

  // The main window's client height (the interface's default without a main window).
  int HauteurClientFenetrePrincipale() override;
  // Through the shared list modifications when the list module runs (the default otherwise).
  void SelectionnerRessource(TEtatAffichagesRessources& etat, std::uint8_t genre, std::uint32_t ressource) override;
  bool RendreRessourceVisible(std::uint8_t genre, std::uint32_t ressource) override;
  // The tab key of a list genre ("PROF", "GROUPE", "CLA", "CLA", "SALLE") when the work group
  // has that tab; empty otherwise.
  std::string NomAffichageGenre(const std::string& groupe, std::uint8_t genreListe) override;
  void ActiverAffichage(const std::string& groupe, const std::string& cle, bool option,
                        const std::string& cleSupplementaire) override;
  // The kit's display refreshes and selections.
  void ActualiserListe(bool avecSelection) override;
  void ViderSelectionListe() override;
  void ActualiserAffichages(bool avecListe) override;
  void ActualiserGroupesDeTravail() override;
  void FermerEditionEtRecomposer() override;
  // The lists of the resident course sheet window of the main base.
  bool PositionListeFicheCours(TZoKCustomList* liste, int& position, int& premiereLigne) override;
  // The resident course sheet window.
  void ActualiserFicheCours(bool garderSiVide) override;
  void RedessinerFenetreFicheCours() override;
  // The course sheet operations, through the module's course sheet context (no module: the
  // defaults); the current resource brought in line with the sheet's resources.
  void RestreindreFicheCoursARessource(std::uint8_t genre, std::uint32_t ressource) override;
  void AccorderRessourceCouranteFicheCours() override;
  std::vector<std::uint32_t> CopierSelectionFicheCours() override;
  void AfficherCoursDansFiches(const std::vector<std::uint32_t>& cours) override;
  void ReinitialiserFicheCours(const std::vector<std::uint32_t>& cours, const TypeDomaineHebdomadaire& semaines) override;
  void RouvrirGrilleZoom() override;
  // The courses-not-placed dialog of the resource, modal; the docked list refreshed.
  void AfficherCoursNonPlaces(std::uint8_t genre, std::uint32_t ressource) override;
  void RafraichirCoursNonPlacesAncres() override;
  // The single-resource optimisation of the main base: whether the resource's timetable has
  // placed courses on the weeks, and its window, modal, on the grid.
  bool OptimisationPossible(std::uint8_t genre, std::uint32_t ressource, const TypeDomaineHebdomadaire& semaines) override;
  void OuvrirOptimisation(TGrilleZoom& grille, std::uint8_t genre, std::uint32_t ressource) override;
  // The docked student selection list's answers (SelectionElevesAncree).
  bool SelectionElevesAffichee() override { return SelectionElevesAncree() != nullptr; }
  bool SelectionElevesAvecLignes() override;
  std::uint32_t EleveCourantSelection() override;
  void RafraichirSelectionEleves(bool avecSelection) override;

 private:
  TContexteModificationsListes* Modifications() const;
  TApplicationClientServeur& Application;
};

// The application shell as the grids read it: the current display's keys, the main base marked
// modified, the debug option of the course numbers, the program's selection dialog hidden. The
// program has no daily-management window: the current display is never one, and a drop that
// unplaces courses asks its plain question.
inline constexpr const char* OptionDebugNumerosCours = "OptionAfficherNumerosCours";
class TShellGrillesProgramme final : public IShellGrilles {
 public:
  explicit TShellGrillesProgramme(TApplicationClientServeur& application) : Application(application) {}
  std::string GroupeDeTravailCourant() override;
  std::string OngletCourant() override;
  std::string AffichageCourant() override;
  void SignalerModification() override;
  bool AfficherNumerosCours() override;
  void MasquerFenetreSelection() override;
  // The daily windows by the current display's window class.
  TFenetreAffichage FenetreAffichageCourante() override;

 private:
  TApplicationClientServeur& Application;
};

// The kit's selection of the display genre, as the displays over the main base read it: its
// count, and an element's own resource as the shared list modifications give it, else as the
// genre's conversion gives it (false when it has none).
std::uint32_t NombreElementsSelectionnesProgramme(std::uint8_t genreAffichage);
bool RessourceElementSelectionneProgramme(const TApplicationClientServeur& application, std::uint8_t genreAffichage,
                                          std::uint32_t element, std::uint8_t& genre, std::uint32_t& numero);
// The selected element of that rank with its main and its own resource (a groups list's
// component row: its group and the class or part).
bool ElementSelectionneProgramme(const TApplicationClientServeur& application, std::uint8_t genreAffichage,
                                 std::uint32_t element, TRessourceElement& ressource);

// Registers the builders of the two windows over the module's state and answers; the builders
// are taken out again by RetirerFenetresAffichagesProgramme.
void EnregistrerFenetresAffichagesProgramme(TEtatContraintesRessources& contraintes, IContexteGrilleZoK& contexteZoK,
                                            TEtatAffichagesRessources& affichages, TContexteGrilleZoom& zoom,
                                            IApplicationGrilleZoom& applicationZoom);
void RetirerFenetresAffichagesProgramme();

// The window class names of the work groups' tables.
inline constexpr const char* ClasseFormAffGrilleZoK = "TFormAffGrilleZoK";
inline constexpr const char* ClasseFicheAffGrilleZoom = "TFicheAffGrilleZoom";

}  // namespace brevanor
