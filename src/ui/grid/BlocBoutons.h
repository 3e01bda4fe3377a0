#pragma once
// The numbered buttons of a card that holds several courses: which courses are marked and
// which are drawn, how many buttons fit, and the scrolling when they do not all fit. The
// layout and the click rules are the card buttons' values (models/BoutonsCartes.h); this
// class paints them into the card and runs a press.
#include <cstdint>

#include "kernel/TableauIndices.h"
#include "ui/grid/models/BoutonsCartes.h"
#include "ui/kit/Kit.h"
#include "ui/kit/grid/Grille.h"

class QPainter;

namespace brevanor {

class TBlocShape;

class TBlocBoutons : public cartes::TEtatBoutons {
 public:
  explicit TBlocBoutons(TBlocShape* forme);
  ~TBlocBoutons() override;

  TBlocShape* Forme = nullptr;  // not owned
  int TaillePolice = 8;
  // (NombreVisibles, NombreCours, Zone, Marques, Selection, Premier, AvecFleches: TEtatBoutons.)

  // Read the card's orientation first, then lay out.
  void SetNombreCours(int nombre);
  void SetZone(const cartes::TRectCarte& zone);
  int NombreSelectionnes() const { return Selection.GetNombreElements(); }
  int PositionSelectionnee(int i) const { return static_cast<int>(Selection.Element(i)); }
  // Paints the buttons into the card's rectangle and takes their area off it.
  void Dessiner(QPainter& canvas, TRect& rectangle);
  // A press on the buttons area (card coordinates).
  void Clic(TEtatSouris etat, int x, int y);
  bool MemeCoursSelectionne() const;
};

}  // namespace brevanor
