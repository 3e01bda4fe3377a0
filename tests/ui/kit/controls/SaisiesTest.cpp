/*
 * Drives the kit's entry controls and month calendar with simulated keys, clicks and focus events,
 * then reads back their text, value, geometry or pixels. Most controls are tested alone, and a
 * window is shown where layout or focus needs it. Skins are set on a control and followed to its
 * colours, region and inner controls. The calendar tests share a fixture that replaces the
 * function giving today's date, so that their results do not depend on the day they run. Shared
 * settings such as the decimal separator are put back after use.
 */
#include <QClipboard>
#include <QFocusEvent>
#include <QScrollBar>
#include <QStringListModel>
#include <QTest>
#include <string>

#include "platform/Dates.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/Calendrier.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/kit/windows/MenusSurgissants.h"

namespace brevanor {
namespace {

using platform::EncoderDate;

class SaisiesTest : public KitTest {
 protected:
  // Sends the focus-out event straight to the control, so its leaving code runs without a shown or
  // active window.
  static void Quitter(QWidget& w) {
    QFocusEvent sortie(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&w, &sortie);
  }
  static QStringList Textes(const QMenu& m) {
    QStringList t;
    for (const QAction* a : m.actions()) t << a->text();
    return t;
  }
  // An entry that is not found is reported as a failure. Returning false alone would let
  // EXPECT_FALSE pass on a misspelt text.
  static bool Actif(const QMenu& m, const QString& texte) {
    for (const QAction* a : m.actions())
      if (a->text() == texte) return a->isEnabled();
    ADD_FAILURE() << texte.toStdString();
    return false;
  }
};

TEST_F(SaisiesTest, HauteurRegionEtCouleursDuJeu) {
  QWidget fenetre;
  TBVbsSkinEdit edit(&fenetre);
  TBVbsSkinComboBox combo(&fenetre);
  TBVbsSkinSpinEdit spin(&fenetre);
  TBVbsSkinDateEdit date(&fenetre);
  TBVbsSkinMaskEdit masque(&fenetre);
  TBVbsSkinPasswordEdit passe(&fenetre);
  TBVbsSkinNumericEdit nombre(&fenetre);
  for (QWidget* w : std::initializer_list<QWidget*>{&edit, &combo, &spin, &date, &masque, &passe, &nombre})
    EXPECT_EQ(w->height(), 17);
  EXPECT_EQ(passe.echoMode(), QLineEdit::Password);

  // Without the skin's element no region; with it the rounded shape, the combo shape for the combo box.
  TBVbsSkinData skin;
  skin.SetSkinJeuxCouleurs(JeuCouleursPredefini(3));
  edit.SetBVSkinData(&skin);
  combo.SetBVSkinData(&skin);
  // Colours come from the colour set alone, but the region also needs a picture for the control's
  // element in the skin, and none has been added yet.
  EXPECT_TRUE(edit.RegionFenetre().isEmpty());
  EXPECT_EQ(edit.palette().color(QPalette::Base), VersQColor(skin.SkinJeuxCouleurs().Light));
  QImage element(8, 8, QImage::Format_RGB32);
  element.fill(Qt::gray);
  // Elements are found by name, one for the edit and one for the combo box. The controls are
  // resized after both are added, and their regions are checked from that size.
  skin.ImagesSkin.emplace_back("edit", element);
  skin.ImagesSkin.emplace_back("combobox", element);
  fenetre.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
  edit.resize(80, 17);
  combo.resize(90, 17);
  EXPECT_EQ(edit.RegionFenetre(), RegionContour(&edit, 0));
  EXPECT_EQ(combo.RegionFenetre(), RegionContour(&combo, 1));

  // A scroll box takes the set's light colour.
  TBVbsSkinScrollBox boite(&fenetre);
  boite.SetBVSkinData(&skin);
  EXPECT_EQ(boite.palette().color(QPalette::Window), VersQColor(skin.SkinJeuxCouleurs().Light));
}

// A disabled combo box's text reads over its face in the grey set, the pictures' own set and
// the orange one, as a disabled button's caption does; still apart from an enabled text.
TEST_F(SaisiesTest, UnComboBoxDesactiveSeLitSurSonFond) {
  for (const int jeu : {0, 3, 15}) {
    SCOPED_TRACE(jeu);
    TBVbsSkinData skin;
    skin.ChargerSkin();
    skin.SetSkinJeuxCouleurs(JeuCouleursPredefini(3));
    // Set 3 is applied first, so sets 0 and 15 are reached by a change from it.
    skin.SetSkinJeuxCouleurs(JeuCouleursPredefini(jeu));
    QWidget fond;
    fond.resize(160, 30);
    TBVbsSkinComboBox combo(&fond);
    combo.SetBVSkinData(&skin);
    combo.setGeometry(0, 0, 140, 21);
    combo.addItem(" 1er niveau");
    combo.setEnabled(false);
    const QImage i = Rendu(combo, ("ComboDesactive" + std::to_string(jeu)).c_str());
    // The text's zone: from the left edge to the arrow.
    const QRect zone(4, 3, 70, i.height() - 6);
    const QColor texte = PlusSombre(i, zone);
    // The short text ends before the zone's last column, x = 73, so this point shows the bare
    // face.
    const QColor face = i.pixelColor(zone.right(), i.height() / 2);
    EXPECT_GE(Contraste(texte, face), 3.0) << texte.name().toStdString() << " over " << face.name().toStdString();
    EXPECT_NE(texte, QColor(Qt::black));
  }
}

TEST_F(SaisiesTest, ComboBoxRechercheEtLargeurDeListe) {
  TBVbsSkinComboBox combo;
  combo.addItems({"Lundi", "Mardi", "Mercredi"});
  combo.setCurrentIndex(1);
  EXPECT_EQ(combo.IndiceDe("MERCREDI"), 2);
  // An unknown text returns -1 and keeps the current choice, unlike Qt's convention where index -1
  // means no choice. Both searches ignore case.
  EXPECT_EQ(combo.Selectionner("Jeudi"), -1);
  EXPECT_EQ(combo.currentIndex(), 1);
  EXPECT_EQ(combo.Selectionner("lundi"), 0);
  EXPECT_EQ(combo.currentIndex(), 0);
  EXPECT_NE(dynamic_cast<TBVbsPopupListBox*>(combo.view()), nullptr);

  const QFontMetrics fm(combo.Liste()->font());
  // The list needs the width of its widest text plus 20. A wider combo box wins; at 20 pixels the
  // content does.
  const int plusLarge = fm.horizontalAdvance("Mercredi") + 20;
  combo.resize(plusLarge + 30, 17);
  EXPECT_EQ(combo.LargeurListe(), plusLarge + 30);  // wide enough: its own width
  combo.resize(20, 17);
  EXPECT_EQ(combo.LargeurListe(), plusLarge);
  combo.setMaxVisibleItems(2);  // more items than it drops down: room for the bar
  // Three items with two visible need a scroll bar, which takes 16 more.
  EXPECT_EQ(combo.LargeurListe(), plusLarge + 16);

  combo.Vider();
  EXPECT_EQ(combo.count(), 0);
  EXPECT_EQ(combo.currentIndex(), -1);
}

TEST_F(SaisiesTest, TexteDonneParLeProgrammeMontreSonDebut) {
  QWidget fenetre;
  TBVbsSkinEdit edit(&fenetre), autre(&fenetre);
  edit.resize(60, 17);
  autre.move(0, 20);
  fenetre.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
  // The focus is put elsewhere, so the text is set while the user is not in the control. A plain
  // QLineEdit would leave the cursor at the end.
  autre.setFocus();
  const QString longTexte = "Début d'un texte bien plus long que la saisie";
  edit.setText(longTexte);
  EXPECT_EQ(edit.cursorPosition(), 0);  // its start is shown, not its end
  EXPECT_EQ(edit.text(), longTexte);

  // Typing, pasting and the menu's changes keep the cursor where the user works.
  edit.clear();
  QTest::keyClicks(&edit, "abc");
  EXPECT_EQ(edit.text(), "abc");
  EXPECT_EQ(edit.cursorPosition(), 3);
  QApplication::clipboard()->setText("de");
  // An empty selection at 3 puts the cursor behind "abc" without selecting anything to overwrite.
  edit.setSelection(3, 0);
  // Separators count in the index: Annuler 0, separator 1, Couper 2, Copier 3, separator excluded,
  // Coller 4.
  edit.MenuContextuel()->actions().at(4)->trigger();  // "Coller"
  EXPECT_EQ(edit.text(), "abcde");
  EXPECT_EQ(edit.cursorPosition(), 5);
}

TEST_F(SaisiesTest, EditRevientAuDebutEtMenuContextuel) {
  TBVbsSkinEdit edit;
  edit.setText("Un texte assez long pour défiler");
  edit.setCursorPosition(20);
  Quitter(edit);
  EXPECT_EQ(edit.cursorPosition(), 0);

  // Whether "Coller" is enabled depends on the clipboard, so it is filled before the menu is
  // built.
  QApplication::clipboard()->setText("x");
  edit.setSelection(0, 3);
  TBVSkinPopupMenu* menu = edit.MenuContextuel();
  EXPECT_EQ(Textes(*menu), (QStringList{"Annuler", "", "Couper", "Copier", "Coller", "Supprimer", "", "Sélectionner tout"}));
  EXPECT_TRUE(Actif(*menu, "Couper"));
  EXPECT_TRUE(Actif(*menu, "Coller"));
  EXPECT_TRUE(Actif(*menu, "Sélectionner tout"));
  // QLineEdit's setText clears the undo history, so there is nothing to undo here.
  EXPECT_FALSE(Actif(*menu, "Annuler"));

  // Each call to MenuContextuel builds a new menu and frees the one before, so a returned pointer
  // is good only until the next call. The QPointer turns null when that happens.
  QPointer<TBVSkinPopupMenu> ancien = menu;
  edit.selectAll();
  edit.setReadOnly(true);
  menu = edit.MenuContextuel();
  EXPECT_TRUE(ancien.isNull());  // the previous menu is freed
  // All the text is already selected, so selecting all has nothing left to do. Read-only still
  // allows copying but none of the entries that change the text.
  EXPECT_FALSE(Actif(*menu, "Sélectionner tout"));
  EXPECT_TRUE(Actif(*menu, "Copier"));
  EXPECT_FALSE(Actif(*menu, "Couper"));
  EXPECT_FALSE(Actif(*menu, "Coller"));
  EXPECT_FALSE(Actif(*menu, "Supprimer"));

  edit.setReadOnly(false);
  edit.deselect();
  menu = edit.MenuContextuel();
  EXPECT_FALSE(Actif(*menu, "Copier"));
  menu->actions().at(7)->trigger();
  EXPECT_EQ(edit.selectedText(), edit.text());
}

TEST_F(SaisiesTest, NombrePointDevientSeparateurEtCorrectionAuDepart) {
  // The separator is shared by the numeric editors, so its value is kept here and put back at the
  // end of the test.
  const QChar avant = SeparateurDecimalEditeurs;
  SeparateurDecimalEditeurs = QLatin1Char(',');
  TBVbsSkinNumericEdit nombre;
  QTest::keyClicks(&nombre, "1.5");
  // A typed point is replaced by the current separator, so the text becomes "1,5" and still reads
  // as 1.5; a letter is dropped.
  EXPECT_EQ(nombre.text(), "1,5");
  EXPECT_DOUBLE_EQ(nombre.Value(), 1.5);
  QTest::keyClicks(&nombre, "a");
  EXPECT_EQ(nombre.text(), "1,5");

  nombre.MinValue = 1;
  nombre.MaxValue = 10;
  int corrections = 0;
  nombre.OnAutoCorrectionMinMax = [&](QWidget* s) {
    EXPECT_EQ(s, &nombre);
    EXPECT_EQ(nombre.text(), "12");  // fired before the correction
    ++corrections;
  };
  nombre.setText("12");
  // The bounds act on leaving, not while typing: "12" stands until the focus goes, then becomes
  // the maximum, 10.
  Quitter(nombre);
  EXPECT_EQ(corrections, 1);
  EXPECT_EQ(nombre.text(), "10");
  nombre.setText("5,25");
  Quitter(nombre);
  // A value within the bounds, 5.25, fires no correction.
  EXPECT_EQ(corrections, 1);
  EXPECT_EQ(nombre.text(), "5,25");
  nombre.setText("rien");  // unreadable: the current value stays
  Quitter(nombre);
  EXPECT_EQ(nombre.text(), "5,25");
  SeparateurDecimalEditeurs = avant;
}

TEST_F(SaisiesTest, DateEditRefuseCeQuiNeSeTapePas) {
  TBVbsSkinDateEdit date;
  date.setCursorPosition(0);
  // No day starts with 4, so the digit is refused at once, while 3 can still become 30 or 31. The
  // "//" is the empty mask with its two separators.
  QTest::keyClicks(&date, "4");
  EXPECT_EQ(date.text(), "//");  // refused: nothing typed
  QTest::keyClicks(&date, "3");
  EXPECT_EQ(date.text(), "3//");

  // A Sunday in JoursInterdits cannot be typed in full; a Monday can.
  date.SetJoursInterdits(JourSemaine(0));
  date.clear();
  date.setCursorPosition(0);
  // 14 March 2004 is a Sunday. The entry cannot be completed, so the date reads 0 and the input is
  // not acceptable.
  QTest::keyClicks(&date, "14032004");
  EXPECT_EQ(date.Date(), 0.0);
  EXPECT_FALSE(date.hasAcceptableInput());
  date.clear();
  date.setCursorPosition(0);
  QTest::keyClicks(&date, "15032004");
  EXPECT_EQ(date.Date(), EncoderDate(2004, 3, 15));
  EXPECT_TRUE(date.Interdite(EncoderDate(2004, 3, 14)));

  // The bounds reach the drop-down calendar.
  date.SetMinDate(EncoderDate(2004, 3, 15));
  EXPECT_EQ(date.Calendrier()->DateMin(), EncoderDate(2004, 3, 15));
  EXPECT_EQ(date.Calendrier()->JoursInterdits(), JourSemaine(0));
}

TEST_F(SaisiesTest, DateSansEvenementEtCalendrierDeroulant) {
  QWidget fenetre;
  fenetre.resize(300, 200);
  TBVbsSkinDateEdit date(&fenetre);
  int changements = 0;
  date.OnChange = [&](QWidget*) { ++changements; };
  // The handler is silent during this call but must be in place again afterwards; the next SetDate
  // proves that it still fires.
  date.SetDateSansEvenement(EncoderDate(2004, 6, 10));
  EXPECT_EQ(changements, 0);
  EXPECT_EQ(date.text(), "10/06/2004");
  ASSERT_TRUE(date.OnChange);  // put back
  date.SetDate(EncoderDate(2004, 6, 11));
  EXPECT_GT(changements, 0);

  fenetre.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
  date.Deroulant();
  TBVbsSkinPopupMonthCalendar* cal = date.Calendrier();
  ASSERT_TRUE(cal->isVisible());
  EXPECT_EQ(cal->Date(), EncoderDate(2004, 6, 11));
  const TRect c = cal->CaseDuJour(20);
  // A click on a day writes the date into the edit and closes the calendar.
  QTest::mouseClick(cal, Qt::LeftButton, {}, QPoint(c.Left + 3, c.Top + 3));
  EXPECT_EQ(date.Date(), EncoderDate(2004, 6, 20));
  EXPECT_FALSE(cal->isVisible());

  // Another window activated with the mouse elsewhere hides it; with the mouse on it, it stays.
  date.Deroulant();
  // The second argument stands for the mouse position, so the rule can be tested without moving
  // the pointer: inside the calendar it stays open, 50 pixels beyond its corner it hides.
  cal->FenetreActivee(nullptr, cal->geometry().center());
  EXPECT_TRUE(cal->isVisible());
  cal->FenetreActivee(nullptr, cal->geometry().bottomRight() + QPoint(50, 50));
  EXPECT_FALSE(cal->isVisible());
  EXPECT_EQ(cal->Region, CreerRegionArrondie({0, 0, cal->width(), cal->height()}, 8, CoinsArrondisDefaut));
}

TEST_F(SaisiesTest, FlechesHautBasEtBarreDeLaListe) {
  TBVbsSkinUpDown fleches;
  fleches.Min = 0;
  fleches.Max = 3;
  fleches.Increment = 2;
  std::vector<TUDBtnType> clics;
  fleches.OnClick = [&](QWidget*, TUDBtnType b) { clics.push_back(b); };
  fleches.SetPosition(2);
  // The upper half counts up and the lower half, at y = 14, counts down. From 2 a step of 2 would
  // give 4, which is held at the maximum, 3.
  QTest::mouseClick(&fleches, Qt::LeftButton, {}, QPoint(8, 3));
  EXPECT_EQ(fleches.Position(), 3);  // stopped at the maximum
  fleches.Wrap = true;
  fleches.Cliquer(btNext);
  // With Wrap, passing a bound jumps to the other one and drops the remainder: 3 + 2 gives 0, and
  // then 0 - 2 gives 3.
  EXPECT_EQ(fleches.Position(), 0);
  QTest::mouseClick(&fleches, Qt::LeftButton, {}, QPoint(8, 14));
  EXPECT_EQ(fleches.Position(), 3);
  EXPECT_EQ(clics, (std::vector<TUDBtnType>{btNext, btNext, btPrev}));

  // The drop-down list shows the kit's bar only when it holds more than it shows.
  QStringListModel modele;
  TBVbsPopupListBox liste;
  liste.setModel(&modele);
  liste.resize(100, 60);
  liste.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&liste));
  EXPECT_FALSE(liste.BarreDefilement()->isVisible());
  QStringList lignes;
  for (int i = 0; i < 40; ++i) lignes << QString::number(i);
  modele.setStringList(lignes);
  // Lets the list lay out its 40 rows, so that the bar's visibility follows the new content.
  QApplication::processEvents();
  ASSERT_TRUE(liste.BarreDefilement()->isVisible());
  liste.BarreDefilement()->SetPosition(5);
  // Calls the handler directly, as a scroll by the user would. The link is then checked the other
  // way, from Qt's bar at 7 to the kit's.
  liste.BarreDefilement()->OnChange(liste.BarreDefilement());
  EXPECT_EQ(liste.verticalScrollBar()->value(), 5);
  liste.verticalScrollBar()->setValue(7);
  EXPECT_EQ(liste.BarreDefilement()->Position(), 7);
}

