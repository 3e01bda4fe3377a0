/*
 * Works out where the date picker opens against the main window, and holds the one memory shared
 * by its calls.
 */
#include "ui/sheets/teachers/models/SelecteurDate.h"

#include <algorithm>

namespace brevanor {

TMemoireSelecteurDate& MemoireSelecteurDate() {
  static TMemoireSelecteurDate memoire;
  return memoire;
}

TPlaceFenetre PlacerSelecteurDate(const TMemoireSelecteurDate& memoire, std::uint8_t position,
                                  const TCadreFenetre& m, int largeur, int hauteur) {
  const bool retour = memoire.Position == position;
  const int bas = m.Haut + m.Hauteur - hauteur, droite = m.Gauche + m.Largeur - largeur;
  TPlaceFenetre p;
  // The memory starts at 0, so a first call at position 0 counts as a return; the test above 0
  // then picks the default place. With Haut 100, Hauteur 800 and a picker 300 high, that top is
  // min(100 + 200, 600) = 300.
  p.Haut = std::min(retour && memoire.Haut > 0 ? memoire.Haut : m.Haut + m.Hauteur / 4, bas);
  p.Gauche = std::min(retour && memoire.Gauche > 0 ? memoire.Gauche : m.Gauche + position * m.Largeur / 100, droite);
  return p;
}

}  // namespace brevanor
