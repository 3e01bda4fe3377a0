// The half-board comb: its geometry from the hours and places, its outline with the grooves of
// the hours and notches, the ticks of 4- and 6-place hours, the light by relief, and which
// property changes repaint.
#include <gtest/gtest.h>

#include <algorithm>

#include "ui/parameters/models/PeigneModele.h"

namespace brevanor::test {
namespace {

bool pmtContient(const std::vector<TLigneDessin>& lignes, const TLigneDessin& l) {
  return std::find(lignes.begin(), lignes.end(), l) != lignes.end();
}

TEST(PeigneModele, NothingWithoutHoursOrPlaces) {
  struct Cas {
    int heures, places, largeur;
    int largeurPlace;
  } cas[] = {{0, 2, 190, 0}, {10, 0, 190, 0}, {-1, 2, 190, 0}, {10, 2, 19, 0}, {10, 2, 0, 0}};
  for (const Cas& c : cas) {
    TProprietesPeigne p;
    p.NbHeures = c.heures;
    p.NbPlacesParheure = c.places;
    TGeometriePeigne g;
    EXPECT_FALSE(GeometriePeigne(p, c.largeur, 150, g)) << c.heures << " " << c.places << " " << c.largeur;
    EXPECT_EQ(g.LargeurPlace, c.largeurPlace);
    const TDessinContour d = DessinPeigne(p, c.largeur, 150);
    EXPECT_TRUE(d.Contour.empty());
    EXPECT_TRUE(d.Lignes.empty());
  }
}

TEST(PeigneModele, GeometryAtCreation) {
  const TProprietesPeigne p;  // 10 hours of 2 places, edges 4 and 4, closed ends
  TGeometriePeigne g;
  ASSERT_TRUE(GeometriePeigne(p, LargeurPeigneCreation, HauteurPeigneCreation, g));
  EXPECT_EQ(g.LargeurPlace, 9);  // 190 div 20
  EXPECT_EQ(g.LargeurHeure, 18);
  EXPECT_EQ(g.Longueur, 180);
  EXPECT_EQ(g.HautBande, 146);
  EXPECT_EQ(g.BasEncoche, 4 + (146 - 4) / 2);
  std::vector<int> jointures, encoches;
  for (int h = 0; h < 10; ++h) {
    if (h > 0) jointures.push_back(h * 18);
    encoches.push_back(h * 18 + 9);
  }
  EXPECT_EQ(g.Jointures, jointures);
  EXPECT_EQ(g.Encoches, encoches);
  EXPECT_TRUE(g.Traits.empty());
}

TEST(PeigneModele, TicksOfFourAndSixPlaces) {
  struct Cas {
    int places;
    std::vector<int> traits;  // of the first two hours
  } cas[] = {{4, {5, 15, 25, 35}}, {6, {5, 10, 20, 25, 35, 40, 50, 55}}, {3, {}}, {2, {}}};
  for (const Cas& c : cas) {
    TProprietesPeigne p;
    p.NbHeures = 2;
    p.NbPlacesParheure = c.places;
    TGeometriePeigne g;
    ASSERT_TRUE(GeometriePeigne(p, 2 * c.places * 5 + 3, 40, g));
    EXPECT_EQ(g.LargeurPlace, 5);
    EXPECT_EQ(g.Traits, c.traits) << c.places;
    // The notch at the hour's start + Q x W div 2.
    EXPECT_EQ(g.Encoches, (std::vector<int>{c.places * 5 / 2, c.places * 5 + c.places * 5 / 2})) << c.places;
  }
}

// The half-board page's comb: 18 pixels high, edges 2 and 2, ticks 8 high, open ends.
TEST(PeigneModele, OutlineGroovesAndLight) {
  TProprietesPeigne p;
  p.NbHeures = 2;
  p.NbPlacesParheure = 4;
  p.Epaisseur = p.EpaisseurBas = 2;
  p.HauteurTrait = 8;
  p.Borne = 0;
  p.Color = 0x808000;
  TGeometriePeigne g;
  const TDessinContour d = DessinPeigne(p, 40, 18, &g);
  ASSERT_EQ(g.LargeurPlace, 5);
  EXPECT_EQ(g.HautBande, 16);
  EXPECT_EQ(g.BasEncoche, 2 + 14 / 2);
  EXPECT_EQ(d.Remplissage, 0x808000u);
  EXPECT_EQ(d.Trait, clBtnShadow);
  const std::vector<TPointDessin> contour{
      {0, 17}, {0, 16}, {1, 16}, {1, 0},                 // the open left end goes down to the band
      {9, 0},  {9, 9},  {10, 9}, {10, 0},                // the notch of hour 0
      {19, 0}, {19, 16}, {20, 16}, {20, 0},              // the joint of the hours
      {29, 0}, {29, 9}, {30, 9}, {30, 0},                // the notch of hour 1
      {38, 0}, {38, 16}, {39, 16}, {39, 17}};            // the open right end
  EXPECT_EQ(d.Contour, contour);
  const TColor L = clBtnHighlight, S = clBtnShadow;
  // A groove: shaded left, lit right; the ticks at 5, 15, 25, 35 stand on the band, 8 high.
  EXPECT_TRUE(pmtContient(d.Lignes, {{19, 0}, {19, 16}, S}));
  EXPECT_TRUE(pmtContient(d.Lignes, {{20, 16}, {20, 0}, L}));
  EXPECT_TRUE(pmtContient(d.Lignes, {{9, 9}, {10, 9}, L}));
  for (int x : {5, 15, 25, 35}) {
    EXPECT_TRUE(pmtContient(d.Lignes, {{x - 1, 8}, {x - 1, 16}, S})) << x;
    EXPECT_TRUE(pmtContient(d.Lignes, {{x, 8}, {x, 16}, L})) << x;
  }
  // The lip under the top edge between grooves, the teeth's foot between hours, the band's top.
  EXPECT_TRUE(pmtContient(d.Lignes, {{2, 1}, {9, 1}, S}));
  EXPECT_TRUE(pmtContient(d.Lignes, {{11, 1}, {19, 1}, S}));
  EXPECT_TRUE(pmtContient(d.Lignes, {{2, 15}, {19, 15}, S}));
  EXPECT_TRUE(pmtContient(d.Lignes, {{21, 15}, {38, 15}, S}));
  EXPECT_TRUE(pmtContient(d.Lignes, {{1, 16}, {39, 16}, L}));
  // The outline lit again last: the top segments lit, the bottom and the right end shaded.
  EXPECT_EQ(d.Lignes.back(), (TLigneDessin{{39, 17}, {0, 17}, S}));
  EXPECT_TRUE(pmtContient(d.Lignes, {{1, 0}, {9, 0}, L}));
  EXPECT_TRUE(pmtContient(d.Lignes, {{38, 0}, {38, 16}, S}));

  // Sunken: every light exchanged, the outline in the highlight colour.
  p.Relief = 1;
  const TDessinContour creux = DessinPeigne(p, 40, 18);
  EXPECT_EQ(creux.Trait, clBtnHighlight);
  ASSERT_EQ(creux.Lignes.size(), d.Lignes.size());
  for (std::size_t i = 0; i < d.Lignes.size(); ++i)
    EXPECT_EQ(creux.Lignes[i].Couleur, d.Lignes[i].Couleur == L ? S : L) << i;

  // Closed ends: the sides rise from the bottom to the top.
  p.Borne = 1;
  const TDessinContour ferme = DessinPeigne(p, 40, 18);
  EXPECT_EQ(ferme.Contour.front(), (TPointDessin{0, 17}));
  EXPECT_EQ(ferme.Contour[1], (TPointDessin{0, 0}));
  EXPECT_EQ(ferme.Contour[ferme.Contour.size() - 2], (TPointDessin{39, 0}));
  EXPECT_EQ(ferme.Contour.back(), (TPointDessin{39, 17}));
}

// Hours too narrow for their grooves keep those that fit, never crossing one another.
TEST(PeigneModele, NarrowHoursKeepTheGroovesThatFit) {
  TProprietesPeigne p;
  p.NbHeures = 3;
  p.NbPlacesParheure = 1;
  p.Borne = 1;
  struct Cas {
    int largeur;
    std::vector<int> jointures, encoches;
  } cas[] = {{3, {}, {}}, {6, {2, 4}, {}}, {9, {3, 6}, {}}, {15, {5, 10}, {2, 7, 12}}};
  for (const Cas& c : cas) {
    TGeometriePeigne g;
    ASSERT_TRUE(GeometriePeigne(p, c.largeur, 20, g));
    EXPECT_EQ(g.Jointures, c.jointures) << c.largeur;
    EXPECT_EQ(g.Encoches, c.encoches) << c.largeur;
    const TDessinContour d = DessinPeigne(p, c.largeur, 20);
    for (std::size_t i = 1; i < d.Contour.size(); ++i)
      if (d.Contour[i].Y == 0 && d.Contour[i - 1].Y == 0) {
        EXPECT_LT(d.Contour[i - 1].X, d.Contour[i].X) << c.largeur;
      }
  }
}

TEST(PeigneModele, OnlyAChangedValueRepaints) {
  TProprietesPeigne p;
  EXPECT_FALSE(ChangerProprietePeigne(p.NbHeures, 10));
  EXPECT_TRUE(ChangerProprietePeigne(p.NbHeures, 4));
  EXPECT_EQ(p.NbHeures, 4);
  EXPECT_FALSE(ChangerProprietePeigne(p.NbHeures, 4));
  EXPECT_FALSE(ChangerProprietePeigne(p.Borne, 1));
  EXPECT_TRUE(ChangerProprietePeigne(p.Borne, 0));
  EXPECT_FALSE(ChangerProprietePeigne(p.Color, clBtnFace));
}

}  // namespace
}  // namespace brevanor::test
