/*
 * Paints the frame of a dragged card on a transparent child widget laid over the grid's surface.
 * DeSurface finds or makes that widget, Montrer stores the frame's data and moves the widget onto
 * it, and paintEvent draws from the stored data until Cacher hides it.
 */
#include "ui/grid/FantomeGrille.h"

#include <QPainter>

#include "ui/grid/BlocShape.h"
#include "ui/kit/controls/Controles.h"

namespace brevanor {

namespace {

constexpr TColor OrFantomePermutation = static_cast<TColor>(253 | (209 << 8) | (3 << 16));
constexpr TColor BlancFantome = static_cast<TColor>(0xFFFFFF);
constexpr const char* NomFantome = "FantomeGrille";

}  // namespace

TFantomeGrille::TFantomeGrille(QWidget* surface) : QWidget(surface) {
  setObjectName(NomFantome);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setAttribute(Qt::WA_TranslucentBackground);
  setFocusPolicy(Qt::NoFocus);
  hide();
}

TFantomeGrille* TFantomeGrille::DeSurface(QWidget* surface) {
  if (surface == nullptr) return nullptr;
  // The constructor gives the object this name, so a second call finds the same overlay; searching
  // direct children alone leaves out the overlay of a nested surface.
  auto* f = surface->findChild<TFantomeGrille*>(NomFantome, Qt::FindDirectChildrenOnly);
  return f != nullptr ? f : new TFantomeGrille(surface);
}

void TFantomeGrille::Montrer(const TRect& fantome, int largeurCadre, bool couleurPermutation) {
  Zone = fantome;
  Cadre = largeurCadre;
  Permutation = couleurPermutation;
  Montre = !fantome.Vide();
  if (!Montre) {
    hide();
    return;
  }
  setGeometry(VersQRect(fantome));
  raise();
  show();
  update();
}

void TFantomeGrille::Cacher() {
  Montre = false;
  hide();
}

void TFantomeGrille::paintEvent(QPaintEvent* e) {
  (void)e;
  if (!Montre) return;
  QPainter p(this);
  // A frame width of 3 gives 2, so r runs from 2 to width() - 2.
  const int d = Cadre / 2 + 1;
  TRect r{d, d, width() - d, height() - d};
  DessinerCadre3D(p, r, Permutation ? OrFantomePermutation : CouleurCadreFantome(),
                  Permutation ? OrFantomePermutation : CouleurCadreFantome(), Cadre);
  DessinerCadre3D(p, r, BlancFantome, BlancFantome, 1);
}

}  // namespace brevanor
