#pragma once
// The numbered buttons of a card that holds several courses: which courses are marked and
// which are drawn, how many buttons fit, and the scrolling when they do not all fit.
#include <cstdint>

#include "kernel/TableauIndices.h"
#include "ui/kit/Kit.h"
#include "ui/kit/grid/Grille.h"

class QPainter;

namespace brevanor {

class TBlocShape;

class TBlocBoutons {
 public:
  explicit TBlocBoutons(TBlocShape* forme);
  ~TBlocBoutons();

  TBlocShape* Forme = nullptr;  // not owned
  int TaillePolice = 8;
  int NombreVisibles = 0;
  int NombreCours = 0;
  TRect Zone;
  TTableauIndices Marques;
  TTableauIndices Selection;
  int Premier = 1;
  std::uint8_t AvecFleches = 0;

  void SetNombreCours(int nombre);
  void SetZone(const TRect& zone);
  int NombreSelectionnes() const { return Selection.GetNombreElements(); }
  int PositionSelectionnee(int i) const { return static_cast<int>(Selection.Element(i)); }
  // Paints the buttons into the card's rectangle and takes their area off it.
  void Dessiner(QPainter& canvas, TRect& rectangle);
  void Clic(TEtatSouris etat, int x, int y);
  bool MemeCoursSelectionne() const;
};

}  // namespace brevanor
