#pragma once
// What the kit's tests share: a kit context per test and the images of checked states.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>

#include "ui/kit/Kit.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor {

class KitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CrochetAfficherMessage = nullptr;
    Kit = std::make_unique<TContexteKit>();
    Kit->Tracer = [this](const std::string& t) { Traces.push_back(t); };
  }
  void TearDown() override {
    Kit.reset();
    CrochetAfficherMessage = nullptr;
    // A double click that opened a modal window leaves the test's mouse button down (its last
    // release never comes): released here, so that no later test sees a button held.
    if (QGuiApplication::mouseButtons() != Qt::NoButton) {
      QWidget cible;
      QTest::mouseRelease(&cible, QGuiApplication::mouseButtons() & Qt::LeftButton ? Qt::LeftButton : Qt::RightButton);
    }
  }

 public:
  // The widget drawn into an image; written to images-tests/ with BREVANOR_IMAGES_TESTS=1.
  static QImage Rendu(QWidget& w, const char* nom) {
    QImage image(w.size(), QImage::Format_ARGB32);
    image.fill(Qt::magenta);
    w.render(&image);
    Enregistrer(image, nom);
    return image;
  }
  static void Enregistrer(const QImage& image, const char* nom) {
    const char* actif = std::getenv("BREVANOR_IMAGES_TESTS");
    const char* dossier = BREVANOR_DOSSIER_IMAGES;
    if (!actif || std::string(actif) != "1") return;
    QDir().mkpath(dossier);
    image.save(QString(dossier) + "/" + nom + ".png");
  }
  // The relative luminance of a colour and the contrast of two (1 to 21).
  static double Luminance(const QColor& c) {
    const auto lineaire = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lineaire(c.redF()) + 0.7152 * lineaire(c.greenF()) + 0.0722 * lineaire(c.blueF());
  }
  static double Contraste(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
  }
  // The darkest pixel of a zone of an image (its text over a lighter face).
  static QColor PlusSombre(const QImage& i, const QRect& zone) {
    QColor r = Qt::white;
    for (int y = zone.top(); y <= zone.bottom(); ++y)
      for (int x = zone.left(); x <= zone.right(); ++x)
        if (Luminance(i.pixelColor(x, y)) < Luminance(r)) r = i.pixelColor(x, y);
    return r;
  }
 protected:
  std::unique_ptr<TContexteKit> Kit;
  std::vector<std::string> Traces;
};

// Runs f once the event loop turns again (for modal loops that the test must end).
inline void Ensuite(std::function<void()> f) {
  QMetaObject::invokeMethod(qApp, std::move(f), Qt::QueuedConnection);
}

}  // namespace brevanor
