// The merge option window, headless, over the period lists of a school built through the
// orders: the merge button disabled until a period is ticked (its tick painted in its row),
// and with dates that differ until the courses box is checked, the sessions' title ticking
// every session.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QTest>
#include <filesystem>

#include "admin/bases/ChoixOptionsFusion.h"
#include "admin/fenetresfusion/EcoleFenetresFusion.h"
#include "admin/fenetresfusion/FicheChoixOptionsFusion.h"
#include "engine/EcolesPlaceesEssai.h"
#include "model/courses/Calendriers.h"
#include "model/reference/year/Periodes.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/SkinControles.h"

namespace brevanor {
namespace {

using test::TOptionsEssai;

// How many pixels of the rectangle are clearly green.
int Verts(const QImage& image, const QRect& r) {
  // The bounds are clamped to the image, so a rectangle partly outside it counts only its visible
  // part. QRect's right and bottom are the last pixels inside, hence the inclusive comparisons.
  int n = 0;
  for (int y = std::max(0, r.top()); y <= std::min(image.height() - 1, r.bottom()); ++y)
    for (int x = std::max(0, r.left()); x <= std::min(image.width() - 1, r.right()); ++x) {
      const QColor c(image.pixel(x, y));
      // Green must pass 120 and exceed both red and blue by more than 40: (0, 160, 0) counts,
      // while the pale (200, 220, 200) does not, since 220 is below 240. White and greys never
      // count.
      n += c.green() > 120 && c.green() > c.red() + 40 && c.green() > c.blue() + 40;
    }
  return n;
}

// Adds to the school a calendar with its periods, which the first test reads back as one list of
// three periods.
class FicheChoixOptionsFusionEssai : public TEcoleFenetresFusion {
 protected:
  void SetUp() override {
    TEcoleFenetresFusion::SetUp();
    // A calendar of trimesters, through its orders.
    ASSERT_TRUE(CreerCalendrier(base, "Trimestres", 0, 1));
    // The order's result only tells success, so the new calendar's number is looked up by rank; 0
    // would mean none was found.
    const std::uint32_t calendrier = TCalendrier::NumeroDeRang(base, 1);
    ASSERT_NE(calendrier, 0u);
    ASSERT_TRUE(CreerPeriodesPourCalendrier(base, 0, calendrier));
  }
};

TEST_F(FicheChoixOptionsFusionEssai, TheMergeButtonWaitsForAPeriodWhoseTickIsPainted) {
  const std::vector<TListePeriodesFusion> periodes = ListesPeriodesFusion(base);
  ASSERT_EQ(periodes.size(), 1u);
  ASSERT_EQ(periodes[0].Periodes.size(), 3u);
  ASSERT_FALSE(periodes[0].Periodes.empty());
  std::unique_ptr<TFicheChoixOptionsFusion> f(TFicheChoixOptionsFusion::Creer(
      TModeleChoixOptionsFusion(TOptionsEssai(FusionPeriodeAChoisir | FusionDonneesQuotidiennes), periodes, {}, {}),
      "autre.ZOK", "ecole", "01/09/2025", "30/06/2026"));
  // Shown and its events processed before any row rectangle is read or clicked, so the layout is
  // settled.
  f->show();
  QApplication::processEvents();
  ASSERT_FALSE(f->ListesPeriodes.empty());
  ASSERT_NE(f->CBAbsences, nullptr);
  EXPECT_EQ(f->CBAjouterCours, nullptr);
  EXPECT_FALSE(f->BtnFusionner->isEnabled());
  TListeCocheFusion* liste = f->ListesPeriodes[0];
  // Row 0 is the list's title, so row 1 is the first period.
  const QRect ligne = liste->Ligne(1);
  QTest::mouseClick(liste, Qt::LeftButton, {}, ligne.center());
  QApplication::processEvents();
  EXPECT_TRUE(f->BtnFusionner->isEnabled());
  EXPECT_EQ(f->Modele().CalendrierChoisi(), periodes[0].Calendrier);
  const QImage image = KitTest::Rendu(*f, "admin-fusion-options");
  // The image covers the whole window while rows are measured within the list, so the list's
  // origin is added to reach the same pixels.
  const QPoint origine = liste->mapTo(f.get(), QPoint(0, 0));
  // The tick in the period's row, none in the title's.
  const QRect coche(origine.x() + 1, origine.y() + ligne.top(), TListeCocheFusion::HauteurLigne, TListeCocheFusion::HauteurLigne);
  // A floor rather than an exact count, so the tick's precise drawing is left free.
  EXPECT_GT(Verts(image, coche), 10);
  // The same square one row higher falls on the title: finding no green there shows that the count
  // above comes from the tick and not from the list's background.
  EXPECT_EQ(Verts(image, coche.translated(0, -TListeCocheFusion::HauteurLigne)), 0);
  EXPECT_TRUE(f->rect().contains(f->BtnAnnuler->geometry()));
}

TEST_F(FicheChoixOptionsFusionEssai, WithOtherDatesTheButtonWaitsForTheCoursesBoxAndTheTitleTicksEverySession) {
  // Only these sessions are given; the other session list is empty, and its control is expected to
  // be null below.
  const std::vector<TSessionFusion> conseils{{1, "Trimestre 1"}, {2, "Trimestre 2"}};
  std::unique_ptr<TFicheChoixOptionsFusion> f(TFicheChoixOptionsFusion::Creer(
      TModeleChoixOptionsFusion(TOptionsEssai(FusionCalendriersDifferents), {}, conseils, {}), "autre.ZOK", "ecole",
      "01/09/2025", "30/06/2026"));
  f->show();
  QApplication::processEvents();
  ASSERT_NE(f->CBAjouterCours, nullptr);
  ASSERT_NE(f->ListeSessionsConseils, nullptr);
  EXPECT_EQ(f->ListeSessionsRencontres, nullptr);
  EXPECT_FALSE(f->BtnFusionner->isEnabled());
  // Set from code rather than by a click: the button has to follow the box's state either way.
  f->CBAjouterCours->SetChecked(true);
  EXPECT_TRUE(f->BtnFusionner->isEnabled());
  EXPECT_FALSE(f->CBConseils->Checked());
  // The click lands on the title, row 0. The box above the list, the model and the painting must
  // then all agree that every session is chosen.
  QTest::mouseClick(f->ListeSessionsConseils, Qt::LeftButton, {}, f->ListeSessionsConseils->Ligne(0).center());
  EXPECT_TRUE(f->CBConseils->Checked());
  EXPECT_TRUE(f->Modele().TousChoisis(TModeleChoixOptionsFusion::ListeConseils));
  const QImage image = KitTest::Rendu(*f, "admin-fusion-options-dates");
  const QPoint origine = f->ListeSessionsConseils->mapTo(f.get(), QPoint(0, 0));
  // This square is in row 1, the first session, which was never clicked itself: its green shows
  // that the title's tick reached the sessions' own rows.
  EXPECT_GT(Verts(image, QRect(origine.x() + 1, origine.y() + TListeCocheFusion::HauteurLigne,
                               TListeCocheFusion::HauteurLigne, TListeCocheFusion::HauteurLigne)),
            10);
}

}  // namespace
}  // namespace brevanor
