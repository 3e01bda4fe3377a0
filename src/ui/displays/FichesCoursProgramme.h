#pragma once
#include <functional>
// The course sheet routines' running context in the program (AffichageCoursFiches.h). The
// displays' module makes one for its application; it follows the main base (number 0): the
// base, its timetable facade and the global course sheet record (the grids' record, which the
// resident course sheet shares), brought in line when the base opens or closes and before each
// operation run here. The routines' displays are answered over what the program holds: the
// zoomed grid, planning and courses-of-a-resource windows found through their interfacers and
// their treatments, the current display of the work groups, the resident course sheet window
// and its summary, the floating cards of the grids and the docked courses-not-placed list.
// What the program does not hold answers as the interface's defaults: the council planning, the
// course list control and the choosers of its changes, the co-teaching sheet, the exchange with
// the administration's files and the engine's set of changed courses.
#include <cstdint>
#include <memory>
#include <vector>

#include "app/windows/FicheMenusVedaderir.h"
#include "ui/displays/ChoixRessources.h"
#include "ui/resources/AffichageCoursFiches.h"

namespace brevanor {

class TApplicationClientServeur;
class TNetBase;
class TFicheSelection;
class TSourceSelectionBase;
class IApplicationSelection;

// The type of the current display's work group (4 the timetable's, 5 the annual timetable's,
// 10 the councils'), 0 without a current display.
std::uint8_t TypeGroupeDeTravailCourant();

class TAffichagesFichesCoursProgramme : public IAffichagesFichesCours {
 public:
  explicit TAffichagesFichesCoursProgramme(TApplicationClientServeur& application);

  bool GrilleZoomOuverte() override;
  bool GrilleZoomVisible() override;
  bool PlanningOuvert() override;
  bool CoursDUneRessourceOuvert() override;
  // The type of the current display's work group (4 the timetable's, 5 the annual timetable's,
  // 10 the councils'), 0 without a current display.
  std::uint8_t GenreGroupeDeTravail() override;
  bool EstAffichageCourant(const char* groupe, const char* onglet, const char* affichage) override;
  std::uint8_t GenreAffichageCourant() override;
  // The resident course sheet window: hidden; its record made again from its courses on the
  // weeks it holds and the window refreshed (kept hidden when empty with the flag); the
  // record's summary.
  void MasquerFicheCours() override;
  void ChoisirModeFicheCours(std::uint8_t mode) override;
  void ActualiserFicheCours(bool afficher) override;
  void ActualiserSyntheseFicheCours(TypeFicheCours& fiche) override;
  // Every grid's floating card of the zoomed window (or of the planning) hidden.
  void MasquerBlocsFlottants() override;
  void ExecuterTraitementGrilleZoom(const char* traitement) override;
  void ExecuterTraitementPlanning(const char* traitement) override;
  void ActualiserCoursNonPlaces() override;
  void ActualiserAffichages() override;
  void ActualiserAffichageCourant() override;
  // The course sheet's choosers over the program's selection dialog (one for the program, on
  // the course dialogs' session): the free-resource dialog of the genre, beside the list of the
  // dialog asking (its working sheet judged, several rows offered) or beside the course sheet
  // window, each room asked as many times as its chosen occurrences; the subjects chooser, its
  // subjects with no election modality. Nothing chosen without an open base or on cancel.
  std::vector<TRessourceChoisieFiche> ChoisirRessourcesFiche(std::uint8_t genre) override;
  void MasquerSelectionRessourcesFiche() override;
  std::vector<std::pair<std::uint32_t, std::int32_t>> ChoisirMatieresFiche() override;
  // With the council planning open, the course's cards there taken again; nothing otherwise.
  void ActualiserCoursPlanningConseils(std::uint32_t cours, bool visible) override;
  // The dialog made for the base (remade when the base changes); nil without an open base.
  TFicheSelection* DialogueSelection();

  ~TAffichagesFichesCoursProgramme() override;

