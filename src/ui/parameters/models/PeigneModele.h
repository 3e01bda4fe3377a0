#pragma once
// The half-board comb without a widget: its properties, which of their changes repaint, and
// the ruler it paints: a run of hours along a bottom band, each hour a tooth whose sides rise
// from the band to the top edge at the hour's boundaries, a notch from the top down to the
// middle of the space between the top edge and the band at the middle of each hour, and for
// 4 or 6 places an hour, ticks standing on the band at the other place boundaries.
#include <cstdint>
#include <vector>

#include "ui/parameters/models/DessinRelief.h"

namespace brevanor {

inline constexpr int LargeurPeigneCreation = 190, HauteurPeigneCreation = 150;

struct TProprietesPeigne {
  TColor Color = clBtnFace;       // the fill
  std::uint8_t Relief = 0;        // 0 raised, other sunken
  std::uint8_t Borne = 1;         // 1: the ends are closed up to the top edge; 0: they go down to the band
  int Epaisseur = 4;              // thickness T of the top edge
  int EpaisseurBas = 4;           // thickness B of the bottom band
  int NbHeures = 10;              // hours H
  int NbPlacesParheure = 2;       // places Q of an hour
  int HauteurTrait = 10;          // height K of the ticks
};

// Gives a property its value; true when it changed (the control then repaints).
template <class T, class V>
bool ChangerProprietePeigne(T& propriete, V valeur) {
  if (propriete == static_cast<T>(valeur)) return false;
  propriete = static_cast<T>(valeur);
  return true;
}

// A boundary at x is a groove of two columns: shaded x - 1, lit x (exchanged when sunken).
struct TGeometriePeigne {
  int LargeurPlace = 0;        // W: the width div (H x Q)
  int LargeurHeure = 0;        // Q x W
  int Longueur = 0;            // H x Q x W, the comb's columns from 0
  int HautBande = 0;           // the band's first row: height - B
  int BasEncoche = 0;          // a notch's last row: the middle of the rows between the top edge and the band
  std::vector<int> Jointures;  // the inner hour boundaries
  std::vector<int> Encoches;   // x = hour start + Q x W div 2
  std::vector<int> Traits;     // at one and three quarters (Q = 4), one, two, four and five sixths (Q = 6)
};

// The comb's geometry in a control of the width and height; false when nothing is painted (no
// hour, no place, or a place narrower than a pixel: W is then 0, or the width div (H x Q)
// when H and Q are positive). A groove that would not fit between its neighbours is left out.
bool GeometriePeigne(const TProprietesPeigne& p, int largeur, int hauteur, TGeometriePeigne& g);

// What the comb paints: one outline, filled in Color and outlined in the shadow colour (raised)
// or highlight colour (sunken), with its grooves cut from the top; the lip under the top edge,
// the foot of the teeth and the top of the band; the ticks; then the outline lit again, edge
// by edge. Empty when GeometriePeigne is false; the geometry goes to geometrie when given.
TDessinContour DessinPeigne(const TProprietesPeigne& p, int largeur, int hauteur,
                            TGeometriePeigne* geometrie = nullptr);

}  // namespace brevanor
