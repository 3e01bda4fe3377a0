// The date change dialog, headless: the request's bounds and first weekday in the kit's month
// calendar, real clicks on its days and buttons, the calendar painted and read at its cells.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <memory>

#include "kernel/Traduire.h"
#include "platform/Dates.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Calendrier.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/parameters/FicheChangementDate.h"

namespace brevanor {
namespace {

double fcdtJour(int a, int m, int j) { return platform::EncoderDate(a, m, j); }

class FicheChangementDateEssai : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    TBVbsSkinMonthCalendar::Aujourdhui = [] { return fcdtJour(2010, 3, 10); };
    // Wednesday 10 March 2010, weeks from Monday, at most up to 20 March.
    InitialiserChangementDate(Demande, fcdtJour(2010, 3, 10), 2);
    Demande.Titre = "Première date";
    Demande.DateMaximale = fcdtJour(2010, 3, 20);
  }
  void TearDown() override {
    TBVbsSkinMonthCalendar::Aujourdhui = AujourdhuiReel;
    KitTest::TearDown();
  }
  // The cell of a day of the shown month, in the window's coordinates.
  static QRect Case(TFicheChangementDate& f, int jour) {
    return VersQRect(f.Calendrier->CaseDuJour(jour)).translated(f.Calendrier->mapTo(&f, QPoint(0, 0)));
  }
  static void CliquerJour(TFicheChangementDate& f, int jour) {
    QTest::mouseClick(f.Calendrier, Qt::LeftButton, {}, VersQRect(f.Calendrier->CaseDuJour(jour)).center());
  }
  static inline double (*AujourdhuiReel)() = TBVbsSkinMonthCalendar::Aujourdhui;
  TypeChangementDate Demande;
};

TEST_F(FicheChangementDateEssai, TheCalendarTakesTheRequestsBoundsAndOnlyDaysWithinThem) {
  std::unique_ptr<TFicheChangementDate> f(TFicheChangementDate::Creer(fcdtJour(2010, 3, 10)));
  f->Appliquer(Demande);
  f->show();
  EXPECT_EQ(f->Caption(), QString("Première date"));
  EXPECT_EQ(f->BtnValider->Caption(), QString::fromStdString(TraduireOuCle("FicChangementDateValider")));
  EXPECT_EQ(f->BtnAnnuler->Caption(), QString::fromStdString(TraduireOuCle("FicChangementDateAnnuler")));
  EXPECT_EQ(f->Calendrier->FirstDayOfWeek, 1);
  // 52 weeks before from the Monday of that week, the latest date after.
  EXPECT_EQ(f->Calendrier->DateMin(), fcdtJour(2009, 3, 9));
  EXPECT_EQ(f->Calendrier->DateMax(), fcdtJour(2010, 3, 20));
  EXPECT_EQ(f->Calendrier->Date(), fcdtJour(2010, 3, 10));
  // 1 March 2010 is a Monday: with weeks from Monday it opens the first row.
  EXPECT_EQ(f->Calendrier->CaseDuJour(1).Left, f->Calendrier->ZoneClient().Left + 1);
  CliquerJour(*f, 25);  // after the latest date: refused
  EXPECT_EQ(f->DateChoisie(), fcdtJour(2010, 3, 10));
  CliquerJour(*f, 15);
  EXPECT_EQ(f->DateChoisie(), fcdtJour(2010, 3, 15));
  const QImage image = KitTest::Rendu(*f, "FicheChangementDate");
  // The chosen day on the highlight blob; a day past the latest date pale, without dark text.
  const QRect choisi = Case(*f, 15);
  EXPECT_EQ(DepuisQColor(image.pixelColor(choisi.left() + 5, choisi.top() + 1 + 8)), CouleurRVB(clHighlight));
  const QRect interdit = Case(*f, 25);
  bool pale = false, fonce = false;
  for (int y = interdit.top(); y <= interdit.bottom(); ++y)
    for (int x = interdit.left(); x <= interdit.right(); ++x) {
      const TColor c = DepuisQColor(image.pixelColor(x, y));
      pale = pale || c == 0xB3B3B3;
      fonce = fonce || c == f->Calendrier->CouleurFoncee();
    }
  EXPECT_TRUE(pale);
  EXPECT_FALSE(fonce);
  // Weeks from Sunday in a request that says so.
  Demande.PremierJourSemaine = 1;
  f->Appliquer(Demande);
  EXPECT_EQ(f->Calendrier->FirstDayOfWeek, 0);
  EXPECT_EQ(f->Calendrier->CaseDuJour(1).Left, f->Calendrier->ZoneClient().Left + 1 + f->Calendrier->LargeurCase());
}

TEST_F(FicheChangementDateEssai, ChooseDateAnswersTheButtonAndFillsTheRequest) {
  AgirSurProchaineFenetreModale([](QWidget* w) {
    auto* f = dynamic_cast<TFicheChangementDate*>(w);
    ASSERT_NE(f, nullptr);
    CliquerJour(*f, 12);
    QTest::mouseClick(f->BtnValider, Qt::LeftButton);
  });
  EXPECT_EQ(ChoisirDate(QPoint(40, 60), Demande), 1);
  EXPECT_EQ(Demande.DateChoisie, fcdtJour(2010, 3, 12));
  AgirSurProchaineFenetreModale([](QWidget* w) {
    auto* f = dynamic_cast<TFicheChangementDate*>(w);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->pos(), QPoint(40, 60));
    CliquerJour(*f, 18);
    QTest::mouseClick(f->BtnAnnuler, Qt::LeftButton);
  });
  Demande.DateInitiale = fcdtJour(2010, 3, 11);
  EXPECT_EQ(ChoisirDate(QPoint(40, 60), Demande), 2);
  EXPECT_EQ(Demande.DateChoisie, fcdtJour(2010, 3, 18));
}

}  // namespace
}  // namespace brevanor
