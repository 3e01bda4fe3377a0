/*
 * Checks colour conversions, contrast, interpolation and bitmap recolouring against fixed numbers.
 * A TColor holds blue, green and red from the high byte down, so 0x0000FF is red, whereas the
 * recolourer's pixels have red and blue swapped. Two hue scales are in play: the dialog functions
 * work to 240, the TUtilitairesCouleur ones in degrees with percentages.
 */
#include <gtest/gtest.h>

#include "ui/kit/models/Couleurs.h"

namespace brevanor {
namespace {

TEST(Couleurs, HlsOnTheDialogScale) {
  int h, l, s;
  RVBVersTLS(0x0000FF, h, l, s);
  EXPECT_EQ((std::array{h, l, s}), (std::array{0, 120, 240}));
  RVBVersTLS(0x808080, h, l, s);
  // A grey has no hue of its own; the dialog scale reports 160 for it, so hue means nothing when s
  // is 0.
  EXPECT_EQ(h, 160);
  EXPECT_EQ(s, 0);
  EXPECT_EQ(Assombrir(true, 0xFFFFFF), 0x949494u);  // L 140: 148 on each channel
  EXPECT_EQ(Eclaircir(true, 0x000000), 0x7F7F7Fu);  // L 120: 127
  EXPECT_EQ(Eclaircir(false, 0x123456), 0x123456u);
  for (auto [fond, texte] : std::initializer_list<std::pair<TColor, TColor>>{
           {0x00FFFF, 0}, {0xFF0000, 0xFFFFFF}, {0x404040, 0xFFFFFF}, {0xC8C8C8, 0}})
    EXPECT_EQ(CouleurTexteContrastee(fond), texte) << std::hex << fond;
}

TEST(Couleurs, HueIsZeroTo359) {
  EXPECT_EQ(TUtilitairesCouleur::TSVVersCouleur(360, 100, 100), 0x0000FFu);  // a full turn is red
  EXPECT_EQ(TUtilitairesCouleur::TSVVersCouleur(0, 100, 100), 0x0000FFu);
  EXPECT_EQ(TUtilitairesCouleur::TSVVersCouleur(300, 100, 100), 0xFF00FFu);
  EXPECT_EQ(TUtilitairesCouleur::TSLVersCouleur(360, 100, 50), 0x0000FFu);
  int h, s, v;
  // A red just below a full turn rounds to hue 0, never 360.
  TUtilitairesCouleur::CouleurVersTSV(TUtilitairesCouleur::Couleur(255, 0, 1), h, s, v);
  EXPECT_EQ(h, 0);
  TUtilitairesCouleur::CouleurVersTSL(TUtilitairesCouleur::Couleur(255, 0, 1), h, s, v);
  EXPECT_EQ(h, 0);
  TUtilitairesCouleur::CouleurVersTSL(0x00FF00, h, s, v);  // green
  EXPECT_EQ((std::array{h, s, v}), (std::array{120, 100, 50}));
}

// AjouterPoint takes y before x: the points are (0, 0), (10, 20) and (20, 30). At x = 5 the slope
// 2 gives 10, at 30 the last slope 1 gives 30 + 10, and at -10 the first slope gives -20. One
// point has no slope, hence the first refusal.
TEST(Couleurs, PiecewiseLinearExtrapolates) {
  TDroitesParMorceaux d;
  double y = 0;
  d.AjouterPoint(0, 0);
  EXPECT_FALSE(d.Evaluer(1, y));
  d.AjouterPoint(20, 10);
  d.AjouterPoint(99, 10);  // the first point for an x stays
  d.AjouterPoint(30, 20);
  EXPECT_EQ(d.NombrePoints(), 3);
  ASSERT_TRUE(d.Evaluer(5, y));
  EXPECT_DOUBLE_EQ(y, 10);
  ASSERT_TRUE(d.Evaluer(30, y));
  EXPECT_DOUBLE_EQ(y, 40);
  ASSERT_TRUE(d.Evaluer(-10, y));
  EXPECT_DOUBLE_EQ(y, -20);
}

TEST(Couleurs, RecolourerKeepsWhiteBlackFuchsiaAndMapsPairs) {
  const TJeuxCouleurs olive = JeuCouleursPredefini(3), iris = JeuCouleursPredefini(5);
  EXPECT_EQ(olive.Nom, "Olive");
  TBitmapChangeColor r;
  const TColor de[7] = {olive.Sombre, olive.Foncee, olive.Moyen2, olive.Moyen1, olive.Claire, olive.Legere, olive.Light};
  const TColor vers[7] = {iris.Sombre, iris.Foncee, iris.Moyen2, iris.Moyen1, iris.Claire, iris.Legere, iris.Light};
  for (int i = 0; i < 7; ++i) r.AjouterCorrespondance(de[i], vers[i]);
  auto rvb = TUtilitairesCouleur::InverserRougeBleu;
  // Non-grey colours go through rvb to reach pixel order; greys and fuchsia read the same both
  // ways.
  std::uint32_t pixels[] = {rvb(0x66CCC9), 0xFFFFFF, 0x000000, 0xFF00FF, 0x808080, rvb(0x40A0A0)};
  ASSERT_TRUE(r.Recolorer(pixels, 6, 1));
  EXPECT_EQ(pixels[0], rvb(0xF29D91));
  EXPECT_EQ(pixels[1], 0xFFFFFFu);
  EXPECT_EQ(pixels[2], 0u);
  EXPECT_EQ(pixels[3], 0xFF00FFu);
  EXPECT_EQ(pixels[4], 0x808080u);  // greys kept
  int h, s, v, hi, si, vi;
  TUtilitairesCouleur::CouleurVersTSV(rvb(pixels[5]), h, s, v);
  TUtilitairesCouleur::CouleurVersTSV(iris.Sombre, hi, si, vi);
  // One degree of tolerance absorbs the rounding of a hue stored in 8-bit channels.
  EXPECT_NEAR(h, hi, 1);  // other colours take the target hue
  EXPECT_FALSE(r.Recolorer(pixels, 0, 1));
}

TEST(Couleurs, DominantColourFirstWinsTie) {
  const std::uint32_t p[] = {5, 7, 7, 5, 9};
  EXPECT_EQ(TUtilitairesCouleur::CouleurDominante(p, 5), 7u);  // 7 reaches two first
}

}  // namespace
}  // namespace brevanor
