#pragma once
// The interactive week timetable grid: the grid base with its cells painted by the grid's
// cell painter (DessinCellules.h) and the step separators of the week set-up.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/grid/DessinCellules.h"
#include "ui/grid/models/SelectionCours.h"
#include "ui/grid/GrilleZoom.h"

namespace brevanor {

class TBlocShape;

class TGrilleZoom : public TCustomGrilleZoom {
 public:
  // The base control, its cell painting and its separator request.
  explicit TGrilleZoom(QWidget* parent = nullptr);
  ~TGrilleZoom() override;
  void DessinerCellule(QWidget* sender, QPainter& canvas, int col, int row, const TRect& rect) override;
  // A paint pass: the stripe offsets from the cell size before it, the painter's values
  // of the pass dropped after it.
  void AvantDessin() override;
  void ApresDessin() override;
  TPeintreCellules& Peintre() { return *PeintreGrille; }
  // The picked course's evaluation the cells show (not owned; nil: none).
  void SetEvaluationCours(const IEvaluationCoursGrille* evaluation) { PeintreGrille->Evaluation = evaluation; }

  // --- h: picking, evaluating and selecting courses, hindering courses, posted events ---
  using TEvenementGrille = std::function<void(TGrilleZoom& grille)>;
  // Fired after every ActiverSelection; after the hindering courses are shown, are hidden.
  TEvenementGrille SurChangementSelection, SurAffichageCoursGenants, SurMasquageCoursGenants;
  // Asked to bring onto the grid a course whose card is not found.
  TEvenementCoursGrille SurCoursAbsent;
  // Whether the grid takes part in the mirroring of a grid that links it; whether its
  // selection sets the display modes.
  bool Liee = true;
  bool Principale = true;
  // The card marking the place the evaluation found (kind 4), owned.
  TBloc* BlocPlaceEvaluee() const { return PlaceEvalueeBloc.get(); }

  void ActiverSelection(bool actif) override;
  void MasquerBlocFlottant() override;
  void GrilleMouseDown(Qt::MouseButton bouton, TEtatSouris etat, int x, int y,
                       const TCoordonneeGrille& cellule) override;
  // A card was picked (or a window selects its course): the click rules of SelectionCours.h.
  void SelectionnerCours(TBloc* bloc, std::uint32_t cours, TEtatSouris options) override;
  // Days across only: scrolls so that the course's cells are visible.
  void CelluleCoursCourant(TBloc* bloc) override;
  // The picked course's evaluation on the weeks: its place values and diagnostics, the
  // place found (Evaluation), and the cells' colours from them.
  virtual void EvaluerPlaces(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines);
  // The course's diagnostics week by week over the shown weeks (entry i: rank i).
  virtual void DiagnostiquerParSemaine(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines);
  // What the cells read of the last evaluation; nil when none.
  const IEvaluationCoursGrille* EvaluationCours() const { return EvaluationMoteur.get(); }
  // The evaluated-place card put on its strip; false when there is none to show.
  bool PlacerBlocPlaceEvaluee();
  // Selects a course from another window on the weeks (empty: the whole year); false when
  // the course does not exist.
  bool SelectionnerCoursDepuisFenetre(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines);

  // Posted requests (run after the current event): a refresh of the displays, posted only
  // when none is queued; the selection of a course, replacing a queued one for another.
  void DemanderActualisation();
  void DemanderSelection(std::uint32_t cours);
  void DemanderActualisationEtSelection(std::uint32_t cours);
  // Repaints the floating card after the current event.
  void DemanderRepeintBlocFlottant();
  const selection::TRequetesEnAttente& RequetesEnAttente() const { return Requetes; }

  // The hindering courses of the picked course at the floating card's place and half;
  // their marks cleared on this grid and its linked grids.
  void AfficherCoursGenants();
  void MasquerCoursGenants();
  // The floating card's state copied to the linked grids' floating cards.
  void RefleterBlocFlottant();

  // The other grids of the same window (not owned).
  void AjouterGrilleLiee(TGrilleZoom* grille);
  int NombreGrillesLiees() const;
  TGrilleZoom* GrilleLiee(int indice) const;
  TGrilleZoom* GrillePrincipale();
  // Escape or a click elsewhere: the selection emptied, the floating cards hidden.
  void AnnulerSelection();
  // The place of a cell (strip's first place + index along the line) and its strip; false,
  // nil, for a cell without strip.
  bool PlaceCellule(int colonne, int ligne, std::uint32_t& place) const;
  TZoKJourneeRessource* JourneeCellule(int colonne, int ligne) const;
  // The 0-based rank of a week among the shown weeks; -1 when absent.
  int RangSemaine(std::int32_t semaine) const;

 protected:
  bool event(QEvent* evenement) override;

