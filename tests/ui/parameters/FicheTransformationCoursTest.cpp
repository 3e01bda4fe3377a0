// The course transformation window, headless over a school built by the product's orders: the
// totals read at the computed place of the total duration (green, or red when a service does
// not match), ticked rows white with a green tick, clicks on the up/down pairs, and the
// transform button following the totals; one screenshot.
#include <gtest/gtest.h>

#include <QApplication>
#include <string>

#include "kernel/Traduire.h"
#include "model/reference/OutilDuree.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/OutilsAffichages.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/windows/Messages.h"
#include "ui/parameters/FicheTransformationCours.h"
#include "ui/parameters/models/EcoleGroupesEssai.h"

namespace brevanor {
namespace {

class FicheTransformationCoursEssai : public essai::EcoleGroupesDe<KitTest> {
 protected:
  void SetUp() override {
    essai::EcoleGroupesDe<KitTest>::SetUp();
    InstallerApplicationKit(&Application);
  }
  std::string Duree(std::uint32_t pas) {
    std::string t;
    TOutilDuree::FormaterNombreDePas(contexte, pas, t);
    return t;
  }
  // Pixels of a colour family in the rectangle.
  static int Verts(const QImage& image, const QRect& r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) {
        const QColor c = image.valid(x, y) ? QColor(image.pixel(x, y)) : QColor();
        if (c.green() > 100 && c.red() < 90 && c.blue() < 90) ++n;
      }
    return n;
  }
  static int Rouges(const QImage& image, const QRect& r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) {
        const QColor c = image.valid(x, y) ? QColor(image.pixel(x, y)) : QColor();
        if (c.red() > 140 && c.green() < 90 && c.blue() < 90) ++n;
      }
    return n;
  }
  static QRect Dans(QWidget* fenetre, QWidget* w, const QRect& r) {
    return QRect(w->mapTo(fenetre, r.topLeft()), r.size());
  }
  TApplicationEssai Application;
};

TEST_F(FicheTransformationCoursEssai, TotauxLignesCocheesEtBouton) {
  TTableTransformation table = TableTransformationParDefaut();
  TModeleTransformation modele(table, 10);
  std::unique_ptr<TFicheTransformationCours> f(TFicheTransformationCours::Creer());
  int transformations = 0;
  f->Preparer(modele, [this](std::uint32_t pas) { return Duree(pas); }, [&] { return ++transformations, true; });
  TCadreTransformationCours& c = *f->Cadre;
  using C = TCadreTransformationCours;
  // Nothing ticked: the button is off.
  EXPECT_FALSE(f->BtnTransformer->isEnabled());
  // Row 2 (2 steps weekly) ticked, row 1 (1 step fortnightly) up once: 3 courses of 3 steps.
  c.Cliquer(c.RectangleCellule(2, C::ColCoche).center());
  const QRect pasNombre = c.RectangleCellule(1, C::ColNombrePas);
  c.Cliquer(QPoint(pasNombre.center().x(), pasNombre.top() + 2));
  EXPECT_EQ(modele.Ligne(1).Nombre, 2);
  EXPECT_EQ(modele.Ligne(1).Selectionnee, 1);
  // The bottom arrow goes down, never below 1.
  c.Cliquer(QPoint(pasNombre.center().x(), pasNombre.bottom() - 2));
  c.Cliquer(QPoint(pasNombre.center().x(), pasNombre.bottom() - 2));
  EXPECT_EQ(modele.Ligne(1).Nombre, 1);
  c.Cliquer(QPoint(pasNombre.center().x(), pasNombre.top() + 2));
  EXPECT_TRUE(f->BtnTransformer->isEnabled());
  EXPECT_EQ(modele.Totaux().Cours, 3);
  EXPECT_TRUE(c.TexteTotaux().contains(" 3 "));
  f->show();
  QApplication::processEvents();
  const QImage image = KitTest::Rendu(*f, "FicheTransformationCours");
  // The total duration of 3 steps in green at its computed place.
  EXPECT_GT(Verts(image, Dans(f.get(), &c, c.RectangleDureeTotale())), 5);
  EXPECT_EQ(c.TexteDuree(3).toStdString(), Duree(3));
  // Ticked rows: the green tick and a white background; an unticked row neither.
  EXPECT_GT(Verts(image, Dans(f.get(), &c, c.RectangleCellule(2, C::ColCoche))), 5);
  const QRect rythme = Dans(f.get(), &c, c.RectangleCellule(2, C::ColRythme));
  EXPECT_EQ(QColor(image.pixel(rythme.right() - 2, rythme.top() + 2)), QColor(Qt::white));
  EXPECT_EQ(Verts(image, Dans(f.get(), &c, c.RectangleCellule(3, C::ColCoche))), 0);
  const QRect autre = Dans(f.get(), &c, c.RectangleCellule(3, C::ColRythme));
  EXPECT_NE(QColor(image.pixel(autre.right() - 2, autre.top() + 2)), QColor(Qt::white));
  // Transform: the work runs once, the cancel button is off, the window answers mrOk.
  f->TransformerClick();
  EXPECT_EQ(transformations, 1);
  EXPECT_FALSE(f->BtnAnnuler->isEnabled());
  EXPECT_EQ(f->ModalResult, mrOk);
}

TEST_F(FicheTransformationCoursEssai, ServiceNonCorrespondantEnRougeEtColonneDedoublement) {
  TTableTransformation table = TableTransformationParDefaut();
  TModeleTransformation modele(table, 10, TDureesServicePrevision{0, 1, 2});
  std::unique_ptr<TFicheTransformationCours> f(TFicheTransformationCours::Creer());
  f->Preparer(modele, [this](std::uint32_t pas) { return Duree(pas); }, {});
  TCadreTransformationCours& c = *f->Cadre;
  using C = TCadreTransformationCours;
  EXPECT_FALSE(c.RectangleCellule(0, C::ColDedoublement).isEmpty());
  // 1 step weekly, split: 2 courses, 2 steps, which 1 × d + 2 × e (d, e ≥ 1) cannot give.
  c.Cliquer(c.RectangleCellule(0, C::ColDedoublement).center());
  EXPECT_EQ(modele.Totaux().Cours, 2);
  EXPECT_FALSE(f->BtnTransformer->isEnabled());
  f->show();
  QApplication::processEvents();
  QImage image = KitTest::Rendu(*f, "FicheTransformationCoursService");
  EXPECT_GT(Rouges(image, Dans(f.get(), &c, c.RectangleDureeTotale())), 5);
  // Plus 2 steps weekly: 4 steps = 1 × 2 + 2 × 1, green and allowed.
  c.Cliquer(c.RectangleCellule(2, C::ColCoche).center());
  EXPECT_TRUE(f->BtnTransformer->isEnabled());
  image = KitTest::Rendu(*f, "FicheTransformationCoursService2");
  EXPECT_GT(Verts(image, Dans(f.get(), &c, c.RectangleDureeTotale())), 5);
  // Without a split duration (U 0) the column is not offered.
  TTableTransformation autre = TableTransformationParDefaut();
  TModeleTransformation sansU(autre, 10, TDureesServicePrevision{0, 0, 2});
  TCadreTransformationCours cadre(nullptr, sansU, {});
  EXPECT_TRUE(cadre.RectangleCellule(0, C::ColDedoublement).isEmpty());
  EXPECT_LT(cadre.LargeurListe(), c.LargeurListe());
}

}  // namespace
}  // namespace brevanor
