// The grid's geometry as values: layout, cells, separator styles, dashes, scrolling, bands.
#include <gtest/gtest.h>

#include "ui/kit/grid/GrilleGeometrie.h"

using namespace brevanor;

namespace {

// A grid whose available width is 305 pixels with the vertical bar shown (16 wide).
TEntreeDisposition geometrieEntree305() {
  TEntreeDisposition e;
  e.Biseaux = 1;
  e.LargeurAscenseurVertical = 16;
  e.HauteurAscenseurHorizontal = 16;
  e.LargeurGrille = 305 + 16 + 30 + 2 + 4;
  e.HauteurGrille = 200;
  return e;
}

}  // namespace

TEST(GrilleGeometrie, LesCellulesRemplissentLaPlaceDisponible) {
  const TSortieDisposition s = CalculerDisposition(geometrieEntree305());
  ASSERT_TRUE(s.Complete);
  EXPECT_EQ(s.ColWidth, 50);
  EXPECT_EQ(s.VisibleCol, 6);
  EXPECT_TRUE(s.AscenseurVertical);  // 20 rows, 6 shown
  EXPECT_FALSE(s.AscenseurHorizontal);
  EXPECT_EQ(s.RowHeight, (200 - 30 - 2 - 4) / 6);
  // Scroll box right of the row band, sized to the cells, the frame and the bar.
  EXPECT_EQ(s.ZoneDefilement, (TRect{31, 31, 31 + 50 * 6 + 2 + 16, 31 + s.RowHeight * 6 + 2}));
  EXPECT_EQ(s.LargeurSurface, 6 * 50 + 2);
  EXPECT_EQ(s.HauteurSurface, 20 * s.RowHeight + 2);
  // The column band takes the corner by default.
  EXPECT_EQ(s.BandeColonnes, (TRect{1, 1, 356, 31}));
  EXPECT_EQ(s.BandeLignes, (TRect{1, 31, 31, 199}));
}

TEST(GrilleGeometrie, LaBandeDesLignesPeutPrendreLeCoin) {
  TEntreeDisposition e = geometrieEntree305();
  e.CadrePrioritaire = ssVertical;
  const TSortieDisposition s = CalculerDisposition(e);
  EXPECT_EQ(s.BandeLignes, (TRect{1, 1, 31, 199}));
  EXPECT_EQ(s.BandeColonnes, (TRect{31, 1, 356, 31}));
}

TEST(GrilleGeometrie, UneLargeurMinimaleFixeLaColonneEtLeNombreVisible) {
  TEntreeDisposition e = geometrieEntree305();
  e.MinColWidth = 60;
  const TSortieDisposition s = CalculerDisposition(e);
  ASSERT_TRUE(s.Complete);
  EXPECT_EQ(s.ColWidth, 60);
  EXPECT_EQ(s.VisibleCol, 5);
  EXPECT_TRUE(s.AscenseurHorizontal);  // 6 columns, 5 shown
  // The rows lost the horizontal bar's height.
  EXPECT_EQ(s.RowHeight, (200 - 30 - 2 - 4 - 16) / 6);
}

TEST(GrilleGeometrie, UneGrilleTropPetiteNeMontrePasDeCellule) {
  TEntreeDisposition e = geometrieEntree305();
  e.LargeurGrille = 40;  // no room at all right of the row band
  TSortieDisposition s = CalculerDisposition(e);
  EXPECT_FALSE(s.Complete);
  EXPECT_LT(s.ColWidth, 1);
  e = geometrieEntree305();
  e.MinColWidth = 400;  // wider than the room: no column fits
  s = CalculerDisposition(e);
  EXPECT_FALSE(s.Complete);
  EXPECT_EQ(s.VisibleCol, 0);
  EXPECT_FALSE(s.BandesDisposees);
}