// Fixes today at 10 June 2004. The replacement is static and reaches every calendar, so TearDown
// must put the real function back for the tests that follow.
class CalendrierTest : public SaisiesTest {
 protected:
  void SetUp() override {
    SaisiesTest::SetUp();
    TBVbsSkinMonthCalendar::Aujourdhui = [] { return EncoderDate(2004, 6, 10); };
  }
  void TearDown() override {
    TBVbsSkinMonthCalendar::Aujourdhui = AujourdhuiReel;
    SaisiesTest::TearDown();
  }
  // Initialised before the tests run, so it holds the function that was in place before SetUp
  // replaced it.
  static inline double (*AujourdhuiReel)() = TBVbsSkinMonthCalendar::Aujourdhui;
  static QString NomMois(int m) {
    // Months count from 1 and the list of names from 0.
    return QString::fromStdString(platform::ParametresRegionaux()->MoisLongs[static_cast<std::size_t>(m - 1)]);
  }
};

TEST_F(CalendrierTest, DispositionEtPremiereSemaine) {
  TBVbsSkinMonthCalendar cal;
  EXPECT_EQ(cal.size(), QSize(200, 150));
  EXPECT_EQ(cal.Date(), EncoderDate(2004, 6, 10));
  EXPECT_EQ(cal.Entete()->geometry(), QRect(1, 1, 199, 29));
  EXPECT_EQ(cal.ComboMois()->geometry(), QRect(8, 6, 100, 17));
  EXPECT_EQ(cal.SpinAnnee()->geometry(), QRect(131, 6, 60, 17));
  EXPECT_EQ(cal.ComboMois()->currentText(), NomMois(6));
  EXPECT_EQ(cal.SpinAnnee()->value(), 2004);

  // The grid starts one pixel inside the client area and 3 below the line under the weekday names.
  const int cw = cal.LargeurCase(), gauche = cal.ZoneClient().Left + 1, haut = cal.YLigne() + 3;
  EXPECT_EQ(cw, 28);
  cal.SetDate(EncoderDate(2004, 2, 10));  // 1 February 2004 is a Sunday
  // Weeks start on Monday, so a Sunday falls in the seventh column, 6 x 28 = 168 pixels from the
  // left of the grid.
  EXPECT_EQ(cal.CaseDuJour(1), (TRect{gauche + 6 * cw, haut, gauche + 7 * cw, haut + cal.HauteurCase()}));
  cal.SetDate(EncoderDate(2004, 3, 10));  // 1 March 2004 is a Monday
  EXPECT_EQ(cal.CaseDuJour(1).Left, gauche);
  // The month starts on a Monday, so the 8th is exactly one row below the 1st.
  EXPECT_EQ(cal.CaseDuJour(8).Top, haut + cal.HauteurCase());
  EXPECT_EQ(cal.JourEn(gauche + 2, haut + 2), 1);
  // A point above the first row belongs to no day and gives 0.
  EXPECT_EQ(cal.JourEn(gauche + 2, haut - 5), 0);
}

