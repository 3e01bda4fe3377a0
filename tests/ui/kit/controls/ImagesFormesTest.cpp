/*
 * Checks the picture loader, the waiting window, the rounded shapes, the flat picture button and
 * the text and drawing helpers, mostly by drawing into a small image and reading pixels back.
 * Colours given to the kit as numbers hold blue in the high byte and red in the low one, so
 * 0x0000FF is red, while Qt's own calls take red first. Where a test paints on an image and then
 * reads it, the painter lives in an inner block so that it has ended before the pixels are read.
 */
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>

#include "ui/kit/Commun.h"
#include "ui/kit/Formes.h"
#include "ui/kit/Images.h"
#include "ui/kit/controls/BoutonsPlats.h"

namespace brevanor {
namespace {

using ImagesKit = KitTest;

// --- Pictures ---------------------------------------------------------------------------------

TEST_F(ImagesKit, ColourBlindVariantsAreReadFromTheirOwnPicture) {
  const QImage normale = ChargerImageRessource(TClasseGraphique::Png, "AbsProfMotifPersonnel");
  const QImage variante = ChargerImageRessource(TClasseGraphique::Png, "DaltonienAbsProfMotifPersonnel");
  ASSERT_EQ(normale.size(), QSize(16, 16));
  // The later comparisons look at this one pixel, so they prove something only if the two pictures
  // differ there.
  ASSERT_NE(normale.pixel(8, 8), variante.pixel(8, 8));
  // The mode alone changes nothing: a variant is used only once it has been declared for that
  // class and name.
  SetModeDaltonien(true);
  EXPECT_EQ(ChargerImageRessource(TClasseGraphique::Png, "AbsProfMotifPersonnel").pixel(8, 8), normale.pixel(8, 8));  // undeclared
  DeclarerVarianteDaltonien(TClasseGraphique::Png, "AbsProfMotifPersonnel");
  EXPECT_TRUE(AVarianteDaltonien("TBVPngObject-#AbsProfMotifPersonnel"));
  EXPECT_EQ(ChargerImageRessource(TClasseGraphique::Png, "AbsProfMotifPersonnel").pixel(8, 8), variante.pixel(8, 8));
  // The declaration holds for one class, so the same name read as a bitmap keeps the normal
  // picture.
  EXPECT_EQ(ChargerImageRessource(TClasseGraphique::Bitmap, "AbsProfMotifPersonnel").pixel(8, 8), normale.pixel(8, 8));
  SetModeDaltonien(false);
  EXPECT_EQ(ChargerImageRessource(TClasseGraphique::Png, "AbsProfMotifPersonnel").pixel(8, 8), normale.pixel(8, 8));
}

TEST_F(ImagesKit, MissingPicturesAreTwoByTwo) {
  // A missing picture gives a small image rather than a null one in each of these four classes.
  for (TClasseGraphique c : {TClasseGraphique::Jpeg, TClasseGraphique::Png, TClasseGraphique::Bitmap, TClasseGraphique::Icone})
    EXPECT_EQ(ChargerImageRessource(c, "Absente").size(), QSize(2, 2));
  // A name with a path in it counts as missing, even though its last part names an existing
  // picture.
  EXPECT_EQ(ChargerImageRessource(TClasseGraphique::Png, "../images/AbsProfMotifPersonnel").size(), QSize(2, 2));
  EXPECT_TRUE(ChargerImageRessource(TClasseGraphique::Autre, "AbsProfMotifPersonnel").isNull());
}

TEST_F(ImagesKit, TextWrittenOnAPngIsCentredOverFuchsia) {
  QImage i(16, 16, QImage::Format_ARGB32);
  i.fill(0);  // fully transparent
  EcrireSurImage(i, TClasseGraphique::Png, "V", "Arial", fsBold, 0xFFFFFF, 9);
  KitTest::Enregistrer(i, "ecriture-png");
  ASSERT_EQ(i.size(), QSize(16, 16));
  EXPECT_EQ(qAlpha(i.pixel(0, 0)), 0);  // fuchsia became transparent
  // The bounds start reversed. If nothing was drawn, droite stays at -1 and the assertion after
  // the loops stops the test.
  int gauche = 16, droite = -1;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      if (qAlpha(i.pixel(x, y)) != 0) {
        gauche = std::min(gauche, x);
        droite = std::max(droite, x);
      }
  ASSERT_GE(droite, 0);
  // Columns run from 0 to 15, so centred ink has bounds that add up to 15, such as 4 and 11. The
  // tolerance of 2 allows for the glyph's shape.
  EXPECT_LE(std::abs((gauche + droite) - 15), 2);  // centred
  const TTraitementImageEcriture recette(TClasseGraphique::Png, "AbsProfMotifPersonnel", "V", "Arial", 7, 0xFFFFFF, fsBold);
  EXPECT_EQ(recette.Creer().size(), QSize(16, 16));
}

TEST_F(ImagesKit, CentredAndTransparentDrawing) {
  QImage petit(4, 4, QImage::Format_ARGB32);
  petit.fill(Qt::red);
  QImage toile(20, 10, QImage::Format_ARGB32);
  toile.fill(Qt::white);
  {
    QPainter p(&toile);
    DessinerImageCentree(petit, p, {0, 0, 20, 10});
  }
  // The centred corner is at ((20 - 4) / 2, (10 - 4) / 2) = (8, 3), so column 7 is the last one
  // left white.
  EXPECT_EQ(toile.pixelColor(8, 3), QColor(Qt::red));
  EXPECT_EQ(toile.pixelColor(7, 3), QColor(Qt::white));
  QImage demi(4, 4, QImage::Format_ARGB32);
  demi.fill(0);
  // qRgb gives full opacity, which makes this the only visible pixel of the picture.
  demi.setPixel(1, 1, qRgb(0, 0, 255));
  QImage bitmap;
  DessinerSurFondTransparent(demi, bitmap, 0x00FF00);
  EXPECT_EQ(qAlpha(bitmap.pixel(0, 0)), 0);
  EXPECT_EQ(bitmap.pixel(1, 1), qRgb(0, 0, 255));
}

TEST_F(ImagesKit, WaitingWindowWrapsAndReenablesEveryWindow) {
  QWidget principale;
  principale.show();
  TPatience2 court(nullptr, "Un instant");
  EXPECT_EQ(court.size(), QSize(218, 49));
  EXPECT_GT(court.Texte->y(), 0);
  TPatience2 long5(nullptr, "Une ligne de texte assez longue\npuis une autre\net une troisième\nune quatrième\nune cinquième");
  // A text taller than 49 starts at the top instead of being centred at a negative offset.
  EXPECT_GT(long5.Texte->height(), 49);
  EXPECT_EQ(long5.Texte->y(), 0);
  bool desactivee = false;
  // The state is noted inside the callback because the windows are enabled again by the time the
  // call returns.
  ExecuterAvecPatience2("Calcul", [&] { desactivee = !principale.isEnabled(); });
  EXPECT_TRUE(desactivee);
  EXPECT_TRUE(principale.isEnabled());
  // The exception reaches the caller, and the windows are enabled again all the same.
  EXPECT_THROW(ExecuterAvecPatience2Methode("Calcul", [] { throw std::runtime_error("échec"); }), std::runtime_error);
  EXPECT_TRUE(principale.isEnabled());
  int vu = 0;
  ExecuterAvecPatience2Parametre("Calcul", [](void* p) { *static_cast<int*>(p) = 7; }, &vu);
  EXPECT_EQ(vu, 7);
}

// --- Rounded shapes ---------------------------------------------------------------------------

TEST(Formes, RoundedRegionByPoints) {
  // 10 x 10 with radius 8: the radius becomes 10.
  const QRegion r = CreerRegionArrondie({0, 0, 10, 10}, 8, CoinsArrondisDefaut);
  EXPECT_TRUE(r.contains(QPoint(0, 0)));  // the top-left corner stays square
  EXPECT_TRUE(r.contains(QPoint(5, 5)));
  EXPECT_FALSE(r.contains(QPoint(10, 10)));
  EXPECT_FALSE(r.contains(QPoint(0, 10)));
  const QRegion grande = CreerRegionArrondie({0, 0, 100, 40}, 8, CoinsArrondisDefaut);
  EXPECT_TRUE(grande.contains(QPoint(0, 0)));
  EXPECT_FALSE(grande.contains(QPoint(100, 0)));
  EXPECT_FALSE(grande.contains(QPoint(0, 40)));
  EXPECT_FALSE(grande.contains(QPoint(100, 40)));
  EXPECT_TRUE(grande.contains(QPoint(50, 0)));
  EXPECT_TRUE(grande.contains(QPoint(99, 20)));  // the rectangle's last column is in, none after it
  EXPECT_FALSE(grande.contains(QPoint(100, 20)));
  EXPECT_TRUE(grande.contains(QPoint(50, 39)));
  EXPECT_FALSE(grande.contains(QPoint(50, 40)));
  EXPECT_TRUE(grande.contains(QPoint(4, 4)));
  const QRegion contour = ContourRegion(grande, 2);
  // A 2 pixel outline covers rows 0 and 1 at the top edge, so row 2 is already outside it.
  EXPECT_TRUE(contour.contains(QPoint(50, 1)));
  EXPECT_FALSE(contour.contains(QPoint(50, 2)));
  EXPECT_TRUE(ContourRegion(grande, 0).isEmpty());
}

TEST_F(ImagesKit, RadiusAndCornersHandedDown) {
  TBVPanelArrondi parent;
  auto* neutre = new QWidget(&parent);  // not shaped: searched through
  auto* enfant = new TBVPanelArrondi(neutre);
  auto* autre = new TBVPanelArrondi(&parent);
  // Setting a radius directly ends the parent's own following, and the value passes through the
  // plain widget to enfant.
  parent.SetRayonCourbure(12);
  EXPECT_FALSE(parent.GetParentRayonCourbure());
  EXPECT_EQ(enfant->GetRayonCourbure(), 12);
  parent.SetRayonCourbure(5);  // still followed after a first hand-down
  EXPECT_EQ(enfant->GetRayonCourbure(), 5);
  // A radius of its own cuts autre off, so the 6 set next on the parent leaves it at 3.
  autre->SetRayonCourbure(3);
  EXPECT_FALSE(autre->GetParentRayonCourbure());
  parent.SetRayonCourbure(6);
  EXPECT_EQ(autre->GetRayonCourbure(), 3);
  // Giving the parent's own value keeps the link; only a different value breaks it.
  enfant->SetCoinsArrondis(parent.GetCoinsArrondis());
  EXPECT_TRUE(enfant->GetParentCoinsArrondis());
  enfant->SetCoinsArrondis(Coin(akBasDroit));
  EXPECT_FALSE(enfant->GetParentCoinsArrondis());
}

TEST_F(ImagesKit, PanelOutlineAndRegion) {
  TBVPanelArrondi p;
  p.Color = 0xFFFFFF;
  p.resize(60, 30);
  p.SetBordure(true);
  p.SetLargeurBordure(2);
  p.GetCouleurBordure().SetCouleur(true, 0x0000FF);
  QImage i = KitTest::Rendu(p, "panneau-arrondi");
  // With the default corners the top left stays square and belongs to the region, while the bottom
  // right is rounded off.
  EXPECT_TRUE(p.Region.contains(QPoint(0, 0)));
  EXPECT_FALSE(p.Region.contains(QPoint(59, 29)));
  EXPECT_FALSE(p.GetRegionARefaire());
  // The 2 pixel outline fills rows 0 and 1, and row 2 shows the panel's colour.
  EXPECT_EQ(i.pixelColor(30, 1), QColor(Qt::red));
  EXPECT_EQ(i.pixelColor(30, 2), QColor(Qt::white));
  // A zero width removes the outline although the border is still on, and the shape is kept.
  p.SetLargeurBordure(0);
  i = KitTest::Rendu(p, "panneau-sans-contour");
  EXPECT_EQ(i.pixelColor(30, 1), QColor(Qt::white));
  EXPECT_FALSE(p.Region.isEmpty());
}

// --- Flat picture button ----------------------------------------------------------------------

// A strip of five 20 x 20 cells, cell k filled with the grey 40 * k + 20.
QImage Bande(int largeur = 100) {
  QImage i(largeur, 20, QImage::Format_ARGB32);
  for (int x = 0; x < largeur; ++x)
    for (int y = 0; y < 20; ++y) {
      // For a width of 102 a cell is 102 / 5 = 20 wide, so columns 100 and 101 would fall in a
      // sixth cell. The limit of 4 gives them the grey of the last one.
      const int g = 40 * std::min(4, x / (largeur / 5)) + 20;
      i.setPixel(x, y, qRgb(g, g, g));
    }
  return i;
}
// The result tells which cell is shown: 20, 60, 100, 140 or 180 for cells 0 to 4. One channel is
// enough because the cells are grey.
int Gris(const TBVFlatBoutonImage& b) { return qRed(b.Face().pixel(10, 10)); }

TEST_F(ImagesKit, FlatButtonLooks) {
  QWidget parent;
  auto* b = new TBVFlatBoutonImage(&parent);
  const QImage bande = Bande(100);
  b->SetImage(&bande, false);
  EXPECT_EQ(b->size(), QSize(20, 20));
  const QImage large = Bande(102);
  b->SetImage(&large, false);
  // The cell width is rounded down, so the two spare columns do not widen the button.
  EXPECT_EQ(b->size(), QSize(20, 20));
  b->SetImage(&bande, false);
  EXPECT_EQ(Gris(*b), 20);
  parent.show();
  QTest::mousePress(b, Qt::RightButton, {}, {5, 5});
  EXPECT_FALSE(b->Presse());
  QTest::mouseRelease(b, Qt::RightButton, {}, {5, 5});  // no button is left down for later tests
  QTest::mousePress(b, Qt::LeftButton, {}, {5, 5});
  // 100 is the grey of cell 2.
  EXPECT_EQ(Gris(*b), 100);  // pressed
  QTest::mouseRelease(b, Qt::LeftButton, {}, {5, 5});
  b->SetGroupIndex(1);
  b->SetEnfonce(true);
  EXPECT_EQ(Gris(*b), 140);  // down
  b->setEnabled(false);
  EXPECT_EQ(b->Cellule(), 1);
  EXPECT_EQ(Gris(*b), 60);  // disabled even when down
}

TEST_F(ImagesKit, FlatButtonGroups) {
  // The same clicks are played with both settings, and the expected values are written in terms of
  // toutLever.
  for (bool toutLever : {false, true}) {
    QWidget parent;
    TBVFlatBoutonImage* b[3];
    for (auto*& x : b) {
      x = new TBVFlatBoutonImage(&parent);
      x->SetGroupIndex(1);
    }
    b[0]->SetAllowAllUp(toutLever);
    EXPECT_EQ(b[2]->AllowAllUp(), toutLever);  // the group copies it
    b[0]->Click();
    b[1]->Click();
    EXPECT_TRUE(b[1]->Enfonce());
    EXPECT_FALSE(b[0]->Enfonce());
    // A second click on the button that is down lifts it only when the group allows every button
    // to be up.
    b[1]->Click();
    EXPECT_EQ(b[1]->Enfonce(), !toutLever);
    // Pressed with the mouse while down: lifted when the group lets every button up, else kept
    // down without a click.
    parent.resize(100, 40);
    parent.show();
    b[1]->setGeometry(10, 10, 20, 20);
    // Put down again because the previous click lifted it in the round where toutLever is true.
    b[1]->SetEnfonce(true);
    // Counting starts here, so the earlier calls to Click are left out.
    int clics = 0;
    b[1]->OnClick = [&] { ++clics; };
    QTest::mouseClick(b[1], Qt::LeftButton);
    EXPECT_EQ(b[1]->Enfonce(), !toutLever);
    EXPECT_EQ(clics, toutLever ? 1 : 0);
  }
}

TEST_F(ImagesKit, TextUtilities) {
  // A single ampersand in a caption marks a shortcut letter; doubled, it is shown as a character.
  EXPECT_EQ(TBVEcrireTexte::DoublerEperluettes("Prof & élèves"), "Prof && élèves");
  QImage i(200, 20, QImage::Format_ARGB32);
  QPainter p(&i);
  p.setFont(PoliceKit("Arial", 8));
  QString t = "Court";
  TBVEcrireTexte::TronquerTexte(t, &p, "...", 150);
  EXPECT_EQ(t, "Court");
  t = "Mathématiques";
  TBVEcrireTexte::TronquerTexte(t, &p, "...", 40);
  EXPECT_TRUE(t.endsWith("..."));
  // The limit covers the dots as well as the letters kept.
  EXPECT_LT(p.fontMetrics().horizontalAdvance(t), 40);
  t = "Mathématiques";
  TBVEcrireTexte::TronquerTexte(t, &p, "...", 2);  // not even one character fits
  EXPECT_EQ(t, "Mathématiques");
  // A zero width empties the text, unlike a width that is merely too small.
  TBVEcrireTexte::TronquerTexte(t, &p, "...", 0);
  EXPECT_TRUE(t.isEmpty());
}

TEST_F(ImagesKit, GradientAndHatching) {
  QImage i(100, 10, QImage::Format_ARGB32);
  {
    QPainter p(&i);
    // The colours are red, green and blue in that order, spread along x, so the middle one is
    // reached at 50 of 100.
    TBVDessinerObjet::DessinerDegrade(p, {0, 0, 100, 10}, {0x0000FF, 0x00FF00, 0xFF0000}, true);
  }
  EXPECT_EQ(i.pixelColor(50, 5), QColor(0, 255, 0));
  EXPECT_EQ(i.pixelColor(0, 5), QColor(255, 0, 0));
  QImage h(12, 3, QImage::Format_ARGB32);
  h.fill(Qt::white);
  TBVDessinerObjet::DessinerHachures(h, {0, 0, 12, 3}, 0, 2, 2);
  // Turns one row into text, with # for a painted pixel, so that a failure shows the whole
  // pattern.
  auto ligne = [&](int y) {
    std::string s;
    for (int x = 0; x < 12; ++x) s += h.pixelColor(x, y) == QColor(Qt::black) ? '#' : '.';
    return s;
  };
  // (r + 1) mod 3 pixels first, then two gaps and two painted, moving right by one each row.
  EXPECT_EQ(ligne(0), "#..##..##..#");
  EXPECT_EQ(ligne(1), "##..##..##..");
  EXPECT_EQ(ligne(2), "..##..##..##");
}

TEST_F(ImagesKit, CentredTextTooWideStartsThreePixelsIn) {
  QImage i(40, 20, QImage::Format_ARGB32);
  i.fill(Qt::white);
  {
    QPainter p(&i);
    p.setFont(PoliceKit("Arial", 8));
    p.setPen(Qt::black);
    // Ten capitals are wider than 40 pixels, so plain centring would start them left of the image
    // and cut off the first one.
    TBVEcrireTexte::EcrireTexte(p, {0, 0, 40, 20}, 1 | 4, "MMMMMMMMMM");
  }
  // Starts at the image's width, so a drawing without ink fails the upper bound below.
  int gauche = 40;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 40; ++x)
      if (i.pixelColor(x, y) != QColor(Qt::white)) gauche = std::min(gauche, x);
  EXPECT_GE(gauche, 3);
  // The extra pixel allows for an empty column at the left of the first letter.
  EXPECT_LE(gauche, 4);
}

}  // namespace
}  // namespace brevanor
