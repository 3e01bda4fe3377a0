/*
 * Checks two phone number panels, one for typing and one for display, through their setters,
 * simulated input and rendered pixels. The fixture supplies a window and a spare line edit, whose
 * role is to take the focus away. In the entry tests a typed number reaches the panel's value when
 * its edit loses the focus or receives Enter, so typing is followed by one of these before the
 * value is read. The display tests set numbers and options, then compare visible lines, positions
 * and required size. Both panels share the genre bit mask and the SMS settings.
 */
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

#include "ui/kit/Commun.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/identity/Telephones.h"

namespace brevanor {
namespace {

// Whether a pixel of the rectangle is dark (text drawn there).
bool TelephonesTexteDans(const QImage& image, QRect r) {
  // Clipping keeps pixel() within the image; a rectangle wholly outside becomes empty and yields
  // false.
  r = r.intersected(image.rect());
  for (int y = r.top(); y < r.top() + r.height(); ++y)
    for (int x = r.left(); x < r.left() + r.width(); ++x)
      if (qGray(image.pixel(x, y)) < 100) return true;
  return false;
}

class TelephonesKit : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    Fenetre.resize(400, 200);
    Ailleurs = new QLineEdit(&Fenetre);
    Ailleurs->setGeometry(300, 170, 90, 20);
  }
  // Keyboard focus needs an active window, so tests that type or check hasFocus call this first. A
  // failed ASSERT here leaves this helper, not the calling test.
  void Montrer(QWidget* w) {
    w->move(5, 5);
    Fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Fenetre));
    QApplication::setActiveWindow(&Fenetre);
  }
  // Replaces the content of the edit without committing it. The cursor goes back to 0 because an
  // input mask keeps its positions even when blank, and the digits must fill them from the first.
  // An empty string just clears the edit.
  static void Taper(TBVSkinPanelTelephoneEdition* p, const char* chiffres) {
    QLineEdit* e = p->Saisie();
    e->setFocus(Qt::OtherFocusReason);
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
    e->setCursorPosition(0);
    QTest::keyClicks(e, chiffres);
  }
  // Takes the focus from the number being edited, which makes its panel commit the typed text.
  void Quitter() { Ailleurs->setFocus(Qt::TabFocusReason); }
  QWidget Fenetre;
  QLineEdit* Ailleurs = nullptr;
};

TEST_F(TelephonesKit, EntryShowsTheNumbersThroughTheMask) {
  auto* t = new TBVSkinPanelTelephonesEdition(&Fenetre);
  t->SetPortable("0612345678");
  TBVSkinPanelTelephoneEdition* portable = t->PanneauEdition(TGTPortable);
  // The ten digits fill five pairs, and the two unused mask positions show as dashes.
  EXPECT_EQ(portable->Saisie()->displayText(), "06 12 34 56 78 --");
  // The edit is wide enough for the whole mask.
  EXPECT_GE(portable->Saisie()->width(), 100);
  EXPECT_GT(portable->Saisie()->width(),
            portable->Saisie()->fontMetrics().horizontalAdvance(portable->Saisie()->displayText()));
  EXPECT_EQ(portable->Etiquette()->Caption(), "Téléphone portable :");
  EXPECT_EQ(portable->CaseSMS()->Caption(), "SMS");
  EXPECT_FALSE(portable->CaseSMS()->isHidden());
  EXPECT_TRUE(t->PanneauEdition(TGTFixe)->CaseSMS()->isHidden());
  // Stacked in genre order with a gap of 3; the box 3 pixels right of the edit.
  const QRect fixe = t->PanneauEdition(TGTFixe)->geometry();
  EXPECT_EQ(portable->y(), fixe.y() + fixe.height() + 3);
  EXPECT_EQ(portable->CaseSMS()->x(), portable->Saisie()->x() + portable->Saisie()->width() + 3);
  Montrer(t);
  // Uniting with the pixel at the origin counts the margin before the children: a children's
  // rectangle at (4, 2) sized 100 x 60 gives 104 x 62, where its bare size would crop the right
  // and bottom.
  t->resize(t->childrenRect().united(QRect(0, 0, 1, 1)).size());
  const QImage image = Rendu(*t, "telephones-saisie");
  // The edit's geometry is relative to its own line, so it is shifted by the line's position to
  // match the image of the whole panel.
  EXPECT_TRUE(TelephonesTexteDans(image, portable->Saisie()->geometry().translated(portable->pos())));
}

