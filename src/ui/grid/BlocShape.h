#pragma once
// The control of a course card: a child of the grid's drawing surface that paints the card
// (its courses with their lines, colours, frames, pictures and marks, the target frame, the
// ghost frame, the absence-grid painting) and takes the mouse.
#include <cstdint>
#include <memory>

#include <QImage>
#include <QPainter>
#include <QWidget>

#include "core/objects/DomaineHebdomadaire.h"
#include "kernel/TableauIndices.h"
#include "ui/kit/Kit.h"
#include "ui/kit/grid/GrilleGeometrie.h"
#include "ui/grid/models/DeplacementCarte.h"
#include "ui/grid/models/DessinCartes.h"
#include "ui/grid/models/SourisCarte.h"

namespace brevanor {

class TBloc;
class TBlocBoutons;
class TCustomGrilleZoom;

// The kinds of card.
inline constexpr std::uint8_t GenreBlocCours = 0;
inline constexpr std::uint8_t GenreBlocFlottant = 1;
inline constexpr std::uint8_t GenreBlocQuinzaine = 2;
inline constexpr std::uint8_t GenreBlocDuree = 3;
inline constexpr std::uint8_t GenreBlocCadreCible = 4;
inline constexpr std::uint8_t GenreBlocOccupationConseil = 5;
inline constexpr std::uint8_t GenreBlocGrilleSemaine = 9;
inline constexpr std::uint8_t GenreBlocAbsences = 10;

// The colours of the frames (the application's alternative colour mode changes them).
TColor CouleurCadreFantome();
TColor CouleurCadreSelection();

class TBlocShape : public QWidget {
 public:
  TBlocShape(QWidget* surface, std::int32_t valeur1, std::int32_t valeur2, std::uint8_t famille, std::uint8_t genre,
             TBloc* bloc);
  ~TBlocShape() override;

  std::uint8_t Genre() const { return GenreValeur; }
  void SetGenre(std::uint8_t genre);
  std::uint8_t Famille = 0;
  double Valeur = 0;
  std::uint8_t UneSeuleInfo() const { return UneSeuleInfoValeur; }
  void SetUneSeuleInfo(std::uint8_t valeur);
  std::uint8_t EnDeplacement() const { return EnDeplacementValeur; }
  void SetEnDeplacement(std::uint8_t valeur);
  int LargeurCadre = 1;
  int LimiteMin = 0, LimiteMax = 0;
  int DecalagePrise = 0;
  std::uint8_t BordDeplace = 0;
  TRect RectangleCours;
  TBloc* Bloc = nullptr;  // not owned
  TBlocBoutons* Boutons() const { return BoutonsBloc.get(); }
  std::uint8_t GenreGrille = 0;
  std::uint8_t GenreRessource = 0;
  TTableauIndices PartiesAffichees;
  std::uint32_t RessourceAffichee = 0;
  std::uint8_t Grisee = 0;
  std::uint32_t MatiereAffichee = 0;
  std::uint8_t GenreAvantRedimension = 0;
  TCoordonneeGrille CelluleDepart, Cellule;
  std::int32_t PlaceInitiale = 0, Place = 0, DureeInitiale = 0, Duree = 0;
  std::uint8_t QuinzaineForcee = 2, QuinzaineInitiale = 2, Quinzaine = 2;
  TypeDomaineHebdomadaire DomaineInitial;
  std::uint8_t PoigneeGauche = 0, PoigneeDroite = 0, DebutAvant = 0, DebutApres = 0, FinApres = 0, FinAvant = 0;
  TRect Fantome;
  int Curseur = 0;  // the program cursor the card shows (0: default)

  // The course under a point of a council planning card; 0 when none.
  std::uint32_t CoursSousPoint(const QPoint& point) const;

  // The button operations (the card's buttons, BlocBoutons.h).
  void MarquerCours(std::uint32_t cours);
  void MarquerCoursSiSelectionne(std::uint32_t cours);
  void MarquerSelectionFiche(const TTableauIndices& cours);
  void ActualiserMarques();
  void SelectionnerCoursBloc(std::uint32_t cours);
  void EviterCoursModifie();
  bool EstCoursSelectionne(std::uint32_t cours) const;
  bool ContientCoursSelectionne() const;
  bool EstModifieSurSemaines(std::uint32_t cours) const;
  bool RemplacantSelectionne(std::uint32_t cours) const;

