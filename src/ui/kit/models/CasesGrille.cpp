/*
 * Converts between pixels and cells by integer arithmetic, and builds blocks from the minimum and
 * maximum of their bounds.
 */
#include "ui/kit/models/CasesGrille.h"

#include <algorithm>

namespace brevanor {

TCoordonneeGrille CaseAuPixelDe(int x, int y, int colWidth, int rowHeight, int colCount, int rowCount) {
  const auto indice = [](int p, int taille, int nombre) {
    // std::clamp needs an upper bound not below the lower one, hence the max for an empty grid.
    // With 3 columns of 50 pixels, x = 130 gives 2 and x = 400 gives 8, clamped to 2.
    return std::clamp(taille < 1 ? 0 : p / taille, 0, std::max(nombre - 1, 0));
  };
  return {indice(x, colWidth, colCount), indice(y, rowHeight, rowCount)};
}

TRect RectangleCaseDe(const TCoordonneeGrille& c, int colWidth, int rowHeight) {
  const int gauche = c.X * colWidth + 1, haut = c.Y * rowHeight + 1;
  return {gauche, haut, gauche + colWidth, haut + rowHeight + 2};
}

TBlocGrille BlocEntre(const TCoordonneeGrille& a, const TCoordonneeGrille& b) {
  return {std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X), std::max(a.Y, b.Y)};
}

TBlocGrille UnionBlocs(const TBlocGrille& a, const TBlocGrille& b) {
  return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right), std::max(a.Bottom, b.Bottom)};
}

}  // namespace brevanor
