/*
 * Checks that pages recorded by the drawing calls come out right as pictures. A page is filled
 * through TDessinImp with Qt's text measure, replayed by PageEnImage, and judged by the colour of
 * chosen pixels; the last test goes through a whole report and its target to a PNG. There the page
 * can be exported only between Preparer and TerminerCible.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFontInfo>
#include <QImage>

#include "print/framework/ImpressionRapport.h"

#include "print/framework/ImpressionUnites.h"
#include "print/outputs/RejeuPage.h"
#include "print/framework/OutilsImpression.h"
#include "ui/kit/Commun.h"

using namespace brevanor;

namespace {

// Built at the first call, inside a test, and not before main as a global would be: Qt needs its
// application object before it can measure fonts. It then lives until the program ends, longer
// than the pages that use it.
const TMesureTexteQt& mesureQt() {
  static const TMesureTexteQt mesure;
  return mesure;
}

// The limits 64 and 192 leave the greys of smoothed edges neither black nor white, so "not black"
// doesn't mean "white".
bool rejeuNoir(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 64; }
bool rejeuBlanc(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) > 192; }

TEST(RejeuPage, SquareAndTextAtPointsComputedInCentimetres) {
  // An 8 cm page at 300 dpi: a 2 cm black square 3 cm from the top-left, a text under it.
  const TConvertisseurUnitesImp c(300, 300);
  const std::int32_t cote = c.CentimetresEnPixelsX(8);
  auto page = CreerPossede<TPageEnregistree>(mesureQt(), cote, cote);
  const std::int32_t trois = c.CentimetresEnPixelsX(3), cinq = c.CentimetresEnPixelsX(5);
  TDessinImp::Remplir(*page, {trois, trois, cinq, cinq}, 0);
  TDessinImp::AppliquerPolice(page->Police, "Arial", 12, c);
  // Starts half a centimetre, about 59 pixels, under the square, so the ink scan below, which
  // reaches 5 pixels above the band, can't meet the square.
  const TRect bande{trois, cinq + c.CentimetresEnPixelsY(0.5), cote, cote};
  TDessinImp::DessinerTexte(*page, bande, "", false, AlignHaut, AlignGauche, "Brevanor");
  const QImage image = PageEnImage(*page);
  KitTest::Enregistrer(image, "RejeuPage_carre_texte");
  ASSERT_EQ(image.width(), cote);
  EXPECT_TRUE(rejeuNoir(image, c.CentimetresEnPixelsX(4), c.CentimetresEnPixelsY(4)));
  // About 12 pixels, enough to step clear of the square's edges.
  const std::int32_t mm = c.CentimetresEnPixelsX(0.1);
  for (const auto& [x, y] : {std::pair{trois - mm, c.CentimetresEnPixelsY(4)}, std::pair{cinq + mm, c.CentimetresEnPixelsY(4)},
                             std::pair{c.CentimetresEnPixelsX(4), trois - mm}})
    EXPECT_TRUE(rejeuBlanc(image, x, y)) << x << "," << y;
  // The text's ink lies inside the box the measure gave, and there is some.
  const std::int32_t l = page->LargeurTexte("Brevanor"), h = page->HauteurTexte("Brevanor");
  // The scan covers the measured box and 5 pixels around it, so that ink spilling over is counted
  // apart.
  int encre = 0, dehors = 0;
  for (int y = bande.Top - 5; y < bande.Top + h + 5; ++y)
    for (int x = bande.Left - 5; x < bande.Left + l + 5; ++x) {
      if (!rejeuNoir(image, x, y)) continue;
      const bool dedans = x >= bande.Left && x < bande.Left + l && y >= bande.Top && y < bande.Top + h;
      (dedans ? encre : dehors)++;
    }
  // Without some ink inside, a blank picture would pass the next check.
  EXPECT_GT(encre, 100);
  EXPECT_EQ(dehors, 0);
  // At half the scale the square's centre moves with it.
  const QImage moitie = PageEnImage(*page, 0.5);
  // An odd side is rounded up: 945 pixels would give 473.
  EXPECT_EQ(moitie.width(), (cote + 1) / 2);
  EXPECT_TRUE(rejeuNoir(moitie, c.CentimetresEnPixelsX(2), c.CentimetresEnPixelsY(2)));
  // At half scale the square runs from 1.5 to 2.5 cm, so 1.45 cm is just outside its left edge.
  EXPECT_TRUE(rejeuBlanc(moitie, c.CentimetresEnPixelsX(1.45), c.CentimetresEnPixelsY(2)));
}

TEST(RejeuPage, FontsAndMeasure) {
  TPoliceImp p;
  p.Hauteur = -40;
  // QFontInfo gives the font really found, not the one asked for, so this family has to be
  // installed.
  EXPECT_EQ(QFontInfo(PoliceQtImp(p)).family(), "Liberation Sans");
  // A negative height is the size of the characters in pixels, without its sign.
  EXPECT_EQ(PoliceQtImp(p).pixelSize(), 40);
  EXPECT_GT(mesureQt().Largeur(p, "WWW"), mesureQt().Largeur(p, "iii"));
  EXPECT_EQ(mesureQt().Largeur(p, ""), 0);
  const std::int32_t h = mesureQt().Hauteur(p, "x");
  EXPECT_GE(h, 40);
  EXPECT_LE(h, 50);
  p.Hauteur = -80;
  // Twice the size gives twice the height, less 2 pixels left for rounding.
  EXPECT_GE(mesureQt().Hauteur(p, "x"), 2 * h - 2);
}

TEST(RejeuPage, PicturesOnTheirBackgroundAndInGrey) {
  QImage source(2, 1, QImage::Format_ARGB32);
  source.setPixel(0, 0, qRgba(0, 0, 0, 0));  // transparent: the background shows
  source.setPixel(1, 0, qRgb(255, 0, 0));
  const TImageQtImp image(source);
  std::int32_t l = 0, h = 0;
  TypeTableauPixels pixels;
  // Green is the middle byte, so this background reads the same whether red or blue comes first.
  image.Rendre(0x0000FF00, l, h, pixels);  // green
  ASSERT_EQ(pixels.size(), 2u);
  EXPECT_EQ(pixels[0], 0x0000FF00u);
  EXPECT_EQ(pixels[1], 0x00FF0000u);

  auto page = CreerPossede<TPageEnregistree>(mesureQt(), 40, 20);
  // The 2 x 1 picture is stretched over 40 x 20, so each of its pixels covers 20 columns; x = 10
  // and x = 30 fall in the middle of each.
  TDessinImp::DessinerImage(*page, {0, 0, 40, 20}, 0x00FFFFFF, true, &image);
  const QImage rendu = PageEnImage(*page);
  EXPECT_EQ(rendu.pixel(10, 10) & 0xFFFFFF, 0xFFFFFFu);  // white stays white
  // 0.299 x 255 = 76.2. Qt's qGray would give 87, so the two must not be swapped.
  EXPECT_EQ(rendu.pixel(30, 10) & 0xFFFFFF, 0x4C4C4Cu);  // red becomes the grey 76
  EXPECT_TRUE(TImageQtImp(QImage()).Vide());
}

// A target of one page of 300 x 600 device pixels at 300 dpi, a black band over its top half.
class TCibleRejeuEssai : public TCibleRapport {
 public:
  using TCibleRapport::TCibleRapport;
  TPossede<TOptionsCible> CreerOptions() override { return CreerPossede<TOptionsCiblePDF>(); }
  TTailleImp GetTaillePage() override {
    // Asking for the page's size also sets the report's zone.
    Rapport->Zone = {300, 600};
    return Rapport->Zone;
  }
  void RestaurerParametres() override {}
  TTailleImp GetZoneImprimable() override { return {300, 600}; }
  TPossede<TConvertisseurUnitesImp> CreerConvertisseurUnites() override {
    return CreerPossede<TConvertisseurUnitesImp>(300, 300);
  }
  TPossede<TPageEnregistree> CreerPage() override { return CreerPossede<TPageEnregistree>(mesureQt(), 300, 600); }
  bool LireParametres() override { return false; }
  void EcrireParametres() override {}
  bool Executer() override { return true; }
};
class TImprimableBande : public TImprimable {
 public:
  using TImprimable::TImprimable;
  bool Fait = false;
  // 300 of the page's 600 pixels, provided that the block starts at the top of the page, which is
  // why the test gives the body the whole page.
  bool DessinerBloc(TBlocImpression& bloc, bool) override {
    TDessinImp::Remplir(*bloc.Canevas, {bloc.Rect.Left, bloc.Rect.Top, bloc.Rect.Right, bloc.Rect.Top + 300}, 0);
    return true;
  }
  // Ends the printable after one block, so the report has a single page.
  void Suivant() override { Fait = true; }
  bool EstFini() override { return Fait; }
};

TEST(RejeuPage, PageExportedAsPngAtScreenSize) {
  TContexteImpression contexte;
  auto rapport = CreerPossede<TRapport>(contexte);
  auto cible = CreerPossede<TCibleRejeuEssai>(rapport.get());
  rapport->SetCible(cible.get(), 2);
  essai::CorpsPageEntiere(rapport->Options());
  Creer<TImprimableBande>(*rapport);
  rapport->Preparer();
  QBuffer flux;
  flux.open(QIODevice::WriteOnly);
  // Page 2 doesn't exist. The refusal must also write nothing, since the same buffer then receives
  // page 1 and is decoded from its start.
  EXPECT_FALSE(ExporterPagePNG(*rapport, 2, flux));
  ASSERT_TRUE(ExporterPagePNG(*rapport, 1, flux));
  QImage png;
  ASSERT_TRUE(png.loadFromData(flux.data(), "PNG"));
  // One inch by two at 300 dpi becomes 96 x 192 at 96 dpi. The band then ends at 96, well away
  // from the rows 40 and 150 read below.
  EXPECT_EQ(png.size(), QSize(96, 192));
  EXPECT_TRUE(rejeuNoir(png, 48, 40));
  EXPECT_TRUE(rejeuBlanc(png, 48, 150));
  rapport->TerminerCible();
  EXPECT_FALSE(ExporterPagePNG(*rapport, 1, flux));  // the run is over
}

}  // namespace
