#pragma once
// The half-board cursor: an arrow that marks one limit of the mid-day break on the half-board
// page's time axis. It only paints (on its parent: it fills no background of its own); the
// page drags it through its mouse events.
#include <QWidget>

#include "ui/kit/lists/ListeChaines.h"
#include "ui/parameters/models/CurseurDPModele.h"

namespace brevanor {

class TCurseurDP : public QWidget {
 public:
  // At creation 20 pixels high and 5 x E wide, at the parent's origin.
  explicit TCurseurDP(QWidget* parent = nullptr);

  // Each setter repaints the control.
  TColor GetColor() const { return Proprietes.Color; }
  void SetColor(TColor c);
  TSens GetSens() const { return Proprietes.Sens; }
  void SetSens(TSens s);
  int GetEpaisseur() const { return Proprietes.Epaisseur; }
  void SetEpaisseur(int e);
  std::uint8_t GetRelief() const { return Proprietes.Relief; }
  void SetRelief(std::uint8_t r);

  TMouseEvent OnMouseDown, OnMouseUp;
  TMouseMoveEvent OnMouseMove;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  TProprietesCurseurDP Proprietes;
};

}  // namespace brevanor
