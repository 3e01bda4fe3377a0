#pragma once
// The drag of the floating card as a state machine over the grid geometry: the hit zones and
// the cursor of a pointer over the card, the start of a move, a half change or a length
// change, each pointer step (snapping to cells, the strip's limits, the day boundaries, the
// half flips) and the release, which hands the result to the grid. The card control feeds it
// its mouse events; it knows neither Qt nor the base.
#include <cstdint>
#include <vector>

#include "ui/grid/models/GeometrieBloc.h"
#include "ui/kit/models/CasesGrille.h"

namespace brevanor::deplacement {

// The program cursors of the card.
inline constexpr int CurseurDefaut = 0;
inline constexpr int CurseurPoigneeBas = 3;
inline constexpr int CurseurPoigneeHaut = 4;
inline constexpr int CurseurPoigneeDoubleVerticale = 5;
inline constexpr int CurseurPoigneeDroite = 6;
inline constexpr int CurseurPoigneeGauche = 7;
inline constexpr int CurseurPoigneeDoubleHorizontale = 8;

// The kinds of drag (the card's kind while it lasts).
inline constexpr std::uint8_t DragDeplacement = 1;
inline constexpr std::uint8_t DragQuinzaine = 2;
inline constexpr std::uint8_t DragDuree = 3;

// A cell of the grid (CaseAuPixelDe and RectangleCaseDe give its place).
using TCaseDrag = TCoordonneeGrille;

// The hit margin of a card whose frame is `largeurCadre` pixels wide.
int MargePoignee(int largeurCadre);

// The six edge permissions of the picked course's card.
struct TPoignees {
  bool Gauche = false, Droite = false, DebutAvant = false, DebutApres = false, FinApres = false, FinAvant = false;
};

// What the cursor reads: the pointer in the card's own coordinates.
struct TEntreeCurseur {
  bool EnColonnes = true;  // strips as columns (time down the card)
  int Largeur = 0, Hauteur = 0;
  int LargeurCadre = 1;
  int X = 0, Y = 0;
  std::uint8_t Quinzaine = 2;
  TPoignees Poignees;
  // The card is at its initial place and half, no room change is previewed, the base is
  // writable: otherwise the cursor does not change.
  bool PlaceInitiale = true;
};
// The cursor over the floating card; -1: unchanged.
int CurseurCarte(const TEntreeCurseur& e);

// The grid as the drag sees it.
struct TGeometrieDrag {
  bool EnColonnes = true;
  int LargeurColonne = 0, HauteurLigne = 0;
  int LargeurSurface = 0, HauteurSurface = 0;
  int NombreColonnes = 0, NombreLignes = 0;
  int PasParJour = 0;
  bool DeuxQuinzaines = false;    // the grid shows both halves of a cell
  bool GrillePlanning = false;    // the planning window's grid: the card keeps its strip
  bool GrilleComplexe = false;    // the complex-course grid: the card keeps its strip
  bool PlanningHebdomadaire = false;  // grid kind 6: days along x, the weekly move
  bool GrilleEmploiDuTemps = true;    // a timetable grid (CelluleDepart kept)
  // Per strip (column with strips as columns, row otherwise): its first place, its number
  // of places and its resource.
  std::vector<std::int32_t> PremierePlace, NombrePlaces;
  std::vector<std::uint32_t> Ressource;
};

// What the drag asks of and tells the grid.
class IGrilleDrag {
 public:
  virtual ~IGrilleDrag() = default;
  // The least (plusGrande false) or greatest length the picked course may take by moving an
  // edge earlier (direction -1) or later (+1).
  virtual int DureeRedimension(int direction, bool plusGrande) = 0;
  virtual void ActualiserApercu() {}
  virtual void DefilerVersCase(const TCaseDrag& c) { (void)c; }
  virtual void DeposerCours() {}
  virtual void ChangerDureeCours() {}
  virtual void ChangerFrequenceCours() {}
  virtual void AppliquerRemplacement() {}
  // A move starts (the double click's drop follows it when doubleClic).
  virtual void DebutDeplacement(bool doubleClic) { (void)doubleClic; }
  // The tentative place moved (the hindering courses follow it).
  virtual void PlaceProvisoireChangee() {}
  // The drag ended: the card takes its tentative place, length and half (before the grid's
  // change runs).
  virtual void FinDrag() {}
};

// The card at the press.
struct TCarteDrag {
  TRectBloc Rectangle;  // the control in surface coordinates
  int LargeurCadre = 1;
  std::int32_t Place = 0, Duree = 1;
  std::uint8_t Quinzaine = 2;
  std::int32_t PlaceInitiale = 0, DureeInitiale = 1;
  std::uint8_t QuinzaineInitiale = 2;
  bool CoursPlace = true;
  bool LectureSeule = false;
  bool ModeOccupation = false;
  // The room-change preview: exists, its present room and target.
  bool Remplacement = false;
  std::uint32_t SallePresente = 0, SalleCible = 0;
  std::uint8_t QuinzaineForcee = 2;
  bool DomaineInitialInchange = true;  // the weekly planning: the card's weeks are the initial ones
};

class TDeplacementCarte {
 public:
  TDeplacementCarte(const TGeometrieDrag& geometrie, IGrilleDrag& grille);