TEST(GrilleGeometrie, CaseAuPixelBorneEtSansTailleDeCellule) {
  EXPECT_EQ(CaseAuPixelDe(120, 35, 50, 10, 6, 20), (TCoordonneeGrille{2, 3}));
  EXPECT_EQ(CaseAuPixelDe(-5, 1000, 50, 10, 6, 20), (TCoordonneeGrille{0, 19}));
  EXPECT_EQ(CaseAuPixelDe(999, 999, 0, 0, 6, 20), (TCoordonneeGrille{0, 0}));
  EXPECT_EQ(RectangleCaseDe({2, 3}, 50, 10), (TRect{101, 31, 151, 43}));
}

TEST(GrilleGeometrie, StylesParDefautDesSeparateurs) {
  struct Cas {
    int k, n;
    TSeparateurGrille attendu;
  };
  const Cas cas[] = {{0, 2, ssPlein}, {1, 2, ssDemi}, {2, 2, ssPlein}, {3, 2, ssDemi}, {1, 4, ssTiers},
                     {2, 4, ssDemi},  {3, 4, ssTiers}, {4, 4, ssPlein}, {1, 1, ssPlein}, {5, 0, ssPlein}};
  for (const Cas& c : cas) EXPECT_EQ(StyleSeparateurParDefaut(c.k, c.n), c.attendu) << c.k << " / " << c.n;
}

TEST(GrilleGeometrie, TiretsUnParCellule) {
  TTirets t = TiretsSeparateur(ssDemi, 50, 302);
  EXPECT_EQ(t.Longueur, 25);
  EXPECT_EQ(t.Debuts, (std::vector<int>{14, 64, 114, 164, 214, 264}));
  t = TiretsSeparateur(ssTiers, 50, 302);
  EXPECT_EQ(t.Longueur, 12);
  EXPECT_EQ(t.Debuts.front(), 20);
  EXPECT_TRUE(TiretsSeparateur(ssPlein, 50, 302).Debuts.empty());
  EXPECT_TRUE(TiretsSeparateur(ssDemi, 0, 302).Debuts.empty());
}

TEST(GrilleGeometrie, DefilementVersUneCaseOuUnBloc) {
  EXPECT_EQ(PremiereCaseDePosition(124, 50), 2);
  EXPECT_EQ(PremiereCaseDePosition(126, 50), 3);
  EXPECT_EQ(PremiereCaseDePosition(126, 0), 0);
  // Columns 0 to 5 shown.
  EXPECT_EQ(PositionPourIndexVisible(0, 50, 6, 8), 150);
  EXPECT_EQ(PositionPourIndexVisible(0, 50, 6, 5), std::nullopt);
  EXPECT_EQ(PositionPourIndexVisible(200, 50, 6, 1), 50);
  EXPECT_EQ(PositionPourIndexVisible(0, 50, 6, -1), std::nullopt);
  EXPECT_EQ(PositionPourIndexVisible(0, 0, 6, 8), std::nullopt);
  // Ten columns from 3 cannot fit: column 3 comes first.
  EXPECT_EQ(PositionPourPlageVisible(0, 50, 6, 3, 12), 150);
  // Columns 4 to 7 fit by scrolling two columns.
  EXPECT_EQ(PositionPourPlageVisible(0, 50, 6, 4, 7), 100);
  EXPECT_EQ(PositionPourPlageVisible(0, 50, 6, -1, 7), std::nullopt);
  // Thumb tracking by whole cells.
  EXPECT_EQ(PositionPisteParIncrements(0, 30, 50), std::nullopt);
  EXPECT_EQ(PositionPisteParIncrements(0, 120, 50), 100);
  EXPECT_EQ(PositionPisteParIncrements(100, 60, 50), std::nullopt);
  EXPECT_EQ(PositionPisteParIncrements(100, 40, 50), 0);
}

