#include <gtest/gtest.h>

#include "OutilsImpression.h"
#include "print/framework/ImpressionDessin.h"
#include "print/framework/ImpressionUnites.h"

using namespace brevanor;

namespace {

std::vector<const TOperationImp*> textesDessin(const TPageEnregistree& p) {
  std::vector<const TOperationImp*> t;
  for (const auto& o : p.Operations())
    if (o.Genre == TOperationImp::Texte) t.push_back(&o);
  return t;
}

TEST(ConvertisseurUnitesImp, ConversionsRoundHalvesToEven) {
  const TConvertisseurUnitesImp c300(300, 300);
  EXPECT_EQ(c300.CentimetresEnPixelsX(2.54), 300);
  EXPECT_EQ(c300.CentimetresEnPixelsY(1.0), 118);  // 118.11
  EXPECT_EQ(c300.PointsEnPixels(72), 300);
  EXPECT_EQ(c300.PointsEnPixels(8), 33);  // 33.33
  EXPECT_DOUBLE_EQ(c300.PixelsXEnDixiemesMm(300), 254.0);
  EXPECT_EQ(c300.PixelsVersEcranX(300), 96);
  EXPECT_EQ(c300.EcranVersPixelsX(1), 3);  // 3.125 rounded down
  EXPECT_EQ(c300.MillimetresEnPixelsEcranX(25.4), 96);
  EXPECT_NEAR(c300.PixelsEcranXEnMillimetres(96), 25.4, 1e-9);
  // Halves go to the even neighbour, both ways.
  EXPECT_EQ(TConvertisseurUnitesImp(5, 5).PoucesEnPixelsX(0.5), 2);
  EXPECT_EQ(TConvertisseurUnitesImp(7, 7).PoucesEnPixelsY(0.5), 4);
  EXPECT_EQ(ArrondiImp(-2.5), -2);
  // A device without a resolution divides by nothing.
  const TConvertisseurUnitesImp nul(0, -5);
  EXPECT_EQ(nul.ResolutionX(), 1);
  EXPECT_EQ(nul.PixelsVersEcranY(1), 96);
  EXPECT_EQ(ArrondiImp(1e300), 2147483647);
}

TEST(DessinImp, GreyOfPureRedIs76InEachChannel) {
  EXPECT_EQ(PixelGris(0x00FF0000), 0x004C4C4Cu);
  EXPECT_EQ(PixelGris(0xFFFFFFFF), 0x00FFFFFFu);  // the fourth byte is 0

  struct TImageRouge : IImageImp {
    bool Vide() const override { return false; }
    void Rendre(TColor, std::int32_t& l, std::int32_t& h, TypeTableauPixels& p) const override {
      l = 2, h = 1, p = {0x00FF0000, 0x000000FF};
    }
  } image;
  auto page = essai::PageUnitaire();
  TDessinImp::DessinerImage(*page, {0, 0, 20, 10}, clNone, true, &image);
  TDessinImp::DessinerImage(*page, {0, 0, 20, 10}, clNone, true, nullptr);
  ASSERT_EQ(page->Operations().size(), 1u);
  const TOperationImp& o = page->Operations()[0];
  EXPECT_EQ(o.Genre, TOperationImp::Pixels);
  EXPECT_EQ(*o.Image, (TypeTableauPixels{0x004C4C4C, 0x001C1C1C}));
}

TEST(DessinImp, ShorteningWithTheEllipsis) {
  auto page = essai::PageUnitaire();
  std::string r;
  TDessinImp::Raccourcir(*page, 6, r, "...", "abcdef");
  EXPECT_EQ(r, "abcdef");
  TDessinImp::Raccourcir(*page, 5, r, "...", "abcdef");
  EXPECT_EQ(r, "ab...");
  TDessinImp::Raccourcir(*page, 3, r, ".", "élève");  // characters, not bytes
  EXPECT_EQ(r, "él.");
  // Even one character with the ellipsis is too wide: the ellipsis alone.
  TDessinImp::Raccourcir(*page, 1, r, "...", "abcdef");
  EXPECT_EQ(r, "...");
}

TEST(DessinImp, BreakingIntoLines) {
  struct Cas {
    const char* Texte;
    const char* Delimiteurs;
    std::int32_t Largeur;
    std::vector<std::string> Lignes;
    bool Resultat;
  } cas[] = {
      {"aaa,bbb,ccc", ",", 8, {"aaa,bbb,", "ccc"}, true},
      {"aaa,bbb,ccc", ",", 4, {"aaa,", "bbb,", "ccc"}, true},
      {"  aaa  ", ",", 8, {"aaa"}, true},
      {"   ", ",", 8, {""}, true},
      // No delimiter: cut at the spaces, and the answer tells it.
      {"aaa bbb", ",", 4, {"aaa", "bbb"}, false},
      // Narrower than one character: nothing for the rest.
      {"aaa,bbb", ",", 0, {}, false},
  };
  auto page = essai::PageUnitaire();
  for (const Cas& c : cas) {
    std::vector<std::string> lignes;
    EXPECT_EQ(TDessinImp::DecouperLignes(*page, c.Texte, &lignes, c.Delimiteurs, c.Largeur), c.Resultat) << c.Texte;
    EXPECT_EQ(lignes, c.Lignes) << c.Texte << " " << c.Largeur;
  }
  EXPECT_FALSE(TDessinImp::DecouperLignes(*page, "abc", nullptr, ",", 8));
  std::vector<std::string> lignes;
  EXPECT_TRUE(TDessinImp::DecouperTexte(*page, "aaa,bbb\r\nccc", &lignes, ",", 5));
  EXPECT_EQ(lignes, (std::vector<std::string>{"aaa,", "bbb", "ccc"}));
}

TEST(DessinImp, AlignedTextsAndFittedHeights) {
  auto page = essai::PageUnitaire();
  page->Police.Hauteur = -11;
  const TRect r{10, 20, 30, 40};
  TDessinImp::DessinerTexte(*page, r, "", false, AlignCentreV, AlignCentreH, "abcd");
  TDessinImp::DessinerTexte(*page, r, "", false, AlignBas, AlignDroite, "abcd");
  TDessinImp::DessinerTexte(*page, r, ".", true, AlignHaut, AlignGauche, std::string(30, 'x'));
  auto t = textesDessin(*page);
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0]->Rect.Left, 18);
  EXPECT_EQ(t[0]->Rect.Top, 24);
  EXPECT_EQ(t[1]->Rect.Left, 26);
  EXPECT_EQ(t[1]->Rect.Top, 29);
  EXPECT_EQ(t[2]->Chaine, std::string(19, 'x') + ".");

  EXPECT_EQ(TDessinImp::HauteurPoliceLigne(*page, {0, 0, 0, 10}, "ab"), 0);
  EXPECT_EQ(TDessinImp::HauteurPoliceLigne(*page, {0, 0, 10, 8}, "ab"), 8);  // capped at the height
  EXPECT_EQ(TDessinImp::HauteurPoliceLigne(*page, {0, 0, 10, 20}, "ab"), 11);
  // Scaled once by 5 / 10, then one less as the text still does not fit.
  EXPECT_EQ(TDessinImp::HauteurPoliceLigne(*page, {0, 0, 5, 20}, "abcdefghij"), 4);
  EXPECT_EQ(page->Police.Hauteur, -11);

  // The fitted text draws at the larger of the fitted height and the minimum, then restores.
  TDessinImp::DessinerTexteAjuste(*page, {0, 0, 5, 20}, "", false, AlignHaut, AlignGauche, 7, "abcdefghij");
  EXPECT_EQ(textesDessin(*page).back()->Police.Hauteur, -7);
  EXPECT_EQ(page->Police.Hauteur, -11);
}

