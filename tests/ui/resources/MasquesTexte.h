#pragma once
// What the list windows' tests read of a rendered image: the dark pixels of a rectangle as a
// mask, the pixels two masks differ by, and the red pixels of a rectangle.
#include <QColor>
#include <QImage>
#include <QRect>

namespace brevanor::test::masques {

inline QImage Sombre(const QImage& image, const QRect& r, int seuil = 110) {
  QImage m(r.size(), QImage::Format_Mono);
  m.fill(0);
  for (int y = 0; y < r.height(); ++y)
    for (int x = 0; x < r.width(); ++x)
      if (qGray(image.pixel(r.left() + x, r.top() + y)) < seuil) m.setPixel(x, y, 1);
  return m;
}

inline int Differences(const QImage& a, const QImage& b) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += a.pixelIndex(x, y) != b.pixelIndex(x, y);
  return n;
}

inline int Rouges(const QImage& image, const QRect& r) {
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) {
      const QColor c = image.pixelColor(x, y);
      n += c.red() > 180 && c.green() < 90 && c.blue() < 90;
    }
  return n;
}

}  // namespace brevanor::test::masques
