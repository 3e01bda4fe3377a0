/*
 * Opens a date editor over a rectangle of a window and checks how each way of ending it affects
 * the returned bool, the date and the ending key. The editing call returns only when the entry is
 * over, so a test hands its actions to the fixture's Editer, which queues them before making the
 * call. The queued action looks up the visible editor among the window's children and has to end
 * it. Date and Finale are passed by reference and carry over from one call to the next within a
 * test, so the order of the blocks matters.
 */
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "platform/Dates.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/Calendrier.h"
#include "ui/kit/controls/SaisieDateRectangle.h"

namespace brevanor {
namespace {

using platform::EncoderDate;

class SaisieDateRectangle : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    Fenetre.resize(300, 120);
    Voisin = new QLineEdit(&Fenetre);
    Voisin->setGeometry(10, 80, 100, 20);
    Fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Fenetre));
    // Focus checks need an active window, which being exposed does not guarantee.
    QApplication::setActiveWindow(&Fenetre);
  }
  // The editor open in the window (nil when none).
  TChampsSkinSaisieDate* Editeur() {
    // The search goes by visibility, so an editor that exists but is hidden does not count as
    // open.
    for (TChampsSkinSaisieDate* e : EnfantsDe<TChampsSkinSaisieDate>(&Fenetre, true))
      if (e->isVisible()) return e;
    return nullptr;
  }
  bool Editer(bool obligatoire, std::function<void(TChampsSkinSaisieDate*)> action, TFonctionToucheSaisie touche = nullptr,
              double min = 0, double max = 0, bool bouton = true) {
    // Queued before the call below, which keeps control while the editor is open. The ASSERT
    // leaves only this lambda, not the test.
    Ensuite([this, action] {
      TChampsSkinSaisieDate* e = Editeur();
      ASSERT_NE(e, nullptr);
      action(e);
    });
    return EditerDateDansRectangle(&Fenetre, {20, 10, 140, 32}, obligatoire, min, max, bouton, std::move(touche), Finale,
                                   Date);
  }
  QWidget Fenetre;
  QLineEdit* Voisin = nullptr;
  TypeToucheDeValidation Finale = tvAucune;
  double Date = EncoderDate(2004, 3, 15);
};

TEST_F(SaisieDateRectangle, PlacedInsideTheRectangleWithTheDate) {
  EXPECT_TRUE(Editer(false, [](TChampsSkinSaisieDate* e) {
    // The editor is inset by 2 at the sides and by 1 at top and bottom: {20, 10, 140, 32} gives
    // {22, 11, 138, 31}.
    EXPECT_EQ(DepuisQRect(e->geometry()), (TRect{22, 11, 138, 31}));
    EXPECT_TRUE(e->hasFocus());
    EXPECT_EQ(e->Date(), EncoderDate(2004, 3, 15));
    EXPECT_TRUE(TesterSaisieEnCours());
    QTest::keyClick(e, Qt::Key_Return);
  }));
  EXPECT_EQ(Date, EncoderDate(2004, 3, 15));
  EXPECT_EQ(Finale, tvRetour);
  EXPECT_TRUE(EnfantsDe<TChampsSkinSaisieDate>(&Fenetre, true).empty());
  EXPECT_FALSE(TesterSaisieEnCours());
}

TEST_F(SaisieDateRectangle, EscapeCancelsAndDeleteClearsWhenNotObligatory) {
  EXPECT_FALSE(Editer(false, [](TChampsSkinSaisieDate* e) {
    // The date changed in the editor must not reach the caller's variable when Escape ends the
    // entry.
    e->SetDate(EncoderDate(2004, 4, 1));
    QTest::keyClick(e, Qt::Key_Escape);
  }));
  EXPECT_EQ(Date, EncoderDate(2004, 3, 15));

  // When the date may be empty, Delete alone ends the entry: it is accepted with date 0 and
  // reported as tvRetour, like Enter.
  EXPECT_TRUE(Editer(false, [](TChampsSkinSaisieDate* e) { QTest::keyClick(e, Qt::Key_Delete); }));
  EXPECT_EQ(Date, 0.0);
  EXPECT_EQ(Finale, tvRetour);

  // Obligatory: Delete edits, and Enter on an emptied date does nothing until Escape.
  Date = EncoderDate(2004, 3, 15);
  // The previous block left Date at 0, so it was set again to give the obligatory entry a date to
  // keep. FinSaisie staying 0 shows that neither key ended it.
  EXPECT_FALSE(Editer(true, [this](TChampsSkinSaisieDate* e) {
    QTest::keyClick(e, Qt::Key_Delete);
    EXPECT_EQ(Kit->FinSaisie, 0);
    e->clear();
    QTest::keyClick(e, Qt::Key_Return);
    EXPECT_EQ(Kit->FinSaisie, 0);
    EXPECT_TRUE(e->isVisible());
    QTest::keyClick(e, Qt::Key_Escape);
  }));
  EXPECT_EQ(Date, EncoderDate(2004, 3, 15));
}

