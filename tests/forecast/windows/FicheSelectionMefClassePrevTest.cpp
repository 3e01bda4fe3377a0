// The MEF choice frame offscreen over two forecast classes: the MEF both follow painted ticked
// with both headcounts, the one only one follows unticked and empty; a click on its tick ticks
// it, and the written choice links the other class at 0.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <memory>

#include "forecast/windows/FicheSelectionMefClassePrev.h"
#include "forecast/windows/models/EssaiPrevision.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/lists/SkinListe.h"

namespace brevanor::test {
namespace {

class FicheSelectionMefClassePrevTest : public EssaiPrevision {
 protected:
  void SetUp() override {
    EssaiPrevision::SetUp();
    Kit = std::make_unique<TContexteKit>();
    InstallerApplicationKit(&Application);
  }
  void TearDown() override {
    Cadre.reset();
    InstallerApplicationKit(nullptr);
    Kit.reset();
    EssaiPrevision::TearDown();
  }
  QRect Cellule(const char* colonne, int ligne) {
    TBVSkinListe& l = *Cadre->ListeMef;
    const TRect rangee = l.RectangleDeCellule(0, ligne);
    return QRect(l.XColonneNommee(colonne), rangee.Top, l.GetLargeurColonneNommee(colonne), rangee.Hauteur())
        .translated(l.ListeInterne()->mapTo(Cadre.get(), QPoint(0, 0)))
        .adjusted(1, 1, -1, -1);
  }
  static int Pixels(const QImage& image, const QRect& r, const std::function<bool(QColor)>& test) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) n += test(image.pixelColor(x, y)) ? 1 : 0;
    return n;
  }

  std::unique_ptr<TContexteKit> Kit;
  TApplicationEssai Application;
  std::unique_ptr<TFrameSelectionMefClassePrev> Cadre;
};

TEST_F(FicheSelectionMefClassePrevTest, TicksAndHeadcountsAtTheirCellsAndAClickTicks) {
  const std::uint32_t x = Mef("X", "Commun"), y = Mef("Y", "Option");
  const std::uint32_t a = ClassePrev("2A"), b = ClassePrev("2B");
  LierMEF(a, x, 20);
  LierMEF(b, x, 10);
  LierMEF(a, y, 5);
  Cadre = std::make_unique<TFrameSelectionMefClassePrev>();
  Cadre->Initialiser(Base, {a, b});
  Cadre->show();
  TBVSkinListe& l = *Cadre->ListeMef;
  ASSERT_EQ(l.RowCount(), 1 + 2);
  EXPECT_GE(l.height(), 200);
  EXPECT_GE(l.width(), 200);
  const QImage image = KitTest::Rendu(*Cadre, "choix-mef-classes");
  const auto vert = [](QColor c) { return c.green() > 120 && c.red() < 100 && c.blue() < 100; };
  const auto encre = [](QColor c) { return c.lightness() < 100; };
  const auto carre = [&](int ligne) {
    const QRect r = Cellule("ColMef", ligne);
    return QRect(r.left(), r.top(), r.height(), r.height());
  };
  EXPECT_GT(Pixels(image, carre(1), vert), 5);   // X, both classes follow it
  EXPECT_EQ(Pixels(image, carre(2), vert), 0);   // Y, only 2A
  EXPECT_GT(Pixels(image, Cellule("ColEffectifClasse2", 1), encre), 3);  // 2B's 10 in X
  EXPECT_EQ(Pixels(image, Cellule("ColEffectifClasse1", 2), encre), 0);  // nothing on Y
  // The MEF's code and label in the MEF column, past the tick.
  EXPECT_GT(Pixels(image, Cellule("ColMef", 2).adjusted(carre(2).width(), 0, 0, 0), encre), 5);

  QWidget* interne = l.ListeInterne();
  QTest::mouseClick(interne, Qt::LeftButton, {}, interne->mapFrom(Cadre.get(), carre(2).center()));
  ASSERT_TRUE(Cadre->Choix()->Ligne(2)->Choisi);
  EXPECT_EQ(l.NombreLignesSelectionnees(), 0);
  EXPECT_GT(Pixels(KitTest::Rendu(*Cadre, "choix-mef-classes-coche"), carre(2), vert), 5);
  EXPECT_EQ(Cadre->Choix()->Appliquer(), "");
  EXPECT_EQ(EffectifDeClassePrevEtMef(Base, a, y), 5);
  EXPECT_NE(NumeroLien(GenreRelationClassePrevMef, Base, b, y), 0u);
  EXPECT_EQ(EffectifDeClassePrevEtMef(Base, a, x), 20);
}

}  // namespace
}  // namespace brevanor::test