  // A press at a pointer (surface coordinates) with the cursor the card shows. False: no drag
  // started (the occupation mode, or a double click handled).
  bool Appuyer(const TCarteDrag& carte, int x, int y, int curseur, bool doubleClic);
  // A pointer step (surface coordinates).
  void Deplacer(int x, int y);
  // The release: hands the result to the grid.
  void Relacher();

  // --- The state ---------------------------------------------------------------------------
  bool EnDeplacement = false;
  std::uint8_t Genre = 0;  // the kind of drag
  std::uint8_t BordDeplace = 0;
  int LimiteMin = 0, LimiteMax = 0;
  int DecalagePrise = 0;
  TCaseDrag CelluleDepart, Cellule;
  std::int32_t Place = 0, Duree = 1;
  std::uint8_t Quinzaine = 2, QuinzaineVisee = 2;
  int Bande = 0;  // the strip of the card
  bool FantomeVisible = false;
  TRectBloc Fantome;
  TCarteDrag Carte;
  int Curseur = CurseurDefaut;

 private:
  TGeometrieDrag G;
  IGrilleDrag& Grille;
  // Along the time axis and across it (the strips' axis), in the card's orientation.
  int Temps(const TCaseDrag& c) const { return G.EnColonnes ? c.Y : c.X; }
  int BandeDe(const TCaseDrag& c) const { return G.EnColonnes ? c.X : c.Y; }
  TCaseDrag Case(int bande, int temps) const;
  TCaseDrag CaseAuPixel(int x, int y) const;
  TRectBloc RectangleFantome(const TCaseDrag& c, std::uint8_t quinzaine) const;
  std::int32_t PremierePlace(int bande) const;
  std::int32_t NombrePlaces(int bande) const;
  void DemarrerDeplacement(bool doubleClic);
  void DemarrerDuree(int x, int y);
  void DemarrerQuinzaine(int x, int y);
  void PasDeplacement(int x, int y);
  void PasHebdomadaire(int x, int y);
  void PasQuinzaine(int x, int y);
  void PasDuree(int x, int y);
  void NouvelleCase(const TCaseDrag& c, std::uint8_t quinzaine, bool plusTard);
};

// The ghost of a linked grid: the cell of the other grid under the ghost's top-left corner,
// each side moved by the same fraction (in 1/1024) of a cell as on this grid.
struct TCelluleTaille {
  int LargeurColonne = 0, HauteurLigne = 0, NombreColonnes = 0, NombreLignes = 0;
};
TRectBloc FantomeLie(const TRectBloc& fantome, const TCelluleTaille& source, const TCelluleTaille& cible);

}  // namespace brevanor::deplacement
