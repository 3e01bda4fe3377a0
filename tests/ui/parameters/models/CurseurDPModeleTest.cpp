// The half-board cursor's outline: its eight points, their mirror image, and the light of each
// edge by relief.
#include <gtest/gtest.h>

#include "ui/parameters/models/CurseurDPModele.h"

namespace brevanor::test {
namespace {

TEST(CurseurDPModele, PointsOfTheArrowAndTheirMirror) {
  const int e = 3, w = 19, h = 24;
  const std::array<TPointDessin, 8> droit{
      {{0, 9}, {9, 9}, {18, 0}, {18, 21}, {9, 12}, {3, 12}, {3, 23}, {0, 23}}};
  EXPECT_EQ(PointsCurseurDP(trDroit, e, w, h), droit);
  const auto gauche = PointsCurseurDP(trGauche, e, w, h);
  for (std::size_t i = 0; i < 8; ++i) {
    EXPECT_EQ(gauche[i].X, w - 1 - droit[i].X) << i;
    EXPECT_EQ(gauche[i].Y, droit[i].Y) << i;
  }
  EXPECT_EQ(LargeurCurseurDPCreation(5), 25);
}

TEST(CurseurDPModele, EdgesLitByRelief) {
  const TColor L = clBtnHighlight, S = clBtnShadow;
  struct Cas {
    TSens sens;
    std::uint8_t relief;
    std::array<TColor, 8> aretes;  // edge k runs from point k to point k + 1
  } cas[] = {
      // Raised: the arm's top, the head's upper slope and the stem's outer side are lit.
      {trDroit, 0, {L, L, S, S, S, S, S, L}},
      {trDroit, 1, {S, S, L, L, L, L, L, S}},
      // Mirrored, the head's base and the stem's inner side face left.
      {trGauche, 0, {L, L, L, S, S, L, S, S}},
      {trGauche, 1, {S, S, S, L, L, S, L, L}},
  };
  for (const Cas& c : cas) {
    TProprietesCurseurDP p;
    p.Sens = c.sens;
    p.Relief = c.relief;
    p.Epaisseur = 3;
    p.Color = 0x004000;
    const TDessinContour d = DessinCurseurDP(p, 19, 24);
    const auto points = PointsCurseurDP(c.sens, 3, 19, 24);
    EXPECT_EQ(d.Remplissage, 0x004000u);
    EXPECT_EQ(d.Trait, 0x004000u);
    ASSERT_EQ(d.Lignes.size(), 8u);
    for (std::size_t k = 0; k < 8; ++k) {
      EXPECT_EQ(d.Lignes[k].A, points[k]);
      EXPECT_EQ(d.Lignes[k].B, points[(k + 1) % 8]);
      EXPECT_EQ(d.Lignes[k].Couleur, c.aretes[k]) << int(c.sens) << " relief " << int(c.relief) << " edge " << k;
    }
  }
}

TEST(CurseurDPModele, FlatWithReliefTwo) {
  TProprietesCurseurDP p;
  p.Relief = 2;
  const TDessinContour d = DessinCurseurDP(p, 25, 20);
  EXPECT_EQ(d.Contour.size(), 8u);
  EXPECT_EQ(d.Remplissage, CouleurCurseurDPCreation);
  EXPECT_EQ(d.Trait, CouleurCurseurDPCreation);
  EXPECT_TRUE(d.Lignes.empty());
}

}  // namespace
}  // namespace brevanor::test
