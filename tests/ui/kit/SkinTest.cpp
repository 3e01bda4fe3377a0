/*
 * Exercises skins, the fonts and pictures they hold, the drawing helpers and the named resources,
 * by comparing pixels, pointers and trace counts. The recolouring test photographs a skin's
 * pictures after each colour set and compares the snapshots, so the order of its steps matters.
 * The propagation test builds a small widget tree and follows one skin pointer down it. The
 * painting tests render into images and read back chosen points. The resource tests count entries
 * in Traces, which makes them depend on what ran earlier in the same test.
 */
#include <QComboBox>
#include <QPainter>

#include "Commun.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/Skin.h"

namespace brevanor {
namespace {

using SkinKit = KitTest;

// The named picture goes in last, so that callers can reach it with back(). It must have been
// added to the skin beforehand, because the lookup result is dereferenced unchecked.
std::vector<QImage> Images(const TBVbsSkinData& s) {
  std::vector<QImage> r;
  for (const auto& [n, i] : s.ImagesSkin) r.push_back(i);
  r.push_back(*s.Image("Nommee"));
  return r;
}

TEST_F(SkinKit, ColourSetsRecolourFromTheLoadedPictures) {
  TBVbsSkinData s;
  s.ChargerSkin();
  ASSERT_GE(s.ImagesSkin.size(), 4u);
  QImage nommee(4, 1, QImage::Format_ARGB32);
  // The colour constants pass through InverserRougeBleu both here and in the expectation, so input
  // and expected value are in the same byte order. The white, black and magenta pixels are the
  // ones that must come out untouched.
  nommee.setPixel(0, 0, 0xFF000000u | TUtilitairesCouleur::InverserRougeBleu(0x66CCC9));
  nommee.setPixel(1, 0, 0xFFFFFFFF);
  nommee.setPixel(2, 0, 0xFF000000);
  nommee.setPixel(3, 0, 0xFFFF00FF);
  s.AjouterImage(nommee, "Nommee");
  const std::vector<QImage> charge = Images(s);
  s.SetSkinJeuxCouleurs(JeuCouleursPredefini(3));
  EXPECT_EQ(Images(s), charge);  // a first colour set recolours nothing

  s.SetSkinJeuxCouleurs(JeuCouleursPredefini(5));
  const std::vector<QImage> cinq = Images(s);
  // back() is the four-pixel picture "Nommee": under set 5 its first pixel goes from 66CCC9 to
  // F29D91.
  const QImage& n = cinq.back();
  EXPECT_EQ(n.pixel(0, 0) & 0xFFFFFF, TUtilitairesCouleur::InverserRougeBleu(0xF29D91));
  EXPECT_EQ(n.pixel(1, 0), 0xFFFFFFFFu);
  EXPECT_EQ(n.pixel(2, 0), 0xFF000000u);
  EXPECT_EQ(n.pixel(3, 0), 0xFFFF00FFu);
  // Passing through set 7 and returning to 5 would give different pixels if a recolour started
  // from the previous result instead of from the loaded pictures.
  s.SetSkinJeuxCouleurs(JeuCouleursPredefini(7));
  s.SetSkinJeuxCouleurs(JeuCouleursPredefini(5));
  EXPECT_EQ(Images(s), cinq);  // no drift
  // charge[i] lines up with ImagesSkin[i] because Images() copies that list first and in order.
  for (std::size_t i = 0; i < s.ImagesSkin.size(); ++i) {
    const std::string& nom = s.ImagesSkin[i].first;
    const bool garde = nom.find("Mask") != std::string::npos || nom.find("CI_") != std::string::npos;
    // The comparison works both ways: a picture with "Mask" or "CI_" in its name must stay
    // identical, and one without must really have changed.
    EXPECT_EQ(s.ImagesSkin[i].second == charge[i], garde) << nom;
  }
  // Set 3 was the first one applied, so it stands for the loaded colours and coming back to it
  // must restore them exactly.
  s.SetSkinJeuxCouleurs(JeuCouleursPredefini(3));
  EXPECT_EQ(Images(s), charge);
}

TEST_F(SkinKit, FontsStayWithinTheirIndexes) {
  TBVbsSkinData s;
  EXPECT_TRUE(s.Police(3).bold());
  EXPECT_FALSE(s.Police(4).bold());
  EXPECT_EQ(s.Police(0).pixelSize(), 11);
  EXPECT_EQ(s.Police(0).family(), "Liberation Sans");
  // The returned font is modified in place, and the change is then read through index 127: both
  // calls reach the same stored font.
  s.Police(500).setPixelSize(30);  // held at the last index
  EXPECT_EQ(s.Police(127).pixelSize(), 30);
  // 128 is one past the last index; the call merely has to return without harm.
  s.AjouterPolice(QFont(), 128);
  EXPECT_FALSE(s.Image("Absente"));
}

TEST_F(SkinKit, SkinReachesControlsThroughPlainPanels) {
  // Declared before the window, so they are destroyed after it and the controls never outlive the
  // skins they point to.
  TBVbsSkinData skin, autre;
  TControleSkinnable fenetre;
  auto* panneau = new QWidget(&fenetre);
  auto* dedans = new TControleSkinnable(panneau);
  auto* propre = new TControleSkinnable(&fenetre);
  auto* sousPropre = new TControleSkinnable(propre);
  // Set before the window receives its skin, to show that the later propagation passes over this
  // control and leaves its child with the same skin as its parent.
  propre->SetBVSkinData(&autre);
  TBVbsSkinData* recu = nullptr;
  dedans->SetSurChangementSkin([&](TBVbsSkinData* d) { recu = d; });
  fenetre.SetBVSkinData(&skin);
  EXPECT_EQ(dedans->GetBVSkinData(), &skin);
  EXPECT_EQ(recu, &skin);
  EXPECT_EQ(propre->GetBVSkinData(), &autre);
  EXPECT_EQ(sousPropre->GetBVSkinData(), &autre);

  auto* tard = new TControleSkinnable();
  EXPECT_FALSE(tard->AvecSkin());
  tard->setParent(panneau);  // given its parent: looks for the skin
  EXPECT_EQ(tard->GetBVSkinData(), &skin);
  // Drops the skin without changing the parent, so that the paint below is what has to find it
  // again. The sizes give the control an area to be painted in.
  tard->OublierSkin(false);
  fenetre.resize(50, 50);
  tard->resize(10, 10);
  Rendu(fenetre, "skin");  // its first paint finds the skin again
  EXPECT_EQ(tard->GetBVSkinData(), &skin);

  // Removing the window's skin goes further than setting one: even the control that had its own
  // skin loses it.
  fenetre.SetBVSkinData(nullptr);
  EXPECT_FALSE(dedans->AvecSkin());
  EXPECT_FALSE(propre->AvecSkin());
}

TEST_F(SkinKit, UtilitiesGeometry) {
  TPointKit g, t;
  // Glyph, gap and text take 16 + 4 + 30 = 50 pixels, centred in 100: the glyph starts at 25 and
  // the text at 45. Vertically, (20 - 16) / 2 = 2.
  CalculerDispositionGlyphe(0, {0, 0, 100, 20}, 16, 16, 30, 10, -1, 4, g, t);
  EXPECT_EQ(g.X, 50 - 25);
  EXPECT_EQ(t.X, 50 + 25 - 30);
  EXPECT_EQ(g.Y, 2);
  // With a margin of 3, the glyph ends 3 pixels from the right edge, at 81, and the text sits to
  // its left at 81 - 4 - 30 = 47.
  CalculerDispositionGlyphe(1, {0, 0, 100, 20}, 16, 16, 30, 10, 3, 4, g, t);
  EXPECT_EQ(g.X, 100 - 16 - 3);
  EXPECT_EQ(t.X, g.X - 4 - 30);

  QWidget w;
  w.resize(20, 10);
  // The corners are not symmetrical: on the top row x = 2 is the first column inside, while on the
  // right 16 is inside and 17 is already out. The last column, 19, is outside even at y = 2.
  const QRegion r = RegionContour(&w, 1);
  EXPECT_FALSE(r.contains(QPoint(1, 0)));
  EXPECT_TRUE(r.contains(QPoint(2, 0)));
  EXPECT_FALSE(r.contains(QPoint(17, 0)));
  EXPECT_TRUE(r.contains(QPoint(16, 0)));
  EXPECT_FALSE(r.contains(QPoint(19, 2)));
  EXPECT_TRUE(r.contains(QPoint(10, 5)));

  QImage image(6, 4, QImage::Format_ARGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  DessinerRectanglePointille(p, {0, 0, 6, 4}, 0x000000, true);
  p.end();
  EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(1, 0), QColor(Qt::white));
  // The dots alternate from the corner, and (2, 2), inside the outline, must not be filled.
  EXPECT_EQ(image.pixelColor(2, 0), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(2, 2), QColor(Qt::white));

  QComboBox combo;
  AjusterLargeurComboBox(&combo);
  EXPECT_EQ(combo.width(), 10);
}

TEST_F(SkinKit, OversizedOrUnreadablePicturesCountAsMissing) {
  EXPECT_EQ(ImageParNom("EssaiLimite").size(), QSize(2048, 2048));
  EXPECT_TRUE(Traces.empty());
  for (const char* nom : {"EssaiTropLarge", "EssaiTropHaute", "EssaiIllisible"}) {
    EXPECT_FALSE(RessourcePresente(nom, TGenreRessource::Image)) << nom;
    // Cleared after the presence check, so that the single trace counted below comes from
    // ImageParNom, which hands back a 2 x 2 picture in place of the refused one.
    Traces.clear();
    EXPECT_EQ(ImageParNom(nom).size(), QSize(2, 2)) << nom;
    ASSERT_EQ(Traces.size(), 1u) << nom;
    EXPECT_NE(Traces[0].find(nom), std::string::npos) << Traces[0];
  }
}

// A control without a background of its own: the parent's painting shows under it.
class TControleTransparent : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    // The parent's picture must come first: the yellow corner drawn afterwards shows that the
    // control's own painting stays on top.
    DessinerFondParent(p, this);
    p.fillRect(0, 0, 1, 1, Qt::yellow);
  }
};

