#pragma once
// The owner-drawn list's geometry as pure functions of counts, widths, heights, options and
// client size: the drawing information, block rectangles, the cell under a point, the largest
// top-left and the scroll-bar positions. No window is needed to compute any of it.
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "ui/kit/Kit.h"

namespace brevanor {

// A cell of the list: column X, row Y.
struct TListCoord {
  int X = 0, Y = 0;
  bool operator==(const TListCoord&) const = default;
};

class EInvalidListOperation : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The fourteen drawing values, in this order.
struct TInfosDessin {
  int LargeurLigneColonne = 0;  // column line width
  int LargeurLigneLigne = 0;    // row line width
  int FixeX = 0;                // fixed boundary x
  int FixeY = 0;                // fixed boundary y
  int GrilleX = 0;              // grid boundary x
  int GrilleY = 0;              // grid boundary y
  int LimiteDroite = 0;         // where the right fixed columns start
  int FixeY2 = 0;               // second copy of the fixed boundary y
  int EtendueY = 0;             // client height
  int EtendueX = 0;             // client width
  int DerniereColonneVisible = 0;
  int DerniereLigneVisible = 0;
  int VisibleX = 0;  // right edge (with its line) of the last fully visible column
  int VisibleY = 0;  // bottom edge (with its line) of the last fully visible row
  bool operator==(const TInfosDessin&) const = default;
};

// What the geometry reads of a list (borrowed: the extents arrays belong to the list).
struct TGeometrieListe {
  int ColCount = 5, RowCount = 5, FixedCols = 1, FixedRows = 1, RightFixedCols = 0;
  int DefaultColWidth = 64, DefaultRowHeight = 24, ListLineWidth = 1;
  const std::vector<int>* Largeurs = nullptr;  // nil: every column has the default width
  const std::vector<int>* Hauteurs = nullptr;
  bool LignesVerticales = true;    // goFixedVertLine or goVertLine
  bool LignesHorizontales = true;  // goFixedHorzLine or goHorzLine
  int ColonneGauche = 1, LigneHaut = 1;
  int LargeurExterne = 320;   // the control's outer width
  bool BordSimple = true;     // bsSingle
  bool EstSkinne = false;
  int LargeurAscenseurV = 0;  // the vertical bar's width when it is shown

  int Largeur(int c) const {
    return Largeurs && c >= 0 && c < ColCount && c < static_cast<int>(Largeurs->size()) ? (*Largeurs)[c] : DefaultColWidth;
  }
  int Hauteur(int r) const {
    return Hauteurs && r >= 0 && r < RowCount && r < static_cast<int>(Hauteurs->size()) ? (*Hauteurs)[r] : DefaultRowHeight;
  }
};

// Items 1 to 4, 7 and 8.
TInfosDessin CalculerInfosFixes(const TGeometrieListe& g);
TInfosDessin CalculerInfosDessinXY(const TGeometrieListe& g, int largeur, int hauteur);
// Pixel position of a column (row) line, 0 when not shown.
int PositionColonne(const TGeometrieListe& g, const TInfosDessin& i, int c);
int PositionLigne(const TGeometrieListe& g, const TInfosDessin& i, int r);
// The rectangle of a block of cells, clipped; with the trailing line when asked.
TRect RectangleZone(const TGeometrieListe& g, const TInfosDessin& i, int gauche, int haut, int droite, int bas,
                    bool avecLigne = false);
// The cell under a client pixel, (-1, -1) when none.
TListCoord PositionCelluleAvecInfos(const TGeometrieListe& g, const TInfosDessin& i, int x, int y);
// The largest top-left that still shows the cell as the last fully visible one.
TListCoord CalculerHautGaucheMax(const TGeometrieListe& g, const TInfosDessin& i, TListCoord cellule);
// The scroll-bar position 0 to 32767 of a top-left index; 0 when the axis cannot scroll.
int PositionAscenseur(int hautGauche, int premier, int maximum);
// The index for a thumb position.
int IndexDePosition(int position, int premier, int maximum);

// Extents arrays: checked resizing.
void RedimensionnerEtendues(std::vector<int>& etendues, int nombre, int defaut);

}  // namespace brevanor