TEST_F(CalendrierTest, DateMinLimiteMoisEtJours) {
  TBVbsSkinMonthCalendar cal;
  int jours = 0;
  cal.OnDayClick = [&](QWidget*) { ++jours; };
  cal.SetDateMin(EncoderDate(2004, 3, 15));
  // In the year of the lower bound only March to December are offered, so index 0 is March and no
  // longer January.
  ASSERT_EQ(cal.ComboMois()->count(), 10);
  EXPECT_EQ(cal.ComboMois()->itemText(0), NomMois(3));
  EXPECT_EQ(cal.ComboMois()->itemText(9), NomMois(12));
  EXPECT_EQ(cal.SpinAnnee()->minimum(), 2004);
  cal.SetDate(EncoderDate(2004, 3, 1));
  // A date before the bound is moved up to it, not refused.
  EXPECT_EQ(cal.Date(), EncoderDate(2004, 3, 15));

  cal.SetDate(EncoderDate(2004, 3, 20));
  const TRect quatorze = cal.CaseDuJour(14);
  // The 14th is drawn but lies one day before the bound: the click changes neither the date nor
  // the count, while the 16th does both.
  QTest::mouseClick(&cal, Qt::LeftButton, {}, QPoint(quatorze.Left + 3, quatorze.Top + 3));
  EXPECT_EQ(cal.Date(), EncoderDate(2004, 3, 20));
  EXPECT_EQ(jours, 0);
  const TRect seize = cal.CaseDuJour(16);
  QTest::mouseClick(&cal, Qt::LeftButton, {}, QPoint(seize.Left + 3, seize.Top + 3));
  EXPECT_EQ(cal.Date(), EncoderDate(2004, 3, 16));
  EXPECT_EQ(jours, 1);

  // The following year offers every month again.
  cal.SetDate(EncoderDate(2005, 3, 16));
  EXPECT_EQ(cal.ComboMois()->count(), 12);
  // With all twelve months back, March is again at index 2; in 2004 it stood at 0.
  EXPECT_EQ(cal.ComboMois()->currentIndex(), 2);
}