// Red on the left half, blue on the right; a green pixel at (45, 12).
class TParentPeint : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(0, 0, 50, height(), Qt::red);
    p.fillRect(50, 0, width() - 50, height(), Qt::blue);
    p.fillRect(45, 12, 1, 1, Qt::green);
  }
};

TEST_F(SkinKit, ParentBackgroundIsPaintedUnderATransparentControl) {
  TParentPeint parent;
  parent.resize(100, 40);
  auto* c = new TControleTransparent(&parent);
  // The control covers x 40 to 59 and y 10 to 19 of the parent, so the red and blue border at 50
  // falls on its column 10.
  c->setGeometry(40, 10, 20, 10);
  auto* voisin = new QWidget(&parent);  // the parent's children are not drawn under the control
  voisin->setGeometry(40, 10, 5, 5);
  voisin->setAutoFillBackground(true);
  voisin->setPalette(QPalette(Qt::white));
  voisin->lower();
  parent.show();
  // The white neighbour overlaps the control's first 5 x 5 pixels, so (1, 1) would be white
  // instead of red if siblings were drawn too.
  const QImage i = Rendu(*c, "fond-parent");
  EXPECT_EQ(i.pixelColor(0, 0), QColor(Qt::yellow));
  EXPECT_EQ(i.pixelColor(1, 1), QColor(Qt::red));
  EXPECT_EQ(i.pixelColor(9, 9), QColor(Qt::red));
  EXPECT_EQ(i.pixelColor(10, 0), QColor(Qt::blue));
  EXPECT_EQ(i.pixelColor(19, 9), QColor(Qt::blue));
  EXPECT_EQ(i.pixelColor(5, 2), QColor(Qt::green));  // the parent's (45, 12)

  QWidget orphelin;  // no parent: nothing is drawn under it
  orphelin.resize(4, 4);
  QImage vide(4, 4, QImage::Format_ARGB32);
  vide.fill(Qt::magenta);
  {
    QPainter p(&vide);
    DessinerFondParent(p, &orphelin);
  }
  EXPECT_EQ(vide.pixelColor(2, 2), QColor(Qt::magenta));
}