TEST_F(SaisieDateRectangle, DayChosenInTheCalendarAndTypedDate) {
  EXPECT_TRUE(Editer(false, [](TChampsSkinSaisieDate* e) {
    e->Deroulant();
    TBVbsSkinPopupMonthCalendar* cal = e->Calendrier();
    ASSERT_TRUE(cal->isVisible());
    const TRect c = cal->CaseDuJour(20);
    // Clicking a day both fills in the date and accepts it, so no Enter follows.
    QTest::mouseClick(cal, Qt::LeftButton, {}, QPoint(c.Left + 3, c.Top + 3));
  }));
  EXPECT_EQ(Date, EncoderDate(2004, 3, 20));
  EXPECT_EQ(Finale, tvRetour);

  EXPECT_TRUE(Editer(false, [](TChampsSkinSaisieDate* e) {
    e->clear();
    e->setCursorPosition(0);
    // Only digits are typed, day first: 01, 09, 2003 is 1 September 2003. The cursor has to be at
    // the start for them to fall in place.
    QTest::keyClicks(e, "01092003");
    QTest::keyClick(e, Qt::Key_Return);
  }));
  EXPECT_EQ(Date, EncoderDate(2003, 9, 1));
}

TEST_F(SaisieDateRectangle, KeyRoutineTabAndFocusLoss) {
  // Tab taken by the key routine ends the editor with its code.
  EXPECT_TRUE(Editer(
      false, [](TChampsSkinSaisieDate* e) { QTest::keyClick(e, Qt::Key_Tab); }, ToucheRetourOuTabulation));
  EXPECT_EQ(Finale, tvTabulationAvant);
  // The focus going to another control of the window accepts.
  EXPECT_TRUE(Editer(false, [this](TChampsSkinSaisieDate*) { Voisin->setFocus(Qt::MouseFocusReason); }));
  // Ended from outside, cancelling.
  EXPECT_FALSE(Editer(false, [](TChampsSkinSaisieDate*) { EXPECT_TRUE(TerminerSaisieEnCours(true)); }));
  // An exception while the editor runs ends it unaccepted and is shown.
  TEnregistreurMessages messages;
  // The exception is caught inside the queued action, so it does not travel through the event
  // loop. The recorder exists beforehand to receive the message.
  EXPECT_FALSE(Editer(false, [](TChampsSkinSaisieDate*) { ProtegerGestionnaire([] { throw std::runtime_error("Panne"); }); }));
  ASSERT_EQ(messages.Messages.size(), 1u);
  EXPECT_EQ(messages.Messages[0].Texte, "Panne");
}

TEST_F(SaisieDateRectangle, BoundsAndButtonModeReachTheEditor) {
  const double min = EncoderDate(2003, 9, 1), max = EncoderDate(2004, 6, 30);
  EXPECT_TRUE(Editer(
      false,
      [&](TChampsSkinSaisieDate* e) {
        EXPECT_EQ(e->MinDate(), min);
        EXPECT_EQ(e->MaxDate(), max);
        EXPECT_EQ(e->Calendrier()->DateMin(), min);
        // With bouton false the editor's actions stay hidden, yet its calendar still gets the
        // bounds.
        for (QAction* a : e->actions()) EXPECT_FALSE(a->isVisible());
        QTest::keyClick(e, Qt::Key_Return);
      },
      nullptr, min, max, false));
  // Bounds of 0 are none.
  EXPECT_TRUE(Editer(false, [](TChampsSkinSaisieDate* e) {
    EXPECT_EQ(e->MinDate(), 0.0);
    EXPECT_EQ(e->MaxDate(), 0.0);
    QTest::keyClick(e, Qt::Key_Return);
  }));
}

TEST_F(SaisieDateRectangle, EmptyRectangleOpensNothing) {
  bool ouvert = false;
  // Would run if an editor opened, and would close it with Escape so that the test could not hang.
  Ensuite([&] {
    for (TChampsSkinSaisieDate* e : EnfantsDe<TChampsSkinSaisieDate>(&Fenetre, true)) {
      ouvert = true;
      QTest::keyClick(e, Qt::Key_Escape);
    }
  });
  // Starts from another value to show that the call itself resets the ending key, even when
  // nothing opens.
  Finale = tvFin;
  EXPECT_FALSE(EditerDateDansRectangle(&Fenetre, TRect{}, false, 0, 0, true, nullptr, Finale, Date));
  // The call returned at once, so the queued search has to be run here before its result is read.
  QCoreApplication::processEvents();
  EXPECT_FALSE(ouvert);
  EXPECT_EQ(Finale, tvAucune);
  EXPECT_EQ(Date, EncoderDate(2004, 3, 15));
}

}  // namespace
}  // namespace brevanor
