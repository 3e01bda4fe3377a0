/*
 * Draws the cursor from its Proprietes record and passes the mouse on: the setters store a value
 * and ask for a repaint, paintEvent rebuilds the outline for the current size, and the mouse
 * handlers call whichever callback is set.
 */
#include "ui/parameters/CurseurDP.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/parameters/PeintureContour.h"

namespace brevanor {

TCurseurDP::TCurseurDP(QWidget* parent) : QWidget(parent) {
  resize(LargeurCurseurDPCreation(Proprietes.Epaisseur), HauteurCurseurDPCreation);
}

void TCurseurDP::SetColor(TColor c) {
  Proprietes.Color = c;
  update();
}

void TCurseurDP::SetSens(TSens s) {
  Proprietes.Sens = s;
  update();
}

// The widget's width is taken from the thickness at construction; a later change repaints and
// leaves the size as it is.
void TCurseurDP::SetEpaisseur(int e) {
  Proprietes.Epaisseur = e;
  update();
}

void TCurseurDP::SetRelief(std::uint8_t r) {
  Proprietes.Relief = r;
  update();
}

void TCurseurDP::paintEvent(QPaintEvent*) {
  QPainter p(this);
  PeindreContour(p, DessinCurseurDP(Proprietes, width(), height()));
}

void TCurseurDP::mousePressEvent(QMouseEvent* e) {
  const QPoint q = e->position().toPoint();
  if (OnMouseDown) ProtegerGestionnaire([&] { OnMouseDown(this, e->button(), e->modifiers(), q.x(), q.y()); });
}

void TCurseurDP::mouseMoveEvent(QMouseEvent* e) {
  const QPoint q = e->position().toPoint();
  if (OnMouseMove) ProtegerGestionnaire([&] { OnMouseMove(this, e->modifiers(), q.x(), q.y()); });
}

void TCurseurDP::mouseReleaseEvent(QMouseEvent* e) {
  const QPoint q = e->position().toPoint();
  if (OnMouseUp) ProtegerGestionnaire([&] { OnMouseUp(this, e->button(), e->modifiers(), q.x(), q.y()); });
}

}  // namespace brevanor
