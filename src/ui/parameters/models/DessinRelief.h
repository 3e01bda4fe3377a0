#pragma once
// What the half-board axis controls paint, as values: a filled outline and the lines drawn over
// it, in the control's pixels. The outline's vertices are pixels of its edge (both ends
// included, as a polygon is outlined); a line covers the pixels from A to B, B excluded (the
// kit's Ligne). The relief of an outline is the colour of each of its edges: lit when its
// outward side faces up, or left on a vertical edge; shaded otherwise.
#include <vector>

#include "ui/kit/models/Couleurs.h"

namespace brevanor {

struct TPointDessin {
  int X = 0, Y = 0;
  bool operator==(const TPointDessin&) const = default;
};

struct TLigneDessin {
  TPointDessin A, B;
  TColor Couleur = 0;
  bool operator==(const TLigneDessin&) const = default;
};

struct TDessinContour {
  std::vector<TPointDessin> Contour;  // empty: nothing is painted
  TColor Remplissage = 0, Trait = 0;  // the outline's fill and its pen
  std::vector<TLigneDessin> Lignes;   // drawn after the outline, in order
};

// The edges of a closed outline in order (vertex k to k + 1, the last to the first), each in
// clair when lit and sombre when shaded; edges of no length are left out.
std::vector<TLigneDessin> LignesRelief(const std::vector<TPointDessin>& contour, TColor clair, TColor sombre);

}  // namespace brevanor