TEST(DessinImp, TwoTextsAndUpwardText) {
  auto page = essai::PageUnitaire();
  page->Police.Hauteur = -10;
  TDessinImp::DessinerDeuxTextes(*page, {0, 0, 100, 10}, AlignHaut, 3, "", "droite");
  auto t = textesDessin(*page);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0]->Chaine, "droite");
  EXPECT_EQ(t[0]->Rect.Left, 94);
  // Too wide together: the font shrinks by the ratio (10 x 10 / 20), the left text is cut
  // before the right one and a space.
  TDessinImp::DessinerDeuxTextes(*page, {0, 0, 10, 10}, AlignHaut, 3, "gauche", "droite");
  t = textesDessin(*page);
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(page->Police.Hauteur, -7);  // floor(10 / 1.3) left for the caller
  EXPECT_EQ(t[1]->Chaine, "ga.");
  EXPECT_EQ(t[2]->Chaine, "droite");

  page->Police.Hauteur = -8;
  TDessinImp::DessinerTexteVertical(*page, {0, 0, 20, 100}, "", false, AlignHaut, AlignGauche, "abc");
  const TOperationImp& v = page->Operations().back();
  EXPECT_EQ(v.Police.Orientation, 900);
  EXPECT_EQ(v.Police.Pas, TPasPolice::Fixe);
  EXPECT_EQ(v.Rect.Top, 3);  // top + text width: the text goes up from there
  EXPECT_EQ(page->Police.Orientation, 0);
}

TEST(DessinImp, SeveralLinesWithTheRestShown) {
  auto page = essai::PageUnitaire();
  page->Police.Hauteur = -10;
  // One line of room: the first line shows that more follows, shortened.
  EXPECT_TRUE(TDessinImp::DessinerTexteMultiLigne(*page, {0, 0, 8, 10}, "...", ",", 0, AlignHaut, AlignGauche,
                                                  "aaa,bbb,ccc"));
  auto t = textesDessin(*page);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0]->Chaine, "aaa,b...");
  // Bottom-aligned in a rectangle of three lines: the two lines sit on the bottom.
  EXPECT_TRUE(TDessinImp::DessinerTexteMultiLigne(*page, {0, 0, 8, 35}, "...", ",", 0, AlignBas, AlignGauche,
                                                  "aaa,bbb,ccc"));
  t = textesDessin(*page);
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[1]->Rect.Top, 15);
  EXPECT_EQ(t[2]->Rect.Top, 25);
  EXPECT_FALSE(TDessinImp::DessinerTexteMultiLigne(*page, {0, 0, 8, 9}, "...", ",", 0, AlignHaut, AlignGauche, "a"));
}