TEST(GrilleGeometrie, DispositionDesBandes) {
  TEntreeBande e;
  e.Bande = {1, 1, 356, 31};
  e.ZoneSurface = {-100, 0, 202, 202};
  e.Biseaux = 1;
  e.ColWidth = 50;
  e.RowHeight = 10;
  e.VisibleCol = 5;
  e.VisibleRow = 6;
  TDispositionBande d = DisposerBande(e);
  EXPECT_EQ(d.PanneauLibelles, (TRect{31, 1, 31 + 250, 29}));
  EXPECT_EQ(d.Surface, (TRect{-100, 1, 202, 27}));
  // Labels on the grid lines: half a column to the left, one more slot.
  e.Ajustement = caBarre;
  d = DisposerBande(e);
  EXPECT_EQ(d.PanneauLibelles, (TRect{6, 1, 6 + 300, 29}));
  EXPECT_EQ(d.Surface.Right, 252);
  // Row band under a column band that takes the corner.
  e = {};
  e.Orientation = 2;
  e.Bande = {1, 31, 31, 199};
  e.ZoneSurface = {0, -40, 302, 202};
  e.Biseaux = 1;
  e.RowHeight = 10;
  e.VisibleRow = 6;
  d = DisposerBande(e);
  EXPECT_EQ(d.PanneauLibelles, (TRect{1, 1, 29, 61}));
  EXPECT_EQ(d.Surface, (TRect{1, -40, 27, 202}));
}

TEST(GrilleGeometrie, LibellesEtLigneDeTexte) {
  EXPECT_EQ(RectangleLibelleColonne(2, 50, 1, 26, 8), (TRect{51, 5, 100, 23}));
  EXPECT_EQ(RectangleLibelleLigne(3, 10, 1, 26), (TRect{2, 21, 25, 31}));
  const TRect r{0, 0, 50, 30};
  EXPECT_EQ(RectangleTexteDe(r, 13, TPlacementTexte::Centre), (TRect{0, 7, 50, 24}));
  EXPECT_EQ(RectangleTexteDe(r, 13, TPlacementTexte::Bas), (TRect{0, 14, 50, 30}));
  EXPECT_EQ(RectangleTexteDe(r, 13, TPlacementTexte::Haut), (TRect{0, 0, 50, 16}));
  EXPECT_EQ(RectangleTexteDe(r, 30, TPlacementTexte::Centre), r);
}

TEST(GrilleGeometrie, SeparateursDesBandes) {
  // Labels 1 and 3 drawn, label 2 empty: the separator after 3 is after column 1.
  EXPECT_EQ(PositionSeparateurMilieu(0, 3, 1, 50), 50);
  EXPECT_EQ(PositionSeparateurMilieu(7, 2, 1, 50), 57);
  const TRect client{0, 0, 300, 26};
  int q = 0;
  TFiguresSeparateur f = FiguresSeparateur(sp_SimpleTrait, 1, TPlaceSeparateur::Milieu, 50, q, client);
  ASSERT_EQ(f.Polylignes.size(), 1u);
  EXPECT_EQ(f.Polylignes[0], (std::vector<std::pair<int, int>>{{50, 0}, {50, 26}}));
  EXPECT_TRUE(FiguresSeparateur(sp_SimpleTrait, 1, TPlaceSeparateur::Fin, 299, q, client).Polylignes.empty());
  // Tabs: the leading line, then each tab from the end of the previous one.
  f = FiguresSeparateur(sp_Onglet, 1, TPlaceSeparateur::Debut, 0, q, client);
  EXPECT_EQ(f.Polylignes[0], (std::vector<std::pair<int, int>>{{0, 26}, {0, 2}}));
  f = FiguresSeparateur(sp_Onglet, 1, TPlaceSeparateur::Milieu, 50, q, client);
  EXPECT_EQ(f.Polylignes[0], (std::vector<std::pair<int, int>>{{0, 2}, {2, 0}, {48, 0}, {50, 2}, {50, 26}}));
  EXPECT_EQ(q, 50);
  f = FiguresSeparateur(sp_OngletEspace, 1, TPlaceSeparateur::Milieu, 100, q, client);
  EXPECT_EQ(f.Polylignes.size(), 2u);
  EXPECT_EQ(q, 101);
  EXPECT_EQ(FiguresSeparateur(sp_OngletEspace, 1, TPlaceSeparateur::Fin, 150, q, client).Polylignes.size(), 1u);
  f = FiguresSeparateur(sp_Aplat, 2, TPlaceSeparateur::Milieu, 20, q, client);
  EXPECT_EQ(f.Barres, (std::vector<TRect>{{0, 17, 300, 22}}));
}
