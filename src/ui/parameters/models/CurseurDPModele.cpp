/*
 * Builds the half-board arrow as plain drawing values: the eight points come first, then the fill,
 * the pen and the relief lines are derived from them.
 */
#include "ui/parameters/models/CurseurDPModele.h"

namespace brevanor {

int LargeurCurseurDPCreation(int epaisseur) { return 5 * epaisseur; }

std::array<TPointDessin, 8> PointsCurseurDP(TSens sens, int epaisseur, int largeur, int hauteur) {
  const int e = epaisseur, h = hauteur;
  std::array<TPointDessin, 8> points{{{0, 3 * e},
                                      {3 * e, 3 * e},
                                      {6 * e, 0},
                                      {6 * e, 7 * e},
                                      {3 * e, 4 * e},
                                      {e, 4 * e},
                                      {e, h - 1},
                                      {0, h - 1}}};
  // The mirror reverses the winding, which LignesRelief works out again from the signed area, so
  // the lit edges still face up or left. With a width of 31, x = 30 becomes 0.
  if (sens == trGauche)
    for (TPointDessin& p : points) p.X = largeur - 1 - p.X;
  return points;
}

TDessinContour DessinCurseurDP(const TProprietesCurseurDP& p, int largeur, int hauteur) {
  TDessinContour d;
  const auto points = PointsCurseurDP(p.Sens, p.Epaisseur, largeur, hauteur);
  d.Contour.assign(points.begin(), points.end());
  d.Remplissage = d.Trait = p.Color;
  if (p.Relief == 2) return d;
  const bool enRelief = p.Relief == 0;
  // Exchanging the two colours is all that makes the arrow look sunken.
  d.Lignes = LignesRelief(d.Contour, enRelief ? clBtnHighlight : clBtnShadow, enRelief ? clBtnShadow : clBtnHighlight);
  return d;
}

}  // namespace brevanor