TEST_F(TelephonesKit, EmptyingTheMobileDropsTheSmsChoiceAndDisablesTheBox) {
  auto* t = new TBVSkinPanelTelephonesEdition(&Fenetre);
  t->SetPortable("0612345678");
  t->SetAccepteSMS(true);
  std::vector<std::pair<TypeGenreTelephone, std::string>> changes;
  // Installed after the initial number is set, so the recorded changes come from the typing alone.
  t->TelephoneDuGenreChanged = [&](TypeGenreTelephone g, const std::string& v) { changes.emplace_back(g, v); };
  Montrer(t);
  TBVSkinPanelTelephoneEdition* portable = t->PanneauEdition(TGTPortable);
  EXPECT_TRUE(portable->CaseSMS()->isEnabled());
  EXPECT_TRUE(portable->CaseSMS()->Checked());

  Taper(portable, "");
  Quitter();
  EXPECT_FALSE(t->AccepteSMS());
  EXPECT_EQ(t->Portable(), "");
  EXPECT_FALSE(portable->CaseSMS()->isEnabled());
  EXPECT_FALSE(portable->CaseSMS()->Checked());
  // Clearing the number also drops the SMS choice, yet the number must be reported just once.
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0], std::make_pair(TGTPortable, std::string()));

  // A number typed again enables the box but leaves the choice off.
  Taper(portable, "0798");
  Quitter();
  EXPECT_EQ(t->Portable(), "0798");
  EXPECT_TRUE(portable->CaseSMS()->isEnabled());
  EXPECT_FALSE(t->AccepteSMS());
  EXPECT_TRUE(t->Modifie());
}

TEST_F(TelephonesKit, EnterMovesToTheNextShownNumber) {
  auto* t = new TBVSkinPanelTelephonesEdition(&Fenetre);
  t->SetBureau("0144");
  Montrer(t);
  TBVSkinPanelTelephoneEdition* fixe = t->PanneauEdition(TGTFixe);
  // Only the home number: Enter keeps the focus and commits it, nothing else changes.
  t->SetGenreTelephones(1u << TGTFixe);
  Taper(fixe, "0102");
  QTest::keyClick(fixe->Saisie(), Qt::Key_Return);
  EXPECT_TRUE(fixe->Saisie()->hasFocus());
  // Enter commits even though no other number can take the focus, so the value does not depend on
  // a focus loss.
  EXPECT_EQ(t->Fixe(), "0102");
  EXPECT_EQ(t->Bureau(), "0144");
  EXPECT_EQ(t->Portable(), "");
  // Home and office: Enter goes to the office number.
  t->SetGenreTelephones((1u << TGTFixe) | (1u << TGTBureau));
  // The mobile line between them is not offered and leaves no hole: with the home line at y = 0
  // and 20 high, the office line starts at 23.
  EXPECT_EQ(t->PanneauEdition(TGTBureau)->y(), fixe->y() + fixe->height() + 3);
  Taper(fixe, "0103");
  QTest::keyClick(fixe->Saisie(), Qt::Key_Return);
  EXPECT_TRUE(t->PanneauEdition(TGTBureau)->Saisie()->hasFocus());
  EXPECT_EQ(t->Fixe(), "0103");
  // Modifie stays set when the first number is typed back.
  Taper(fixe, "");
  Quitter();
  EXPECT_TRUE(fixe->Modifie());
}

