/*
 * Keeps the numbered buttons of a card in step with its area and its number of courses. The
 * setters hand changes to Disposer, which derives the visible count, the arrow flag and Premier;
 * the geometry, hit test and scrolling work from those values, so a layout must come first. A
 * click changes Marques, and Selection is then rebuilt from it.
 */
#include "ui/grid/models/BoutonsCartes.h"

#include <algorithm>
#include <limits>

namespace brevanor::cartes {

void TEtatBoutons::SetNombreCours(int nombre) {
  if (nombre != NombreCours) {
    NombreCours = nombre;
    if (Selection.GetNombreElements() == 0) Selection.Inserer(1);
  }
  Disposer();
}

void TEtatBoutons::SetZone(const TRectCarte& zone) {
  if (zone == Zone) return;
  Zone = zone;
  Disposer();
}

void TEtatBoutons::Disposer() {
  const int cote = EnColonnes ? Zone.Right : Zone.Bottom;
  const int longueur = EnColonnes ? Zone.Bottom : Zone.Right;
  // A side of zero or less counts as unlimited room, which avoids the division and gives no
  // arrows.
  NombreVisibles = cote <= 0 ? std::numeric_limits<int>::max() : longueur / cote;
  AvecFleches = NombreVisibles < NombreCours ? 1 : 0;
  // With 8 courses and 5 visible buttons, Premier is held to 8 - 5 + 3 = 6: buttons 2 to 4 then
  // show courses 6 to 8, and no button before the lower arrow is left without a course.
  if (AvecFleches == 0)
    Premier = 1;
  else if (NombreCours < NombreVisibles + Premier - 3)
    Premier = NombreCours - NombreVisibles + 3;
}

int TEtatBoutons::NombreBoutons() const { return std::min(NombreCours, NombreVisibles); }

TRectCarte TEtatBoutons::RectangleBouton(int i) const {
  const int b = Taille();
  if (EnColonnes) return {Zone.Left, (i - 1) * b + 1, b, i * b + 1};
  return {(i - 1) * b + 1, Zone.Top, i * b + 1, b};
}

int TEtatBoutons::BoutonSousPoint(int x, int y) const {
  for (int i = 1; i <= NombreBoutons(); ++i)
    if (RectangleBouton(i).Contient(x, y)) return i;
  return 0;
}

bool TEtatBoutons::Defiler(int bouton) {
  if (EstFlecheHaut(bouton)) {
    if (Premier < 2) return false;
    --Premier;
    return true;
  }
  if (EstFlecheBas(bouton)) {
    if (NombreCours < NombreVisibles + Premier - 2) return false;
    ++Premier;
    return true;
  }
  return false;
}

void TEtatBoutons::CliquerPosition(int position, bool ctrl) {
  const auto p = static_cast<std::uint32_t>(position);
  if (!ctrl) {
    Marques.Vider();
    Marques.Inserer(p);
  } else if (!Marques.Enlever(p)) {
    Marques.Inserer(p);
  }
  SelectionDesMarques();
}

void TEtatBoutons::SelectionDesMarques() {
  if (Marques.GetNombreElements() > 0) {
    Selection.Assigner(Marques);
  } else {
    Selection.Vider();
    Selection.Inserer(1);
  }
}

}  // namespace brevanor::cartes
