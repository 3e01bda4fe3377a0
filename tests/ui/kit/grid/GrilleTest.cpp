// The grid control: layout applied, drawing at computed pixels, title bands, selection,
// mouse, escape and scrolling.
#include <QPainter>
#include <QScrollBar>
#include <string>
#include <vector>

#include "ui/kit/OutilsGrille.h"

using namespace brevanor;

namespace {

// A TColor keeps blue in its high byte and red in its low one, so 0xFF0000 is blue here.
constexpr TColor grilleTestBleu = 0xFF0000;

QColor grilleTestPixel(const QImage& i, int x, int y) { return i.pixelColor(x, y); }

}  // namespace

// Fills each cell's whole rectangle with one flat blue, so a white or black pixel read in a
// rendering comes from the lines and frame that the grid draws itself. A test that watches the
// cell pass puts its own OnDrawCell in place of this one.
class GrilleControle : public GrilleTestBase {
 protected:
  void SetUp() override {
    GrilleTestBase::SetUp();
    Grille->OnDrawCell = [](QWidget*, QPainter& p, int, int, const TRect& r) {
      p.fillRect(VersQRect(r), VersQColor(grilleTestBleu));
    };
  }
};

// The grid starts with 6 columns and 20 rows, which the expected sizes rely on since no count is
// set here. The bool arguments mean horizontal when true: 20 rows of 20 are too high for the view
// and get a bar, while 6 columns of 50 fit.
TEST_F(GrilleControle, LaDispositionDonneLaTailleDesCellules) {
  Grille->SetColWidth(13);  // a result of the layout, not an input
  Dimensionner(50, 20);
  EXPECT_EQ(Grille->ColWidth(), 50);
  EXPECT_EQ(Grille->RowHeight(), 20);
  // 302 by 402 pixels: the 2 is one pixel of frame on each side, so cell (0, 0) starts at pixel
  // (1, 1).
  EXPECT_EQ(Grille->Surface()->size(), QSize(6 * 50 + 2, 20 * 20 + 2));
  EXPECT_TRUE(Grille->ZoneDefilementVisible());
  EXPECT_TRUE(Grille->AscenseurVisible(false));
  EXPECT_FALSE(Grille->AscenseurVisible(true));
  EXPECT_EQ(Grille->PasDefilement(false), 20);
  EXPECT_EQ(Grille->BandeColonnes()->geometry(), QRect(1, 1, Grille->width() - 2, 30));
}

TEST_F(GrilleControle, UnNombreNulCacheLaZoneEtLeRetourRevientAuDebut) {
  Grille->SetRowCount(40);
  Dimensionner(50, 20);
  Grille->DefilerVersCase(0, 10);
  ASSERT_EQ(Grille->PositionDefilement(false), 200);
  // Zero is a valid count: it hides the scroll zone, and the next non-zero count shows it again
  // from the top, not from the old offset of 10 * 20 = 200. A negative count leaves the current
  // one in place.
  Grille->SetRowCount(0);
  EXPECT_FALSE(Grille->ZoneDefilementVisible());
  Grille->SetRowCount(20);
  EXPECT_TRUE(Grille->ZoneDefilementVisible());
  EXPECT_EQ(Grille->PositionDefilement(false), 0);
  Grille->SetRowCount(-3);  // ignored
  EXPECT_EQ(Grille->RowCount(), 20);
}

