/*
 * Checks the geometry of a small curve and of a progress gauge without drawing anything. For the
 * curve, the plot area comes first, then the step between values, the scrolling needed when they
 * do not fit, and finally the points. For the gauge, TValeursJauge keeps its three values in order
 * and DisposerJauge turns them into rectangles. Vertical positions grow downwards, and empty input
 * or too little room gives zero sizes or empty lists.
 */
#include <gtest/gtest.h>

#include "ui/kit/models/Graphes.h"

namespace brevanor::graphes {
namespace {

// The label drops the decimals of the value; the points are placed from the number itself.
TVCLGrapheDataList valeursGraphe(std::initializer_list<double> v) {
  TVCLGrapheDataList l;
  for (double d : v) l.push_back({d, std::to_string(static_cast<int>(d))});
  return l;
}

TEST(Graphes, ValueTextsArePaddedToAFixedLook) {
  const struct {
    const char* Texte;
    const char* Attendu;
  } cas[] = {{"", ""}, {"7", "   7  "}, {"é", "   é  "}, {"12", "  12  "}, {"123", "  123"}, {"1234", "1234"}};
  // Padding counts characters, not bytes, so the accented letter gets the same spaces as the
  // digit. Texts of four characters are left as they are.
  for (const auto& c : cas) EXPECT_EQ(TexteValeur(c.Texte), c.Attendu) << c.Texte;
}

TEST(Graphes, PlotAreaStepMarginAndDots) {
  TEntreeTrace e;
  e.Largeur = 300;
  e.Hauteur = 120;
  e.V = 2;
  // V counts on both sides, hence 4 for V = 2.
  EXPECT_EQ(ZoneTrace(e), (TZoneTrace{5, 5, 300 - 4 - 3, 120 - 4 - 5 - 5}));
  e.AvecPremier = true;
  e.DroitePremier = 40;
  e.HauteurTitre = 14;
  e.HauteurLegende = 11;
  // The first value's text moves the left edge by 40 and the title the top by 14. The legend
  // replaces 5 pixels at the bottom with its height plus 3, so 14.
  EXPECT_EQ(ZoneTrace(e), (TZoneTrace{45, 19, 300 - 4 - 40 - 10, 120 - 4 - 14 - 5 - 14}));
  e.AvecDernier = true;
  e.LargeurDernier = 30;
  EXPECT_EQ(ZoneTrace(e).Largeur, 300 - 4 - 40 - 33);
  e.Largeur = 20;
  // The texts alone need more than 20 pixels; the negative remainder becomes 0.
  EXPECT_EQ(ZoneTrace(e).Largeur, 0);

  // The width is shared among the values, then held between the two limits: 200 / 40 = 5 is raised
  // to 8, 200 / 3 = 66 is lowered to 20, and 200 / 15 = 13 is kept.
  EXPECT_EQ(Pas(200, 40, 8, 20), 8);
  EXPECT_EQ(Pas(200, 3, 8, 20), 20);
  EXPECT_EQ(Pas(200, 15, 8, 20), 13);
  EXPECT_EQ(Pas(200, 0, 8, 20), 0);  // no value: no step (and no division)
  // The margin is normally the step plus 1, but not under 7 when there is height enough; a low
  // plot reduces it, down to 0.
  const struct {
    int Pas, Hauteur, Marge;
  } marges[] = {{8, 100, 9}, {3, 100, 7}, {8, 20, 5}, {8, 6, 0}};
  for (const auto& m : marges) EXPECT_EQ(MargeVerticale(m.Pas, m.Hauteur), m.Marge) << m.Pas << " " << m.Hauteur;
  EXPECT_EQ(RayonPoint(1), 0);
  EXPECT_EQ(RayonPoint(7), 1);
  EXPECT_EQ(RayonPoint(8), 2);
}

TEST(Graphes, ScrollingFollowsTheValuesThatOutgrowThePlot) {
  // Forty values in 200 pixels at 8 at least: 25 fit.
  EXPECT_EQ(Defilement(200, 40, 8), (TDefilement{true, 15, 25}));
  EXPECT_EQ(Defilement(200, 25, 8), TDefilement{});
  EXPECT_EQ(Defilement(200, 0, 8), TDefilement{});
  EXPECT_EQ(MaximumApresAjout(41, 300, 1, 0, 80, 3, 8), 41 - (300 - 2 - 80 - 3) / 8 + 1);

  const TZoneTrace z{10, 10, 200, 100};
  TVCLGrapheDataList v;
  for (int i = 0; i < 40; ++i) v.push_back({double(i), ""});
  // Starting at value 15 leaves the last 25, spaced by the step from the left of the plot.
  const std::vector<TPointGraphe> p = PointsCourbe(v, 15, z, 8, 8);
  ASSERT_EQ(p.size(), 25u);
  EXPECT_EQ(p.front().X, 10);
  EXPECT_EQ(p.back().X, 10 + 24 * 8);
  EXPECT_TRUE(PointsCourbe(v, 40, z, 8, 8).empty());
  EXPECT_TRUE(PointsCourbe({}, 0, z, 0, 8).empty());
}

TEST(Graphes, PointsStandAtTheirValuesAboveTheMargin) {
  const TZoneTrace z{10, 10, 100, 60};  // bottom at 70
  // One value: one dot at mid-height.
  std::vector<TPointGraphe> p = PointsCourbe(valeursGraphe({4}), 0, z, 20, 8);
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0], (TPointGraphe{10, 40}));
  // Margin 21 (step 20 + 1), scale (60 - 42) / 10.
  p = PointsCourbe(valeursGraphe({0, 10, 5}), 0, z, 20, 8);
  // The smallest value stands on the margin and the largest just below the upper one: 18 / 10 =
  // 1.8 pixels per unit, so 5 is at 21 + 9 = 30 above the bottom.
  EXPECT_EQ(p, (std::vector<TPointGraphe>{{10, 70 - 21}, {30, 70 - 39}, {50, 70 - 30}}));
  // All equal: half the scale.
  p = PointsCourbe(valeursGraphe({3, 3}), 0, z, 20, 8);
  EXPECT_EQ(p[1], (TPointGraphe{30, 40}));
  EXPECT_EQ(HautLibelle(10, 20), 40);
  EXPECT_EQ(HautLibelle(25, 20), 25);
}

