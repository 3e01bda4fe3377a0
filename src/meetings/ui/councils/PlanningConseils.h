#pragma once
// The council planning grid: one column per open day of the session, one row per step of its
// day, every placed council a card over its steps, beside it the cards of the courses that
// hinder the selected council (or the chosen participant). A click selects a council (Ctrl
// adds or removes), a second click on the single selected council starts its placement:
// the cells then show whether its participants are free, and dropping its card on another
// step places or moves it. Holidays show their column's vertical text alone. Its rules are
// models/PlanningConseils.h.
#include <QWidget>
#include <cstdint>
#include <memory>
#include <vector>

#include "meetings/councils/OccupationConseils.h"
#include "meetings/ui/councils/models/PlanningConseils.h"
#include "ui/grid/GrilleZoom.h"
#include "ui/grid/ServicesGrilles.h"

namespace brevanor {

class TNetBase;
struct IServicesSessionsConseil;
class TPlanningConseils;

// A card of the grid, drawn over its steps; a press selects, a release on another step drops.
class TCartePlanning : public QWidget {
 public:
  TCartePlanning(TPlanningConseils* grille, const TCartePlanningConseil& carte, QWidget* parent);
  TCartePlanningConseil Carte;
  QString Texte;
  std::uint32_t Couleur = 0xE1E1E1;  // TColor
  bool Selectionnee = false;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;

 private:
  TPlanningConseils* Grille;
  bool Etirement = false;  // pressed on the bottom edge of the card being placed
};

class TPlanningConseils : public TCustomGrilleZoom {
 public:
  // The base and the services outlive the grid (not owned).
  explicit TPlanningConseils(QWidget* parent = nullptr);
  ~TPlanningConseils() override;
  void Construire() override;
  void DefinirBase(TNetBase* base, IServicesSessionsConseil* services);

  void DefinirSession(std::uint32_t session);
  void DefinirConseilGenant(std::uint32_t conseil);
  void DefinirRessource(std::uint32_t session, const TFiltreParticipantPlanning& filtre);
  void DefinirFiltreCours(std::uint8_t filtre);
  // A double click on a row's time edits it (not in consultation).
  void DefinirSaisieHoraires(bool permise);
  // The grid scrolled so that the council's steps show.
  void MontrerConseil(std::uint32_t conseil);
  // The rectangle of the council's steps (or of its card being placed) in screen coordinates;
  // empty when it shows nowhere.
  QRect RectangleConseilEcran(std::uint32_t conseil) const;
  void MasquerBlocsFlottants();
  // A click on a card of that kind holding that council or course.
  void SelectionnerBloc(std::uint8_t genre, std::uint32_t numero, bool ctrl, bool alt);
  // The drop of the council being placed on the step of the grid's cell (day column, row).
  void ConfirmerPlacement(std::uint32_t jour, std::uint32_t ligne);
  // The end of a stretch of the council being placed: its new duration, within the free steps
  // of its mandatory participants up to its day's end.
  void ConfirmerNouvelleDuree(std::uint32_t duree);
  void Echapper();
  // The hindering courses selected on the grid become the course sheet's and the course
  // displays' selection.
  void PublierCours();
  // The course's cards taken again from the base; true when a card held it before or after.
  bool MettreAJourCours(std::uint32_t cours, bool ajoute);
  // The councils marked as selected, the others not; a placement whose council is no longer
  // marked is left.
  void SurlignerConseils(const std::vector<std::uint32_t>& conseils);
  // The council's mark removed (0: every council's), and put back.
  void RetirerSurbrillance(std::uint32_t conseil);
  void RemettreSurbrillance(std::uint32_t conseil);
  // The day column and row under a point of the drawing surface; false outside the cells.
  bool CaseSousPoint(const QPoint& surface, std::uint32_t& jour, std::uint32_t& ligne) const;

  const TGeometriePlanningConseil& Geometrie() const { return Geo; }
  TNetBase* BasePlanning() const { return BaseGrille; }
  const std::vector<std::unique_ptr<TCartePlanning>>& Cartes() const { return CartesAffichees; }
  TSelectionPlanningConseils& Selection() { return SelectionGrille; }
  bool ModePlacement() const { return SelectionGrille.ConseilEnPlacement() != 0; }
  std::uint32_t ConseilGenant() const { return Genant; }
  std::uint8_t FiltreCours() const { return Filtre; }
  const TFiltreParticipantPlanning& Participant() const { return FiltreParticipant; }
  // The best place of the council being placed (65535: none, or no councils calculation).
  std::uint32_t PlaceProposee() const { return Proposee; }
  // The council card contents of the council being placed (empty otherwise).
  const TypeOccupationConseils& Contenu() const { return ContenuPlacement; }

  void DessinerCellule(QWidget* sender, QPainter& canvas, int col, int row, const TRect& rect) override;

  // The context menus of the council cards and of the hindering-course cards (not owned; none:
  // no menu). A right click selects the card first when it is not selected.
  class TBVPopupMenu* MenuConseils = nullptr;
  class TBVPopupMenu* MenuCours = nullptr;
  void MenuDeCarte(TCartePlanningConseil carte, QPoint ecran);

 protected:
  void DessinerCase(QWidget* sender, QPainter& p, int col, int row, const TRect& r) override;
  void NombreColonnesChange() override;
  void NombreLignesChange() override;
  void PremiereCaseChangee() override;
  void ApresRedimensionnement() override;

 private:
  void Reconstruire();
  void PlacerCartes();
  // Each card marked as its council or course is selected, and repainted.
  void MarquerCartes();
  // The selected councils made the base's council card contents, and the card refreshed.
  void PublierSelection();
  // The council card's diagnostic of the council being placed at that place.
  void Diagnostiquer(std::uint32_t place);
  void DessinerFerie(QPainter& canvas, int col);
  void Proposer(std::uint32_t conseil);

  TNetBase* BaseGrille = nullptr;
  IServicesSessionsConseil* Services = nullptr;
  TGeometriePlanningConseil Geo;
  std::uint32_t Genant = 0;
  TFiltreParticipantPlanning FiltreParticipant;
  std::uint8_t Filtre = FiltreTousLesCours;
  std::uint32_t Proposee = PlaceConseilNonPlace;
  TSelectionPlanningConseils SelectionGrille;
  TypeOccupationConseils ContenuPlacement;
  std::vector<std::unique_ptr<TCartePlanning>> CartesAffichees;
};

// The council's cards on the open planning of that base taken again from the base and, when
// visible, the planning scrolled to it (nothing when no planning of that base is open).
void MontrerConseilSurPlanning(TNetBase* base, std::uint32_t conseil, bool visible);

// What the grids ask of the councils, answered over the base the planning shows.
class TConseilsGrillesPlanning : public IConseilsGrilles {
 public:
  // The services show a refused time (not owned; none: the refusal is not shown).
  explicit TConseilsGrillesPlanning(TNetBase* base, IServicesSessionsConseil* services = nullptr)
      : Base(base), Services(services) {}
  std::uint32_t PresidentConseil(std::uint32_t cours) override;
  // The session is the council session's number in decimal.
  bool HoraireSession(const std::string& session, int place, std::uint8_t bord, int& minutes) override;
  // One transaction; a refusal is shown and the time stays as it was.
  void ModifierHoraireSession(const std::string& session, int place, std::uint8_t bord, int minutes) override;
  bool EstPlanningConseils(const TBVCustomGrille* grille) override;
  std::uint32_t CouleurConseilCours(std::uint32_t cours) override;

 private:
  TNetBase* Base;
  IServicesSessionsConseil* Services;
};

}  // namespace brevanor
