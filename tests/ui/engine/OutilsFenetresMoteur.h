#pragma once
// What the engine windows' tests read of a painted window: the dark pixels of a zone (a text
// painted on a light face), a control's zone in its window, and the middle of a gauge's done
// part (or of what lies right of it) as last painted; the paints of a window's widgets.
#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <string>
#include <vector>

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

// The paints of a window's widgets while it is counted.
class TCompteurPeintures : public QObject {
 public:
  explicit TCompteurPeintures(QWidget& fenetre) : Fenetre(fenetre) { qApp->installEventFilter(this); }
  ~TCompteurPeintures() override { qApp->removeEventFilter(this); }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint)
      if (auto* w = qobject_cast<QWidget*>(o); w != nullptr && (w == &Fenetre || Fenetre.isAncestorOf(w))) {
        ++Peintures;
        Peints.push_back(w->metaObject()->className() + std::string(" ") + w->objectName().toStdString());
      }
    return false;
  }
  QWidget& Fenetre;
  int Peintures = 0;
  std::vector<std::string> Peints;
};

}  // namespace brevanor
