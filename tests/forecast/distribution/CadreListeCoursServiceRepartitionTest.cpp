// The course list of a service opened headless in selection mode on a base whose services and
// course links are made through their orders: the frame sized to its columns, a click that
// checks a course painted with the green tick, the weighting column shown for a weighted course.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>

#include "forecast/distribution/CadreListeCoursServiceRepartition.h"
#include "forecast/distribution/EssaiFichesRepartition.h"
#include "forecast/distribution/models/EssaiCoursRepartition.h"
#include "ui/kit/Commun.h"
#include "ui/kit/lists/SkinListe.h"

namespace brevanor::test {
namespace {

class CadreListeCoursServiceRepartitionEssai
    : public AvecCoursRepartition<FicheRepartitionEssai<TCadreListeCoursServiceRepartition>> {};

TEST_F(CadreListeCoursServiceRepartitionEssai, ACheckedCourseShowsTheGreenTick) {
  const std::uint32_t sixA = Classe("6A");
  const std::uint32_t a = Cours(2, maths, {{GenreClasse, sixA}});
  const std::uint32_t b = Cours(4, maths, {{GenreClasse, sixA}}, Ponderation(2));
  const std::uint32_t s = Service(3);
  (void)Lien(s, a);
  const std::uint32_t lb = Lien(s, b);
  Fiche = std::make_unique<TCadreListeCoursServiceRepartition>();
  TCadreListeCoursServiceRepartition& f = *Fiche;
  f.Remplir(contexte, base, s, true);
  f.show();
  QApplication::processEvents();
  TBVSkinListe& l = *f.FListeCours;
  ASSERT_EQ(l.RowCount(), l.FixedRows() + 2);
  EXPECT_TRUE(l.ColonneVisible("ColSelection"));
  EXPECT_TRUE(l.ColonneVisible("ColPonderation"));
  EXPECT_FALSE(l.ColonneVisible("ColPeriode"));
  // The frame holds every column shown, the needs column last.
  EXPECT_GE(f.width(), l.XColonneNommee("ColBesoins") + l.GetLargeurColonneNommee("ColBesoins"));

  const int deuxieme = l.FixedRows() + 1;
  QTest::mouseClick(l.ListeInterne(), Qt::LeftButton, {},
                    l.ListeInterne()->mapFrom(&f, Cellule(l, "ColMatiere", deuxieme).center()));
  QApplication::processEvents();
  ASSERT_EQ(f.Cochees(), std::vector<std::uint32_t>{lb});
  const QImage image = KitTest::Rendu(f, "cours-du-service-selection");
  const auto vert = [](QColor c) { return c.green() > 100 && c.red() < 80 && c.blue() < 120; };
  EXPECT_GT(Pixels(image, Cellule(l, "ColSelection", deuxieme), vert), 5);
  EXPECT_EQ(Pixels(image, Cellule(l, "ColSelection", l.FixedRows()), vert), 0);
  const auto encre = [](QColor c) { return c.lightness() < 100; };
  EXPECT_GT(Pixels(image, Cellule(l, "ColPonderation", deuxieme), encre), 3) << "the weighting's text";
  EXPECT_EQ(Pixels(image, Cellule(l, "ColPonderation", l.FixedRows()), encre), 0);
  EXPECT_GT(Pixels(image, Cellule(l, "ColDuree", l.FixedRows()), encre), 3);
}

}  // namespace
}  // namespace brevanor::test
