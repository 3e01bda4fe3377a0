#pragma once
// The find-a-solution-step-by-step window (TFicheTrouverSolution): on the left the course
// sheet of the step's course (six lists with their header rows) and the small grid of its
// possible places (white: nothing to move, yellow: courses to move; the left half week A, the
// right half week B, the whole cell every week), on the right the timetable grid of a resource of the course with the floating card at
// the chosen place, the three information lines (the steps made, the courses the place moves
// away) and the buttons "Placer" / "Valider" and "Annuler" / "Retour". Its rules and the steps
// are the model's (models/TrouverSolution.h); the window cannot close with a step stacked.
#include <QPointer>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "ui/grid/models/TrouverSolution.h"
#include "ui/kit/windows/FenetresArrondies.h"

class QCloseEvent;
class QPainter;
class QPoint;

namespace brevanor {

class TBVCustomGrille;
class TBVSkinGroupBox;
class TBVLabel;
class TBVMultiListes;
class TZoKCustomList;
class TBVbsSkinButton;
class TBVSkinCheckBox;
class TGrilleZoom;
class TContexteGrilles;
struct TRect;
struct TCoordonneeGrille;

class TFicheTrouverSolution : public TBVSkinFormArrondie {
 public:
  // The window over the steps (not owned) of the grid module's context.
  static TFicheTrouverSolution* Creer(TPasAPasSolution& pasAPas, TContexteApplication& contexte,
                                      std::int32_t numeroBase);
  TFicheTrouverSolution(TPasAPasSolution& pasAPas, TContexteApplication& contexte, std::int32_t numeroBase);
  ~TFicheTrouverSolution() override;
  std::string NomClasse() const override { return "TFicheTrouverSolution"; }

  // FormShow, before the window shows: the course sheet window hidden (shown again when the
  // window hides), the step's course on the grids.
  void Montrer();
  // A click on the small grid at a cell, on its right half or not (the mouse-down).
  bool ChoisirPlace(int colonne, int ligne, bool moitieDroite);
  // The two buttons.
  void CliquerValider();
  void CliquerAnnuler();
  // A click on a row of a list of the course sheet (lists from 1, rows from 1 after the header
  // row): the grid shows that resource; false on the subject list and the header rows.
  bool CliquerRessource(int liste, int rang);
  // A resource row dragged out of the lists and dropped at that point of the screen: on the
  // timetable grid, the grid shows it; false elsewhere.
  bool DeposerRessource(int liste, int rang, const QPoint& ecran);
  // The resource the timetable grid shows (resource genre, number).
  void AfficherRessource(std::uint8_t genre, std::uint32_t ressource);

  TPasAPasSolution& Modele() { return PasAPas; }
  TGrilleZoom* Grille() const { return GrilleRessource.get(); }
  TBVCustomGrille* GrilleSolution() const { return PetiteGrille; }
  TBVbsSkinButton* BtnValider() const { return BoutonValider; }
  TBVbsSkinButton* BtnAnnuler() const { return BoutonAnnuler; }
  TBVSkinCheckBox* CheckInit() const { return CaseInit; }
  TBVSkinGroupBox* PanelGrilleSolution() const { return GroupeSolution; }
  TBVSkinGroupBox* PanelGrilleZoom() const { return GroupeGrille; }
  const std::array<TBVLabel*, 3>& InfoLignes() const { return Lignes; }
  // The course sheet: six lists (subjects, teachers, groups, classes, parts, rooms), each with
  // its header row (caption, count of lines), then column 1 the lines, column 2 the diagnostic
  // marks at the card's place (the counts without the card), column 3 plain.
  TBVMultiListes* MultiListesSolution() const { return MultiListes; }
  const TFicheSolution& FicheSolution() const { return Fiche; }
  // The width of column 2, of the room count at the end of column 1 and the rows' height.
  static constexpr int LargeurColonneMarques = 75, LargeurNombreSalle = 14, HauteurLigne = 16;
  // The chosen solution of the step (none: no place chosen).
  std::optional<std::size_t> SolutionChoisie() const { return Choisie; }
  // The rectangle of the small grid's cell for a place, in the small grid's surface.
  TRect RectangleCasePlace(std::int32_t place) const;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Concevoir();
  void Disposer();
  void PreparerCours();
  void Actualiser();
  void AfficherSolution();
  void DessinerCase(QPainter& c, int colonne, int ligne, const TRect& r);
  // Column 2 (and the room counts) for the card's place, or without the card.
  void ActualiserColonnes(const TypeSolutionPasAPas* solution);
  void PeindreCellule(TZoKCustomList* liste, int colonne, int rang, TRect& rect);
  void Fermer();
  void RendreFicheCours();

  TPasAPasSolution& PasAPas;
  TContexteApplication& Contexte;
  std::int32_t Numero;
  std::unique_ptr<TGrilleZoom> GrilleRessource;
  QWidget* Corps = nullptr;
  QWidget* PanelGauche = nullptr;
  QWidget* PanelDroite = nullptr;
  QWidget* PanelInfos = nullptr;
  QWidget* PanelBoutons = nullptr;
  TBVSkinGroupBox* GroupeFiche = nullptr;
  TBVSkinGroupBox* GroupeSolution = nullptr;
  TBVSkinGroupBox* GroupeGrille = nullptr;
  TBVCustomGrille* PetiteGrille = nullptr;
  TBVbsSkinButton* BoutonValider = nullptr;
  TBVbsSkinButton* BoutonAnnuler = nullptr;
  TBVSkinCheckBox* CaseInit = nullptr;
  std::array<TBVLabel*, 3> Lignes{};
  TBVMultiListes* MultiListes = nullptr;
  TFicheSolution Fiche;
  std::optional<std::size_t> Choisie;
  // The row (list, row) pressed in column 1, a click when released there without a drag.
  std::optional<std::pair<int, int>> ClicEnAttente;
  bool SourisEnfoncee = false;
  bool FicheCoursMasquee = false;
  bool Cache = true;
};

// The window run modally on the steps (TrouverSolution's window), freed afterwards.
void ExecuterFicheTrouverSolution(TPasAPasSolution& pasAPas, TContexteApplication& contexte, std::int32_t numeroBase);

// The entry's program on the window kit: the waiting window, the messages and this window.
// The exclusive mode, the automatic tasks, the week-by-week arrangements and the missing
// cancellations keep the defaults until the application's own program derives from it.
class TApplicationTrouverSolutionKit : public IApplicationTrouverSolution {
 public:
  TApplicationTrouverSolutionKit(TContexteApplication& contexte, std::int32_t numeroBase)
      : Contexte(contexte), Numero(numeroBase) {}
  void Patienter(const std::string& cle, const std::function<void()>& travail) override;
  void SignalerRefus(const std::string& texte) override;
  int Question(const std::string& texte, const std::string& titre) override;
  void ExecuterFenetre(TPasAPasSolution& pasAPas) override;

 protected:
  TContexteApplication& Contexte;
  std::int32_t Numero;
};

}  // namespace brevanor
