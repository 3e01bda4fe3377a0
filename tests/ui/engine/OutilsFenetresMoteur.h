#pragma once
// What the engine windows' tests read of a painted window: the dark pixels of a zone (a text
// painted on a light face), a control's zone in its window, and the middle of a gauge's done
// part (or of what lies right of it) as last painted.
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include "ui/kit/charts/Jauge.h"

namespace brevanor {

inline int PixelsSombres(const QImage& image, const QRect& zone, int seuil = 96) {
  int n = 0;
  const QRect r = zone.intersected(image.rect());
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) n += qGray(image.pixel(x, y)) < seuil;
  return n;
}

inline QRect ZoneDans(const QWidget* fenetre, const QWidget* w) {
  return QRect(w->mapTo(fenetre, QPoint(0, 0)), w->size());
}

inline QPoint PointFaitJauge(const QWidget* fenetre, const TJauge& jauge, bool apres = false) {
  const graphes::TRectJauge& f = jauge.Disposition.Fait;
  const QPoint local = apres ? QPoint(f.Right() + (jauge.width() - f.Right()) / 2, f.Top + f.Hauteur / 2)
                             : QPoint(f.Left + f.Largeur / 2, f.Top + f.Hauteur / 2);
  return jauge.mapTo(fenetre, local);
}

}  // namespace brevanor
