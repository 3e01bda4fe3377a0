/*
 * Checks a grid list widget at four levels: pure geometry functions fed with a TGeometrieListe,
 * the TZoKDrawList widget, the named columns of TZoKStringList, and the editors opened over its
 * cells. Widget tests send synthetic mouse, key and wheel events to a list in a shown window, then
 * read back its selection, its scroll position or a rendered image. The Kit object is shared
 * state: it holds the manual clock, the current drag ghost and the open editor, so timed behaviour
 * is reached by advancing the clock instead of waiting. Editor calls block until the editor
 * closes, so whatever types into one must be queued with Ensuite before the call. Row 0 holds the
 * titles and data rows count from 1.
 */
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include "ui/kit/Commun.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/lists/ListeChaines.h"

namespace brevanor {
namespace {

using ListeKit = KitTest;

// --- Geometry as tables -----------------------------------------------------------------------

TEST(ListeGeometrie, DrawingValuesOfANewList) {
  TGeometrieListe g;  // 5 x 5, one fixed column and row, 64 x 24, bsSingle, 320 wide
  // The client is the 320 x 120 list less two border pixels on each side, hence 316 x 116.
  const TInfosDessin i = CalculerInfosDessinXY(g, 316, 116);
  // Each cell takes its size plus one line pixel: 64 + 1 = 65 and 24 + 1 = 25. The last two values
  // are the full extent of the four scrolled columns and rows, 4 * 65 = 260 and 4 * 25 = 100. As
  // 65 + 260 = 325 passes 316, the drawn grid is cut at 316.
  const TInfosDessin attendu{1, 1, 65, 25, 316, 116, 316, 25, 116, 316, 3, 3, 260, 100};
  EXPECT_EQ(i, attendu);
  EXPECT_EQ(CalculerInfosFixes(g).LimiteDroite, 316);
}

// The right fixed column keeps its place at the client's edge whatever the scrolling, as long as
// the other columns fill the width. It takes 65 pixels from the right, so the scrolled columns may
// only be drawn up to 435.
TEST(ListeGeometrie, RightFixedColumnSticksToTheRightEdge) {
  TGeometrieListe g;
  g.ColCount = 30;
  g.RightFixedCols = 1;
  g.BordSimple = false;
  g.LargeurExterne = 500;
  TInfosDessin i = CalculerInfosDessinXY(g, 500, 200);
  EXPECT_EQ(i.LimiteDroite, 500 - 65);
  EXPECT_EQ(i.GrilleX, 500);  // the scrolled columns are cut at the right limit
  EXPECT_EQ(PositionColonne(g, i, 29), 435);
  // The rectangle stops at 499, not 500, because the last pixel of the column is its separator
  // line.
  EXPECT_EQ(RectangleZone(g, i, 29, 1, 29, 1), (TRect{435, 25, 499, 49}));
  EXPECT_EQ(PositionCelluleAvecInfos(g, i, 440, 30), (TListCoord{29, 1}));
  // Column 6 starts at 65 + 5 * 65 = 390 and would run to 455. The right limit cuts it at 435, so
  // x = 430 still hits it while x = 440 already belongs to column 29.
  EXPECT_EQ(PositionCelluleAvecInfos(g, i, 430, 30).X, 6);  // the cut scrolled column
  // With three columns the last follows the second and the band up to the right limit is free.
  g.ColCount = 3;
  i = CalculerInfosDessinXY(g, 500, 200);
  // Three columns of 65 pixels end at 195, well before 500, so the last one is laid against the
  // second instead of the right edge.
  EXPECT_EQ(i.GrilleX, 195);
}

// With column 3 and row 5 scrolled to the top left, column 3 starts at 65, column 4 at 130 and
// column 6 at 260, where the 300-pixel client cuts it. A block that has no visible cell must give
// an empty rectangle, not one with negative or inverted sides.
TEST(ListeGeometrie, BlockRectanglesAndCellsUnderPoints) {
  TGeometrieListe g;
  g.ColCount = 10;
  g.RowCount = 20;
  g.BordSimple = false;
  g.LargeurExterne = 300;
  g.ColonneGauche = 3;
  g.LigneHaut = 5;
  const TInfosDessin i = CalculerInfosDessinXY(g, 300, 130);
  struct Cas {
    int l, t, r, b;
    TRect attendu;
  };
  const Cas cas[] = {
      {0, 0, 0, 0, {0, 0, 64, 24}},          // fixed corner
      {3, 5, 3, 5, {65, 25, 129, 49}},       // top-left scrolled cell
      {1, 5, 2, 5, {}},                      // scrolled away to the left
      {1, 5, 3, 5, {65, 25, 129, 49}},       // starts at the left column
      {4, 6, 9, 6, {130, 50, 300, 74}},      // ends on the partly visible column, cut at the client
      {2, 1, 1, 1, {}},                      // right < left
      {9, 19, 9, 19, {}},                    // past the last visible + 1
  };
  for (const Cas& c : cas) EXPECT_EQ(RectangleZone(g, i, c.l, c.t, c.r, c.b), c.attendu) << c.l << "," << c.t;
  // The last argument adds the separator lines to the block, so the right and bottom sides grow by
  // one pixel, from 129 and 49 to 130 and 50.
  EXPECT_EQ(RectangleZone(g, i, 3, 5, 3, 5, true), (TRect{65, 25, 130, 50}));
  const std::pair<TListCoord, TListCoord> points[] = {
      {{10, 10}, {0, 0}}, {{70, 30}, {3, 5}}, {{129, 49}, {3, 5}}, {{130, 50}, {4, 6}}, {{-1, 3}, {-1, -1}}, {{301, 3}, {-1, -1}}};
  // A separator pixel belongs to the cell before it: (129, 49) is still cell 3,5 and (130, 50) is
  // the first pixel of 4,6. Points outside the client answer -1,-1, which callers must tell apart
  // from the valid cell 0,0.
  for (const auto& [p, c] : points) EXPECT_EQ(PositionCelluleAvecInfos(g, i, p.X, p.Y), c) << p.X << "," << p.Y;
}

// The largest top left cell is the one that brings the last column and row fully into view, so it
// depends on the client size and not only on the counts.
TEST(ListeGeometrie, LargestTopLeftAndBarPositions) {
  TGeometrieListe g;
  g.ColCount = 10;
  g.RowCount = 20;
  g.BordSimple = false;
  g.LargeurExterne = 300;
  const TInfosDessin i = CalculerInfosDessinXY(g, 300, 130);
  // 300 - 1 - 65 = 234 px for 64 + 1 columns: three columns; 131 - 25 = 106 px for 25-px rows: four rows.
  EXPECT_EQ(CalculerHautGaucheMax(g, i, {9, 19}), (TListCoord{7, 16}));
  EXPECT_EQ(PositionAscenseur(7, 1, 7), 32767);
  // The range 1 to 7 is stretched over 0 to 32767 and the fraction is dropped: (4 - 1) * 32767 / 6
  // = 16383.5 gives 16383.
  EXPECT_EQ(PositionAscenseur(4, 1, 7), 16383);
  EXPECT_EQ(PositionAscenseur(1, 1, 1), 0);  // an axis that cannot scroll
  EXPECT_EQ(IndexDePosition(32767, 1, 7), 7);
  // When the first and last index are equal there is no range to divide by, so every bar position
  // has to give that single index.
  EXPECT_EQ(IndexDePosition(100, 1, 1), 1);
}

// --- The list ---------------------------------------------------------------------------------

TEST_F(ListeKit, NewListAndItsCountRules) {
  // The values come from the constructor alone, with no parent and no show, so a change of a
  // default shows up here first.
  TZoKDrawList l;
  EXPECT_EQ(l.size(), QSize(320, 120));
  EXPECT_EQ(l.ColCount(), 5);
  EXPECT_EQ(l.RowCount(), 5);
  EXPECT_EQ(l.FixedCols(), 1);
  EXPECT_EQ(l.FixedRows(), 1);
  EXPECT_EQ(l.CouleurLignes(), 0xC0C0C0u);
  EXPECT_EQ(l.CouleurLignesFixes(), 0u);
  try {
    // Fixed columns must stay below the column count, so 5 of 5 is refused. The setter throws
    // before it stores anything, and the old value 1 is read back below.
    l.SetFixedCols(5);
    ADD_FAILURE();
  } catch (const EInvalidListOperation& e) {
    EXPECT_STREQ(e.what(), "Le nombre de colonnes fixes doit être inférieur au nombre de colonnes");
  }
  EXPECT_EQ(l.FixedCols(), 1);
  // Rows follow a looser rule than columns: all 5 rows may be fixed, and only 6 is too many.
  l.SetFixedRows(5);
  EXPECT_EQ(l.FixedRows(), 5);
  EXPECT_THROW(l.SetFixedRows(6), EInvalidListOperation);
  EXPECT_THROW(l.SetFixedCols(-1), EInvalidListOperation);
  // A list keeps at least one row, so a count of 0 is raised to 1 without an exception.
  l.SetRowCount(0);
  EXPECT_EQ(l.RowCount(), 1);
  // Lowering the column count also lowers the fixed counts, since the rule that they stay below it
  // must still hold afterwards.
  l.SetColCount(0);
  EXPECT_EQ(l.FixedCols(), 0);
  EXPECT_EQ(l.RightFixedCols(), 0);
  // Writing the width of a column that does not exist throws, while reading one answers the
  // default width. Drawing code can thus ask for any index without a guard.
  EXPECT_THROW(l.SetLargeurColonne(3, 10), EInvalidListOperation);
  EXPECT_EQ(l.LargeurColonne(99), 64);  // reading outside never fails
}

TEST_F(ListeKit, WidthRules) {
  TZoKDrawList l;
  l.SetLargeurColonne(2, 30);
  EXPECT_TRUE(l.AvecLargeurs());
  // A new minimum applies to what is already stored: the default rises from 64 to 100, and so does
  // the 30 given to column 2.
  l.SetDefaultMinColWidth(100);
  EXPECT_EQ(l.DefaultColWidth(), 100);
  for (int c = 0; c < 5; ++c) EXPECT_EQ(l.LargeurColonne(c), 100);
  // The minimum also holds for later writes, so 10 becomes 100.
  l.SetLargeurColonne(0, 10);
  EXPECT_EQ(l.LargeurColonne(0), 100);
  // Setting the default width throws away the individual widths, which is why AvecLargeurs turns
  // false. Widths meant to differ must be set after it.
  l.SetDefaultColWidth(120);
  EXPECT_FALSE(l.AvecLargeurs());
  EXPECT_EQ(l.LargeurColonne(0), 120);
  // The widths follow a column count change with the default.
  l.SetLargeurColonne(1, 150);
  // Two columns are added: the new ones take the current default of 120, and column 1 keeps its
  // own 150.
  l.SetColCount(7);
  EXPECT_EQ(l.LargeurColonne(6), 120);
  EXPECT_EQ(l.LargeurColonne(1), 150);
}

// A list over a plain array of data rows, with a journal of its data walk.
struct ListeDeDonnees {
  // Declared before the list because the list takes the window as its parent when it is
  // constructed.
  QWidget fenetre;
  TZoKDrawList* l = new TZoKDrawList(&fenetre);
  // The callbacks below capture this and write here, so an instance must not be copied or moved
  // once it is built.
  std::vector<std::string> journal;
  ListeDeDonnees(int lignes) {
    fenetre.resize(400, 400);
    // Without border and bars the widget's coordinates are also the client's, which the fixed
    // pixel positions of the tests rely on.
    l->SetBorderStyle(bsNone);
    l->SetScrollBars(ssNone);
    // One row more than the data, for the titles: data rows are numbered 1 to lignes.
    l->SetRowCount(lignes + 1);
    l->SurSauverPointeurs = [this](QWidget*) { journal.push_back("save"); };
    l->SurRestaurerPointeurs = [this](QWidget*) { journal.push_back("restore"); };
    l->SurAccederAuPremier = [this](QWidget*, TListCoord c) {
      journal.push_back("first " + std::to_string(c.Y));
      return true;
    };
    l->SurAvancer = [this](QWidget*, TListCoord) {
      journal.push_back("next");
      return true;
    };
  }
};

// The walk is bracketed by save and restore so that the owner's cursor over its data ends where it
// was. Inside, it seeks once and then steps forward, so a million rows cost no more than the five
// on screen.
TEST_F(ListeKit, PaintWalksOnlyTheVisibleRowsOncePerArea) {
  ListeDeDonnees d(1000000);
  d.l->resize(320, 25 + 5 * 25);  // five data rows visible
  d.l->SetLigneHaut(3);
  // Dropped so that only calls made by the rendering below are counted, not those made while the
  // list was set up.
  d.journal.clear();
  KitTest::Rendu(*d.l, "liste-parcours");
  // Seeking to row 3 gives the first of the five rows, so four steps remain for rows 4 to 7. A
  // fifth step would move the owner's data past what is drawn.
  const std::vector<std::string> attendu = {"save", "first 3", "next", "next", "next", "next", "restore"};
  ASSERT_EQ(d.journal.size(), 2 * attendu.size());
  EXPECT_EQ(std::vector<std::string>(d.journal.begin(), d.journal.begin() + 7), attendu);  // fixed columns
  EXPECT_EQ(std::vector<std::string>(d.journal.begin() + 7, d.journal.end()), attendu);    // scrolled columns
  // Five rows for each of the two areas.
  EXPECT_EQ(d.l->LignesParcourues(), 10);
}

TEST_F(ListeKit, SelectedRowShowsTheSelectionColourInItsScrolledColumnsOnly) {
  ListeDeDonnees d(4);
  d.l->resize(320, 125);
  d.l->SelectionnerLigne(2);
  QImage i = KitTest::Rendu(*d.l, "liste-selection");
  // Row 2 spans y = 50 to 74, after the title row and data row 1, so 62 is in its middle. Adding
  // 25 lands in row 3, which is not selected.
  const int y = 25 + 25 + 12;  // data row 2
  EXPECT_EQ(DepuisQColor(i.pixelColor(100, y)), CouleurRVB(clHighlight));
  EXPECT_EQ(DepuisQColor(i.pixelColor(20, y)), CouleurRVB(clBtnFace));  // fixed column
  EXPECT_EQ(DepuisQColor(i.pixelColor(100, y + 25)), 0xFFFFFFu);
  // Lines: fixed ones black, data ones silver; on a silver list mid grey.
  EXPECT_EQ(DepuisQColor(i.pixelColor(64, 10)), 0u);
  EXPECT_EQ(DepuisQColor(i.pixelColor(129, 60)), 0xC0C0C0u);
  // Silver lines would vanish on a silver background, so the line colour has to follow the list's
  // colour.
  d.l->SetColor(0xC0C0C0);
  i = KitTest::Rendu(*d.l, "liste-argent");
  EXPECT_EQ(DepuisQColor(i.pixelColor(129, 60)), 0x808080u);
  // The row selected earlier must lose its highlight as soon as the option forbids selection.
  d.l->SetZoKOptions(SansSelection);
  i = KitTest::Rendu(*d.l, "liste-sans-selection");
  EXPECT_NE(DepuisQColor(i.pixelColor(100, y)), CouleurRVB(clHighlight));
}

// Mouse events at a client point of the list (bsNone: widget = client).
void Souris(QWidget* w, QEvent::Type t, QPoint p, Qt::MouseButton b, Qt::KeyboardModifiers m = {}) {
  // The buttons state is the one after the event: a release leaves none held, while a press or a
  // move still has b held. Passing NoButton with a move makes it a plain hover.
  QMouseEvent e(t, p, w->mapToGlobal(p), b, t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(b), m);
  // Delivered synchronously, so the handlers have run by the time this returns and the tests can
  // check at once.
  QApplication::sendEvent(w, &e);
}
// The release is needed too, because a press alone leaves the list tracking a mouse selection.
void Clic(QWidget* w, QPoint p, Qt::KeyboardModifiers m = {}) {
  Souris(w, QEvent::MouseButtonPress, p, Qt::LeftButton, m);
  Souris(w, QEvent::MouseButtonRelease, p, Qt::LeftButton, m);
}
// Middle of a data row, in column 1 of a list with default sizes: row 2 gives y = 62, within 50 to
// 74. It holds only while row 1 is the top row; a scrolled list shows another row there.
QPoint Ligne(int donnee) { return {100, 25 * donnee + 12}; }

// The list numbers its selected rows from 1, so the loop runs up to and including the count.
std::vector<std::uint32_t> Selection(const TZoKCustomList& l) {
  std::vector<std::uint32_t> s;
  for (int i = 1; i <= l.NombreLignesSelectionnees(); ++i) s.push_back(l.LigneSelectionnee(i));
  return s;
}

TEST_F(ListeKit, ClicksSelectRangesAndToggles) {
  ListeDeDonnees d(12);
  d.l->resize(320, 400);
  d.fenetre.show();
  int demandes = 0, signaux = 0;
  d.l->SurRequeteSelection = [&](QWidget*, TListCoord) {
    ++demandes;
    return true;
  };
  d.l->SurSelection = [&](QWidget*) { ++signaux; };
  // No options have been set yet, so ranges and Ctrl work with those of a new list.
  Clic(d.l, Ligne(5));
  Clic(d.l, Ligne(2), Qt::ShiftModifier);
  // The rows come out in ascending order although row 5 was clicked first.
  EXPECT_EQ(Selection(*d.l), (std::vector<std::uint32_t>{2, 3, 4, 5}));
  // The range extends the rows already selected: 2 to 9 makes eight.
  Clic(d.l, Ligne(9), Qt::ShiftModifier);
  EXPECT_EQ(d.l->NombreLignesSelectionnees(), 8);
  Clic(d.l, Ligne(4), Qt::ShiftModifier);  // already selected: nothing
  EXPECT_EQ(d.l->NombreLignesSelectionnees(), 8);
  demandes = 0;
  // Ctrl takes row 4 out, leaving seven, and the next Ctrl click adds row 11, back to eight. The
  // later check for 8 after the refusal relies on this.
  Clic(d.l, Ligne(4), Qt::ControlModifier);
  EXPECT_FALSE(d.l->LigneEstSelectionnee(4));
  EXPECT_EQ(demandes, 0);  // removing asks nothing
  Clic(d.l, Ligne(11), Qt::ControlModifier);
  EXPECT_TRUE(d.l->LigneEstSelectionnee(11));
  EXPECT_EQ(demandes, 1);
  EXPECT_GT(signaux, 0);
  // The function takes no list, so the state belongs to all lists. It still holds the modifiers of
  // the last click after its release.
  EXPECT_EQ(EtatTouchesListe(), Qt::ControlModifier);
  // A refusal changes nothing.
  d.l->SurRequeteSelection = [](QWidget*, TListCoord) { return false; };
  // A plain click would replace the whole selection with row 1, so the request must be made before
  // the old rows are cleared.
  Clic(d.l, Ligne(1));
  EXPECT_EQ(d.l->NombreLignesSelectionnees(), 8);
  // Toggle without several rows.
  d.l->SurRequeteSelection = nullptr;
  // The setter replaces the whole option set, so selecting several rows is off from here on: the
  // second click on row 3 clears it, and a click on row 6 drops row 4.
  d.l->SetZoKOptions(AvecToggle);
  d.l->ViderSelection();
  Clic(d.l, Ligne(3));
  EXPECT_EQ(Selection(*d.l), (std::vector<std::uint32_t>{3}));
  Clic(d.l, Ligne(3));
  EXPECT_EQ(d.l->NombreLignesSelectionnees(), 0);
  Clic(d.l, Ligne(4));
  Clic(d.l, Ligne(6));
  EXPECT_EQ(Selection(*d.l), (std::vector<std::uint32_t>{6}));
  d.l->ViderSelection();
  d.l->SetZoKOptions(SansSelection | AvecMultiSelec);
  // SansSelection rules out the options that need a selection, so the list drops AvecMultiSelec
  // and reads back less than was set.
  EXPECT_EQ(d.l->ZoKOptions(), SansSelection);
  Clic(d.l, Ligne(3));
  EXPECT_EQ(d.l->NombreLignesSelectionnees(), 0);
}

// A left press on a data row tracks a mouse selection until its release; a press on the titles,
// another button or the second press of a double click does not.
TEST_F(ListeKit, MouseSelectionIsTrackedFromThePressToTheRelease) {
  ListeDeDonnees d(6);
  d.l->resize(320, 400);
  d.fenetre.show();
  EXPECT_FALSE(d.l->SuitSelectionSouris());
  Souris(d.l, QEvent::MouseButtonPress, Ligne(2), Qt::LeftButton);
  EXPECT_TRUE(d.l->SuitSelectionSouris());
  Souris(d.l, QEvent::MouseMove, Ligne(4), Qt::LeftButton);
  EXPECT_TRUE(d.l->SuitSelectionSouris());
  Souris(d.l, QEvent::MouseButtonRelease, Ligne(4), Qt::LeftButton);
  EXPECT_FALSE(d.l->SuitSelectionSouris());
  // The first point is in the title row, the second on a data row but with the right button, so
  // each case breaks just one of the conditions for tracking.
  for (const auto& [point, bouton] : {std::pair{QPoint(100, 12), Qt::LeftButton}, std::pair{Ligne(3), Qt::RightButton}}) {
    Souris(d.l, QEvent::MouseButtonPress, point, bouton);
    EXPECT_FALSE(d.l->SuitSelectionSouris()) << point.y();
    Souris(d.l, QEvent::MouseButtonRelease, point, bouton);
  }
  Souris(d.l, QEvent::MouseButtonPress, Ligne(3), Qt::LeftButton);
  Souris(d.l, QEvent::MouseButtonRelease, Ligne(3), Qt::LeftButton);
  // Qt sends a double-click event in place of the second press, so this stands alone, after a
  // complete first click.
  Souris(d.l, QEvent::MouseButtonDblClick, Ligne(3), Qt::LeftButton);
  EXPECT_FALSE(d.l->SuitSelectionSouris());
}

TEST_F(ListeKit, DeletionDragStartsAfterSixPixelsAndDeletesOnlyOutside) {
  // The clock now moves only through AvancerHorloge, so the hold delay cannot start a drag while
  // the loop below tests the distance alone.
  Kit->SetHorlogeManuelle(true);
  ListeDeDonnees d(6);
  d.l->resize(320, 200);
  d.fenetre.show();
  d.l->SetZoKOptions(AvecMultiSelec | AvecSuppression);
  int suppressions = 0;
  d.l->SurSuppression = [&](QWidget*) { ++suppressions; };
  d.l->SurAccederInfoFantome = [](QWidget*, int, int) { return QStringLiteral("Math"); };
  const QPoint p = Ligne(2);
  // The threshold includes its limit: 5 pixels do not start the drag and 6 do. Both presses are
  // released inside the list, so neither may delete.
  for (const auto& [dx, demarre] : {std::pair{5, false}, std::pair{6, true}}) {
    Souris(d.l, QEvent::MouseButtonPress, p, Qt::LeftButton);
    Souris(d.l, QEvent::MouseMove, p + QPoint(dx, 0), Qt::LeftButton);
    EXPECT_EQ(Kit->FantomeCourant != nullptr, demarre) << dx;
    if (demarre) {
      EXPECT_EQ(Kit->FantomeCourant->Texte, QStringLiteral("Math"));
      // Navy while the cursor is over the list, else red.
      const bool dedans = d.l->rect().contains(d.l->mapFromGlobal(QCursor::pos()));
      // Colours are stored as blue, green, red from the high byte down, so 0x800000 is navy and
      // 0x0000FF is red. The mask drops the byte above them.
      EXPECT_EQ(Kit->FantomeCourant->Couleur & 0xFFFFFF, dedans ? 0x800000u : 0x0000FFu);
    }
    Souris(d.l, QEvent::MouseButtonRelease, p, Qt::LeftButton);
    EXPECT_EQ(suppressions, 0);
  }
  EXPECT_EQ(Kit->FantomeCourant, nullptr);
  // Held still for 400 ms, then released outside.
  Souris(d.l, QEvent::MouseButtonPress, p, Qt::LeftButton);
  // One millisecond short of the delay, then the last one, which pins the limit at exactly 400.
  Kit->AvancerHorloge(399);
  EXPECT_EQ(Kit->FantomeCourant, nullptr);
  Kit->AvancerHorloge(1);
  EXPECT_NE(Kit->FantomeCourant, nullptr);
  // x = -20 is left of the list, so this release counts as dropping the rows outside.
  Souris(d.l, QEvent::MouseButtonRelease, QPoint(-20, 50), Qt::LeftButton);
  EXPECT_EQ(suppressions, 1);
  // A refused request never starts the drag.
  d.l->SurRequeteSuppression = [](QWidget*, TListCoord) { return false; };
  Souris(d.l, QEvent::MouseButtonPress, p, Qt::LeftButton);
  // Well past the 400 ms delay, so a drag that was merely late would show up here.
  Kit->AvancerHorloge(500);
  EXPECT_EQ(Kit->FantomeCourant, nullptr);
  Souris(d.l, QEvent::MouseButtonRelease, QPoint(-20, 50), Qt::LeftButton);
  EXPECT_EQ(suppressions, 1);
}

TEST_F(ListeKit, RightClickOpensTheMenuOnlyOnASelectedRow) {
  ListeDeDonnees d(6);
  d.l->resize(320, 200);
  d.fenetre.show();
  auto* menu = new QMenu(d.l);
  d.l->PopupMenu = menu;
  menu->addAction("Supprimer");
  // Returns whether the menu opened, then hides it so that the next request starts from a closed
  // one. Reading isVisible right after sendEvent works only because the list shows the menu
  // without waiting for it to close.
  auto demander = [&](QPoint p, QContextMenuEvent::Reason r) {
    QContextMenuEvent e(r, p, d.l->mapToGlobal(p));
    QApplication::sendEvent(d.l, &e);
    const bool ouvert = menu->isVisible();
    menu->hide();
    return ouvert;
  };
  EXPECT_FALSE(demander(Ligne(2), QContextMenuEvent::Mouse));
  d.l->SelectionnerLigne(2);
  EXPECT_TRUE(demander(Ligne(2), QContextMenuEvent::Mouse));
  // The row is selected, so the keyboard origin is the only reason left for refusing.
  EXPECT_FALSE(demander(Ligne(2), QContextMenuEvent::Keyboard));
}

TEST_F(ListeKit, KeysAndIncrementalSearch) {
  Kit->SetHorlogeManuelle(true);
  ListeDeDonnees d(30);
  // Room for the title row and four data rows, which sets the scroll limit used below: 30 - 4 + 1
  // = 27.
  d.l->resize(320, 25 + 4 * 25);
  d.fenetre.show();
  QTest::keyClick(d.l, Qt::Key_Down);
  EXPECT_EQ(Selection(*d.l), (std::vector<std::uint32_t>{1}));  // the current row, not moved
  QTest::keyClick(d.l, Qt::Key_Down);
  EXPECT_EQ(Selection(*d.l), (std::vector<std::uint32_t>{2}));
  QTest::keyClick(d.l, Qt::Key_End);
  EXPECT_EQ(Selection(*d.l), (std::vector<std::uint32_t>{30}));
  EXPECT_EQ(d.l->LigneHaut(), 27);  // the last row at the bottom
  QTest::keyClick(d.l, Qt::Key_Home);
  EXPECT_EQ(d.l->LigneHaut(), 1);
  std::vector<QString> cherche;
  d.l->SurParseur = [&](QWidget*, const QString& t) {
    cherche.push_back(t);
    // The handler answers the number of the row to select, whatever the text, so row 7 must be
    // selected at the end.
    return 7;
  };
  QTest::keyClicks(d.l, "du");
  // The pause ends the running search: "r" is passed alone instead of as "dur". With the manual
  // clock, "d" and "u" cannot be split by a slow machine.
  Kit->AvancerHorloge(2000);
  QTest::keyClicks(d.l, "r");
  EXPECT_EQ(cherche, (std::vector<QString>{"d", "du", "r"}));
  EXPECT_EQ(Selection(*d.l), (std::vector<std::uint32_t>{7}));
  // The wheel scrolls one row per step and stops with the last row at the bottom.
  for (int k = 0; k < 40; ++k) {
    QWheelEvent w(QPointF(50, 50), d.l->mapToGlobal(QPointF(50, 50)), {}, QPoint(0, -120), Qt::NoButton, {},
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(d.l, &w);
  }
  EXPECT_EQ(d.l->LigneHaut(), 27);
}

TEST_F(ListeKit, ScrollBarsMapTheirRange) {
  QWidget fenetre;
  auto* l = new TZoKDrawList(&fenetre);
  // Four columns take 4 * 65 = 260 pixels, which fit the default width, while 50 rows are far too
  // many for the height: only the vertical axis can scroll.
  l->SetColCount(4);
  l->SetRowCount(50);
  fenetre.show();
  const auto barres = l->findChildren<QScrollBar*>();
  ASSERT_EQ(barres.size(), 2);
  // The order in which the children are found is no promise about which bar is which, so they are
  // told apart by orientation.
  QScrollBar* v = barres[0]->orientation() == Qt::Vertical ? barres[0] : barres[1];
  QScrollBar* h = v == barres[0] ? barres[1] : barres[0];
  EXPECT_TRUE(v->isVisibleTo(&fenetre));
  // The maximum is fixed and does not follow the row count; positions are converted to rows and
  // back.
  EXPECT_EQ(v->maximum(), 32767);
  EXPECT_FALSE(h->isVisibleTo(&fenetre));  // five columns fit: the axis cannot scroll
  // Acts like the user moving the bar, so the list's own handling runs, which a mere setValue
  // might not reach.
  v->triggerAction(QAbstractSlider::SliderToMaximum);
  EXPECT_EQ(l->LigneHaut(), l->HautGaucheMax().Y);
  EXPECT_EQ(v->value(), 32767);
  v->triggerAction(QAbstractSlider::SliderSingleStepSub);
  // One step moves a whole row, not one unit out of 32767.
  EXPECT_EQ(l->LigneHaut(), l->HautGaucheMax().Y - 1);
  // One column of 500 pixels in a client of 300 scrolls by pixels.
  QWidget f2;
  auto* u = new TZoKDrawList(&f2);
  u->SetBorderStyle(bsNone);
  u->SetColCount(1);
  u->SetRowCount(2);
  u->SetLargeurColonne(0, 500);
  u->resize(300, 100);
  f2.show();
  QScrollBar* hu = nullptr;
  for (QScrollBar* b : u->findChildren<QScrollBar*>())
    if (b->orientation() == Qt::Horizontal) hu = b;
  ASSERT_TRUE(hu);
  // The range is the hidden part of the column in pixels, 500 - 300 = 200, instead of the usual
  // 32767.
  EXPECT_EQ(hu->maximum(), 200);
  // Starts at a value no scroll offset takes, so a handler that is not called cannot pass for an
  // offset of 0.
  int decalage = -1;
  u->SurDecalageColonne = [&](QWidget*, int x) { decalage = x; };
  hu->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(decalage, u->fontMetrics().horizontalAdvance('0'));
}

// --- Named columns ----------------------------------------------------------------------------

std::vector<std::string> Affichees(const TZoKStringList& l) {
  std::vector<std::string> r;
  for (int p = 1; p <= l.ColCount(); ++p) r.push_back(l.GetNomColonneAffichee(p));
  return r;
}
// Names of all declared columns in rank order, hidden ones included, going from rank to number and
// from number to name.
std::vector<std::string> OrdreComplet(const TZoKStringList& l) {
  std::vector<std::string> r;
  for (int p = 1; p <= l.NombreColonnesNommees(); ++p) r.push_back(l.GetNomColonne(l.NumeroColonneDeRang(p)));
  return r;
}

TEST_F(ListeKit, NamedColumnsShowHideAndReorder) {
  TZoKStringList l;
  // Three numberings are in play: AjouterColonne answers a declaration number from 1, the rank
  // gives the order, and LargeurColonne takes a display index from 0. Mixing them up is the main
  // risk when changing this code.
  EXPECT_EQ(l.AjouterColonne("A", 50), 1);
  EXPECT_EQ(l.AjouterColonne("B", 60), 2);
  EXPECT_EQ(l.AjouterColonne("C", 70), 3);
  EXPECT_EQ(l.ColCount(), 3);
  EXPECT_EQ(l.LargeurColonne(1), 60);
  EXPECT_EQ(l.RightFixedCols(), 0);
  l.AfficherColonne("B", false);
  EXPECT_EQ(Affichees(l), (std::vector<std::string>{"A", "C"}));
  // With B hidden, C moves up to display index 1 and brings its width of 70 along.
  EXPECT_EQ(l.LargeurColonne(1), 70);
  // Showing B again puts it back at its rank between A and C, not at the end.
  l.AfficherColonne("B", true);
  EXPECT_EQ(Affichees(l), (std::vector<std::string>{"A", "B", "C"}));
  l.SetRangColonne("A", 3);
  EXPECT_EQ(OrdreComplet(l), (std::vector<std::string>{"B", "C", "A"}));
  EXPECT_EQ(Affichees(l), (std::vector<std::string>{"B", "C", "A"}));
  l.SetRangColonne("A", 1);
  // Forbidding a column also hides it at once; it stays declared, so its rank and number live on.
  l.SetColonneAffichable("C", false);
  EXPECT_FALSE(l.ColonneVisible("C"));
  l.AfficherColonne("C", true);  // may not be shown
  EXPECT_FALSE(l.ColonneVisible("C"));
  // Missing columns answer neutral values.
  EXPECT_EQ(l.NumeroColonne("Z"), -1);
  EXPECT_EQ(l.GetNomColonne(9), "");
  // An unknown name falls back to the width of the first displayed column instead of throwing.
  EXPECT_EQ(l.GetLargeurColonneNommee("Z"), l.LargeurColonne(0));
  EXPECT_FALSE(l.SupprimerColonne(0));
  // Names are cut to 30 characters when declared, so the column is found and read back under its
  // first 30.
  const std::string longNom(35, 'x');
  l.AjouterColonne(longNom, 40);
  EXPECT_EQ(l.NumeroColonne(std::string(30, 'x')), 4);
  EXPECT_EQ(l.GetNomColonne(4), std::string(30, 'x'));
}

TEST_F(ListeKit, ColumnNameWarningsStillDeclare) {
  // Must exist before the columns are added, since it records the messages shown while it lives.
  TEnregistreurMessages messages;
  TZoKStringList l;
  l.AjouterColonne("", 10);
  l.AjouterColonne("A", 10);
  l.AjouterColonne("A", 10);
  ASSERT_EQ(messages.Messages.size(), 2u);
  EXPECT_EQ(messages.Messages[0].Texte, "ATTENTION : impossible de gérer une colonne nommée '' ");
  EXPECT_EQ(messages.Messages[1].Texte, "ATTENTION : la colonne nommée 'A' existe déjà ");
  EXPECT_EQ(l.NombreColonnesNommees(), 3);
  // The duplicate does get number 3, but a search by name answers the first match, number 2.
  EXPECT_EQ(l.NumeroColonne("A"), 2);
}

TEST_F(ListeKit, TitleDragAndEdgeDrag) {
  QWidget f;
  auto* l = new TZoKStringList(&f);
  l->SetBorderStyle(bsNone);
  l->SetScrollBars(ssNone);
  l->resize(400, 100);
  for (const char* n : {"A", "B", "C"}) l->AjouterColonne(n, 64);
  // Fixed columns are removed so that every title can be moved, including the first.
  l->SetFixedCols(0);
  l->SetOptions(l->Options() | goColMoving | goColSizing);
  f.show();
  std::vector<std::pair<int, int>> deplacements;
  l->OnColumnMoved = [&](QWidget*, int de, int vers) { deplacements.emplace_back(de, vers); };
  // With 65 pixels per column, x = 150 is on the title of C and x = 20 on that of A, so C is
  // dropped in front.
  Souris(l, QEvent::MouseButtonPress, {150, 10}, Qt::LeftButton);
  Souris(l, QEvent::MouseMove, {20, 10}, Qt::LeftButton);
  Souris(l, QEvent::MouseButtonRelease, {20, 10}, Qt::LeftButton);
  EXPECT_EQ(Affichees(*l), (std::vector<std::string>{"C", "A", "B"}));
  EXPECT_EQ(OrdreComplet(*l), (std::vector<std::string>{"C", "A", "B"}));
  // The handler receives display indexes counted from 0: from 2 to 0.
  EXPECT_EQ(deplacements, (std::vector<std::pair<int, int>>{{2, 0}}));
  std::vector<int> tailles;
  l->SurTailleColonneChangee = [&](QWidget*, int n) { tailles.push_back(n); };
  // The edge of A (display 2, from 65 to 129) dragged to 120 pixels wide; over it the cursor splits.
  Souris(l, QEvent::MouseMove, {130, 10}, Qt::NoButton);
  EXPECT_EQ(l->cursor().shape(), Qt::SplitHCursor);
  Souris(l, QEvent::MouseMove, {100, 10}, Qt::NoButton);
  EXPECT_NE(l->cursor().shape(), Qt::SplitHCursor);
  // x = 129 is the separator of A. The same press inside a title would start a column move
  // instead, so the edge has to be tested first.
  Souris(l, QEvent::MouseButtonPress, {129, 10}, Qt::LeftButton);
  EXPECT_EQ(l->EtatGrille(), TEtatGrille::TailleColonne);
  Souris(l, QEvent::MouseMove, {65 + 120, 10}, Qt::LeftButton);
  // While dragging, only a guide line follows the mouse; the width is checked after the release,
  // as 185 - 65 = 120.
  EXPECT_EQ(l->LigneTailleX(), 185);
  Souris(l, QEvent::MouseButtonRelease, {65 + 120, 10}, Qt::LeftButton);
  EXPECT_EQ(tailles, (std::vector<int>{1}));
  EXPECT_EQ(l->GetLargeurColonneNommee("A"), 120);
  // Dragged to 3 pixels: the minimum width; 1 pixel left of its start: nothing.
  l->SetDefaultMinColWidth(16);
  Souris(l, QEvent::MouseButtonPress, {65 + 120, 10}, Qt::LeftButton);
  Souris(l, QEvent::MouseMove, {68, 10}, Qt::LeftButton);
  Souris(l, QEvent::MouseButtonRelease, {68, 10}, Qt::LeftButton);
  EXPECT_EQ(l->GetLargeurColonneNommee("A"), 16);
  Souris(l, QEvent::MouseButtonPress, {65 + 16, 10}, Qt::LeftButton);
  // This would give a width of 64 - 65 = -1. Unlike the 3 pixels above, it is dropped and not
  // raised to the minimum.
  Souris(l, QEvent::MouseMove, {64, 10}, Qt::LeftButton);
  Souris(l, QEvent::MouseButtonRelease, {64, 10}, Qt::LeftButton);
  EXPECT_EQ(l->GetLargeurColonneNommee("A"), 16);
  tailles.clear();
  // The handler reports only widths changed with the mouse, so an owner that sets widths itself
  // does not hear its own change.
  l->SetLargeurColonneNommee("B", 90);
  EXPECT_TRUE(tailles.empty());
  // The display order is now C, A, B, which puts B at index 2.
  EXPECT_EQ(l->LargeurColonne(2), 90);
}

TEST_F(ListeKit, RightPressOnATitleShowsTheColumnsTitle) {
  QWidget f;
  auto* l = new TZoKStringList(&f);
  l->SetBorderStyle(bsNone);
  l->AjouterColonne("Nom", 80, "  Nom de famille ");
  l->AjouterColonne("Age", 80);
  l->ShowZoKHint = true;
  f.show();
  // The column Nom ends at 80, so x = 100 is on the title of Age, which was declared without a
  // title text.
  Souris(l, QEvent::MouseButtonPress, {100, 10}, Qt::RightButton);  // a title without hint
  EXPECT_EQ(Kit->FantomeCourant, nullptr);
  Souris(l, QEvent::MouseButtonRelease, {100, 10}, Qt::RightButton);
  Souris(l, QEvent::MouseButtonPress, {20, 10}, Qt::RightButton);
  ASSERT_NE(Kit->FantomeCourant, nullptr);
  // The text is shown as given, with its spaces.
  EXPECT_EQ(Kit->FantomeCourant->Texte, QStringLiteral("  Nom de famille "));
  Souris(l, QEvent::MouseButtonRelease, {20, 10}, Qt::RightButton);
  EXPECT_EQ(Kit->FantomeCourant, nullptr);
  Souris(l, QEvent::MouseButtonPress, {20, 40}, Qt::RightButton);  // a data row
  EXPECT_EQ(Kit->FantomeCourant, nullptr);
}

TEST_F(ListeKit, RemovingAColumnKeepsTheEditOrderOnItsColumns) {
  TZoKStringList l;
  for (const char* n : {"A", "B", "C", "D"}) l.AjouterColonne(n, 40);
  l.SetOrdreColonne(4, 1);  // D first
  l.SetOrdreColonne(1, 4);
  EXPECT_EQ(l.OrdreEdition(), (std::vector<int>{4, 2, 3, 1}));
  EXPECT_TRUE(l.SupprimerColonne(2));
  // D is number 3 now; the edit order names it so.
  EXPECT_EQ(l.GetNomColonne(3), "D");
  // Removing 2 from 4, 2, 3, 1 leaves 4, 3, 1. Each number above 2 then drops by one, to 3, 2, 1,
  // so the order still names D, C, A.
  EXPECT_EQ(l.OrdreEdition(), (std::vector<int>{3, 2, 1}));
  EXPECT_EQ(l.ColCount(), 3);
}

TEST_F(ListeKit, MergedTitleCells) {
  TZoKStringList l;
  l.SetRowCount(4);
  l.SetFixedRows(2);
  // Each row takes 20 + 1 pixels, so the two title rows together reach y = 41.
  l.SetDefaultRowHeight(20);
  l.AjouterColonne("A", 50);
  l.AjouterColonne("B", 60);
  l.AjouterColonne("C", 70);
  // The rectangle goes in as the cell's own and comes out as the merged one, so it has to be
  // refilled before each call.
  TRect r{0, 0, 50, 20};
  EXPECT_EQ(l.RectangleCelluleFusionnee("A", 1, 0, r), 0u);  // no merge values at all
  EXPECT_EQ(r, (TRect{0, 0, 50, 20}));
  // Neighbours with the same value in a title row become one cell. A and B share 1 in row 0, so
  // B's 51 to 111 widens to 0 to 111.
  l.DefinirFusion("A", 1, 0);
  l.DefinirFusion("B", 1, 0);
  r = {51, 0, 111, 20};
  EXPECT_EQ(l.RectangleCelluleFusionnee("B", 2, 0, r), 1u);
  EXPECT_EQ(r, (TRect{0, 0, 111, 20}));
  r = {112, 0, 182, 20};
  EXPECT_EQ(l.RectangleCelluleFusionnee("C", 3, 0, r), 0u);
  // C has no merge value, so its title covers both title rows instead: 20 + 1 + 20 = 41. The call
  // from row 1 must give the same rectangle, whichever row is drawn first.
  EXPECT_EQ(r, (TRect{112, 0, 182, 41}));
  r = {112, 21, 182, 41};
  (void)l.RectangleCelluleFusionnee("C", 3, 1, r);
  EXPECT_EQ(r, (TRect{112, 0, 182, 41}));
}

// --- Editing ----------------------------------------------------------------------------------

// Runs f from the event loop once the current one is running (the editor's).

struct ListeEditable {
  QWidget fenetre;
  TZoKStringList* l = new TZoKStringList(&fenetre);
  // One entry for each editing callback, as "name@column,row" with the display column counted from
  // 0.
  std::vector<std::string> appels;
  int fins = 0;
  explicit ListeEditable(const std::vector<std::pair<std::string, bool>>& colonnes) {
    fenetre.resize(500, 300);
    l->SetBorderStyle(bsNone);
    l->resize(500, 300);
    l->SetRowCount(6);
    for (const auto& [nom, editable] : colonnes) {
      TRappelEdition r;
      if (editable)
        r = [this, nom = nom](TZoKCustomList*, int c, int row, bool& continuer, TypeToucheDeValidation& touche) {
          // Stands in for a real editor. Init-capturing nom gives the callback its own copy, as it
          // outlives the loop variable.
          appels.push_back(nom + "@" + std::to_string(c) + "," + std::to_string(row));
          // Touches is the script of keys that end the successive cells; once it is empty, each
          // cell ends with tvRetour.
          touche = Touches.empty() ? tvRetour : Touches.front();
          if (!Touches.empty()) Touches.erase(Touches.begin());
          // Computed after the key is removed: with two scripted keys the first call asks to go
          // on, and the second answers Continuer.
          continuer = !Touches.empty() || Continuer;
        };
      l->AjouterColonne(nom, 60, "", r);
    }
    // Done after the columns are added, so that column 0 is an ordinary column and can be edited.
    l->SetFixedCols(0);
    l->SurTerminerEdition = [this](QWidget*) { ++fins; };
    fenetre.show();
  }
  std::vector<TypeToucheDeValidation> Touches;
  bool Continuer = false;
};

TEST_F(ListeKit, CreationWithoutEditableColumnRunsOnePass) {
  ListeEditable e({{"A", false}, {"B", false}});
  e.l->SetZoKOptions(AvecCreation);
  bool demande = false;
  e.l->SurTerminerCreation = [&](QWidget*) { return demande = true; };
  // In creation mode a click on the title row starts the entry. With nothing to edit, the pass
  // ends at once, and asking whether to start another would loop for ever.
  Clic(e.l, {30, 10});
  EXPECT_TRUE(e.appels.empty());
  EXPECT_EQ(e.fins, 1);
  EXPECT_FALSE(demande);
  EXPECT_EQ(e.l->Activite(), TActiviteListe::Aucune);
}

TEST_F(ListeKit, CreationWalksTheEditOrderPassAfterPass) {
  ListeEditable e({{"A", true}, {"B", false}, {"C", true}});
  e.l->SetZoKOptions(AvecCreation);
  int passes = 0;
  // Called after each pass to ask for another: 1 < 2 accepts the second pass, 2 < 2 ends the
  // creation.
  e.l->SurTerminerCreation = [&](QWidget*) { return ++passes < 2; };
  e.Continuer = true;
  Clic(e.l, {30, 10});
  // B is stepped over, and the calls carry row 0 because a new record has no data row yet.
  EXPECT_EQ(e.appels, (std::vector<std::string>{"A@0,0", "C@2,0", "A@0,0", "C@2,0"}));
  EXPECT_EQ(e.fins, 1);
  EXPECT_EQ(e.l->Courante(), (TListCoord{0, 1}));
}

TEST_F(ListeKit, ModificationFollowsTheKeys) {
  ListeEditable e({{"A", true}, {"B", false}, {"C", true}, {"D", false}});
  e.l->SetZoKOptions(AvecModification | AvecMultiSelec);
  int selections = 0;
  e.l->SurSelection = [&](QWidget*) { ++selections; };
  // Tab steps over B to C, then finds nothing editable on the right: the modification ends.
  e.Touches = {tvTabulationAvant, tvTabulationAvant};
  // x = 30 is in column A and y = 62 in row 2. The editing runs inside this call, so the results
  // can be checked right after it.
  QTest::mouseDClick(e.l, Qt::LeftButton, {}, {30, 2 * 25 + 12});
  EXPECT_EQ(e.appels, (std::vector<std::string>{"A@0,2", "C@2,2"}));
  EXPECT_EQ(e.fins, 1);
  // Down on the last row ends; a move to another row selects it alone first.
  e.appels.clear();
  e.Touches = {tvFlecheBas, tvFlecheBas};
  // Row 4 is the last but one of the five data rows, so the first Down moves to row 5 and the
  // second has nowhere to go.
  QTest::mouseDClick(e.l, Qt::LeftButton, {}, {30, 4 * 25 + 12});
  EXPECT_EQ(e.appels, (std::vector<std::string>{"A@0,4", "A@0,5"}));
  EXPECT_EQ(Selection(*e.l), (std::vector<std::uint32_t>{5}));
  EXPECT_GT(selections, 0);
  EXPECT_EQ(e.fins, 2);
  // A pressed column that is not editable runs nothing and fires no end.
  e.appels.clear();
  // x = 90 falls in B, which covers 61 to 120 and has no callback.
  QTest::mouseDClick(e.l, Qt::LeftButton, {}, {90, 25 + 12});
  EXPECT_TRUE(e.appels.empty());
  EXPECT_EQ(e.fins, 2);
}

TEST_F(ListeKit, CellUnderEditionAndTheEditingFlag) {
  ListeEditable e({{"A", false}});
  // The checks sit inside the callback because the state they read exists only while the cell is
  // being edited.
  e.l->AjouterColonne("T", 80, "", [&](TZoKCustomList* l, int c, int r, bool& continuer, TypeToucheDeValidation&) {
    EXPECT_TRUE(l->EstCelluleEnEdition(c, r));
    EXPECT_FALSE(l->EstCelluleEnEdition(0, r));
    EXPECT_TRUE(EditionListeEnCours());
    continuer = false;
  });
  e.l->SetZoKOptions(AvecModification);
  // A is 60 pixels wide plus its line, so x = 90 is in the column T, in row 1.
  QTest::mouseDClick(e.l, Qt::LeftButton, {}, {90, 25 + 12});
  EXPECT_FALSE(EditionListeEnCours());
  EXPECT_FALSE(e.l->EstCelluleEnEdition(1, 1));
}

TEST_F(ListeKit, TextEditorOverACell) {
  ListeEditable e({{"A", false}});
  QString texte = "Anglais";
  // Preset to another key, so the check for tvAucune proves that the call resets it.
  TypeToucheDeValidation touche = tvFin;
  // Escape: cancelled, the key stays as the key routine last set it (never: tvAucune).
  Ensuite([&] { QTest::keyClick(Kit->EditeurTexte, Qt::Key_Escape); });
  EXPECT_FALSE(EditerCelluleTexte(e.l, 0, 0, 1, 30, false, false, nullptr, touche, texte));
  EXPECT_EQ(touche, tvAucune);
  EXPECT_EQ(texte, "Anglais");
  // The pointer is valid only while the editor is open, so queued code must read it at that time
  // and not capture it earlier.
  EXPECT_EQ(Kit->EditeurTexte, nullptr);
  // Typed and validated with Enter: the text comes back trimmed.
  Ensuite([&] {
    EXPECT_TRUE(SaisieOuverte());
    QLineEdit* x = static_cast<QLineEdit*>(Kit->EditeurTexte);
    // The editor opens with the current text, so it is selected for the typing to replace it.
    x->selectAll();
    QTest::keyClicks(x, " Latin ");
    QTest::keyClick(x, Qt::Key_Return);
  });
  EXPECT_TRUE(EditerCelluleTexte(e.l, 0, 0, 1, 30, true, false, nullptr, touche, texte));
  EXPECT_EQ(touche, tvRetour);
  EXPECT_EQ(texte, "Latin");
  // A required editor never accepts an empty text: Enter does nothing, Escape ends.
  Ensuite([&] {
    QLineEdit* x = static_cast<QLineEdit*>(Kit->EditeurTexte);
    x->clear();
    QTest::keyClick(x, Qt::Key_Return);
    // Zero means that the editor has not been told to end. The Escape that follows is then what
    // lets the call return.
    EXPECT_EQ(Kit->FinSaisie, 0);
    QTest::keyClick(x, Qt::Key_Escape);
  });
  EXPECT_FALSE(EditerCelluleTexte(e.l, 0, 0, 1, 30, false, true, nullptr, touche, texte));
  // Over an empty rectangle nothing opens.
  touche = tvFin;
  // Nothing is queued here, so the call has to return by itself without entering an event loop.
  EXPECT_FALSE(EditerTexteDansRectangle(&e.fenetre, 0, TRect{}, 30, false, false, false, nullptr, touche, texte));
  EXPECT_EQ(touche, tvAucune);
}

TEST_F(ListeKit, EndingTheOpenEditorFromOutside) {
  ListeEditable e({{"A", false}});
  QString texte = "x";
  TypeToucheDeValidation touche;
  // With no editor open there is nothing to end, and the answer is false.
  EXPECT_FALSE(TerminerSaisieEnCours(true));
  bool termine = false;
  Ensuite([&] { termine = TerminerSaisieEnCours(true); });
  EXPECT_FALSE(EditerTexteDansRectangle(&e.fenetre, 0, {10, 10, 100, 30}, 30, false, false, true, nullptr, touche, texte));
  EXPECT_TRUE(termine);
  // Without cancel the text is accepted (validated and left).
  Ensuite([&] { termine = TerminerSaisieEnCours(false); });
  EXPECT_TRUE(EditerTexteDansRectangle(&e.fenetre, 0, {10, 10, 100, 30}, 30, false, false, true, nullptr, touche, texte));
  // An exception while the editor is open ends it unaccepted and is shown.
  TEnregistreurMessages messages;
  // The guard catches the exception inside the event loop, since Qt does not support exceptions
  // leaving an event handler.
  Ensuite([&] { ProtegerGestionnaire([] { throw std::runtime_error("Panne"); }); });
  EXPECT_FALSE(EditerTexteDansRectangle(&e.fenetre, 0, {10, 10, 100, 30}, 30, false, false, true, nullptr, touche, texte));
  ASSERT_EQ(messages.Messages.size(), 1u);
  EXPECT_EQ(messages.Messages[0].Texte, "Panne");
}

TEST_F(ListeKit, PasswordNeverReachesTheClipboard) {
  QWidget f;
  f.resize(200, 100);
  f.show();
  // A known content, so that any copy would be noticed.
  QApplication::clipboard()->setText("avant");
  QString texte;
  TypeToucheDeValidation touche;
  Ensuite([&] {
    QLineEdit* x = static_cast<QLineEdit*>(Kit->EditeurTexte);
    EXPECT_EQ(x->echoMode(), QLineEdit::Password);
    QTest::keyClicks(x, "secret");
    // Copy and cut act only on a selection, so without this the clipboard would stay unchanged
    // whatever the editor does.
    x->selectAll();
    QTest::keyClick(x, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(x, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(x, Qt::Key_Return);
  });
  EXPECT_TRUE(EditerMotDePasseDansRectangle(&f, 0, {5, 5, 120, 25}, 30, true, true, nullptr, touche, texte));
  EXPECT_EQ(QApplication::clipboard()->text(), "avant");
}

TEST_F(ListeKit, NumberEditorMaskSignAndSeparator) {
  QWidget f;
  f.resize(200, 100);
  f.show();
  // A global shared by the editors, which is why the test sets it at the start and puts the comma
  // back at the end.
  SeparateurDecimalEditeurs = QLatin1Char(',');
  struct Cas {
    const char* frappe;
    const char* masque;
    bool negatif;
    const char* attendu;
  };
  // The mask limits the digits on each side of the separator: the 4 of 1234 and the 6 of 3.256 are
  // ignored. The minus sign is dropped unless negatives are allowed, and a typed full stop becomes
  // the current separator.
  const Cas cas[] = {{"-12", "###", false, "12"},  {"-12", "###", true, "-12"}, {"1234", "###", false, "123"},
                     {"3.25", "##.##", false, "3,25"}, {"3.256", "##.##", false, "3,25"}};
  for (const Cas& c : cas) {
    QString texte;
    TypeToucheDeValidation touche;
    Ensuite([&] {
      QTest::keyClicks(Kit->EditeurNombre, c.frappe);
      QTest::keyClick(Kit->EditeurNombre, Qt::Key_Return);
    });
    EXPECT_TRUE(EditerNombreDansRectangle(&f, 0, {5, 5, 80, 25}, c.masque, true, false, false, nullptr, touche, texte,
                                          c.negatif));
    EXPECT_EQ(texte, c.attendu) << c.frappe << " " << c.masque;
  }
  // Spin buttons step the mask's last digit; a full-stop separator turns the comma.
  SeparateurDecimalEditeurs = QLatin1Char('.');
  QString texte = "1,50";
  TypeToucheDeValidation touche;
  Ensuite([&] {
    auto* n = static_cast<TChampsSaisieNumerique*>(Kit->EditeurNombre);
    ASSERT_TRUE(n->BoutonPlus);
    EXPECT_EQ(n->BoutonPlus->x(), n->x() + n->width());
    n->setText("1.50");
    // The step is one unit of the last decimal in the mask, 0.01 here, so 1.50 becomes 1.51.
    n->BoutonPlus->click();
    QTest::keyClick(n, Qt::Key_Return);
  });
  EXPECT_TRUE(EditerNombreDansRectangle(&f, 0, {5, 5, 80, 25}, "##.##", true, false, false, nullptr, touche, texte, false));
  EXPECT_EQ(texte, "1.51");
  Ensuite([&] {
    // setText skips the key handling, so the comma can only be turned into a full stop when the
    // text is handed back.
    static_cast<QLineEdit*>(Kit->EditeurNombre)->setText("2,5");
    QTest::keyClick(Kit->EditeurNombre, Qt::Key_Return);
  });
  EXPECT_TRUE(EditerNombreDansRectangle(&f, 0, {5, 5, 80, 25}, "", false, false, false, nullptr, touche, texte, false));
  EXPECT_EQ(texte, "2.5");
  SeparateurDecimalEditeurs = QLatin1Char(',');
}

}  // namespace
}  // namespace brevanor