// The setters keep the start below the end and the progress between them, ends included. They
// return false when nothing changes, whether the value is refused or already set. Moving an end
// past the progress drags the progress along, while a progress outside the range is refused, not
// clamped.
TEST(Graphes, GaugeValuesKeepTheirOrder) {
  TValeursJauge v;
  EXPECT_FALSE(v.SetProgress(12));  // past the end
  EXPECT_EQ(v.Progress, 0u);
  EXPECT_TRUE(v.SetProgress(7));
  EXPECT_FALSE(v.SetProgress(7));
  EXPECT_TRUE(v.SetArrive(4));  // lowers the progress
  EXPECT_EQ(v.Progress, 4u);
  EXPECT_FALSE(v.SetArrive(0));
  EXPECT_FALSE(v.SetDepart(4));
  EXPECT_TRUE(v.SetDepart(2));
  EXPECT_EQ(v.Progress, 4u);
  EXPECT_TRUE(v.SetProgress(2));
  EXPECT_TRUE(v.SetDepart(3));  // raises the progress
  EXPECT_EQ(v.Progress, 3u);
  EXPECT_FALSE(v.SetProgress(2));
}

TEST(Graphes, GaugeDonePartAndLayout) {
  TValeursJauge v;
  v.Progress = 5;
  // The +1 applies once there is progress; at 0 the width stays 0.
  EXPECT_EQ(LargeurFaite(104, v), 51);  // 100 x 5 / 10, + 1
  v.Progress = 10;
  EXPECT_EQ(LargeurFaite(104, v), 101);
  v.Progress = 0;
  EXPECT_EQ(LargeurFaite(104, v), 0);
  EXPECT_EQ(LargeurFaite(2, TValeursJauge{0, 10, 5}), 0);
  // An empty range draws no done part.
  EXPECT_EQ(LargeurFaite(104, TValeursJauge{5, 5, 5}), 0);

  TEntreeJauge e;
  e.Largeur = 140;
  e.Hauteur = 20;
  e.B = 2;
  e.LargeurDepart = 10;
  e.LargeurArrive = 14;
  e.HauteurChiffres = 12;
  TDispositionJauge d = DisposerJauge(e, TValeursJauge{0, 10, 5});
  // The start figure and B push the frame to 10 + 2 = 12; the end figure and B are taken off on
  // the right.
  EXPECT_EQ(d.Cadre, (TRectJauge{12, 0, 140 - 12 - 14 - 2, 20}));
  EXPECT_EQ(d.ChiffreArrive, (TRectJauge{12 + 112, 4, 14, 12}));
  EXPECT_EQ(d.ChiffreDepart, (TRectJauge{0, 4, 10, 12}));
  EXPECT_EQ(d.Fait, (TRectJauge{16, 3, 52 + 1, 14}));  // (112 - 4 - 4) x 5 / 10, + 1
  EXPECT_FALSE(d.AvecMarqueur);
  EXPECT_FALSE(d.AvecReste);

  e.ProgressVisible = e.ResteVisible = true;
  e.LargeurProgress = 8;
  e.LargeurReste = 9;
  e.Hauteur = 40;
  d = DisposerJauge(e, TValeursJauge{0, 10, 5});
  // With the progress figures shown, the frame shrinks to make room under it: top 25 / 4 = 6 and
  // height three times that. The figures take the last 12 pixels, from 28.
  EXPECT_EQ(d.Cadre.Top, (40 - 12 - 3) / 4);
  EXPECT_EQ(d.Cadre.Hauteur, 3 * 6);
  EXPECT_EQ(d.Marqueur, (TRectJauge{d.Fait.Right() - 2, 1, 3, 39}));
  EXPECT_EQ(d.ChiffreProgress, (TRectJauge{d.Marqueur.Left - 8, 28, 8, 12}));
  EXPECT_EQ(d.ChiffreReste, (TRectJauge{d.Marqueur.Right(), 28, 9, 12}));
  EXPECT_EQ(d.Reste.Left, d.Fait.Right());
  EXPECT_EQ(d.Reste.Right(), d.Cadre.Right() - 3);
  // The remainder only with the marker.
  e.ProgressVisible = false;
  EXPECT_FALSE(DisposerJauge(e, TValeursJauge{0, 10, 5}).AvecReste);
}

}  // namespace
}  // namespace brevanor::graphes
