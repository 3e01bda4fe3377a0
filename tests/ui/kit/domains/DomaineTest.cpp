/*
 * Drives the week strip with mouse events sent to its rows, then checks the selected weeks, the
 * callbacks and the painted pixels. The first tests cover dates, cell drawing, the selection
 * modes, the hover ghost, the label and the value box. The last group works on period markers,
 * with a fixture that logs the callbacks in one journal, so their order is checked as well. The
 * strip is mostly sized for cells of 10 pixels, and the expected coordinates follow from that
 * width.
 */
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <map>

#include "platform/Dates.h"
#include "ui/kit/Commun.h"
#include "ui/kit/domains/Domaine.h"
#include "ui/kit/models/ChoixPeriodes.h"

namespace brevanor {
namespace {

using DomaineKit = KitTest;
using TSemainesDomaine = TypeDomaineHebdomadaire;

// Both ends belong to the range, so domPlage(5, 5) is week 5 alone.
TSemainesDomaine domPlage(int f, int l) { return TSemainesDomaine::Intervalle(f, l); }

// A Monday, so week 1 starts exactly on it and week n starts 7 * (n - 1) days later.
const double domLundi1Septembre2003 = platform::EncoderDate(2003, 9, 1);

// A strip without label: the week row at (1, 1), 521 pixels, cells of 10 pixels for 52 weeks.
void domPreparerBande(TCustomDomaine& d, int hauteur = 40, int largeurCellule = 10) {
  d.SetPremierJourDate(domLundi1Septembre2003);
  // 52 cells of 10 pixels need a row of 521, and a border of one pixel on either side makes 523.
  d.resize(52 * largeurCellule + 3, hauteur);
}

// The middle of week n in the week row.
QPoint domMilieuSemaine(const TCustomDomaine& d, int n) {
  // Reads the real cell width, so the helper also works for strips with wider cells. With 10
  // pixels, the middle of week 3 is at 1 + 20 + 5 = 26.
  const int lc = d.RangeeSemaines()->LargeurCellule();
  return {1 + (n - 1) * lc + lc / 2, d.RangeeSemaines()->height() / 2};
}

// Sends one mouse event straight to the widget and returns once it is handled. The boutons
// argument is the state after the event, so a release passes NoButton.
void domEnvoyer(QWidget* w, QEvent::Type type, QPoint p, Qt::MouseButtons boutons, Qt::KeyboardModifiers mods = {}) {
  // Qt expects a move to name no button of its own; held buttons appear only in the state.
  const Qt::MouseButton bouton = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent e(type, p, w->mapToGlobal(p), bouton, boutons, mods);
  QApplication::sendEvent(w, &e);
}

// A press at a, moves over the cells up to b, release at b.
void domGlisser(QWidget* w, QPoint a, QPoint b, Qt::KeyboardModifiers mods = {}) {
  domEnvoyer(w, QEvent::MouseButtonPress, a, Qt::LeftButton, mods);
  // Steps of 5 pixels are half a cell of 10, so the drag passes through each week on its way.
  const int pas = a.x() < b.x() ? 5 : -5;
  // Stops short of b, which gets its own exact move below. When a and b share the same x the loop
  // does not run, which makes the call a simple click.
  for (int x = a.x() + pas; pas > 0 ? x < b.x() : x > b.x(); x += pas)
    domEnvoyer(w, QEvent::MouseMove, {x, b.y()}, Qt::LeftButton, mods);
  domEnvoyer(w, QEvent::MouseMove, b, Qt::LeftButton, mods);
  domEnvoyer(w, QEvent::MouseButtonRelease, b, Qt::NoButton, mods);
}

TEST_F(DomaineKit, TheLastDayGivesTheWeeksAndAnEarlierOneChangesNothing) {
  TCustomDomaine d;
  EXPECT_EQ(d.NombreSemaines(), 52);
  // 52 weeks are 364 days, and the last one is the first day plus 363.
  EXPECT_EQ(d.DernierJourDate(), d.PremierJourDate() + 363);  // today + 363 at creation
  d.SetPremierJourDate(domLundi1Septembre2003);
  d.SetDernierJour(QString::fromStdString(periodes::TexteDateCourte(platform::EncoderDate(2004, 6, 30))));
  // 30 June 2004 is a Wednesday, so the last day moves on to the Sunday that ends its week.
  EXPECT_EQ(d.DernierJourDate(), platform::EncoderDate(2004, 7, 4));
  EXPECT_EQ(d.DernierJour(), QString::fromStdString(periodes::TexteDateCourte(platform::EncoderDate(2004, 7, 4))));
  EXPECT_EQ(d.NombreSemaines(), 44);
  // A last day before the first one is ignored, and so is an empty text on the next line; the
  // strip keeps its 44 weeks.
  d.SetDernierJourDate(domLundi1Septembre2003 - 10);
  d.SetDernierJour(QString());
  EXPECT_EQ(d.NombreSemaines(), 44);
  // A text that is no date throws, and the next check shows that nothing had been changed by then.
  EXPECT_ANY_THROW(d.SetDernierJour("pas une date"));
  EXPECT_EQ(d.NombreSemaines(), 44);
  // Zero and negative counts are ignored in the same way.
  d.SetNombreSemaines(0);
  d.SetNombreSemaines(-3);
  EXPECT_EQ(d.NombreSemaines(), 44);
  d.SetNombreSemaines(30);
  // 30 weeks of 7 days less one: the last day follows from the number of weeks.
  EXPECT_EQ(d.DernierJourDate(), domLundi1Septembre2003 + 209);
  // The active part of the selection only.
  d.SetDomaineActif(domPlage(1, 10));
  d.SetDomaineSelection(domPlage(8, 12));
  d.SetDomaineSelectionActif(domPlage(1, 2));
  // Weeks 8 to 10 lay in the active part and gave way to 1 and 2. Weeks 11 and 12 are outside it
  // and stay selected.
  EXPECT_EQ(d.DomaineSelection(), domPlage(1, 2) | domPlage(11, 12));
  EXPECT_EQ(d.GetDomaineSelectionActif(), domPlage(1, 2));
  EXPECT_EQ(d.HauteurInfosMois(), 0);
  d.SetInfosMois(true);
  EXPECT_EQ(d.HauteurInfosMois(), 4 + QFontMetrics(d.FontInfosMois()).height());
}

TEST_F(DomaineKit, WeekLabelsAreDrawnInTheirCells) {
  TCustomDomaine d;
  domPreparerBande(d, 40, 16);  // wide enough for two digits
  d.SetOptions(Ocd_Nombres);
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  auto cellule = [&](const QImage& i, int n) {
    const int lc = d.RangeeSemaines()->LargeurCellule();
    // Copies the inside of a cell without its edges, so that two cells can be compared by their
    // content. Week 12 in cells of 16 starts at 1 + 1 + 176 + 1 = 179 and is 14 wide.
    return i.copy(1 + 1 + (n - 1) * lc + 1, 1 + 1, lc - 2, d.RangeeSemaines()->height() - 2);
  };
  QImage i = Rendu(d, "domaine-nombres");
  EXPECT_NE(cellule(i, 12), cellule(i, 2));
  // Kept as the reference for calendar numbering: the week of 1 September 2003 is week 36 of the
  // year, so cell 1 must later look like this one.
  const QImage trenteSix = cellule(i, 36);
  d.SetSur1Chiffre(true);
  i = Rendu(d, "domaine-sur1chiffre");
  EXPECT_EQ(cellule(i, 12), cellule(i, 2));  // "2"
  d.SetSur1Chiffre(false);
  d.SetSemainesCalendaires(true);
  i = Rendu(d, "domaine-calendaires");
  EXPECT_EQ(cellule(i, 1), trenteSix);  // "36"
  // A holiday week shows "F" and no number; without numbers a cell is plain.
  d.SetSemainesCalendaires(false);
  // Only week 5 is a holiday; its neighbour 6 still shows its number.
  d.SetDomaineFeries(domPlage(5, 5));
  i = Rendu(d, "domaine-ferie");
  EXPECT_NE(cellule(i, 5), cellule(i, 6));
  d.SetOptions(Ocd_Rect3d);
  i = Rendu(d, "domaine-sans-nombres");
  EXPECT_EQ(cellule(i, 12), cellule(i, 2));
  // Texts: character N in cell N while the text is that long.
  d.SetOptions(Ocd_Textes);
  d.SetTexteDomaine("ABC");
  i = Rendu(d, "domaine-textes");
  // The text has three characters, so cell 1 shows "A" while cells 4 and 6 are past its end and
  // look the same.
  EXPECT_NE(cellule(i, 1), cellule(i, 4));
  EXPECT_EQ(cellule(i, 4), cellule(i, 6));
}

TEST_F(DomaineKit, OwnerColoursOfTheCells) {
  TCustomDomaine d;
  domPreparerBande(d);
  d.SetAvecCouleursParametrables(true);
  // Weeks 1 to 10 take their colour from the first handler and the remaining ones from the second.
  d.SetDomaineSelection(domPlage(1, 10));
  std::vector<QWidget*> emetteurs;
  d.SurCouleurCelluleActive = [&](QWidget* s, int c) {
    emetteurs.push_back(s);
    // A TColor holds its red in the low byte: odd weeks come out dark red and even ones dark blue.
    return c % 2 ? TColor{0x0000C0} : TColor{0xC00000};
  };
  d.SurCouleurCelluleInerte = [&](QWidget* s, int) {
    emetteurs.push_back(s);
    return TColor{0x00C0C0};
  };
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  const QImage i = Rendu(d, "domaine-couleurs");
  EXPECT_EQ(DepuisQColor(i.pixelColor(domMilieuSemaine(d, 3) + QPoint(1, 1))), 0x0000C0u);
  EXPECT_EQ(DepuisQColor(i.pixelColor(domMilieuSemaine(d, 4) + QPoint(1, 1))), 0xC00000u);
  EXPECT_EQ(DepuisQColor(i.pixelColor(domMilieuSemaine(d, 30) + QPoint(1, 1))), 0x00C0C0u);
  ASSERT_FALSE(emetteurs.empty());
  // The colour handlers receive the week row as sender, whereas the modification handlers receive
  // the control itself.
  for (QWidget* s : emetteurs) EXPECT_EQ(s, d.RangeeSemaines());
}

TEST_F(DomaineKit, DraggingFromASelectedWeekDeselectsTheActiveWeeksOnly) {
  TCustomDomaine d;
  domPreparerBande(d);
  // Week 12 is the one inert week, placed in the middle of the drag so that it has to be stepped
  // over.
  d.SetDomaineActif(TSemainesDomaine::AnneeEntiere() - domPlage(12, 12));
  d.SetDomaineSelection(domPlage(10, 20));
  int pre = 0, post = 0;
  std::vector<int> survols;
  // Adds one only when the sender is the control, so a call with another sender would show up as a
  // missing count.
  d.SurPreModificationDomaine = [&](QWidget* s) { pre += s == &d; };
  d.SurPostModificationDomaine = [&](QWidget* s) { post += s == &d; };
  d.SurCelluleMouseMove = [&](QWidget*, int c) { survols.push_back(c); };
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  domGlisser(d.RangeeSemaines(), domMilieuSemaine(d, 10), domMilieuSemaine(d, 14));
  // Week 10 was selected, so the drag takes weeks off: 10 to 14 go, except 12, which is inert and
  // keeps its state.
  EXPECT_EQ(d.DomaineSelection(), domPlage(12, 12) | domPlage(15, 20));
  EXPECT_EQ(pre, 1);
  EXPECT_EQ(post, 1);
  // A week is reported when the mouse enters it. The pressed week 10 is not in the list, which
  // starts with 11.
  EXPECT_EQ((std::vector<int>(survols.begin(), survols.begin() + 4)), (std::vector<int>{11, 12, 13, 14}));
  // From an unselected week the range is selected; the drag is held inside the cells.
  domGlisser(d.RangeeSemaines(), domMilieuSemaine(d, 50), QPoint(900, 5));
  // The mouse ends at x = 900, far beyond the row, yet the range stops at the last week, 52.
  EXPECT_EQ(d.DomaineSelection(), domPlage(12, 12) | domPlage(15, 20) | domPlage(50, 52));
  // An inert week starts nothing.
  domGlisser(d.RangeeSemaines(), domMilieuSemaine(d, 12), domMilieuSemaine(d, 16));
  // Two real drags gave two calls; the press on week 12 added none.
  EXPECT_EQ(pre, 2);
  EXPECT_EQ(d.DomaineSelection(), domPlage(12, 12) | domPlage(15, 20) | domPlage(50, 52));
  // Painted: selected cells darker than unselected ones.
  d.SetCouleurSelection(0x00C000);
  d.SetCouleurNonSelection(0xFFFFFF);
  const QImage i = Rendu(d, "domaine-selection");
  const QPoint dedans = domMilieuSemaine(d, 16) + QPoint(1, 1), dehors = domMilieuSemaine(d, 30) + QPoint(1, 1);
  EXPECT_EQ(DepuisQColor(i.pixelColor(dedans)), 0x00C000u);
  EXPECT_EQ(DepuisQColor(i.pixelColor(dehors)), 0xFFFFFFu);
}

TEST_F(DomaineKit, OneWeekFollowsTheMouseAndAnInertWeekSelectsNothing) {
  TCustomDomaine d;
  domPreparerBande(d);
  d.SetModeEdition(meUneSeuleSemaine);
  d.SetDomaineActif(TSemainesDomaine::AnneeEntiere() - domPlage(7, 7));
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  domGlisser(d.RangeeSemaines(), domMilieuSemaine(d, 3), domMilieuSemaine(d, 5));
  // The range crossed by the drag is not kept: the selection is the week under the mouse at the
  // end.
  EXPECT_EQ(d.DomaineSelection(), domPlage(5, 5));
  domGlisser(d.RangeeSemaines(), domMilieuSemaine(d, 7), domMilieuSemaine(d, 7));
  // Pressing an inert week leaves the former selection alone instead of clearing it.
  EXPECT_EQ(d.DomaineSelection(), domPlage(5, 5));
  // Without drag the press is held in its cell.
  d.SetWithDrag(false);
  domGlisser(d.RangeeSemaines(), domMilieuSemaine(d, 9), domMilieuSemaine(d, 20));
  // The release at week 20 has no effect here, since the press on week 9 decides alone.
  EXPECT_EQ(d.DomaineSelection(), domPlage(9, 9));
}

TEST_F(DomaineKit, ListModeClickShiftAndCtrl) {
  TCustomDomaine d;
  domPreparerBande(d);
  d.SetModeEdition(meDomaineCommeListe);
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  domGlisser(d.RangeeSemaines(), domMilieuSemaine(d, 4), domMilieuSemaine(d, 4));
  EXPECT_EQ(d.DomaineSelection(), domPlage(4, 4));
  domGlisser(d.RangeeSemaines(), domMilieuSemaine(d, 8), domMilieuSemaine(d, 8), Qt::ShiftModifier);
  // Shift extends from the week of the former click, 4, up to the one clicked now.
  EXPECT_EQ(d.DomaineSelection(), domPlage(4, 8));
  domGlisser(d.RangeeSemaines(), domMilieuSemaine(d, 20), domMilieuSemaine(d, 22), Qt::ControlModifier);
  // Ctrl adds the dragged weeks and leaves the existing ones selected.
  EXPECT_EQ(d.DomaineSelection(), domPlage(4, 8) | domPlage(20, 22));
  domGlisser(d.RangeeSemaines(), domMilieuSemaine(d, 30), domMilieuSemaine(d, 30));
  // A click without a key starts over, and both former ranges are gone.
  EXPECT_EQ(d.DomaineSelection(), domPlage(30, 30));
}

TEST_F(DomaineKit, MonthModeSelectsTheWeeksOfTheChosenMonths) {
  TCustomDomaine d;
  domPreparerBande(d, 60);
  d.SetModeEdition(meMois);
  // Month mode switches the months row on by itself, since the choice is made there.
  EXPECT_TRUE(d.InfosMois());
  int post = 0;
  d.SurPostModificationDomaine = [&](QWidget*) { ++post; };
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  const domaines::TEchelleMois e = d.RangeeMois()->CalculerEchelle();
  // The month list below is indexed without checks, so the scale has to be valid first.
  ASSERT_TRUE(e.Valide);
  const auto mois = domaines::MoisDeLaRangee(e);
  // The rank starts at 1 for the first month of the strip, September, while the vector starts at
  // 0.
  auto milieu = [&](int rang) {
    return QPoint((mois[static_cast<std::size_t>(rang - 1)].Gauche + mois[static_cast<std::size_t>(rang - 1)].Droite) / 2,
                  d.RangeeMois()->height() / 2);
  };
  // The week cells take no input in this mode.
  domGlisser(d.RangeeSemaines(), domMilieuSemaine(d, 3), domMilieuSemaine(d, 3));
  EXPECT_TRUE(d.DomaineSelection().EstVide());
  domGlisser(d.RangeeMois(), milieu(2), milieu(3));  // October and November 2003
  // The bit number is the month's rank in the strip, not in the calendar: 2 for October and 3 for
  // November.
  EXPECT_EQ(d.MoisSelection(), (1u << 2) | (1u << 3));
  // Week 5 starts on 29 September and holds 1 October; week 13 ends on 30 November. The selection
  // covers whole weeks that touch the chosen months.
  EXPECT_EQ(d.DomaineSelection(), domPlage(5, 13));
  EXPECT_EQ(post, 1);
  domGlisser(d.RangeeMois(), milieu(3), milieu(3));  // a chosen month: taken off
  EXPECT_EQ(d.MoisSelection(), 1u << 2);
  // Week 9 runs from 27 October to 2 November. It touches both months, so it stays selected
  // through October when November is taken off.
  EXPECT_EQ(d.DomaineSelection(), domPlage(5, 9));
  d.SetCouleurMoisSelection(0x00C000);
  const QImage i = Rendu(d, "domaine-mois");
  const QPoint octobre = d.RangeeMois()->mapTo(&d, milieu(2) + QPoint(0, 4));
  const QPoint decembre = d.RangeeMois()->mapTo(&d, QPoint(mois[3].Gauche + 4, d.RangeeMois()->height() - 3));
  EXPECT_EQ(DepuisQColor(i.pixelColor(octobre.x() - 10, octobre.y())), 0x00C000u);
  EXPECT_NE(DepuisQColor(i.pixelColor(decembre)), 0x00C000u);
}

TEST_F(DomaineKit, ARowNarrowerThanItsWeeksHasNoCellAndNoMonthScale) {
  TCustomDomaine d;
  d.SetPremierJourDate(domLundi1Septembre2003);
  d.SetSeparateursMois(true);
  // 40 pixels cannot give 52 weeks even one pixel each, so the cell width falls to 0.
  d.resize(40, 40);
  int pre = 0;
  d.SurPreModificationDomaine = [&](QWidget*) { ++pre; };
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  EXPECT_EQ(d.RangeeSemaines()->LargeurCellule(), 0);
  // Weeks are numbered from 1, so 0 stands for no week. Callers must test it before using the
  // result as a week.
  EXPECT_EQ(d.RangeeSemaines()->CelluleEnX(10), 0);
  EXPECT_FALSE(d.RangeeMois()->CalculerEchelle().Valide);
  EXPECT_EQ(d.RangeeMois()->MoisEnX(10), 0);
  domGlisser(d.RangeeSemaines(), QPoint(5, 5), QPoint(30, 5));
  EXPECT_EQ(pre, 0);
  EXPECT_TRUE(d.DomaineSelection().EstVide());
  // The months row: its background only, no line.
  QImage i(d.RangeeMois()->size(), QImage::Format_ARGB32);
  // Draws the months row alone, so its pixels can be compared one by one with the corner without
  // the rest of the strip.
  d.RangeeMois()->render(&i);
  const QColor fond = i.pixelColor(0, 0);
  for (int y = 0; y < i.height(); ++y)
    for (int x = 0; x < i.width(); ++x) ASSERT_EQ(i.pixelColor(x, y), fond) << x << "," << y;
}

TEST_F(DomaineKit, AHoveredWeekShowsTheGhostAfter400Ms) {
  Kit->SetHorlogeManuelle(true);
  TCustomDomaine d;
  domPreparerBande(d);
  d.SetCellHint(true);
  d.SurAccederInfoFantome = [](QWidget*, int c) { return QString("Semaine %1").arg(c); };
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  d.activateWindow();
  QApplication::processEvents();
  // The ghost is tested in an active application; where the platform does not grant the
  // activation, the test is skipped rather than failed.
  if (QGuiApplication::applicationState() != Qt::ApplicationActive) GTEST_SKIP() << "application not active";
  // No button is held, so this is a hover and not a drag.
  domEnvoyer(d.RangeeSemaines(), QEvent::MouseMove, domMilieuSemaine(d, 6), Qt::NoButton);
  // The ghost exists as soon as the mouse enters the week but stays hidden until the delay has
  // passed.
  ASSERT_NE(Kit->FantomeCourant, nullptr);
  EXPECT_EQ(Kit->FantomeCourant->Texte, "Semaine 6");
  EXPECT_EQ(Kit->FantomeCourant->height(), d.RangeeSemaines()->height());
  EXPECT_FALSE(Kit->FantomeCourant->isVisible());
  Kit->AvancerHorloge(399);
  EXPECT_FALSE(Kit->FantomeCourant->isVisible());
  // 399 + 1 reaches exactly 400 ms, which pins the limit to the millisecond.
  Kit->AvancerHorloge(1);
  EXPECT_TRUE(Kit->FantomeCourant->isVisible());
  // The ghost covers the hovered week: the cell of week 6 starts at 1 + 5 * 10 = 51.
  EXPECT_EQ(Kit->FantomeCourant->pos(), d.RangeeSemaines()->mapToGlobal(QPoint(51, 0)));
  // Leaving the cells hides it; disabling the control too.
  domEnvoyer(d.RangeeSemaines(), QEvent::MouseMove, QPoint(600, 5), Qt::NoButton);
  EXPECT_EQ(Kit->FantomeCourant, nullptr);
  domEnvoyer(d.RangeeSemaines(), QEvent::MouseMove, domMilieuSemaine(d, 7), Qt::NoButton);
  ASSERT_NE(Kit->FantomeCourant, nullptr);
  // The ghost of week 7 is still waiting at this point; disabling drops it before it is ever
  // shown.
  d.setEnabled(false);
  EXPECT_EQ(Kit->FantomeCourant, nullptr);
  // Carries out the deferred deletions while the strip still exists.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(DomaineKit, TheLabelItsCountSquareAndTheColoursThatFollowTheControl) {
  TCustomDomaine d;
  d.SetColor(0xE0E0E0);
  EXPECT_EQ(d.CouleurSelection(), 0xE0E0E0u);  // never set: follows the control's colour
  EXPECT_EQ(d.CouleurNonSelection(), 0xE0E0E0u);
  d.SetCouleurSelection(0x00C000);
  // Once set, the selection colour no longer follows the control, while the unselected one, never
  // set, still does.
  d.SetColor(0xF0F0F0);
  EXPECT_EQ(d.CouleurSelection(), 0x00C000u);
  EXPECT_EQ(d.CouleurNonSelection(), 0xF0F0F0u);
  d.SetPremierJourDate(domLundi1Septembre2003);
  d.SetLibelle("Semaines");
  d.SetAfficherTotal(true);
  d.SetDomaineSelection(domPlage(1, 5));
  d.resize(8 * 100, 30);
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  EXPECT_EQ(d.PanneauLibelle()->geometry(), QRect(1, 1, 99, 28));
  // The label ends at pixel 100, inside the border of one pixel, and the weeks take the other 700.
  EXPECT_EQ(d.RangeeSemaines()->geometry(), QRect(100, 1, 700, 28));
  // The count square: the current control's colour and the number of selected weeks.
  auto couleursCarre = [&](const QImage& i) {
    // Counts the colours found in the 13 by 20 pixels of the square, 260 in all, in place of
    // comparing one fragile point.
    std::map<TColor, int> n;
    for (int y = 4; y < 24; ++y)
      for (int x = 6; x < 19; ++x) ++n[DepuisQColor(i.pixelColor(d.PanneauLibelle()->mapTo(&d, QPoint(x, y))))];
    return n;
  };
  d.SetCourant(true);
  auto carre = couleursCarre(Rendu(d, "domaine-libelle-courant"));
  EXPECT_GT(carre[0x00C000], 100);
  EXPECT_GT(carre[CouleurTexteContrastee(0x00C000)], 5);  // "5"
  d.SetCourant(false);
  // An empty selection has no number to show, which leaves the square in one colour.
  d.SetDomaineSelection({});
  carre = couleursCarre(Rendu(d, "domaine-libelle-vide"));
  EXPECT_EQ(carre.size(), 1u);  // no count: the square's colour only
  EXPECT_EQ(carre.begin()->first, 0xF0F0F0u);
  // The label's text is black, greyed when no week is active; an empty label leaves the
  // weeks the whole width.
  auto noirs = [&](const QImage& i) {
    // Starts at x = 40, to the right of the count square, so that only the caption's pixels are
    // counted.
    int n = 0;
    for (int y = 1; y < 29; ++y)
      for (int x = 40; x < 99; ++x) n += DepuisQColor(i.pixelColor(x, y)) == 0;
    return n;
  };
  EXPECT_GT(noirs(Rendu(d, "domaine-libelle")), 10);
  d.SetDomaineActif({});
  EXPECT_EQ(noirs(Rendu(d, "domaine-libelle-inerte")), 0);
  d.SetLibelle("");
  EXPECT_TRUE(d.PanneauLibelle()->isHidden());
  // With the label hidden, the row takes back its place: 800 less the two border pixels.
  EXPECT_EQ(d.RangeeSemaines()->geometry(), QRect(1, 1, 798, 28));
}

TEST_F(DomaineKit, TheLabelIsEditedInPlace) {
  TCustomDomaine d;
  d.SetLibelle("Semaines");
  d.SetLibelleEditable(true);
  d.resize(800, 30);
  int modifications = 0, clics = 0;
  d.SurModificationLibelle = [&](QWidget*) { ++modifications; };
  d.OnClick = [&] { ++clics; };
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  // Queues the typing first and then clicks. The click opens the editor, and the queued part fills
  // it and confirms with Return.
  auto saisir = [&](const char* frappe) {
    Ensuite([&] {
      auto* e = static_cast<QLineEdit*>(Kit->EditeurTexte);
      // Selects the old text, so that what is typed replaces it instead of being added.
      e->selectAll();
      QTest::keyClicks(e, frappe);
      QTest::keyClick(e, Qt::Key_Return);
    });
    QTest::mouseClick(d.PanneauLibelle(), Qt::LeftButton, {}, QPoint(60, 14));
  };
  saisir("Groupe A");
  EXPECT_EQ(d.Libelle(), "Groupe A");
  EXPECT_EQ(modifications, 1);
  saisir("Un nom bien trop long");  // 15 characters at most
  EXPECT_EQ(d.Libelle(), "Un nom bien tro");
  saisir("Un nom bien tro");  // the same text: no change
  // The former entry made it two; confirming an unchanged text does not count as a modification.
  EXPECT_EQ(modifications, 2);
  // OnClick runs for a press that opens the editor too, once for each of the three entries.
  EXPECT_EQ(clics, 3);
  // Outside the edit zone (on the count square) a press only runs OnClick.
  QTest::mouseClick(d.PanneauLibelle(), Qt::LeftButton, {}, QPoint(8, 14));
  EXPECT_EQ(clics, 4);
  EXPECT_EQ(modifications, 2);
}

TEST_F(DomaineKit, TheValueBoxKeepsItsRange) {
  TCustomDomaine d;
  d.SetEditionValeur(true);
  d.SetValeur(-1);
  d.resize(400, 30);
  int hors = 0, post = 0;
  d.SurSaisieValeurHorsInterval = [&](QWidget*) { ++hors; };
  d.SurPostModificationDomaine = [&](QWidget*) { ++post; };
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  EXPECT_EQ(d.BoiteValeur()->geometry(), QRect(1, 1, 30, 28));
  // The box takes 30 pixels after the border, so the weeks start at 31 and keep 400 - 31 = 369.
  EXPECT_EQ(d.RangeeSemaines()->geometry(), QRect(31, 1, 369, 28));
  auto saisir = [&](const char* frappe) {
    Ensuite([&] {
      static_cast<QLineEdit*>(Kit->EditeurNombre)->clear();  // the editor opens with "999"
      QTest::keyClicks(Kit->EditeurNombre, frappe);
      QTest::keyClick(Kit->EditeurNombre, Qt::Key_Return);
    });
    QTest::mouseClick(d.BoiteValeur(), Qt::LeftButton, {}, QPoint(15, 14));
  };
  saisir("60");
  EXPECT_EQ(hors, 1);
  // 60 is outside the allowed range: the owner is told and the former value stays.
  EXPECT_EQ(d.Valeur(), -1);
  saisir("12");
  EXPECT_EQ(d.Valeur(), 12);
  // The refused entry ran this handler as well: one call for 60 and one for 12.
  EXPECT_EQ(post, 2);
  // Bounds pull the value in; equal bounds disable the box.
  d.SetValeurMaximale(10);
  // Lowering the maximum below the current 12 brings the value down to 10 at once.
  EXPECT_EQ(d.Valeur(), 10);
  d.SetValeurMinimale(10);
  EXPECT_FALSE(d.ValeurActive());
  QTest::mouseClick(d.BoiteValeur(), Qt::LeftButton, {}, QPoint(15, 14));
  // The box is disabled when both bounds are 10, so the click changes nothing and the count stays
  // at two.
  EXPECT_EQ(post, 2);
}

// --- Periods ----------------------------------------------------------------------------

class DomainePeriodesKit : public KitTest {
 protected:
  // Builds a strip of 30 weeks with periods starting at weeks 1, 10 and 20. Its handlers write to
  // Journal, so a test can compare the exact calls and their order in one list.
  void SetUp() override {
    KitTest::SetUp();
    d = std::make_unique<TCustomDomaine>();
    d->SetPremierJourDate(domLundi1Septembre2003);
    d->SetNombreSemaines(30);
    d->SetModeEdition(mePeriode);
    // 30 cells of 10 pixels, plus the same 3 pixels as in the wider strips.
    d->resize(303, 60);  // cells of 10 pixels, markers of 8
    d->SetDomainePeriodes(domPlage(10, 10) | domPlage(20, 20));
    d->SurRequeteModificationPeriode = [this](QWidget*, int s) {
      Journal.push_back("requete modification " + std::to_string(s));
      // Read at the time of the call, so a test can switch from accepting to refusing between two
      // drags.
      return Accepter;
    };
    d->SurRequeteSuppressionPeriode = [this](QWidget*, int s) {
      Journal.push_back("requete suppression " + std::to_string(s));
      return Accepter;
    };
    d->SurModificationPeriode = [this](QWidget*, int a, int b) {
      Journal.push_back("modification " + std::to_string(a) + " " + std::to_string(b));
    };
    d->SurSuppressionPeriode = [this](QWidget*, int s, bool agrandir) {
      // A true flag is logged as "precedent" and a false one as "suivant".
      Journal.push_back("suppression " + std::to_string(s) + (agrandir ? " precedent" : " suivant"));
    };
    d->SurSelectionPeriode = [this](QWidget*, int s) { Journal.push_back("selection " + std::to_string(s)); };
    d->SurCreationPeriode = [this](QWidget*, int s) { Journal.push_back("creation " + std::to_string(s)); };
    d->SurPostModificationDomaine = [this](QWidget*) { Journal.push_back("post"); };
    d->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(d.get()));
    ASSERT_EQ(d->RangeeSemaines()->LargeurCellule(), 10);
  }
  void TearDown() override {
    // The strip goes before the kit is taken down, and its handlers, which point to this fixture,
    // go with it.
    d.reset();
    KitTest::TearDown();
  }
  QWidget* Rangee() const { return d->RangeePeriodes(); }
  // The centre of the marker at week s in the periods row.
  QPoint Centre(int s) const { return {domaines::GaucheMarqueur(s, 8, Rangee()->width()) + 4, 2}; }

