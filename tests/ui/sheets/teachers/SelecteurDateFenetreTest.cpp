// The date picker window, headless: opened by its operation beside a main window, its place at
// the first call and at the next ones, its answers (a day clicked and validated, "Aucune date",
// Cancel) and the calendar's bounds; painted, with its calendar read at its cells.
#include <gtest/gtest.h>

#include <QMainWindow>
#include <QTest>

#include "kernel/Traduire.h"
#include "platform/Dates.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/Calendrier.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/sheets/teachers/SelecteurDate.h"

namespace brevanor {
namespace {

double sdfJour(int a, int m, int j) { return platform::EncoderDate(a, m, j); }

class SelecteurDateFenetreTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    TBVbsSkinMonthCalendar::Aujourdhui = [] { return sdfJour(2026, 11, 10); };
    MemoireSelecteurDate() = {};
    Principale.setGeometry(100, 50, 1000, 700);
    Principale.show();
  }
  void TearDown() override {
    Principale.close();
    MemoireSelecteurDate() = {};
    TBVbsSkinMonthCalendar::Aujourdhui = AujourdhuiReel;
    KitTest::TearDown();
  }
  // Runs the picker; the action acts on its window once shown.
  int Ouvrir(double& date, std::uint8_t position, const std::function<void(TFicheSaisieDateSurPicker&)>& action,
             double minimum = 0, double maximum = 0) {
    AgirSurProchaineFenetreModale([&](QWidget* w) {
      auto* f = dynamic_cast<TFicheSaisieDateSurPicker*>(w);
      ASSERT_NE(f, nullptr);
      Places.push_back(f->pos());
      action(*f);
    });
    return SaisirDateSurPicker(date, "Date du grade", position, minimum, maximum);
  }
  static void Cliquer(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
  static inline double (*AujourdhuiReel)() = TBVbsSkinMonthCalendar::Aujourdhui;
  QMainWindow Principale;
  std::vector<QPoint> Places;
};

TEST_F(SelecteurDateFenetreTest, FirstCallBesideTheMainWindowThenWhereItWasLeft) {
  const QRect m = Principale.frameGeometry();
  double date = sdfJour(2026, 11, 3);
  int largeur = 0, hauteur = 0;
  // A day clicked, then validated.
  EXPECT_EQ(Ouvrir(date, 40,
                   [&](TFicheSaisieDateSurPicker& f) {
                     largeur = f.width();
                     hauteur = f.height();
                     EXPECT_EQ(f.Caption(), QString("Date du grade"));
                     EXPECT_EQ(f.ClientWidth(), 238);
                     EXPECT_EQ(f.ClientHeight(), 258);
                     EXPECT_EQ(f.PanelAucune->Caption(), QString::fromStdString(TraduireOuCle("FicDateTimePickerAucuneDate")));
                     EXPECT_EQ(f.BtnOk->Caption(), QString::fromStdString(TraduireOuCle("WinConstOK")));
                     EXPECT_EQ(f.BtnCancel->Caption(), QString::fromStdString(TraduireOuCle("WinConstAnnuler")));
                     EXPECT_EQ(f.Calendrier->Date(), sdfJour(2026, 11, 3));
                     // Weeks from Monday: 2 November 2026 is a Monday and opens the second row.
                     EXPECT_EQ(f.Calendrier->CaseDuJour(2).Left, f.Calendrier->ZoneClient().Left + 1);
                     QTest::mouseClick(f.Calendrier, Qt::LeftButton, {},
                                       VersQRect(f.Calendrier->CaseDuJour(18)).center());
                     const QImage image = KitTest::Rendu(f, "selecteur-date");
                     // The chosen day on the highlight blob.
                     const QRect choisi =
                         VersQRect(f.Calendrier->CaseDuJour(18)).translated(f.Calendrier->mapTo(&f, QPoint(0, 0)));
                     EXPECT_EQ(DepuisQColor(image.pixelColor(choisi.left() + 5, choisi.top() + 1 + 8)),
                               CouleurRVB(clHighlight));
                     Cliquer(f.BtnOk);
                   }),
            1);
  EXPECT_EQ(date, sdfJour(2026, 11, 18));
  ASSERT_EQ(Places.size(), 1u);
  EXPECT_EQ(Places[0], QPoint(std::min(m.x() + 40 * m.width() / 100, m.x() + m.width() - largeur),
                              std::min(m.y() + m.height() / 4, m.y() + m.height() - hauteur)));
  // Moved by the user, then cancelled: the date stays, the place is remembered.
  EXPECT_NE(Ouvrir(date, 40,
                   [&](TFicheSaisieDateSurPicker& f) {
                     f.move(300, 200);
                     Cliquer(f.BtnCancel);
                   }),
            1);
  EXPECT_EQ(date, sdfJour(2026, 11, 18));
  // The same position: where it was left; "Aucune date" answers 1 and writes 0.
  EXPECT_EQ(Ouvrir(date, 40, [&](TFicheSaisieDateSurPicker& f) { Cliquer(f.PanelAucune); }), 1);
  EXPECT_EQ(Places[2], QPoint(300, 200));
  EXPECT_EQ(date, 0);
  // Another position: the computed place again; Escape closes without a date.
  date = sdfJour(2026, 11, 5);
  EXPECT_NE(Ouvrir(date, 75, [&](TFicheSaisieDateSurPicker& f) { QTest::keyClick(&f, Qt::Key_Escape); }), 1);
  EXPECT_EQ(Places[3].x(), std::min(m.x() + 75 * m.width() / 100, m.x() + m.width() - largeur));
  EXPECT_EQ(date, sdfJour(2026, 11, 5));
}

TEST_F(SelecteurDateFenetreTest, BoundsMoveTheDateInsideAndRefuseDaysOutside) {
  const double premier = sdfJour(2026, 9, 1), dernier = sdfJour(2027, 7, 4);
  double date = sdfJour(2026, 8, 20);
  EXPECT_EQ(Ouvrir(date, 25,
                   [&](TFicheSaisieDateSurPicker& f) {
                     EXPECT_EQ(f.Calendrier->DateMin(), premier);
                     EXPECT_EQ(f.Calendrier->DateMax(), dernier);
                     EXPECT_EQ(f.Calendrier->Date(), premier);
                     EXPECT_TRUE(f.Calendrier->Interdite(sdfJour(2026, 8, 31)));
                     Cliquer(f.BtnOk);
                   },
                   premier, dernier),
            1);
  EXPECT_EQ(date, premier);
  // No date given: the calendar on today, which validating gives.
  date = 0;
  EXPECT_EQ(Ouvrir(date, 25,
                   [&](TFicheSaisieDateSurPicker& f) {
                     EXPECT_EQ(f.Calendrier->Date(), sdfJour(2026, 11, 10));
                     Cliquer(f.BtnOk);
                   }),
            1);
  EXPECT_EQ(date, sdfJour(2026, 11, 10));
}

}  // namespace
}  // namespace brevanor