TEST(DessinImp, FramesHatchingAndSquares) {
  auto page = essai::PageUnitaire();
  TDessinImp::Cadre(*page, {1, 2, 5, 6}, CoteHaut | CoteDroit);
  TDessinImp::Cadre(*page, {1, 2, 5, 6}, CoteContour | CoteHaut);
  const auto& o = page->Operations();
  ASSERT_EQ(o.size(), 6u);
  EXPECT_EQ(o[0].Rect, (TRect{1, 2, 5, 2}));
  EXPECT_EQ(o[1].Rect, (TRect{5, 2, 5, 6}));
  EXPECT_EQ(o[5].Rect, (TRect{1, 6, 1, 2}));  // the outline closes at the top-left

  // Bands every 3 along the diagonal; offset 2 with thickness 2 leaves one line at the edge.
  const auto diagonales = [](std::int32_t decalage, std::int32_t epaisseur) {
    auto p = essai::PageUnitaire();
    p->Stylo.Couleur = 0x123456;
    TDessinImp::Hachurer(*p, {10, 10, 14, 14}, decalage, epaisseur, 0xFF, 3);
    std::vector<std::int32_t> d;
    for (const auto& l : p->Operations()) {
      EXPECT_EQ(l.Stylo.Couleur, 0xFFu);
      EXPECT_EQ(l.Rect.Left - l.Rect.Right, l.Rect.Bottom - l.Rect.Top);  // 45 degrees
      d.push_back(l.Rect.Left + l.Rect.Top - 20);
    }
    EXPECT_EQ(p->Stylo.Couleur, 0x123456u);
    return d;
  };
  EXPECT_EQ(diagonales(0, 1), (std::vector<std::int32_t>{0, 3, 6}));
  EXPECT_EQ(diagonales(2, 2), (std::vector<std::int32_t>{0, 2, 3, 5, 6}));

  TRect carre{0, 0, 100, 50};
  TDessinImp::CarreCentre({0, 0, 100, 50}, carre, 0.5);
  EXPECT_EQ(carre, (TRect{37, 12, 62, 37}));
}

TEST(DessinImp, TurnedTextsAndDebugFrames) {
  auto page = essai::PageUnitaire();
  page->Police.Hauteur = -11;
  EXPECT_EQ(TDessinImp::HauteurPoliceTournee(*page, {0, 0, 100, 0}, 0, "abc"), 0);
  EXPECT_EQ(TDessinImp::HauteurPoliceTournee(*page, {0, 0, 100, 20}, 0, "abc"), -11);
  // Upright (90 degrees) the box is the text's width, which one unit per character keeps:
  // the size steps down to 1 point.
  EXPECT_EQ(TDessinImp::HauteurPoliceTournee(*page, {0, 0, 100, 20}, 90, std::string(30, 'a')), -1);
  EXPECT_EQ(page->Police.Hauteur, -11);
  TDessinImp::DessinerTexteTourne(*page, {5, 10, 50, 40}, 45, "abc");
  const TOperationImp& t = page->Operations().back();
  EXPECT_EQ(t.Police.Orientation, 450);
  EXPECT_TRUE(t.Decoupe);
  EXPECT_EQ(t.Clip, (TRect{5, 10, 50, 40}));
  EXPECT_EQ(t.Rect.Top, 29);  // bottom - font height

  page->Stylo.Couleur = 0x111111;
  TTraceDebug::CadreLibelle(*page, {0, 0, 200, 30}, "debug", 0xFF0000);
  const auto& o = page->Operations();
  EXPECT_EQ(o[o.size() - 2].Genre, TOperationImp::Ligne);
  EXPECT_EQ(o[o.size() - 2].Stylo.Style, TStyleStylo::TiretPoint);
  EXPECT_EQ(o.back().Genre, TOperationImp::Texte);
  EXPECT_EQ(o.back().Police.Couleur, 0xFF0000u);
  EXPECT_EQ(o.back().Police.Hauteur, -30);  // shrunk from 60 points to the rectangle
  EXPECT_EQ(page->Stylo.Couleur, 0x111111u);
  EXPECT_EQ(page->Police.Couleur, 0u);
}

TEST(DessinImp, FontResolutionKeepsThePoints) {
  TPoliceImp p;
  p.SetTaille(8);
  EXPECT_EQ(p.Hauteur, -11);
  EXPECT_TRUE(TDessinImp::SetPixelsParPouce(300, p));
  EXPECT_EQ(p.Hauteur, -33);
  EXPECT_FALSE(TDessinImp::SetPixelsParPouce(300, p));
  TDessinImp::AppliquerPolice(p, "Arial", 12, TConvertisseurUnitesImp(300, 300));
  EXPECT_EQ(p.Hauteur, -50);
}

}  // namespace
