/*
 * Turns a drawing computed by a model into painter calls, the filled outline first so that the
 * lines stay visible over it.
 */
#include "ui/parameters/PeintureContour.h"

#include <QPainter>
#include <QPolygon>

#include "ui/kit/Kit.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/parameters/models/DessinRelief.h"

namespace brevanor {

void PeindreContour(QPainter& p, const TDessinContour& dessin) {
  // Without an outline the lines are not drawn either.
  if (dessin.Contour.empty()) return;
  p.setRenderHint(QPainter::Antialiasing, false);
  QPolygon contour;
  for (const TPointDessin& point : dessin.Contour) contour << QPoint(point.X, point.Y);
  p.setBrush(VersQColor(dessin.Remplissage));
  // A pen of width 0 is cosmetic: one pixel wide whatever the painter's scale.
  p.setPen(QPen(VersQColor(dessin.Trait), 0));
  p.drawPolygon(contour);
  for (const TLigneDessin& ligne : dessin.Lignes) {
    p.setPen(QPen(VersQColor(ligne.Couleur), 0));
    Ligne(p, ligne.A.X, ligne.A.Y, ligne.B.X, ligne.B.Y);
  }
}

}  // namespace brevanor