TEST_F(CalendrierTest, ChangementsDeMoisEtDAnnee) {
  TBVbsSkinMonthCalendar cal;
  int clics = 0;
  cal.OnClick = [&](QWidget*) { ++clics; };
  cal.SetDate(EncoderDate(2004, 1, 31));
  // February has no 31st, so the day is cut to the month's last, the 29th in the leap year 2004.
  cal.ComboMois()->setCurrentIndex(1);
  EXPECT_EQ(cal.Date(), EncoderDate(2004, 2, 29));
  EXPECT_EQ(clics, 1);
  // The year 1760 is refused: the date stays and no click is reported.
  cal.SpinAnnee()->setValue(1760);
  EXPECT_EQ(cal.Date(), EncoderDate(2004, 2, 29));
  EXPECT_EQ(clics, 1);
  cal.SpinAnnee()->setValue(9999);
  // 9999 is not a leap year, so the 29th is cut to the 28th.
  EXPECT_EQ(cal.Date(), EncoderDate(9999, 2, 28));
  EXPECT_EQ(clics, 2);
}

TEST_F(CalendrierTest, DessinDuJourChoisiDAujourdhuiEtDesJoursInterdits) {
  TBVbsSkinMonthCalendar cal;
  cal.SetDate(EncoderDate(2004, 6, 15));
  cal.SetJoursInterdits(JourSemaine(0));
  const QImage image = cal.Dessin();
  KitTest::Rendu(cal, "calendrier");
  const TRect choisi = cal.CaseDuJour(15);
  // The blob: its outline and its filled inside in the highlight colour.
  EXPECT_EQ(DepuisQColor(image.pixelColor(choisi.Left + 20, choisi.Top + 1 + 1)), CouleurRVB(clHighlight));
  // Inside the cell, away from the outline, the chosen day is filled with the highlight colour;
  // the same point in today's cell shows the window colour.
  EXPECT_EQ(DepuisQColor(image.pixelColor(choisi.Left + 5, choisi.Top + 1 + 8)), CouleurRVB(clHighlight));
  // Today's ring in the dark colour, open inside.
  const TRect aujourdhui = cal.CaseDuJour(10);
  EXPECT_EQ(DepuisQColor(image.pixelColor(aujourdhui.Left + 10, aujourdhui.Top + 1)), cal.CouleurFoncee());
  EXPECT_EQ(DepuisQColor(image.pixelColor(aujourdhui.Left + 5, aujourdhui.Top + 1 + 8)), CouleurRVB(clWindow));
  // A Sunday is pale: grey text, nothing in the dark colour.
  const TRect dimanche = cal.CaseDuJour(13);
  // The position of the digits depends on the font, so the whole cell of Sunday 13 June is
  // searched. Grey must appear at least once and the dark colour nowhere.
  bool gris = false, fonce = false;
  for (int y = dimanche.Top; y < dimanche.Bottom; ++y)
    for (int x = dimanche.Left; x < dimanche.Right; ++x) {
      const TColor c = DepuisQColor(image.pixelColor(x, y));
      gris = gris || c == 0xB3B3B3;
      fonce = fonce || c == cal.CouleurFoncee();
    }
  EXPECT_TRUE(gris);
  EXPECT_FALSE(fonce);
  // The line under the weekday names.
  EXPECT_EQ(DepuisQColor(image.pixelColor(100, cal.YLigne())), cal.CouleurFoncee());
}

TEST_F(CalendrierTest, SkinDonneLesCouleurs) {
  TBVbsSkinPopupMonthCalendar cal;
  TBVbsSkinData skin;
  skin.SetSkinJeuxCouleurs(JeuCouleursPredefini(3));
  // One call has to reach the calendar's own colours, its header, its month box and its rounded
  // outline.
  cal.SetBVSkinData(&skin);
  EXPECT_EQ(cal.Couleur(), skin.SkinJeuxCouleurs().Light);
  EXPECT_EQ(cal.CouleurFoncee(), skin.SkinJeuxCouleurs().Foncee);
  EXPECT_EQ(cal.Entete()->Color, skin.SkinJeuxCouleurs().Foncee);
  EXPECT_EQ(cal.ComboMois()->GetBVSkinData(), &skin);
  EXPECT_EQ(cal.Arrondi->CouleurBordure.CouleurActive, skin.SkinJeuxCouleurs().Foncee);
  EXPECT_EQ(cal.SkinDataName, "Calendar");
}

}  // namespace
}  // namespace brevanor
