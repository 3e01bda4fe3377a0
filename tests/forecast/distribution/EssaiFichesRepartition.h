#pragma once
// What the distribution displays' window tests share: the kit's context over a distribution
// base, the window's rectangle of a list cell and the pixels of a zone passing a test.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <functional>
#include <memory>
#include <string>

#include "forecast/distribution/models/EssaiRepartiteur.h"
#include "ui/kit/Commun.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/lists/SkinListe.h"

namespace brevanor::test {

template <class TFiche>
class FicheRepartitionEssai : public RepartiteurEssai {
 protected:
  void SetUp() override {
    RepartiteurEssai::SetUp();
    Kit = std::make_unique<TContexteKit>();
  }
  void TearDown() override {
    Fiche.reset();
    Kit.reset();
    RepartiteurEssai::TearDown();
  }
  // The cell of a named column and a grid row of a list, in the window's coordinates, its
  // grid lines left out.
  QRect Cellule(TBVSkinListe& l, const std::string& colonne, int ligne) const {
    const TRect rangee = l.RectangleDeCellule(0, ligne);
    return QRect(l.XColonneNommee(colonne), rangee.Top, l.GetLargeurColonneNommee(colonne), rangee.Hauteur())
        .translated(l.ListeInterne()->mapTo(Fiche.get(), QPoint(0, 0)))
        .adjusted(1, 1, -1, -1);
  }
  static int Pixels(const QImage& image, const QRect& r, const std::function<bool(QColor)>& test) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) n += test(image.pixelColor(x, y)) ? 1 : 0;
    return n;
  }
  // The window shown at that size and entered.
  void Montrer(int largeur, int hauteur) {
    Fiche->resize(largeur, hauteur);
    TInfosDisposition d;
    Fiche->Placer(d, Fiche->size(), TRect{0, 0, largeur, hauteur});
    Fiche->show();
    Fiche->Entrer();
    QApplication::processEvents();
  }

  std::unique_ptr<TContexteKit> Kit;
  std::unique_ptr<TFiche> Fiche;
};

}  // namespace brevanor::test