 public:
  // --- i: dragging and resizing a card ---
  // --- j: dropping a course, changing its frequency and length ---
  // The drop of the floating card: checks the target, asks, then moves the course through
  // the facade (the week choice, the placement and the lock in one transaction).
  void DeposerCours() override;
  // The floating card's fortnight half, and its place and length, given to the course.
  void ChangerFrequenceCours() override;
  void ChangerDureeCours() override;
  // The menu command "Placer et aménager": the picked course of the zoomed grid window's
  // selected grid (else of the planning window's grid) checked at its floating card's place,
  // then the place-and-arrange dialog opened on that place and fortnight half.
  static void LancerPlacerEtAmenager();
  // The week-by-week move of the current course (grids of contexts 3 and 6).
  void PoserSubstitut(std::uint32_t place, std::uint32_t duree, const TypeDomaineHebdomadaire& semaines,
                      const TypeDomaineHebdomadaire& semainesFiche);
  // The questions of a week-by-week move meeting courses at its place (the wanted place in
  // the first wanted week names its date), from the error's flag word: 0 refused, 1
  // confirmed, 2 confirmed with the pupils added.
  static int ConfirmerPoseSubstitut(std::uint32_t drapeaux, bool avecChoix, const std::string& titre,
                                    TNetBase* base = nullptr, std::uint32_t place = 0, std::int32_t semaine = 0);

  // --- p: permutation searches, the creation tool, the operations other windows call ---
  // The permutation search for a place: the courses that could move into the place in the
  // fortnight half (0 first, 1 second) fill the course sheet record on the shown weeks.
  void ChercherPermutationsPlace(std::uint32_t place, std::uint8_t quinzaine);
  // The permutation search for a course: the course becomes the source of the permutation,
  // the courses it could swap with join the global course sheet record.
  void ChercherPermutationsCours(std::uint32_t cours);
  // The half permissions of the floating card from the week kinds the course may take on the
  // shown weeks (none for a course locked in place that may not be moved).
  void AutoriserQuinzainesBlocFlottant(std::uint32_t cours);
  // Removes the course from the record (its cards refreshed), then asks for the selection of
  // the other course when it is a substitute, else of the normal course the first one
  // stands in for.
  void RetirerCoursEtSelectionner(std::uint32_t cours, std::uint32_t autre);
  // The weekly planning's form of SelectionnerCoursDepuisFenetre.
  bool SelectionnerCoursSurSemaines(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines);
  // Tells the week-by-week timetable window which week and resource to show for the course
  // on the weeks; tells the weekly planning window which resource.
  void ChoisirRessourceSemaine(const TypeDomaineHebdomadaire& semaines, std::uint32_t cours);
  void ChoisirRessourcePlanning(const TypeDomaineHebdomadaire& semaines, std::uint32_t cours);
  // What a cell stands for: its place, its strip's weeks, resource genre and resource; false
  // without strip, on a student's strip and, in the weekly planning, on a public holiday.
  bool InfosCellule(int colonne, int ligne, std::uint32_t& place, TypeDomaineHebdomadaire& semaines,
                    std::uint8_t& genre, std::uint32_t& ressource) const;
  // Whether the grid's creation tool is drawing a card, and the key of the question a
  // placement asks.
  bool CreationEnCours() const;
  std::string TexteConfirmationPlacement() const;
  // After a resize the evaluated-place card is put back on its strip.
  void ApresRedimensionnement() override;

 protected:
  // Becoming visible installs the creation tool.
  void showEvent(QShowEvent* evenement) override;

 private:
  std::unique_ptr<TPeintreCellules> PeintreGrille;
  std::unique_ptr<TBloc> PlaceEvalueeBloc;
  std::vector<TGrilleZoom*> GrillesLiees;
  selection::TRequetesEnAttente Requetes;
  struct TEvaluationPrise;
  std::unique_ptr<TEvaluationPrise> Prise;
  std::unique_ptr<IEvaluationCoursGrille> EvaluationMoteur;
  void MarquerCoursGenants(bool valeur, bool liees);
  void SelectionnerCoursPris(TBloc* bloc, std::uint32_t cours, std::uint32_t reference,
                             const TypeDomaineHebdomadaire& semaines);
  void SelectionnerCoursPlanning(TBloc* bloc, std::uint32_t cours, TEtatSouris options);
  void EvaluerPlacesCours(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines);
  static void CalculerPoigneesBlocFlottant(TBlocShape& forme, bool grilleSemaine);
  void ExecuterSelectionDemandee();
  // --- p: the permutation mode's clicks, the searches' guard, the clicked card found again ---
  // The permutation mode's click on a course.
  void SelectionnerCoursPermutation(std::uint32_t cours, TEtatSouris options);
  // Runs the work with EnCours set (cleared after it, also when an exception passes).
  void ExecuterEnCours(const std::function<void()>& travail);
  // The course's card on the strip of that index at that place, after the strips made their
  // cards again; nil when there is none.
  TBloc* CarteRetrouvee(int indice, std::uint32_t place, std::uint32_t cours) const;
};

}  // namespace brevanor