  // The painting steps (the card's paint event runs them; a test may run one on a canvas).
  // The buttons area: for family 0 black under button-face hatching, then the buttons, whose
  // area is taken off the rectangle.
  void DessinerZoneBoutons(QPainter& canvas, TRect& rectangle);
  // The card's grid as the timetable grids' base; nil on another grid.
  TCustomGrilleZoom* GrilleZoom() const;
  // The background colour of a course of kind 0 or 9 (its subject's, or its site's).
  TColor CouleurFond(std::uint32_t cours) const;
  // Whether the course is drawn marked (selected in the grid's course sheet).
  bool EstCoursMarque(std::uint32_t cours) const;

  // The whole painting of the card on a canvas (the paint event runs it).
  void Peindre(QPainter& p);

 protected:
  void paintEvent(QPaintEvent* e) override;
  // --- i: the mouse on the card (its bodies in BlocShapeSouris.cpp) ---
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;

 public:
  // The edge permission of handle 0 (start earlier), 1 (start later), 2 (end later) or
  // 3 (end earlier) for the grid's picked course.
  bool CalculerPoignee(int poignee, bool grilleSemaine);
  // The tentative place update (the grid's preview).
  void ActualiserApercu();
  // Whether the card takes the mouse at a point of its own; the menu a right click opens.
  bool PrendLaSouris(const QPoint& point) const;
  souris::TMenuCarte MenuContextuel() const;
  // The least (plusGrande false) or greatest length of the card's course when its start
  // (direction -1) or its end (+1) is pulled: the grid's length query.
  int DureeRedimension(int direction, bool plusGrande);
  // The course sheet shows the target room of the room-change preview for one refresh.
  void ApercuRemplacement();
  // A double click with a room change previewed: the course's room replaced by the target.
  void AppliquerRemplacement();
  // The drag in progress (nil when none).
  deplacement::TDeplacementCarte* Drag() const { return DragCarte.get(); }
  // The ghost is drawn (0) or not (1).
  std::uint8_t FantomeAbsent = 1;
  // The number (from 1) of the zoomed window's grid whose floating card is dragged; 0 when
  // the drag is not on that window.
  int IndiceGrilleLiee = 0;
  // The other grids of the zoomed window: their floating cards leave the drag, their ghosts go.
  void EffacerFantomesLies();
  // The room-change preview of the rooms planning: the course, its present room and the room
  // of the strip under the card, the strip's genre. A room change is previewed while the
  // target differs from the present room.
  struct TRemplacementSalle {
    std::uint32_t Cours = 0, SallePresente = 0, SalleCible = 0;
    std::uint8_t GenreJournee = 0;
  };
  std::unique_ptr<TRemplacementSalle> Remplacement;
  // Made (when the grid picks a course) only for the floating card holding one course that is
  // not a child course, on the rooms planning display.
  void PreparerRemplacement();

 private:
  std::unique_ptr<deplacement::TDeplacementCarte> DragCarte;
  std::unique_ptr<deplacement::IGrilleDrag> GrilleDrag;
  void AppliquerFantome();
  // The press handled by the card; its release is the card's click, not one on the grid's
  // surface under it.
  void PresserSouris(QMouseEvent* e);
  bool PressionPrise = false;

 public:
  // The card takes the drag's tentative place, length, half, cells, ghost and limits.
  void PrendreEtatDrag();

 private:

 public:
  // The end of a drag: the card takes the drag's place, length and half.
  void TerminerDrag();

 private:

 private:
  struct TPeinture;
  void PreparerRessourceAffichee(const TPeinture& etat);
  void PeindreCours(QPainter& p, TRect r, const TPeinture& etat);
  cartes::TEntreeRectangleCours EntreeRectangle(std::uint32_t cours, int marge, const TPeinture& etat) const;
  void DessinerCours(QPainter& p, const TRect& r, const TPeinture& etat);
  void DessinerUnCours(QPainter& p, std::uint32_t cours, const TRect& rectangle, const TPeinture& etat);
  // False for a father course: nothing more is drawn.
  bool DessinerImages(QPainter& p, std::uint32_t cours, const TRect& r, int marge, const TPeinture& etat);
  void DessinerCadre(QPainter& p, std::uint32_t cours, bool marque, int f, TRect r, const TPeinture& etat);
  void DessinerCadreCible(QPainter& p, TRect r);
  void DessinerCadreFantome(QPainter& p, TRect r, const TPeinture& etat);
  void DessinerFondAbsences(QPainter& p, TRect& r, const TPeinture& etat);
  void DessinerCoursAbsences(QPainter& p, std::uint32_t cours, const TRect& r, const TPeinture& etat);

  std::uint8_t GenreValeur = 0;
  std::uint8_t UneSeuleInfoValeur = 0;
  std::uint8_t EnDeplacementValeur = 0;
  std::unique_ptr<TBlocBoutons> BoutonsBloc;
};

}  // namespace brevanor