TEST_F(SkinKit, EveryNamedResourceExistsAndUnsafeNamesFindNothing) {
  for (const char* nom : {"ImageInformationND", "ImageConfirmationND", "ImageAideND"}) {
    EXPECT_TRUE(RessourcePresente(nom, TGenreRessource::Image)) << nom;
    EXPECT_EQ(ImageParNom(nom).size(), QSize(50, 70)) << nom;
  }
  // Cursor numbers start at 1 and include NombreCurseursNommes.
  for (int i = 1; i <= NombreCurseursNommes; ++i)
    EXPECT_TRUE(RessourcePresente(CurseurNommeDef(i).Nom, TGenreRessource::Curseur)) << i;
  EXPECT_TRUE(Traces.empty());
  // Names holding a path separator are refused even when they lead to an existing picture name.
  // Like the unknown name, they give the 2 x 2 picture and one trace apiece, hence four.
  for (const char* nom : {"../images/ImageAideND", "images/ImageAideND", "..\\x", "Inconnue"})
    EXPECT_EQ(ImageParNom(nom).size(), QSize(2, 2)) << nom;
  EXPECT_EQ(Traces.size(), 4u);
  EXPECT_NE(Traces.back().find("Inconnue"), std::string::npos);

  // Loads are counted, so two loads need two releases before the count is back to 0.
  ChargerCurseurs();
  ChargerCurseurs();
  EXPECT_EQ(Kit->UtilisationsCurseurs, 2);
  EXPECT_EQ(CurseurNomme(15).hotSpot(), QPoint(15, 15));
  LibererCurseurs();
  LibererCurseurs();
  EXPECT_EQ(Kit->UtilisationsCurseurs, 0);
}

}  // namespace
}  // namespace brevanor
