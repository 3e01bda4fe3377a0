#include "ui/parameters/models/DessinRelief.h"

namespace brevanor {

std::vector<TLigneDessin> LignesRelief(const std::vector<TPointDessin>& contour, TColor clair, TColor sombre) {
  std::vector<TLigneDessin> lignes;
  const std::size_t n = contour.size();
  if (n < 2) return lignes;
  // The winding (twice the signed area, y downwards) tells which side of an edge is outside.
  long long aire = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const TPointDessin& a = contour[i];
    const TPointDessin& b = contour[(i + 1) % n];
    aire += static_cast<long long>(a.X) * b.Y - static_cast<long long>(b.X) * a.Y;
  }
  const int sens = aire >= 0 ? 1 : -1;
  for (std::size_t i = 0; i < n; ++i) {
    const TPointDessin& a = contour[i];
    const TPointDessin& b = contour[(i + 1) % n];
    const int dx = b.X - a.X, dy = b.Y - a.Y;
    if (dx == 0 && dy == 0) continue;
    // The outward normal: (dy, -dx) on a clockwise outline.
    const int nx = sens * dy, ny = -sens * dx;
    const bool eclaire = ny < 0 || (ny == 0 && nx < 0);
    lignes.push_back({a, b, eclaire ? clair : sombre});
  }
  return lignes;
}

}  // namespace brevanor
