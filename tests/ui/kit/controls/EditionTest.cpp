#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "core/objects/Duree.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/Edition.h"
#include "ui/kit/models/Temps.h"

namespace brevanor {
namespace {

class EditionKit : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    SeparateurDecimal = ',';
    Fenetre.resize(300, 100);
    Fenetre.show();
  }
  // Runs f on the open duration field from the entry's own loop.
  static void Pendant(std::function<void(TChampsSaisieDuree*)> f) {
    QTimer::singleShot(0, [f] { f(ContexteKit()->SaisieDureeEnCours); });
  }
  QWidget Fenetre;
};

TEST_F(EditionKit, NumberEditTypesWithFixedDecimals) {
  TZoKEdit e(&Fenetre);
  EXPECT_EQ(e.text(), "0,00");
  EXPECT_EQ(e.width(), 73);
  e.show();
  e.selectAll();
  QTest::keyClicks(&e, "53,78");
  EXPECT_EQ(e.text(), "53,78");
  QTest::keyClick(&e, Qt::Key_9);
  EXPECT_EQ(e.text(), "53,78");
  EXPECT_DOUBLE_EQ(e.Value(), 53.78);
  e.setCursorPosition(4);
  QTest::keyClick(&e, Qt::Key_Backspace);
  EXPECT_EQ(e.text(), "53,80");
  e.setCursorPosition(0);
  QTest::keyClick(&e, Qt::Key_Delete);
  EXPECT_EQ(e.text(), "3,80");
  e.SetDecimals(0);
  EXPECT_EQ(e.text(), "4");
}

