#pragma once
// The numbered buttons of a card that holds several courses, as values: how many fit in
// their area, the scroll arrows and the first course shown, the rectangle of each button and
// the course it shows, and the effect of a click on the marked and selected positions.
// Positions are ranks from 1 in the card's sorted course set.
#include <cstdint>

#include "kernel/TableauIndices.h"
#include "ui/grid/models/DessinCartes.h"

namespace brevanor::cartes {

class TEtatBoutons {
 public:
  TEtatBoutons() = default;
  virtual ~TEtatBoutons() = default;

  bool EnColonnes = true;  // strips as columns: the buttons go down the left side
  int NombreVisibles = 0;
  int NombreCours = 0;
  TRectCarte Zone;
  TTableauIndices Marques;
  TTableauIndices Selection;
  int Premier = 1;
  std::uint8_t AvecFleches = 0;

  // Each stores its value when different, then lays the buttons out again.
  void SetNombreCours(int nombre);
  void SetZone(const TRectCarte& zone);
  void Disposer();

  // The side of the buttons (the area's narrow side).
  int Taille() const { return EnColonnes ? Zone.Right : Zone.Bottom; }
  // The buttons drawn: the first min(NombreCours, NombreVisibles).
  int NombreBoutons() const;
  // Button i from 1: its square, whether it is an arrow, the position it shows.
  TRectCarte RectangleBouton(int i) const;
  bool EstFlecheHaut(int i) const { return AvecFleches != 0 && i == 1; }
  bool EstFlecheBas(int i) const { return AvecFleches != 0 && i == NombreVisibles; }
  int PositionDuBouton(int i) const { return i + Premier - AvecFleches - 1; }
  // The button under a point of the card; 0 when none.
  int BoutonSousPoint(int x, int y) const;

  // A click on an arrow scrolls; true when Premier changed.
  bool Defiler(int bouton);
  // A click on the button of a position: without Ctrl the position alone is marked, with Ctrl
  // it is taken off the marks when marked, else added; the selection follows the marks, {1}
  // when none is marked.
  void CliquerPosition(int position, bool ctrl);
  // The selection from the marks: the marks when there are, else {1}.
  void SelectionDesMarques();
};

}  // namespace brevanor::cartes
