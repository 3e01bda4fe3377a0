#pragma once
// The colours of the ghost a resource list shows while its rows are dragged towards a grid.
#include <cstdint>

#include "ui/kit/models/Couleurs.h"

namespace brevanor {

// What decides the ghost's colours at one pointer position.
struct TEtatFantomeListe {
  bool GlisserDeplacer = false;       // the list is dragging rows (not deleting them)
  bool PointeurDansListe = false;     // the pointer is inside the list's client area
  bool SurGrilleZoom = false;         // over a labelled grid panel 2 to n + 1 of the zoomed window
  bool BaseLectureSeule = false;
  TColor CouleurSelection = 0;        // the list's selection colour
};

struct TCouleursFantome {
  TColor Fond = 0;
  TColor Texte = 0;
};

inline constexpr TColor CouleurFantomeVert = 0x008000;   // clGreen
inline constexpr TColor CouleurFantomeRouge = 0x0000FF;  // RGB(255, 0, 0)
inline constexpr TColor CouleurFantomeTexte = 0xFFFFFF;  // white

// White text always; the background green when the list is not dragging rows, its selection
// colour over itself, green over a panel of the zoomed window that can take the rows, else red
// (the selection colour on a read-only base, where nothing can be dropped).
TCouleursFantome CouleursFantome(const TEtatFantomeListe& etat);

}  // namespace brevanor
