// The per-discipline distribution display opened headless on a base made through the orders:
// the discipline's total row on its accent colour above the teachers, the gap painted, the
// totals under the list in white on the header colour, the services list shown for a teacher
// row and hidden for the total row.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>

#include "forecast/distribution/FicheRepartitionParDiscipline.h"
#include "forecast/distribution/EssaiFichesRepartition.h"
#include "model/courses/Professeurs.h"
#include "model/reference/Disciplines.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/lists/SkinListe.h"

namespace brevanor::test {
namespace {

using FicheRepartitionParDisciplineEssai = FicheRepartitionEssai<TFicheRepartitionParDiscipline>;

TEST_F(FicheRepartitionParDisciplineEssai, TheDisciplineRowHeadsItsTeachersAndATeacherShowsHisServices) {
  TypeDiscipline d;
  EcrireTexteCourt(&d.Nom, LongueurNomDiscipline, "MAT");
  const std::uint32_t mat = Ajouter(GenreDiscipline, &d);
  const std::uint32_t durand = Prof("Durand", 18, 0, mat);
  const std::uint32_t n = Service(20, EtatAttribue);
  TypeServiceRepartition s;
  ASSERT_TRUE(LireServiceRepartition(base, n, s));
  s.Discipline = mat;
  s.Professeur = durand;
  TResultatParCode* r = nullptr;
  ASSERT_EQ(CodesApresAppel(ExecuterModifierServiceRepartitionSurModele(base, n, s, &r), r), TTroisCodes{});

  Fiche = std::make_unique<TFicheRepartitionParDiscipline>(contexte, 0);
  Montrer(900, 500);
  TBVSkinListe& l = *Fiche->ListeInfosDiscipline;
  ASSERT_EQ(l.RowCount(), l.FixedRows() + 2);
  EXPECT_TRUE(Fiche->ListeServices->isHidden());
  const QImage image = KitTest::Rendu(*Fiche, "repartition-par-discipline");
  const int total = l.FixedRows(), durandRangee = l.FixedRows() + 1;
  // The total row's accent against the teacher's plain cell; the gap written on the total row.
  EXPECT_NE(image.pixelColor(Cellule(l, "4", total).topLeft()), image.pixelColor(Cellule(l, "4", durandRangee).topLeft()));
  const auto encre = [](QColor c) { return c.lightness() < 100; };
  EXPECT_GT(Pixels(image, Cellule(l, "8", total), encre), 5);
  EXPECT_EQ(Pixels(image, Cellule(l, "8", durandRangee), encre), 0);
  // The totals: white on the header colour.
  TBVSkinListe& c = *Fiche->ListeCumul;
  const QRect apport = Cellule(c, "2", 1);
  EXPECT_GT(Pixels(image, apport, [](QColor x) { return x.lightness() > 240; }), 3);
  EXPECT_GT(Pixels(image, apport, [](QColor x) { return x.lightness() < 120; }), apport.width() * apport.height() / 2);

  // Durand's row shows his service under his name; the total row hides it again.
  QWidget* interne = l.ListeInterne();
  QTest::mouseClick(interne, Qt::LeftButton, {}, interne->mapFrom(Fiche.get(), Cellule(l, "2", durandRangee).center()));
  QApplication::processEvents();
  ASSERT_FALSE(Fiche->ListeServices->isHidden());
  EXPECT_EQ(Fiche->PanelTitreService->Caption().toStdString(),
            "Durand - " + TexteModele("FicAffRepartitionParDisciplineServicesDe"));
  EXPECT_EQ(Fiche->ListeServices->RowCount(), Fiche->ListeServices->FixedRows() + 3);  // total, subtotal, service
  (void)KitTest::Rendu(*Fiche, "repartition-par-discipline-services");
  QTest::mouseClick(interne, Qt::LeftButton, {}, interne->mapFrom(Fiche.get(), Cellule(l, "2", total).center()));
  QApplication::processEvents();
  EXPECT_TRUE(Fiche->ListeServices->isHidden());
}

}  // namespace
}  // namespace brevanor::test