  std::unique_ptr<TCustomDomaine> d;
  std::vector<std::string> Journal;
  bool Accepter = true;
};

TEST_F(DomainePeriodesKit, MarkersArePlacedAndMarkerOneIsNeitherDrawnNorDragged) {
  // Two starts give three markers, because the first period begins at week 1 without being listed
  // in the domain.
  ASSERT_EQ(d->Marqueurs().size(), 3u);
  EXPECT_FALSE(d->Marqueurs()[0]->isVisible());
  // The marker is 8 wide, so its centre is at 90, next to the left edge of week 10 at 1 + 9 * 10 =
  // 91.
  EXPECT_EQ(d->Marqueurs()[1]->geometry(), QRect(86, 0, 8, Rangee()->height()));
  // Markers and periods are numbered from 1, so number 2 is Marqueurs()[1].
  EXPECT_EQ(d->MarqueurEnX(90), 2);
  EXPECT_EQ(d->PeriodeDeSemaine(15), 2);
  EXPECT_EQ(d->CouleurPeriodeSemaine(15), 0x008080u);  // olive
  EXPECT_EQ(d->CouleurPeriodeSemaine(5), 0x800080u);   // purple
  const QImage i = Rendu(*d, "domaine-marqueurs");
  const QPoint origine = Rangee()->mapTo(d.get(), QPoint(0, 0));
  EXPECT_EQ(i.pixelColor(origine + Centre(10) + QPoint(0, -1)), Qt::black);
  EXPECT_NE(i.pixelColor(origine + QPoint(5, 1)), Qt::black);  // where marker 1 would be
  // The week colours: purple up to week 9, olive from 10.
  const QPoint semaines = d->RangeeSemaines()->mapTo(d.get(), QPoint(0, 0));
  EXPECT_EQ(DepuisQColor(i.pixelColor(semaines + QPoint(1 + 8 * 10 + 5, 5))), 0x800080u);
  EXPECT_EQ(DepuisQColor(i.pixelColor(semaines + QPoint(1 + 9 * 10 + 5, 5))), 0x008080u);
  // A press where marker 1 stands drags nothing.
  domGlisser(Rangee(), QPoint(5, 2), QPoint(40, 2));
  // 0 means that no marker is being dragged.
  EXPECT_EQ(d->MarqueurGlisse(), 0);
  EXPECT_TRUE(Journal.empty());
}

TEST_F(DomainePeriodesKit, DroppingAMarkerOnItsOwnWeekSelectsIt) {
  domEnvoyer(Rangee(), QEvent::MouseButtonPress, Centre(10), Qt::LeftButton);
  EXPECT_EQ(d->MarqueurGlisse(), 2);
  // The pointer is hidden during the drag, while the marker itself follows the mouse.
  EXPECT_EQ(Rangee()->cursor().shape(), Qt::BlankCursor);
  domEnvoyer(Rangee(), QEvent::MouseMove, Centre(10) + QPoint(1, 0), Qt::LeftButton);
  EXPECT_EQ(d->Marqueurs()[1]->x(), 87);
  domEnvoyer(Rangee(), QEvent::MouseButtonRelease, Centre(10) + QPoint(1, 0), Qt::NoButton);
  // One pixel of movement stays within week 10, so the owner is not asked for a change and gets a
  // selection instead.
  EXPECT_EQ(Journal, (std::vector<std::string>{"selection 10", "post"}));
  EXPECT_NE(Rangee()->cursor().shape(), Qt::BlankCursor);
  // The marker snaps from 87 back to the exact place of its week.
  EXPECT_EQ(d->Marqueurs()[1]->x(), 86);
  EXPECT_EQ(d->MarqueurGlisse(), 0);
}

TEST_F(DomainePeriodesKit, MovingAMarkerIsAskedThenAnnounced) {
  domGlisser(Rangee(), Centre(10), Centre(15));
  // The question carries the old week alone; the announcement gives the old and the new one, after
  // the owner has agreed.
  EXPECT_EQ(Journal, (std::vector<std::string>{"requete modification 10", "modification 10 15", "post"}));
  EXPECT_EQ(d->DomainePeriodes(), domPlage(15, 15) | domPlage(20, 20));
  EXPECT_EQ(d->Marqueurs()[1]->Semaine(), 15);
  Journal.clear();
  Accepter = false;
  domGlisser(Rangee(), Centre(15), Centre(17));
  // A refusal still ends with "post", so that handler marks the end of a drag and not a change.
  EXPECT_EQ(Journal, (std::vector<std::string>{"requete modification 15", "post"}));
  EXPECT_EQ(d->DomainePeriodes(), domPlage(15, 15) | domPlage(20, 20));
  EXPECT_EQ(d->Marqueurs()[1]->x(), domaines::GaucheMarqueur(15, 8, Rangee()->width()));
  // The drag is held up to the next marker's centre + 1: dropped there, the next period takes
  // the weeks.
  Accepter = true;
  Journal.clear();
  domEnvoyer(Rangee(), QEvent::MouseButtonPress, Centre(15), Qt::LeftButton);
  domEnvoyer(Rangee(), QEvent::MouseMove, QPoint(280, 2), Qt::LeftButton);
  // The marker of week 20 has its centre at 190. The dragged one is held with its centre at 191,
  // which puts its left edge at 187.
  EXPECT_EQ(d->Marqueurs()[1]->x(), 187);
  domEnvoyer(Rangee(), QEvent::MouseButtonRelease, QPoint(280, 2), Qt::NoButton);
  EXPECT_EQ(Journal, (std::vector<std::string>{"requete suppression 15", "suppression 15 precedent", "post"}));
}

TEST_F(DomainePeriodesKit, AnOwnersFailureEndsTheDrag) {
  std::vector<std::string> erreurs;
  // The owner's exception arrives here instead of leaving through the event handlers, so the test
  // can go on after it.
  Kit->GestionnaireExceptions = [&](const std::exception& e) { erreurs.push_back(e.what()); };
  d->SurRequeteModificationPeriode = [](QWidget*, int) -> bool { throw std::runtime_error("base fermée"); };
  domGlisser(Rangee(), Centre(10), Centre(15));
  EXPECT_EQ(erreurs, (std::vector<std::string>{"base fermée"}));
  EXPECT_EQ(d->MarqueurGlisse(), 0);
  // The failure counts as no change: the marker returns and the periods stay as they were.
  EXPECT_EQ(d->Marqueurs()[1]->Semaine(), 10);  // back at its week
  EXPECT_EQ(d->DomainePeriodes(), domPlage(10, 10) | domPlage(20, 20));
  d->SurRequeteModificationPeriode = nullptr;
  Journal.clear();
  domGlisser(Rangee(), Centre(20), Centre(22));
  // Without a question handler the move is accepted as it is. It also shows that the failed drag
  // left nothing behind to block the next one.
  EXPECT_EQ(Journal, (std::vector<std::string>{"modification 20 22", "post"}));
}

TEST_F(DomainePeriodesKit, DroppingOnANeighbourDeletesAndARefusalPutsTheMarkerBack) {
  Accepter = false;
  domGlisser(Rangee(), Centre(20), Centre(10));
  // Dropping on a neighbour asks about a deletion, not a move, and the refusal leaves the domain
  // as it was.
  EXPECT_EQ(Journal, (std::vector<std::string>{"requete suppression 20", "post"}));
  EXPECT_EQ(d->DomainePeriodes(), domPlage(10, 10) | domPlage(20, 20));
  ASSERT_EQ(d->Marqueurs().size(), 3u);
  EXPECT_EQ(d->Marqueurs()[2]->x(), domaines::GaucheMarqueur(20, 8, Rangee()->width()));
  Journal.clear();
  Accepter = true;
  domGlisser(Rangee(), Centre(20), Centre(10));
  EXPECT_EQ(Journal, (std::vector<std::string>{"requete suppression 20", "suppression 20 suivant", "post"}));
  EXPECT_EQ(d->DomainePeriodes(), domPlage(10, 10));
  // The markers follow the domain: one start is left, plus the marker of week 1.
  EXPECT_EQ(d->Marqueurs().size(), 2u);
  // The last marker dropped past the last cell: the previous period takes its weeks.
  Journal.clear();
  // The last cell ends at 1 + 30 * 10 = 301, and with no further marker to the right the drag can
  // go that far.
  domGlisser(Rangee(), Centre(10), QPoint(301, 2));
  EXPECT_EQ(Journal, (std::vector<std::string>{"requete suppression 10", "suppression 10 precedent", "post"}));
  // No start is left in the domain, so the whole strip is the period that begins at week 1.
  EXPECT_TRUE(d->DomainePeriodes().EstVide());
}

TEST_F(DomainePeriodesKit, DoubleClicksCreateAtTheNearestBoundary) {
  // Week 7 starts at 61 and its middle is 66. The click at 67 is nearer to the start of week 8,
  // which becomes the new period.
  QTest::mouseDClick(Rangee(), Qt::LeftButton, {}, QPoint(1 + 6 * 10 + 6, 2));  // right of week 7's middle
  EXPECT_EQ(Journal, (std::vector<std::string>{"creation 8", "post"}));
  EXPECT_TRUE(d->DomainePeriodes().Contient(8));
  EXPECT_EQ(d->Marqueurs().size(), 4u);
  Journal.clear();
  // Week 1 of the week row changes nothing; another week starts a period; a release on a week
  // selects it.
  QTest::mouseDClick(d->RangeeSemaines(), Qt::LeftButton, {}, domMilieuSemaine(*d, 1));
  EXPECT_EQ(d->DomainePeriodes(), domPlage(8, 8) | domPlage(10, 10) | domPlage(20, 20));
  Journal.clear();
  QTest::mouseDClick(d->RangeeSemaines(), Qt::LeftButton, {}, domMilieuSemaine(*d, 25));
  EXPECT_TRUE(d->DomainePeriodes().Contient(25));
  // Searched for rather than compared with the whole list, because the presses and releases of a
  // double-click can write other entries too.
  EXPECT_NE(std::find(Journal.begin(), Journal.end(), "creation 25"), Journal.end());
  Journal.clear();
  domGlisser(d->RangeeSemaines(), domMilieuSemaine(*d, 12), domMilieuSemaine(*d, 12));
  EXPECT_EQ(Journal, (std::vector<std::string>{"selection 12"}));
  // Deleting by double-click on a start only with the option.
  Journal.clear();
  QTest::mouseDClick(d->RangeeSemaines(), Qt::LeftButton, {}, domMilieuSemaine(*d, 25));
  // Week 25 already starts a period; without the option, a double-click on it leaves it in place.
  EXPECT_TRUE(d->DomainePeriodes().Contient(25));
  d->SetAvecSuppressionPeriodeSurDblClick(true);
  QTest::mouseDClick(d->RangeeSemaines(), Qt::LeftButton, {}, domMilieuSemaine(*d, 25));
  EXPECT_FALSE(d->DomainePeriodes().Contient(25));
}

TEST_F(DomainePeriodesKit, NamesAndTheFrequencyRow) {
  d->SurAccederNomPeriode = [](QWidget*, int s) { return QString("Période commençant en %1").arg(s); };
  d->SurAccederAbreviationPeriode = [](QWidget*, int s) { return QString("P%1").arg(s); };
  // The name handlers are installed after the strip was shown, so it has to be refreshed before
  // the image is taken.
  d->Invalidate();
  const QImage i = Rendu(*d, "domaine-noms-periodes");
  const QRect nom(d->NomsPeriodes()[1]->mapTo(d.get(), QPoint(0, 0)), d->NomsPeriodes()[1]->size());
  // The name starts where marker 2 ends, at 86 + 8 = 94, plus one pixel for the position of the
  // row.
  EXPECT_EQ(nom.left(), 1 + 94);
  int sombres = 0;
  // Counts dark pixels instead of comparing an image, so the check does not depend on the exact
  // font.
  for (int y = nom.top(); y < nom.bottom(); ++y)
    for (int x = nom.left(); x < nom.right(); ++x) sombres += qGray(i.pixel(x, y)) < 96;
  EXPECT_GT(sombres, 5);
  // meFrequence: the owner's colour, holidays red, double-clicks reported.
  std::vector<int> clics;
  d->OnDblClick = [&](QWidget*, int c) { clics.push_back(c); };
  d->SetModeEdition(meFrequence);
  d->SetDomaineFeries(domPlage(3, 3));
  d->SetOptions(Ocd_Nombres);
  EXPECT_TRUE(d->RangeeFrequence()->isVisible());
  // Week 3 is the holiday and turns red; week 4, an ordinary one, comes out green.
  EXPECT_EQ(d->CouleurPeriodeSemaine(3), 0x0000FFu);
  EXPECT_EQ(d->CouleurPeriodeSemaine(4), 0x008000u);
  QTest::mouseDClick(d->RangeeSemaines(), Qt::LeftButton, {}, domMilieuSemaine(*d, 6));
  // The double-click is reported once, with the number of the week under the mouse.
  EXPECT_EQ(clics, (std::vector<int>{6}));
  Rendu(*d, "domaine-frequence");
}

}  // namespace
}  // namespace brevanor