// At 40 by 40 pixels the column width comes out under 1, so turning a pixel into a cell by
// dividing needs a way out. The expected answer is cell (0, 0), even for pixel (100, 100).
TEST_F(GrilleControle, UneGrilleTropPetiteNeDiviseParAucuneTaille) {
  Grille->resize(40, 40);
  EXPECT_FALSE(Grille->ZoneDefilementVisible());
  EXPECT_LT(Grille->ColWidth(), 1);
  EXPECT_EQ(Grille->CaseAuPixel(100, 100), (TCoordonneeGrille{0, 0}));
  // Start values that no correct answer gives: if the call accepts the point, the cell and fx must
  // have been overwritten. It may also refuse the point, and then nothing more is checked.
  TCoordonneeGrille c{7, 7};
  double fx = -1, fy = -1;
  if (Grille->CaseAuPointEcran(Grille->Surface()->mapToGlobal(QPoint(0, 0)), c, fx, fy)) {
    EXPECT_EQ(c, (TCoordonneeGrille{0, 0}));
    EXPECT_EQ(fx, 0.0);
  }
  // No expectation follows these two calls; what counts is that they return when there is no cell
  // size to scroll by.
  Grille->RendreCaseVisible({3, 3});
  Grille->RendreCasesVisibles({1, 1, 4, 4});
  Grille->SetGrilleOption(go_Selection);
  QTest::mouseClick(Grille->BandeColonnes()->Surface(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(Grille->ColonneSelectionnee(), 0);
  (void)Rendu(*Grille->Surface(), "grille-trop-petite");  // no endless cell pass
}

// Row k starts at pixel 1 + k * 20, so its line is the pixel just above, k * 20, and the shadow is
// the row's own first pixel: for k = 2, white at 40 and black at 41.
TEST_F(GrilleControle, LignesPleinesEtDemiTiretsParDeuxLignes) {
  Dimensionner(50, 20);
  const QImage i = Rendu(*Grille->Surface(), "grille-separateurs");
  const QColor blanc(255, 255, 255), noir(0, 0, 0), bleu = VersQColor(grilleTestBleu);
  // Rows 2 and 4 start with a solid line and its shadow.
  for (int k : {2, 4}) {
    EXPECT_EQ(grilleTestPixel(i, 25, k * 20), blanc) << k;
    EXPECT_EQ(grilleTestPixel(i, 25, k * 20 + 1), noir) << k;
    // x = 3 lies left of where a dash would begin, so white here tells a solid line from a dashed
    // one.
    EXPECT_EQ(grilleTestPixel(i, 3, k * 20), blanc) << k;
  }
  // Rows 1 and 3 with half-column dashes (from 14 to 38 in each column) and their shadow.
  for (int k : {1, 3}) {
    EXPECT_EQ(grilleTestPixel(i, 20, k * 20), blanc) << k;
    EXPECT_EQ(grilleTestPixel(i, 20, k * 20 + 1), noir) << k;
    // 70 is 50 + 20, the same place in column 1: the dashes start afresh in each column, from 64
    // to 88 in this one.
    EXPECT_EQ(grilleTestPixel(i, 70, k * 20), blanc) << k;
    EXPECT_EQ(grilleTestPixel(i, 5, k * 20), bleu) << k;
    EXPECT_EQ(grilleTestPixel(i, 45, k * 20), bleu) << k;
  }
  // Vertical lines, one cell per group: all solid.
  EXPECT_EQ(grilleTestPixel(i, 50, 10), blanc);
  EXPECT_EQ(grilleTestPixel(i, 51, 10), noir);
  // The 3D frame: black at top-left.
  EXPECT_EQ(grilleTestPixel(i, 0, 10), noir);
  EXPECT_EQ(grilleTestPixel(i, 10, 0), noir);
}

TEST_F(GrilleControle, QuatreLignesParGroupeEtSeparateurDemande) {
  // With groups of four, row 2 gets the half dashes and row 1 the quarter ones. The point x = 15
  // would be on a half dash (14 to 38) but is off a quarter dash (20 to 31), which tells the two
  // apart.
  Grille->SetCellulesParLigne(4);
  Dimensionner(50, 20);
  QImage i = Rendu(*Grille->Surface(), "grille-quatre");
  const QColor blanc(255, 255, 255), noir(0, 0, 0), bleu = VersQColor(grilleTestBleu);
  EXPECT_EQ(grilleTestPixel(i, 20, 40), blanc);  // row 2: half dashes
  EXPECT_EQ(grilleTestPixel(i, 25, 20), bleu);   // row 1: quarter dashes, black only
  EXPECT_EQ(grilleTestPixel(i, 25, 21), noir);
  EXPECT_EQ(grilleTestPixel(i, 15, 21), bleu);   // quarter dashes run from 20 to 31
  // A thick separator asked for row 3, in the grid's colour.
  Grille->SetColor(0x00FF00);
  std::vector<TCoordonneeGrille> demandes;
  // Called while the surface paints, with the grid as sender. ssDefaut leaves the line as the
  // group size makes it; ssSeparateur at row 3 gives a line two pixels thick, at 3 * 20 = 60 and
  // 61, in the grid's colour instead of white and black.
  Grille->SurRequeteSeparateurGrille = [&](QWidget* s, TDirectionStyle d, const TCoordonneeGrille& c) {
    EXPECT_EQ(s, Grille.get());
    if (d == ssHorizontal) demandes.push_back(c);
    return d == ssHorizontal && c.Y == 3 ? ssSeparateur : ssDefaut;
  };
  i = Rendu(*Grille->Surface(), "grille-separateur-epais");
  EXPECT_EQ(grilleTestPixel(i, 25, 60), VersQColor(0x00FF00));
  EXPECT_EQ(grilleTestPixel(i, 25, 61), VersQColor(0x00FF00));
  ASSERT_FALSE(demandes.empty());
  // The line below the last row would belong to row 20; the handler gets 19 instead, so it can use
  // c.Y as an index into its own rows.
  EXPECT_EQ(demandes.back(), (TCoordonneeGrille{0, 19}));  // the last line's cell is clamped
}

TEST_F(GrilleControle, PassageDesCellulesLigneParLigne) {
  Grille->SetColCount(2);
  Grille->SetRowCount(2);
  Dimensionner(50, 20);
  std::vector<std::string> journal;
  std::vector<TRect> rectangles;
  // Each handler leaves a short mark, here D with the column and the row, so D10 is column 1 of
  // row 0. The sender is the surface, unlike the separator request, which the grid sends.
  Grille->OnDrawCell = [&](QWidget* s, QPainter&, int c, int r, const TRect& rect) {
    EXPECT_EQ(s, Grille->Surface());
    journal.push_back("D" + std::to_string(c) + std::to_string(r));
    rectangles.push_back(rect);
  };
  // The returned lambdas outlive this helper's call, so they hold n by value; it points to a
  // literal and stays valid.
  auto note = [&](const char* n) { return [&journal, n](QWidget*) { journal.push_back(n); }; };
  auto noteCase = [&](const char* n) {
    return [&journal, n](QWidget*, const TCoordonneeGrille& c) {
      journal.push_back(n + std::to_string(c.X) + std::to_string(c.Y));
    };
  };
  Grille->SurSauverPointeursLigne = note("SL");
  Grille->SurSauverPointeursColonne = note("SC");
  Grille->SurRestaurerPointeursLigne = note("RL");
  Grille->SurRestaurerPointeursColonne = note("RC");
  Grille->SurAccederAuPremierLigne = noteCase("PL");
  Grille->SurAccederAuPremierColonne = noteCase("PC");
  Grille->SurAvancerLigne = noteCase("AL");
  Grille->SurAvancerColonne = noteCase("AC");
  (void)Rendu(*Grille->Surface(), "grille-passage");
  // Rows are the outer loop. The first-column event comes once, for (0, 0); the return to column 0
  // on the second row is announced as an advance, AC01, after the row's own AL01. Both saved
  // positions are restored at the end, the row's first.
  EXPECT_EQ(journal, (std::vector<std::string>{"SL", "PL00", "SC", "PC00", "D00", "AC10", "D10", "AL01", "AC01", "D01",
                                               "AC11", "D11", "RL", "RC"}));
  // The second drawing is D10: column 1 starts at 1 + 50 = 51, and the right and bottom edges, 101
  // and 21, are exclusive.
  EXPECT_EQ(rectangles[1], (TRect{51, 1, 101, 21}));
  journal.clear();
  // Columns now become the outer loop, so the marks swap roles: the column position is saved and
  // restored first, and (0, 1) is drawn before (1, 0).
  Grille->PrioriteAffichage = paColonnes;
  (void)Rendu(*Grille->Surface(), "grille-passage-colonnes");
  EXPECT_EQ(journal, (std::vector<std::string>{"SC", "PC00", "SL", "PL00", "D00", "AL01", "D01", "AC10", "AL10", "D10",
                                               "AL11", "D11", "RC", "RL"}));
}

TEST_F(GrilleControle, DefilementVersUneCaseEtParIncrements) {
  Grille->SetColCount(20);
  Grille->SetRowCount(40);
  Dimensionner(50, 20);
  Grille->DefilerVersCase(3, 7);
  // 3 * 50 and 7 * 20: the cell's corner goes to the corner of the view.
  EXPECT_EQ(Grille->PositionDefilement(true), 150);
  EXPECT_EQ(Grille->PositionDefilement(false), 140);
  EXPECT_EQ(Grille->PremiereCaseVisible(), (TGrilleCoord{3, 7}));
  // The titles follow the cells.
  EXPECT_EQ(Grille->BandeColonnes()->Surface()->x(), Grille->Surface()->x());
  EXPECT_EQ(Grille->BandeLignes()->Surface()->y(), Grille->Surface()->y());
  Grille->DefilerVersCase(0, 0);
  Grille->RendreCasesVisibles({3, 0, 12, 0});
  EXPECT_EQ(Grille->PremiereColonneVisible(), 3);
  Grille->DefilerVersColonne(0);
  EXPECT_EQ(Grille->PositionDefilement(true), 0);

  std::vector<std::pair<TGrilleCoord, TGrilleCoord>> deplacements;
  int changements = 0;
  // Set after the scrolling above, so that only the moves from here on are recorded, each with the
  // old and the new first cell.
  Grille->OnTopLeftMoved = [&](QWidget*, const TGrilleCoord& a, const TGrilleCoord& n) { deplacements.push_back({a, n}); };
  Grille->OnTopLeftChanged = [&](QWidget*) { ++changements; };
  Grille->ScrollingOption = so_Increments;
  TGrilleScrollBox* boite = Grille->BoiteDefilement();
  // In increments a dragged position is cut down to a whole cell: 30 gives 0, where rounding to
  // the nearest would give 50, and 120 gives 100. The answer is false when the position stays as
  // it was.
  EXPECT_FALSE(boite->MessageDefilement(true, 5, 30));  // under one cell
  EXPECT_FALSE(boite->MessageDefilement(true, 4, 100));  // thumb released: ignored
  EXPECT_EQ(Grille->PositionDefilement(true), 0);
  EXPECT_TRUE(boite->MessageDefilement(true, 5, 120));
  EXPECT_EQ(Grille->PositionDefilement(true), 100);
  EXPECT_TRUE(boite->MessageDefilement(false, 1, 0));  // one line down
  EXPECT_EQ(Grille->PositionDefilement(false), 20);
  // One move from column 0 to 2 and one from row 0 to 1; the two messages answered with false sent
  // no event.
  ASSERT_EQ(deplacements.size(), 2u);
  EXPECT_EQ(deplacements[0].first, (TGrilleCoord{0, 0}));
  EXPECT_EQ(deplacements[0].second, (TGrilleCoord{2, 0}));
  EXPECT_EQ(changements, 2);
  Grille->ScrollingOption = so_Continu;
  EXPECT_TRUE(boite->MessageDefilement(true, 5, 130));
  EXPECT_EQ(Grille->PositionDefilement(true), 130);
  // Dragging the bar itself goes through the same rule.
  Grille->ScrollingOption = so_Increments;
  Grille->SetPositionDefilement(true, 0);
  // While the slider is down, Qt reports a new slider position as a drag, so this takes the path
  // of a user's hand on the bar: 20 stays at 0 and 160 is cut to 150.
  boite->horizontalScrollBar()->setSliderDown(true);
  boite->horizontalScrollBar()->setSliderPosition(20);
  EXPECT_EQ(Grille->PositionDefilement(true), 0);
  boite->horizontalScrollBar()->setSliderPosition(160);
  EXPECT_EQ(Grille->PositionDefilement(true), 150);
  boite->horizontalScrollBar()->setSliderDown(false);
}

// Selections count from 1, with 0 for none, while the events carry the cell from 0, with -1 for an
// axis that is not selected. A click on cell (2, 5) thus gives row 6, column 0 and the event {-1,
// 5}.
TEST_F(GrilleControle, SelectionDeLigneParUnClic) {
  Dimensionner(50, 20);
  Grille->SetGrilleOption(go_RowSelection);
  std::vector<TCoordonneeGrille> lignes, colonnes;
  Grille->SurRowSelectionChange = [&](QWidget* s, const TCoordonneeGrille& c) {
    EXPECT_EQ(s, Grille.get());
    lignes.push_back(c);
  };
  Grille->SurColSelectionChange = [&](QWidget*, const TCoordonneeGrille& c) { colonnes.push_back(c); };
  QTest::mouseClick(Grille->Surface(), Qt::LeftButton, {}, CentreCase(2, 5));
  EXPECT_EQ(Grille->LigneSelectionnee(), 6);
  EXPECT_EQ(Grille->ColonneSelectionnee(), 0);
  EXPECT_EQ(lignes, (std::vector<TCoordonneeGrille>{{-1, 5}}));
  EXPECT_TRUE(colonnes.empty());
  // Both: the row first, then the column, each as it stands after its own change.
  lignes.clear();
  Grille->SetGrilleOption(go_Selection);
  QTest::mouseClick(Grille->Surface(), Qt::LeftButton, {}, CentreCase(3, 1));
  // The row event goes out while the column is still unselected, hence -1 and not 3. A handler for
  // rows cannot read the column of the same click; the column event sees both.
  EXPECT_EQ(lignes, (std::vector<TCoordonneeGrille>{{-1, 1}}));
  EXPECT_EQ(colonnes, (std::vector<TCoordonneeGrille>{{3, 1}}));
  // Back to rows only: the column is cleared without an event.
  Grille->SetGrilleOption(go_RowSelection);
  EXPECT_EQ(Grille->ColonneSelectionnee(), 0);
  EXPECT_EQ(Grille->LigneSelectionnee(), 2);
  EXPECT_EQ(colonnes.size(), 1u);
  // A click on the column band selects by its x only when columns may be selected.
  QTest::mouseClick(Grille->BandeColonnes()->Surface(), Qt::LeftButton, {}, QPoint(120, 5));
  EXPECT_EQ(Grille->ColonneSelectionnee(), 0);
  Grille->SetGrilleOption(go_ColSelection);
  QTest::mouseClick(Grille->BandeColonnes()->Surface(), Qt::LeftButton, {}, QPoint(120, 5));
  // x = 120 falls in the third column, 101 to 150. The row selected earlier is gone, since the
  // option now covers columns alone.
  EXPECT_EQ(Grille->ColonneSelectionnee(), 3);
  EXPECT_EQ(Grille->LigneSelectionnee(), 0);
}

TEST_F(GrilleControle, EvenementsDeLaSouris) {
  Dimensionner(50, 20);
  std::vector<std::string> journal;
  Grille->SurGrilleMouseDown = [&](QWidget* s, Qt::MouseButton, TEtatSouris, int, int, const TCoordonneeGrille& c) {
    EXPECT_EQ(s, Grille->Surface());
    journal.push_back("bas" + std::to_string(c.X) + std::to_string(c.Y));
  };
  Grille->SurGrilleMouseUp = [&](QWidget*, Qt::MouseButton, TEtatSouris, int, int, const TCoordonneeGrille&) {
    journal.push_back("haut");
  };
  Grille->SurGrilleRightClick = [&](QWidget*, Qt::MouseButton, TEtatSouris, int, int, const TCoordonneeGrille& c) {
    journal.push_back("droit" + std::to_string(c.X) + std::to_string(c.Y));
  };
  // The right button's press and release leave one mark between them, droit14, with no "bas" or
  // "haut". SourisEnfoncee follows the left button.
  QTest::mousePress(Grille->Surface(), Qt::RightButton, {}, CentreCase(1, 4));
  EXPECT_FALSE(Grille->SourisEnfoncee());
  QTest::mouseRelease(Grille->Surface(), Qt::RightButton, {}, CentreCase(1, 4));
  QTest::mousePress(Grille->Surface(), Qt::LeftButton, {}, CentreCase(2, 3));
  EXPECT_TRUE(Grille->SourisEnfoncee());
  QTest::mouseRelease(Grille->Surface(), Qt::LeftButton, {}, CentreCase(2, 3));
  EXPECT_FALSE(Grille->SourisEnfoncee());
  EXPECT_EQ(journal, (std::vector<std::string>{"droit14", "bas23", "haut"}));
}

TEST_F(GrilleControle, EchappementParToucheEtParClicAilleurs) {
  Dimensionner(50, 20);
  std::vector<TEscapeOption> echappements;
  QTest::keyClick(Grille.get(), Qt::Key_Escape);  // no handler, no option
  Grille->SurEscape = [&](QWidget* s, TEscapeOption o) {
    EXPECT_EQ(s, Grille.get());
    echappements.push_back(o);
  };
  QTest::keyClick(Grille.get(), Qt::Key_Escape);
  EXPECT_TRUE(echappements.empty());
  // Each option lets one cause through, and the handler is told which: es_Clavier for the Escape
  // key, es_ClickAilleurs for a click outside the cells' surface. With neither set, the key press
  // above reached no handler.
  Grille->EscapeOptions = EnsembleDrapeaux<TEscapeOptions, TEscapeOption>({es_Clavier, es_ClickAilleurs});
  QTest::keyClick(Grille.get(), Qt::Key_Escape);
  int clics = 0;
  Grille->OnClick = [&] { ++clics; };
  Grille->ClicSurPartie(Grille->PanneauInterieur());
  // A control placed on the surface is not elsewhere.
  QWidget* pose = new QWidget(Grille->Surface());
  Grille->ClicSurPartie(pose);
  EXPECT_EQ(echappements, (std::vector<TEscapeOption>{es_Clavier, es_ClickAilleurs}));
  EXPECT_EQ(clics, 2);
}

TEST_F(GrilleControle, TitresAvecRectanglesDeClicEtDoubleClic) {
  Dimensionner(50, 20);
  Grille->SetTitreColonnes({"Lun", "", "Mer"});
  std::vector<std::pair<TRect, int>> doubles;
  Grille->SurTitreColonneDblClickOnLibelle = [&](QWidget* s, const TRect& r, grille::TInfosLibelle* infos, bool& invalider) {
    EXPECT_EQ(s, Grille.get());
    doubles.push_back({r, infos->Indice});
    invalider = true;
  };
  TCadreLibelles* bande = Grille->BandeColonnes();
  EXPECT_EQ(bande->InfosLibelle(0), nullptr);  // stored while painting
  (void)Rendu(*bande->Surface(), "grille-titres");
  // The rendering above is a needed step and not just a picture: painting stores the rectangles
  // that the hit tests below look up.
  ASSERT_NE(bande->InfosLibelle(0), nullptr);
  EXPECT_EQ(bande->InfosLibelle(1), nullptr);  // an empty title draws nothing
  ASSERT_NE(bande->InfosLibelle(2), nullptr);
  const TRect r = bande->RectangleLibelle(2);
  // 1 + 2 * 50 = 101; the rectangle stops at 150, one short of the next column's start.
  EXPECT_EQ(r.Left, 101);
  EXPECT_EQ(r.Right, 150);
  EXPECT_EQ(bande->LibelleAuPoint(r.Left + 2, r.Top + 2), 2);
  EXPECT_EQ(bande->LibelleAuPoint(60, r.Top + 2), -1);
  QTest::mouseDClick(bande->Surface(), Qt::LeftButton, {}, QPoint(r.Left + 2, r.Top + 2));
  ASSERT_EQ(doubles.size(), 1u);
  // RectangleLibelle answers in the coordinates of the band's surface and the event in the grid's,
  // so the expected rectangle is moved by the surface's origin.
  const QPoint d = bande->Surface()->mapTo(Grille.get(), QPoint(0, 0));
  EXPECT_EQ(doubles[0].first, (TRect{r.Left + d.x(), r.Top + d.y(), r.Right + d.x(), r.Bottom + d.y()}));
  EXPECT_EQ(doubles[0].second, 2);
  // A double click where no rectangle is stored does nothing.
  QTest::mouseDClick(bande->Surface(), Qt::LeftButton, {}, QPoint(60, r.Top + 2));
  EXPECT_EQ(doubles.size(), 1u);
  // New titles drop the rectangles.
  Grille->SetTitreColonnes({"A"});
  EXPECT_EQ(bande->InfosLibelle(0), nullptr);
}

TEST_F(GrilleControle, LibellesDessinesParLeProprietaire) {
  Grille->SetColCount(5);
  Dimensionner(50, 20);
  Grille->SetGrilleOption(go_ColSelection);
  Grille->SetColonneSelectionnee(3);
  std::vector<int> dessines, selectionnes;
  // k counts labels from 1, unlike Indice in the stored label information, so the selected column
  // 3 arrives as k = 3.
  Grille->OnDrawLabelTitreColonne = [&](QWidget*, QPainter&, TRect&, int k, bool sel, bool& dessin) {
    dessines.push_back(k);
    if (sel) selectionnes.push_back(k);
    dessin = true;
  };
  Grille->SetTitreColonnes({"1", "2", "3"});
  (void)Rendu(*Grille->BandeColonnes()->Surface(), "grille-titres-courts");
  EXPECT_EQ(dessines, (std::vector<int>{1, 2, 3}));  // only the strings there are
  EXPECT_EQ(selectionnes, (std::vector<int>{3}));
  // On the grid lines: one label more than columns, the label panel half a column left.
  dessines.clear();
  Grille->SetTitreColonnes({"a", "b", "c", "d", "e", "f"});
  // With caBarre a title belongs to a grid line and not to a cell: 5 columns have 6 lines and take
  // 6 titles. The shift of 25 is half the column width of 50.
  Grille->SetHorzCadreAdjust(caBarre);
  (void)Rendu(*Grille->BandeColonnes()->Surface(), "grille-titres-barre");
  EXPECT_EQ(dessines, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(Grille->BandeColonnes()->PanneauLibelles()->x(), Grille->EpaisseurTitreLignes() + 1 - 25);
}

TEST_F(GrilleControle, TitreSelectionneSouligneEtSeparateursSimples) {
  Dimensionner(50, 20);
  Grille->SetTitreColonnes({"Lundi", "", "Mercredi"});
  Grille->SetSeparateurTitreColonne(sp_SimpleTrait);
  Grille->BandeColonnes()->Surface()->SetColor(0xFFFFFF);
  QImage i = Rendu(*Grille->BandeColonnes()->Surface(), "grille-titres-separes");
  // Where the cells begin in the band's image, measured on the screen, whose coordinates both
  // surfaces share.
  const int o = std::max(Grille->Surface()->mapToGlobal(QPoint()).x() -
                             Grille->BandeColonnes()->Surface()->mapToGlobal(QPoint()).x(), 0);
  // Labels 1 and 3 drawn: the separator after label 3 is at the boundary after column 1.
  EXPECT_EQ(grilleTestPixel(i, o + 50, 3), QColor(0, 0, 0));
  // Separators follow the count of drawn labels, not the columns: the empty title is skipped, so
  // the second drawn label puts its line at 50 and the boundary at 100 stays white.
  EXPECT_EQ(grilleTestPixel(i, o + 100, 3), QColor(255, 255, 255));
  // Underlined when selected: more dark pixels under the text.
  auto sombres = [](const QImage& im) {
    int n = 0;
    for (int y = 0; y < im.height(); ++y)
      for (int x = 101; x < 150; ++x) n += im.pixelColor(x, y).lightness() < 128;
    return n;
  };
  const int avant = sombres(i);
  Grille->SetGrilleOption(go_ColSelection);
  Grille->SetColonneSelectionnee(3);
  i = Rendu(*Grille->BandeColonnes()->Surface(), "grille-titre-souligne");
  EXPECT_GT(sombres(i), avant);
}

namespace {

// The bounding box of the dark pixels of an image.
QRect grilleTestZoneSombre(const QImage& i) {
  // A null rectangle united with another gives that other one, so an image with no dark pixel
  // returns an empty rectangle, which the callers assert against before comparing sides.
  QRect r;
  for (int y = 0; y < i.height(); ++y)
    for (int x = 0; x < i.width(); ++x)
      if (i.pixelColor(x, y).lightness() < 100) r |= QRect(x, y, 1, 1);
  return r;
}

}  // namespace

TEST_F(GrilleControle, TitresDeLignesTournes) {
  // Rows 60 pixels high leave room for the word once it stands on end.
  Dimensionner(50, 60);
  Grille->SetTitreLignes({"Lundi"});
  Grille->BandeLignes()->Surface()->SetColor(0xFFFFFF);
  QRect texte = grilleTestZoneSombre(Rendu(*Grille->BandeLignes()->Surface(), "grille-ligne-droite"));
  ASSERT_FALSE(texte.isEmpty());
  EXPECT_GT(texte.width(), texte.height());
  Grille->SetVertCadreOrientation(90);
  texte = grilleTestZoneSombre(Rendu(*Grille->BandeLignes()->Surface(), "grille-ligne-tournee"));
  ASSERT_FALSE(texte.isEmpty());
  EXPECT_GT(texte.height(), texte.width());
  // Centred on the text's length inside the row (1 to 61).
  EXPECT_NEAR(texte.center().y(), 31, 4);
}

TEST_F(GrilleControle, RedimensionnementApresLaDisposition) {
  std::vector<std::string> journal;
  Grille->OnPreResize = [&](QWidget* s) {
    EXPECT_EQ(s, Grille.get());
    // Reading the width here shows when the event comes: avant40 means that the new layout is
    // already in place.
    journal.push_back("avant" + std::to_string(Grille->ColWidth()));
  };
  Grille->OnPostResize = [&](QWidget*) { journal.push_back("apres"); };
  Dimensionner(40, 20);
  EXPECT_EQ(journal, (std::vector<std::string>{"avant40", "apres"}));
  // The scroll box (6 rows and its frame) from its top, the bevel and 4 pixels.
  EXPECT_EQ(Grille->HauteurNecessaire(), (6 * 20 + 2) + 31 + 1 + 4);
}

namespace {

// The part of a band's surface that shows inside the whole grid, in the grid's coordinates.
QRect grilleTestPartieVisible(TCustomGrille& g, TCadreLibelles& bande) {
  // Each geometry is relative to its own parent, so all three are brought to the grid's
  // coordinates before they are intersected.
  QRect r(bande.Surface()->mapTo(&g, QPoint()), bande.Surface()->size());
  r &= QRect(bande.PanneauLibelles()->mapTo(&g, QPoint()), bande.PanneauLibelles()->size());
  return r & QRect(bande.mapTo(&g, QPoint()), bande.size());
}

}  // namespace

// The whole grid painted at once (a window's picture, a print of the screen) shows both title
// bands as each paints alone, after the layout and after new titles.
TEST_F(GrilleControle, LaGrilleEntierePeintSesDeuxBandesDeTitres) {
  Dimensionner(50, 20);
  Grille->SetTitreColonnes({"Lundi", "Mardi", "Mercredi"});
  Grille->SetTitreLignes({"8h00", "9h00", "10h00"});
  // On white faces the counts below can tell letters from their ground, and a painted band from
  // one left black.
  for (TCadreLibelles* bande : {Grille->BandeColonnes(), Grille->BandeLignes()}) bande->Surface()->SetColor(0xFFFFFF);
  const QImage grille = Grille->grab().toImage().convertToFormat(QImage::Format_ARGB32);
  KitTest::Enregistrer(grille, "grille-entiere");
  for (TCadreLibelles* bande : {Grille->BandeColonnes(), Grille->BandeLignes()}) {
    SCOPED_TRACE(bande->Orientation());
    const QImage seule =
        Rendu(*bande->Surface(), bande->Orientation() == 1 ? "grille-entiere-colonnes" : "grille-entiere-lignes");
    const QRect visible = grilleTestPartieVisible(*Grille, *bande);
    // With an empty region the loop would compare nothing, and zero differences would prove
    // nothing.
    ASSERT_FALSE(visible.isEmpty());
    const QPoint origine = bande->Surface()->mapTo(Grille.get(), QPoint());
    int differents = 0, sombres = 0, blancs = 0;
    for (int y = visible.top(); y <= visible.bottom(); ++y)
      for (int x = visible.left(); x <= visible.right(); ++x) {
        const QColor c = grille.pixelColor(x, y);
        differents += c != seule.pixelColor(x - origine.x(), y - origine.y());
        sombres += c.lightness() < 100;
        blancs += c == QColor(255, 255, 255);
      }
    EXPECT_EQ(differents, 0);
    EXPECT_GT(sombres, 20);  // the titles' letters
    EXPECT_GT(blancs, visible.width() * visible.height() / 2);  // the band's own colour, not black
  }
  // New titles after the layout show as well.
  Grille->SetTitreColonnes({"Jeudi"});
  // QImage finds images of different formats unequal, so the grab is converted before the
  // comparison of whole images at the end.
  const QImage apres = Grille->grab().toImage().convertToFormat(QImage::Format_ARGB32);
  KitTest::Enregistrer(apres, "grille-entiere-nouveaux-titres");
  const QRect visible = grilleTestPartieVisible(*Grille, *Grille->BandeColonnes());
  const QImage seule = Rendu(*Grille->BandeColonnes()->Surface(), "grille-entiere-nouvelles-colonnes");
  const QPoint origine = Grille->BandeColonnes()->Surface()->mapTo(Grille.get(), QPoint());
  // The same check as the loop, in one step; the shift by -origine turns grid coordinates into
  // those of the band's own image.
  EXPECT_EQ(apres.copy(visible), seule.copy(visible.translated(-origine)));
}
