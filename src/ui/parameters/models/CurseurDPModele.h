#pragma once
// The half-board cursor without a widget: its properties and the outline it paints, an arrow
// with a stem along one edge, an arm and a triangular head, lit as raised or sunken, or flat.
#include <array>
#include <cstdint>

#include "ui/parameters/models/DessinRelief.h"

namespace brevanor {

// Which way the arrow faces; trGauche paints the mirror image of trDroit.
enum TSens : std::uint8_t { trDroit = 0, trGauche = 1 };

inline constexpr TColor CouleurCurseurDPCreation = 0x008000;  // green
inline constexpr int HauteurCurseurDPCreation = 20;

struct TProprietesCurseurDP {
  TColor Color = CouleurCurseurDPCreation;  // fill and outline
  TSens Sens = trDroit;
  int Epaisseur = 5;         // the thickness unit E of the shape
  std::uint8_t Relief = 0;   // 0 raised, 1 sunken, 2 flat (another value: sunken)
};

// The width at creation: 5 x E.
int LargeurCurseurDPCreation(int epaisseur);

// The eight points of the arrow in a control of the width and height: for trDroit (0, 3E),
// (3E, 3E), (6E, 0), (6E, 7E), (3E, 4E), (E, 4E), (E, H - 1), (0, H - 1); for trGauche every x
// becomes W - 1 - x.
std::array<TPointDessin, 8> PointsCurseurDP(TSens sens, int epaisseur, int largeur, int hauteur);

// The outline filled and outlined in Color; its edges then lit in the button highlight and
// shadow colours (exchanged when sunken), none with Relief 2.
TDessinContour DessinCurseurDP(const TProprietesCurseurDP& p, int largeur, int hauteur);

}  // namespace brevanor