TEST_F(EditionKit, CutAndPasteFollowTheTypingRules) {
  QClipboard* pressePapiers = QApplication::clipboard();
  TZoKEdit e(&Fenetre);
  e.show();
  e.SetValue(53.78);
  e.selectAll();
  QTest::keyClick(&e, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(pressePapiers->text(), "53,78");
  EXPECT_EQ(e.text(), "0,00");  // each character taken back as by Backspace

  // Pasted characters are typed one by one: a letter refused, the separator jumps to the decimals.
  pressePapiers->setText("1a2,5");
  e.selectAll();
  QTest::keyClick(&e, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(e.text(), "12,50");
  EXPECT_DOUBLE_EQ(e.Value(), 12.5);
  // Beyond the last decimal nothing more goes in.
  pressePapiers->setText("9");
  e.setCursorPosition(5);
  QTest::keyClick(&e, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(e.text(), "12,50");

  // The context menu's cut, paste and delete go through the same rules (the menu is built for
  // the selection of the moment, as when it opens).
  auto menu = [&](const char* legende) {
    std::unique_ptr<QMenu> m(e.MenuContextuel());
    for (QAction* a : m->actions())
      if (a->text().section('\t', 0, 0) == QLineEdit::tr(legende)) return a->trigger(), true;
    return false;
  };
  pressePapiers->setText("x7");
  e.selectAll();
  EXPECT_TRUE(menu("&Paste"));
  EXPECT_EQ(e.text(), "7,00");
  e.setSelection(0, 1);
  EXPECT_TRUE(menu("Cu&t"));
  EXPECT_EQ(pressePapiers->text(), "7");
  EXPECT_EQ(e.text(), "0,00");
  e.SetValue(12.34);
  e.setSelection(3, 2);
  EXPECT_TRUE(menu("Delete"));
  EXPECT_EQ(e.text(), "12,00");

  // Read-only: cut copies and keeps the text, paste and typing change nothing.
  e.SetValue(4.5);
  e.setReadOnly(true);
  e.selectAll();
  QTest::keyClick(&e, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(pressePapiers->text(), "4,50");
  EXPECT_EQ(e.text(), "4,50");
  pressePapiers->setText("8");
  e.selectAll();
  QTest::keyClick(&e, Qt::Key_V, Qt::ControlModifier);
  QTest::keyClicks(&e, "3");
  QTest::keyClick(&e, Qt::Key_Delete);
  EXPECT_EQ(e.text(), "4,50");
}

TEST_F(EditionKit, OutOfBoundsValueFiresOnLeaving) {
  TZoKEdit e(&Fenetre);
  e.MinValue = 1;
  e.MaxValue = 5;
  int invalides = 0;
  e.OnInvalidEntry = [&] { ++invalides; };
  e.SetValue(7);
  QFocusEvent sortie(QEvent::FocusOut, Qt::MouseFocusReason);
  QApplication::sendEvent(&e, &sortie);
  EXPECT_EQ(invalides, 1);
}

TEST_F(EditionKit, EnterAcceptsEscapeAndLeavingRefuse) {
  int valeur = 150;  // hundredths
  Pendant([](TChampsSaisieDuree* c) {
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->text(), "1,50");
    EXPECT_TRUE(SaisieDureeOuverte());
    c->selectAll();
    QTest::keyClicks(c, "2,75");
    QTest::keyClick(c, Qt::Key_Return);
  });
  EXPECT_TRUE(SaisirDuree(&Fenetre, {10, 10, 80, 30}, true, true, true, 1, 0, 10000, valeur));
  EXPECT_EQ(valeur, 275);
  EXPECT_EQ(Kit->SaisieDureeEnCours, nullptr);

  Pendant([](TChampsSaisieDuree* c) {
    QTest::keyClicks(c, "9");
    QTest::keyClick(c, Qt::Key_Escape);
  });
  EXPECT_FALSE(SaisirDuree(&Fenetre, {10, 10, 80, 30}, true, true, true, 1, 0, 10000, valeur));
  EXPECT_EQ(valeur, 275);

  Pendant([](TChampsSaisieDuree* c) {
    QFocusEvent sortie(QEvent::FocusOut, Qt::MouseFocusReason);  // a click elsewhere
    QApplication::sendEvent(c, &sortie);
  });
  EXPECT_FALSE(SaisirDuree(&Fenetre, {10, 10, 80, 30}, true, true, true, 1, 0, 10000, valeur));
  EXPECT_EQ(valeur, 275);
}

TEST_F(EditionKit, HoursAndMinutesWithBounds) {
  TEnregistreurMessages messages;
  int minutes = 90;
  bool second = true;
  Pendant([&](TChampsSaisieDuree* c) {
    EXPECT_EQ(c->text(), "1h30");
    EXPECT_EQ(c->ChiffresMax, 3);
    int v = 0;
    second = SaisirDuree(&Fenetre, {0, 0, 10, 10}, true, false, false, 0, 0, 6000, v);  // one at a time
    c->setCursorPosition(2);
    QTest::keyClick(c, Qt::Key_7);  // tens of minutes: refused
    EXPECT_EQ(c->text(), "1h30");
    c->setCursorPosition(0);
    QTest::keyClicks(c, "20");
    EXPECT_EQ(c->text(), "201h30");
    QTest::keyClick(c, Qt::Key_Tab);
  });
  EXPECT_FALSE(SaisirDuree(&Fenetre, {10, 10, 80, 30}, true, false, false, 1, 0, 6000, minutes));
  EXPECT_FALSE(second);
  EXPECT_EQ(minutes, 90);
  ASSERT_EQ(messages.Messages.size(), 1u);  // the bounds message, once
  EXPECT_EQ(messages.Messages[0].Texte, "Saisir une durée entre  0h00 et 100h00.");

  TDuree d;
  d.DepuisUnites(1440, 45);
  Pendant([](TChampsSaisieDuree* c) {
    c->selectAll();
    QTest::keyClicks(c, "2h15");
    QTest::keyClick(c, Qt::Key_Enter);
  });
  TDuree max;
  max.DepuisUnites(1440, 600);
  EXPECT_TRUE(SaisirDureeTDuree(&Fenetre, {10, 10, 80, 30}, true, false, 1, TDuree(), max, d));
  EXPECT_EQ(d.EnUnites(1440), 135);
}

TEST_F(EditionKit, UnreadableTextRefuses) {
  TEnregistreurMessages messages;
  int valeur = 150;
  Pendant([](TChampsSaisieDuree* c) {
    c->setText("1,5,0");  // not a text the typing rules can make
    QTest::keyClick(c, Qt::Key_Return);
  });
  EXPECT_FALSE(SaisirDuree(&Fenetre, {10, 10, 80, 30}, true, true, true, 1, 0, 0, valeur));
  EXPECT_EQ(valeur, 150);
  ASSERT_EQ(messages.Messages.size(), 1u);  // the conversion error, shown
  EXPECT_EQ(messages.Messages[0].Genre, 5);
}

}  // namespace
}  // namespace brevanor