TEST_F(TelephonesKit, SmsBoxClickedRaisesTheChoiceAndValidates) {
  auto* t = new TBVSkinPanelTelephonesEdition(&Fenetre);
  t->SetPortable("0612");
  bool sms = false;
  int appels = 0;
  t->SMSChanged = [&](bool v) {
    sms = v;
    // Counting the calls as well as keeping the value reveals a double notification, which the
    // final value alone would hide.
    ++appels;
  };
  Montrer(t);
  TBVSkinCheckBox* boite = t->PanneauEdition(TGTPortable)->CaseSMS();
  QTest::mouseClick(boite, Qt::LeftButton, {}, QPoint(5, boite->height() / 2));
  EXPECT_EQ(appels, 1);
  EXPECT_TRUE(sms);
  EXPECT_TRUE(t->AccepteSMS());
  EXPECT_TRUE(t->Modifie());
  // Clicking the box also moves on, like Enter in the mobile edit would: the focus lands on the
  // office number, the next in order.
  EXPECT_TRUE(t->PanneauEdition(TGTBureau)->Saisie()->hasFocus());
  // Without SMS management the box is gone.
  t->SetGestionSMS(false);
  EXPECT_TRUE(boite->isHidden());
}

TEST_F(TelephonesKit, DisplayOfAnEmptyRecordShowsOnlyTheLabel) {
  auto* t = new TBVSkinPanelTelephonesVisualisation(&Fenetre);
  t->SetAutoSize(true);
  Montrer(t);
  ASSERT_NE(t->Etiquette(), nullptr);
  EXPECT_EQ(t->Etiquette()->Caption(), "Aucun téléphone renseigné");
  EXPECT_FALSE(t->Etiquette()->isHidden());
  for (TypeGenreTelephone g : GenresTelephoneDansLOrdre) EXPECT_TRUE(t->PanneauDuGenre(g)->isHidden());
  EXPECT_EQ(t->HauteurNecessaire(), t->Etiquette()->height());
  // The label starts after a left column of 24 pixels, so a label 130 wide needs 154. With
  // auto-size on, the panel takes exactly that width.
  EXPECT_EQ(t->LargeurNecessaire(), 24 + t->Etiquette()->width());
  EXPECT_EQ(t->width(), t->LargeurNecessaire());
  const QImage image = Rendu(*t, "telephones-aucun");
  EXPECT_TRUE(TelephonesTexteDans(image, t->Etiquette()->geometry()));

  // No genre offered: the label too, whatever the numbers.
  t->SetFixe("0102030405");
  EXPECT_TRUE(t->Etiquette()->isHidden());
  // A zero mask offers no genre. The home number is still set, but its line hides and the label
  // returns.
  t->SetGenreTelephones(0);
  EXPECT_FALSE(t->Etiquette()->isHidden());
  EXPECT_TRUE(t->PanneauDuGenre(TGTFixe)->isHidden());
}

