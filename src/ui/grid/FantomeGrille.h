#pragma once
// The ghost frame of a dragged card: a mouse-transparent overlay over the grid's drawing
// surface that paints the frame, shown and hidden as a toggle (nothing is saved or restored
// under it); the mirroring of a ghost on the linked grids.
#include <QWidget>

#include "ui/kit/Kit.h"

namespace brevanor {

class TFantomeGrille : public QWidget {
 public:
  explicit TFantomeGrille(QWidget* surface);
  // The frame (surface coordinates) and the card's frame width; the colour is the permutation
  // colour when the permutation table exists and the grid is not searching, else the card's
  // ghost frame colour.
  void Montrer(const TRect& fantome, int largeurCadre, bool couleurPermutation);
  void Cacher();
  bool Visible() const { return Montre; }
  const TRect& Rectangle() const { return Zone; }
  // The overlay of a surface (made on first use).
  static TFantomeGrille* DeSurface(QWidget* surface);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  TRect Zone;
  int Cadre = 1;
  bool Permutation = false;
  bool Montre = false;
};

}  // namespace brevanor
