// The colour dialog's arithmetic and picker geometry.
#include <gtest/gtest.h>

#include "ui/kit/models/ChoixCouleur.h"

namespace brevanor::choixcouleur {
namespace {

// Lets the tests pass plain ints; values must lie in 0 to 255, since the casts keep only the low
// byte.
TColor Rvb(int r, int g, int b) {
  return TUtilitairesCouleur::Couleur(static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                                      static_cast<std::uint8_t>(b));
}

// Hue runs in degrees, saturation and brightness in percent. For (200, 100, 100), saturation is
// (200 - 100) / 200 = 50 % and brightness 200 / 255 = 78 %. Blue gives 239 and magenta 299, one
// below the usual 240 and 300, so exact equality matters here.
TEST(ChoixCouleur, LesChampsTeinteSaturationLuminositeDUneCouleur) {
  struct Cas {
    TColor c;
    TTSV attendu;
  } cas[] = {
      {Rvb(0, 0, 0), {0, 0, 0}},          {Rvb(255, 255, 255), {0, 0, 100}}, {Rvb(128, 128, 128), {0, 0, 50}},
      {Rvb(77, 77, 77), {0, 0, 30}},      {Rvb(255, 0, 0), {0, 100, 100}},   {Rvb(0, 255, 0), {120, 100, 100}},
      {Rvb(0, 0, 255), {239, 100, 100}},  {Rvb(255, 0, 255), {299, 100, 100}}, {Rvb(200, 100, 100), {0, 50, 78}},
  };
  for (const Cas& c : cas) EXPECT_EQ(VersTSV(c.c), c.attendu) << std::hex << c.c;
  // A grey: saturation 0, hue 0, brightness the component x 100 / 255 rounded, for every grey.
  for (int g = 0; g <= 255; ++g) {
    const TTSV t = VersTSV(Rvb(g, g, g));
    EXPECT_EQ(t.H, 0);
    EXPECT_EQ(t.S, 0);
    // Half a unit is the largest gap that rounding to a whole percent can leave.
    EXPECT_NEAR(t.V, g * 100.0 / 255, 0.5) << g;
  }
}

// Blue is reached from 240 although VersTSV gives 239 for it, so the two directions are not exact
// inverses. For (300, 50, 100) the lowest component is 255 x 0.5 = 127.5, rounded to 128.
TEST(ChoixCouleur, LeRetourDesChampsParSixSecteurs) {
  EXPECT_EQ(DepuisTSV(0, 100, 100), Rvb(255, 0, 0));
  EXPECT_EQ(DepuisTSV(120, 100, 100), Rvb(0, 255, 0));
  EXPECT_EQ(DepuisTSV(240, 100, 100), Rvb(0, 0, 255));
  EXPECT_EQ(DepuisTSV(60, 100, 100), Rvb(255, 255, 0));
  EXPECT_EQ(DepuisTSV(300, 50, 100), Rvb(255, 128, 255));
  EXPECT_EQ(DepuisTSV(77, 0, 50), Rvb(128, 128, 128));  // no saturation: a grey whatever the hue
}

// These bytes use lightness, not the brightness of the percent fields: pure red has a lightness of
// one half, 127.5 rounded to 128. Blue's hue is two thirds of 255, that is 170.
TEST(ChoixCouleur, LaCouleurDuSelecteurEnOctetsEtFractions) {
  TCouleurSelecteur c;
  c.DefinirRVB(Rvb(255, 0, 0));
  EXPECT_EQ(c.OctetH, 0);
  EXPECT_EQ(c.OctetS, 255);
  EXPECT_EQ(c.OctetL, 128);
  c.DefinirRVB(Rvb(0, 0, 255));
  EXPECT_EQ(c.OctetH, 170);
  c.DefinirOctets(85, 255, 128);  // a third round: green
  EXPECT_EQ(c.G, 255);
  // Going through bytes and fractions may leave a trace of red or blue, so a small remainder is
  // accepted.
  EXPECT_LE(c.R + c.B, 2);
  c.DefinirOctets(200, 0, 255);
  EXPECT_EQ(c.RVB(), Rvb(255, 255, 255));
}

// The square covers 44 to 149 and 150 is already outside. The ring is judged by distance from the
// centre (97, 97): (30, 30) is about 95 away and inside it, (15, 15) about 116 away and outside,
// while (97, 25), at 72, falls in the gap before the square.
TEST(ChoixCouleur, LesZonesDuSelecteur) {
  struct Cas {
    int x, y;
    TZone z;
  } cas[] = {{44, 44, TZone::Carre},   {149, 149, TZone::Carre}, {150, 100, TZone::Aucune}, {97, 5, TZone::Anneau},
             {97, 0, TZone::Anneau},   {97, 25, TZone::Aucune},  {0, 0, TZone::Aucune},     {194, 97, TZone::Anneau},
             {5, 97, TZone::Anneau},   {97, 194, TZone::Anneau}, {15, 15, TZone::Aucune}, {30, 30, TZone::Anneau}};
  for (const Cas& c : cas) EXPECT_EQ(ZoneDuPoint(c.x, c.y), c.z) << c.x << "," << c.y;
}

// The angle runs clockwise from the top, whereas the hue runs the other way. At the left, 359 -
// 270 = 89, and 89 x 255 / 359 = 63.2 gives 63; at the right, 269 gives 191.
TEST(ChoixCouleur, LAngleEtLaTeinteDUnPointDeLAnneau) {
  EXPECT_EQ(AngleHorloge(97, 0, 97, 97), 0);
  EXPECT_EQ(AngleHorloge(190, 97, 97, 97), 90);
  EXPECT_EQ(AngleHorloge(97, 190, 97, 97), 180);
  EXPECT_EQ(AngleHorloge(5, 97, 97, 97), 270);
  EXPECT_EQ(AngleHorloge(96.9, 0, 97, 97), 0);  // 359.9 degrees counts as 0
  EXPECT_EQ(OctetTeinteDuPoint(97, 5), 255);   // straight up: hue 359 / 359
  EXPECT_EQ(OctetTeinteDuPoint(5, 97), 63);    // hue rises counter-clockwise: a quarter at the left
  EXPECT_EQ(OctetTeinteDuPoint(190, 97), 191);
}

TEST(ChoixCouleur, LesOctetsDuCarreSontBornesASesBords) {
  // Started at 1 so that a written 0 can be told from an untouched variable.
  std::uint8_t s = 1, l = 1;
  OctetsCarreDuPoint(44, 44, s, l);
  EXPECT_EQ(s, 0);
  EXPECT_EQ(l, 0);
  // x sets the saturation and y the lightness over 106 pixels: (97 - 44) / 106 x 255 = 127.5,
  // rounded to 128. Points outside are pulled to the nearest edge, which lets a drag leave the
  // square.
  OctetsCarreDuPoint(97, 150, s, l);
  EXPECT_EQ(s, 128);
  EXPECT_EQ(l, 255);
  OctetsCarreDuPoint(-40, 400, s, l);
  EXPECT_EQ(s, 0);
  EXPECT_EQ(l, 255);
}

TEST(ChoixCouleur, LesMarqueursSuiventLaCouleur) {
  TCouleurSelecteur c;
  c.DefinirOctets(0, 0, 0);
  EXPECT_EQ(MarqueurCarre(c), (TPointPicker{44, 44}));
  EXPECT_EQ(MarqueurAnneau(c), (TPointPicker{97, 10}));  // hue 0 at the top
  c.DefinirOctets(64, 255, 255);                          // a quarter: at the left
  EXPECT_EQ(MarqueurCarre(c), (TPointPicker{150, 150}));
  // 64 is slightly more than a quarter of 255, so the marker sits one pixel below the centre line,
  // at 98 instead of 97.
  EXPECT_EQ(MarqueurAnneau(c), (TPointPicker{10, 98}));
}

TEST(ChoixCouleur, LImageDuSelecteurAnneauCarreEtFond) {
  std::vector<std::uint32_t> px;
  const TColor fond = Rvb(10, 20, 30);
  DessinerSelecteur(px, fond, 0.0);
  ASSERT_EQ(px.size(), 195u * 195u);
  // Pixels are stored row by row, 195 to a row; the mask drops the top byte, which is not
  // compared.
  auto at = [&](int x, int y) { return px[static_cast<std::size_t>(y) * 195 + x] & 0xFFFFFF; };
  EXPECT_EQ(at(0, 0), 0x0A141Eu);                                                          // background
  EXPECT_EQ(at(97, 25), 0x0A141Eu);                                                        // between ring and square
  const TColor haut = TableTeintes()[359];                                                 // angle 0: hue 359
  // A TColor keeps red in its low byte while the picture keeps it in the third, so the two are
  // swapped before comparing.
  EXPECT_EQ(at(98, 5), ((haut & 0xFF) << 16) | (haut & 0xFF00) | ((haut >> 16) & 0xFF));
  EXPECT_EQ(at(44, 44), 0x000000u);                                                        // black along the top
  EXPECT_EQ(at(100, 150), 0xFFFFFFu);                                                      // white along the bottom
  EXPECT_EQ(at(150, 97), 0xFF0000u);                                                       // full saturation, half light
  EXPECT_EQ(at(44, 97), 0x808080u);                                                        // no saturation: grey
  // The markers in XOR: drawn twice they leave the picture as it was.
  std::vector<std::uint32_t> copie = px;
  TCouleurSelecteur c;
  c.DefinirRVB(Rvb(255, 0, 0));
  BasculerMarqueurs(px, c);
  EXPECT_NE(px, copie);
  // Five pixels to the right of the square marker's centre lies on its outline, where each colour
  // bit must be inverted.
  EXPECT_EQ(px[static_cast<std::size_t>(MarqueurCarre(c).Y) * 195 + MarqueurCarre(c).X + 5] & 0xFFFFFF,
            (copie[static_cast<std::size_t>(MarqueurCarre(c).Y) * 195 + MarqueurCarre(c).X + 5] ^ 0xFFFFFF) & 0xFFFFFF);
  BasculerMarqueurs(px, c);
  EXPECT_EQ(px, copie);
}

// There are twelve slots: the thirteenth colour overwrites slot 0, the others stay, and Index then
// points at slot 1, the next to be replaced.
TEST(ChoixCouleur, UnTreiziemeAjoutRemplaceLePremier) {
  TCouleursPerso p;
  EXPECT_EQ(p.Couleurs[0], 0xFFFFFFu);
  for (TColor i = 1; i <= 13; ++i) p.Ajouter(i);
  EXPECT_EQ(p.Couleurs[0], 13u);
  EXPECT_EQ(p.Couleurs[1], 2u);
  EXPECT_EQ(p.Couleurs[11], 12u);
  EXPECT_EQ(p.Index, 1);
}

TEST(ChoixCouleur, LesCouleursDeBase) {
  const auto& b = CouleursDeBase();
  EXPECT_EQ(b[42], Rvb(0, 0, 0));
  EXPECT_EQ(b[47], Rvb(255, 255, 255));
  // Only the hue is checked, so the row's shades may differ in saturation and brightness.
  EXPECT_EQ(VersTSV(b[3]).H, 0);  // the first row is red
}

}  // namespace
}  // namespace brevanor::choixcouleur