TEST_F(TelephonesKit, DisplayShowsTheNumbersGivenWithTheirSmsButton) {
  auto* t = new TBVSkinPanelTelephonesVisualisation(&Fenetre);
  t->SetAutoSize(true);
  t->SetBureau("0144556677");
  Montrer(t);
  // The office line alone, at left 0.
  TBVSkinPanelTelephoneVisualisation* bureau = t->PanneauVisualisation(TGTBureau);
  EXPECT_FALSE(bureau->isHidden());
  EXPECT_TRUE(t->PanneauDuGenre(TGTFixe)->isHidden());
  EXPECT_TRUE(t->Etiquette()->isHidden());
  // Hidden lines take no room, so the office line moves to the top although it comes last in the
  // order.
  EXPECT_EQ(bureau->pos(), QPoint(0, 0));
  EXPECT_EQ(bureau->EtiquetteNumero()->Caption(), "01 44 55 66 77 --");
  EXPECT_EQ(bureau->Etiquette()->Caption(), "Bureau :");
  EXPECT_EQ(t->PanneauVisualisation(TGTFixe)->Etiquette()->Caption(), "Fixe   :");
  EXPECT_EQ(bureau->Etiquette()->x(), 24);
  EXPECT_EQ(bureau->EtiquetteNumero()->x(), bureau->Etiquette()->x() + bureau->Etiquette()->width() + 6);

  // The mobile number with the SMS accepted: its button, whose click is relayed.
  int clics = 0;
  QWidget* emetteur = nullptr;
  t->SurSMSClic = [&](QWidget* s) {
    ++clics;
    emetteur = s;
  };
  t->SetPortable("0611223344");
  t->SetAccepteSMS(true);
  TBVSkinPanelTelephoneVisualisation* portable = t->PanneauVisualisation(TGTPortable);
  ASSERT_FALSE(portable->BoutonSMS()->isHidden());
  // The button and the spacer replace each other: one is hidden while the other shows, as the end
  // of this test checks the other way round.
  EXPECT_TRUE(portable->Espaceur()->isHidden());
  EXPECT_EQ(portable->BoutonSMS()->toolTip(), "Envoyer un SMS");
  EXPECT_EQ(bureau->y(), portable->y() + portable->height() + 3);
  portable->BoutonSMS()->Click();
  EXPECT_EQ(clics, 1);
  // The sender passed on is the whole panel, not the button or the mobile line, so a handler can
  // query the panel directly.
  EXPECT_EQ(emetteur, t);
  // The height ends at the bottom of the last visible line: two lines of 18 with the gap of 3 need
  // 39.
  EXPECT_EQ(t->HauteurNecessaire(), bureau->y() + bureau->height());
  const QImage image = Rendu(*t, "telephones-visualisation");
  // The SMS picture: the phone's dark body at (3, 15) of the mobile line; text on each line.
  const QPoint corps = portable->pos() + QPoint(3, 15);
  EXPECT_LT(qGray(image.pixel(corps)), 90);
  EXPECT_TRUE(TelephonesTexteDans(image, portable->EtiquetteNumero()->geometry().translated(portable->pos())));
  EXPECT_TRUE(TelephonesTexteDans(image, bureau->EtiquetteNumero()->geometry().translated(bureau->pos())));

  // Without management of SMS, or with the choice refused, no button.
  t->SetGestionSMS(false);
  EXPECT_TRUE(portable->BoutonSMS()->isHidden());
  EXPECT_FALSE(portable->Espaceur()->isHidden());
}

TEST_F(TelephonesKit, DisplayEditionCursorAndDisabledPanel) {
  // This fixture's SetUp loads no cursors, so the test loads them before building the panel and
  // releases them itself at the end.
  ChargerCurseurs();
  auto* t = new TBVSkinPanelTelephonesVisualisation(&Fenetre);
  t->SetFixe("0102");
  int editions = 0;
  t->SurEdition = [&](QWidget*) { ++editions; };
  Montrer(t);
  TBVLabel* numero = t->PanneauVisualisation(TGTFixe)->EtiquetteNumero();
  EXPECT_EQ(numero->cursor().shape(), CurseurNomme(1).shape());
  QTest::mouseDClick(numero, Qt::LeftButton);
  // The count of 1 shows the double-click reaches the handler, which gives the same count after
  // disabling its meaning.
  EXPECT_EQ(editions, 1);
  t->SetEnabled(false);
  EXPECT_EQ(numero->cursor().shape(), Qt::ArrowCursor);
  QTest::mouseDClick(numero, Qt::LeftButton);
  EXPECT_EQ(editions, 1);
  t->SetEnabled(true);
  // An empty mask shows the digits as stored.
  t->SetMaskEdit("");
  // Changing the mask refreshes the caption of a number already set, with no new call to SetFixe.
  EXPECT_EQ(numero->Caption(), "0102");
  LibererCurseurs();
}

}  // namespace
}  // namespace brevanor
