#pragma once
// The cells of the grid control as plain values: a cell, a block of cells, the cell under a
// pixel and a cell's rectangle, for the grid (ui/kit/grid) and the window models alike.
#include <cstdint>

#include "ui/kit/models/Rectangle.h"

namespace brevanor {

// A cell: a column index then a row index, counted from 0.
struct TCoordonneeGrille {
  std::int32_t X = 0, Y = 0;
  bool operator==(const TCoordonneeGrille&) const = default;
};
using TGrilleCoord = TCoordonneeGrille;
// A block of cells: left column, top row, right column, bottom row.
struct TBlocGrille {
  std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  bool operator==(const TBlocGrille&) const = default;
};

// The smallest block holding two cells, and the smallest holding two blocks (bounds included):
// the rectangle a stroke covers from its anchor, and the cells to repaint when it moves.
TBlocGrille BlocEntre(const TCoordonneeGrille& a, const TCoordonneeGrille& b);
TBlocGrille UnionBlocs(const TBlocGrille& a, const TBlocGrille& b);

// The cell under a pixel, each index clamped to 0 .. count - 1; a cell size below 1 gives 0.
TCoordonneeGrille CaseAuPixelDe(int x, int y, int colWidth, int rowHeight, int colCount, int rowCount);
// The cell's rectangle: two pixels taller than the row, over the line and its shadow.
TRect RectangleCaseDe(const TCoordonneeGrille& c, int colWidth, int rowHeight);

}  // namespace brevanor