 private:
  TApplicationClientServeur& Application;
  // The free-resource choice's state (its kinds' flags, the second sheet) and the dialog's.
  TEtatChoixRessources EtatChoix;
  TNetBase* BaseSelection = nullptr;
  std::unique_ptr<TSourceSelectionBase> SourceSelection;
  std::unique_ptr<IApplicationSelection> ApplicationSelection;
  std::unique_ptr<TFicheSelection> Dialogue;
};

class TFichesCoursProgramme {
 public:
  explicit TFichesCoursProgramme(TApplicationClientServeur& application);
  ~TFichesCoursProgramme();
  TFichesCoursProgramme(const TFichesCoursProgramme&) = delete;
  TFichesCoursProgramme& operator=(const TFichesCoursProgramme&) = delete;

  // The context, brought in line with the program first.
  TContexteFichesCours& Contexte();
  // The main base of the application opened or closed (another base or application: nothing).
  void BaseOuverte(TNetBase& base);
  void BaseFermee(TNetBase& base);

  // The resource genre chosen for the grid and planning displays (0 teacher, 1 group, 2 class,
  // 4 room), teachers at start; while it is 1 the classes' constraints are not painted.
  std::uint8_t GenreRessourceGrille = 0;
  bool ClassesFigees() const { return GenreRessourceGrille == 1; }

  // The course sheet operations of the displays. Restricted to the courses of the resource
  // (resource genre, number; with several courses, those not on the grid go too); its courses
  // copied, a set shown in the course selection and the sheet; re-initialised with every course
  // added again on the weeks, its lists refilled; the zoomed grid opened on the sheet's courses
  // unless the current tab is the subjects' of a timetable work group.
  void RestreindreFicheCoursARessource(std::uint8_t genre, std::uint32_t ressource);
  std::vector<std::uint32_t> CopierSelectionFicheCours();
  void AfficherCoursDansFiches(const std::vector<std::uint32_t>& cours);
  void ReinitialiserFicheCours(const std::vector<std::uint32_t>& cours, const TypeDomaineHebdomadaire& semaines);
  void RouvrirGrilleZoom();

 private:
  void Synchroniser();
  TApplicationClientServeur& Application;
  TAffichagesFichesCoursProgramme Affichages;
  TContexteFichesCours Fiches;
};

// The course sheet as the main menu form hides and fills it: the resident course sheet window
// of the displays' module of the application. The council sheet belongs to the councils, not
// part of this build: there is none to hide.
class TFichesCoursEtConseilsProgramme final : public IFichesCoursEtConseils {
 public:
  explicit TFichesCoursEtConseilsProgramme(TApplicationClientServeur& application) : Application(application) {}
  void CacherFicheCours() override;
  // The council card installed by the council windows (DefinirCacheFicheConseils).
  void CacherFicheConseils() override;
  std::vector<std::uint32_t> CoursAffiches() const override;
  // Over the main base's displayed weeks.
  void RemplirFicheCours(const std::vector<std::uint32_t>& cours) override;
  void AfficherFicheCours() override;
  // The course rows of the courses-of-a-resource window, each course once (none when it is
  // not open).
  std::vector<std::uint32_t> CoursDeRessource() const override;
  bool CoursExiste(std::uint32_t cours) const override;

 private:
  TFichesCoursProgramme* Fiches() const;
  TApplicationClientServeur& Application;
};

// The global course sheet record of the program: the grids' record, which the resident course
// sheet shares; the course dialogs' own without a grid-module context.
TypeFicheCours& FicheCoursGlobaleProgramme(TApplicationClientServeur& application);

// The hooks that make the program's contexts follow the opening and the closing of their main
// base, chained before the hooks registered earlier (the displays' module, while it runs).
void InscrireCrochetsFichesCoursProgramme();
void RetirerCrochetsFichesCoursProgramme();

// How the council windows hide their card (empty: no card).
void DefinirCacheFicheConseils(std::function<void()> cacher);

}  // namespace brevanor
