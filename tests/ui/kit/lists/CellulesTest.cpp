/*
 * Draws cell texts, complements and hatching into small in-memory images and judges them by pixel
 * colour, then checks ghost placement, frame creation by class name and a panel's paint callback.
 * One helper hands a prepared painter to a lambda and returns the image; the other reduces that
 * image to the box around its text pixels. Text limits are mostly ranges, since glyph shapes shift
 * the ink by a pixel or two.
 */
#include <QPainter>

#include "ui/kit/Commun.h"
#include "ui/kit/lists/Cellules.h"

namespace brevanor {
namespace {

using CellulesKit = KitTest;

// A 60 x 20 image drawn by f on white with a blue brush and a black pen.
QImage Cellule(const std::function<void(QPainter&)>& f, int largeur = 60, int hauteur = 20) {
  QImage image(largeur, hauteur, QImage::Format_ARGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setFont(PoliceKit("Arial", 8));
  p.setBrush(QColor(Qt::blue));
  p.setPen(Qt::black);
  f(p);
  return image;
}

// The columns and rows where text pixels (neither blue nor white) lie.
TRect Encre(const QImage& i) {
  // The box starts inverted so that the first ink pixel sets all four sides. Right and Bottom are
  // exclusive: one pixel at (5, 7) gives {5, 7, 6, 8}. Without ink it stays inverted, which a lone
  // lower bound on Left or upper bound on Right would accept.
  TRect r{i.width(), i.height(), -1, -1};
  for (int y = 0; y < i.height(); ++y)
    for (int x = 0; x < i.width(); ++x) {
      const QColor c = i.pixelColor(x, y);
      // The comparison is exact, so pixels blended at a glyph's edge count as ink.
      if (c != QColor(Qt::blue) && c != QColor(Qt::white))
        r = {std::min(r.Left, x), std::min(r.Top, y), std::max(r.Right, x + 1), std::max(r.Bottom, y + 1)};
    }
  return r;
}

TEST_F(CellulesKit, CellFillsThenDrawsInsideItsMargins) {
  const QImage i = Cellule([](QPainter& p) { DessinerTexteCellule(p, {0, 0, 60, 20}, 2, 2, "MMMMMMMMMMMMMMMM", 0); });
  KitTest::Enregistrer(i, "cellule");
  EXPECT_EQ(i.pixelColor(0, 0), QColor(Qt::blue));
  EXPECT_EQ(i.pixelColor(59, 19), QColor(Qt::blue));
  const TRect e = Encre(i);
  EXPECT_GE(e.Left, 2);
  EXPECT_LE(e.Left, 4);
  EXPECT_GE(e.Top, 2);
  EXPECT_LE(e.Right, 58);
  // The margins leave x = 2 to 57 for text. The sixteen letters are wider than that, so the ink
  // must reach the limit, give or take a gap between letters.
  EXPECT_GE(e.Right, 56);  // clipped at the margin
}

TEST_F(CellulesKit, CentredTextTooWideStartsThreePixelsIn) {
  const QImage large = Cellule([](QPainter& p) { DessinerTexteCellule(p, {0, 0, 60, 20}, 0, 0, "MMMMMMMMMMMM", 1); });
  EXPECT_GE(Encre(large).Left, 3);
  EXPECT_LE(Encre(large).Left, 4);
  const QImage etroit = Cellule([](QPainter& p) { DessinerTexteCellule(p, {0, 0, 60, 20}, 0, 0, "ii", 1); });
  // Left-aligned text would start near 0; two narrow letters centred in 60 pixels start past 20.
  EXPECT_GT(Encre(etroit).Left, 20);
  const QImage coupe = Cellule([](QPainter& p) { DessinerTexteCellule(p, {0, 0, 60, 40}, 0, 0, "MMMM MMMM MMMM", 1 | 16); }, 60, 40);
  EXPECT_GT(Encre(coupe).Bottom, 20);  // word-wrapped: several lines
}

TEST_F(CellulesKit, AmpersandIsDrawnNotUnderlined) {
  int largeur = 0;
  const QImage i = Cellule([&](QPainter& p) {
    largeur = p.fontMetrics().horizontalAdvance("A&B");
    DessinerTexteCellule(p, {0, 0, 60, 20}, 2, 2, "A&B", 0);
  });
  KitTest::Enregistrer(i, "esperluette");
  const TRect e = Encre(i);
  // The advance includes blank space around the glyphs, hence the 3 pixels of tolerance. An
  // ampersand taken as a shortcut prefix would cost a whole glyph.
  EXPECT_GE(e.Largeur(), largeur - 3);
  // No underline: no row of ink as wide as a letter under the text's base.
  const QImage sans = Cellule([](QPainter& p) { DessinerTexteCellule(p, {0, 0, 60, 20}, 2, 2, "A B", 0); });
  EXPECT_EQ(Encre(sans).Bottom, e.Bottom);
}

TEST_F(CellulesKit, TextAndComplement) {
  const QImage seul = Cellule([](QPainter& p) { DessinerTexteEtComplement("", "MM", p, {0, 0, 60, 20}, 3, 2); });
  const QImage attendu = Cellule([](QPainter& p) { DessinerTexteCellule(p, {0, 0, 60, 20}, 3, 2, "MM", 0); });
  EXPECT_EQ(seul, attendu);
  // A complement that does not fit beside the text is dropped whole, not clipped: the image must
  // equal the text drawn alone.
  const QImage trop = Cellule([](QPainter& p) { DessinerTexteEtComplement("MMM", "MMMMMMMMMMMM", p, {0, 0, 60, 20}, 3, 2); });
  const QImage texte = Cellule([](QPainter& p) { DessinerTexteCellule(p, {0, 0, 60, 20}, 3, 2, "MMM", 0); });
  EXPECT_EQ(trop, texte);
}

TEST_F(CellulesKit, HatchingAlternatesColours) {
  QColor fin;
  const QImage i = Cellule(
      [&](QPainter& p) {
        p.setPen(QColor(Qt::red));
        // Colours are integers with red in the low byte, so 0x0000FF is red.
        HachurerRectangle(p, {0, 0, 10, 10}, 4, 0x0000FF, 0x00FF00);
        fin = p.pen().color();
      },
      10, 10);
  KitTest::Enregistrer(i, "hachures");
  // Lines from x = 0, 4, 8, 12, 16 in red, green, red, green, red.
  EXPECT_EQ(i.pixelColor(3, 0), QColor(Qt::green));
  // The line from x = n covers the pixels where x + y = n - 1: (0, 3) is on the line from 4, (9,
  // 2) on that from 12, (9, 6) and (6, 9) on that from 16.
  EXPECT_EQ(i.pixelColor(0, 3), QColor(Qt::green));
  EXPECT_EQ(i.pixelColor(7, 0), QColor(Qt::red));
  EXPECT_EQ(i.pixelColor(9, 2), QColor(Qt::green));
  EXPECT_EQ(i.pixelColor(9, 6), QColor(Qt::red));
  EXPECT_EQ(i.pixelColor(6, 9), QColor(Qt::red));
  // The pen is not restored: it is left on the colour a sixth line would take.
  EXPECT_EQ(fin, QColor(Qt::green));
}

TEST_F(CellulesKit, GhostPlacement) {
  Kit->Moniteurs = {{{0, 0, 800, 600}, {0, 0, 800, 560}}};
  TListePourFantome liste;
  liste.Skinnee = true;
  TFantome* f = FantomeBulle(liste);
  f->Texte = "Bulle";
  EXPECT_EQ(Kit->FantomeCourant, f);
  // The ghost is at least 26 pixels wide and only 10 remain right of 790, so it flips to the left
  // of the point.
  PlacerFantome(790, 300, true);
  EXPECT_TRUE(f->PointeADroite);
  const int largeur = f->fontMetrics().horizontalAdvance("Bulle") + 26;
  EXPECT_EQ(f->width(), largeur);
  EXPECT_EQ(f->x(), 790 - largeur);
  PlacerFantome(100, 300, true);
  EXPECT_FALSE(f->PointeADroite);
  EXPECT_FALSE(f->RegionArrondie().contains(QPoint(0, 0)));

  TFantome* carre = FantomeSimple(20, 0, PoliceKit("Arial", 8), false);
  EXPECT_EQ(Kit->FantomeCourant, carre);
  carre->SansCadre = true;
  PlacerFantome(100, -50, false);
  EXPECT_EQ(carre->y(), 3);
  PlacerFantomeSelonZone(100, 100, 5, 5, 10, 10);
  EXPECT_EQ(carre->Couleur, 0x00FFFFu);
  // Only the third argument changes, from 5 to 10, which equals the zone's width: the limit is
  // exclusive and the colour goes from yellow to red.
  PlacerFantomeSelonZone(100, 100, 10, 5, 10, 10);
  EXPECT_EQ(carre->Couleur, 0x0000FFu);
  CacherFantome();
  EXPECT_EQ(Kit->FantomeCourant, nullptr);
  // Hiding again with no current ghost must be accepted.
  CacherFantome();
}

struct TCadreDessine : TBVFrame {
  using TBVFrame::TBVFrame;
  std::string NomClasse() const override { return "TCadreDessine"; }
};
struct TCadreSansDessin : TBVFrame {
  using TBVFrame::TBVFrame;
  std::string NomClasse() const override { return "TCadreSansDessin"; }
};

TEST_F(CellulesKit, FramesAreBuiltByClassName) {
  std::unique_ptr<TBVFrame> simple(CreerCadre<TBVFrame>());
  EXPECT_EQ(simple->size(), QSize(320, 240));
  // The builder is found by the string NomClasse returns, so it must be registered under that
  // exact name before the frame is created.
  EnregistrerConstructeurCadre("TCadreDessine", [](TBVCustomFrame* c) { c->resize(100, 50); });
  std::unique_ptr<TCadreDessine> dessine(CreerCadre<TCadreDessine>());
  EXPECT_EQ(dessine->size(), QSize(100, 50));
  try {
    CreerCadre<TCadreSansDessin>();
    FAIL();
  } catch (const ERessourceNonTrouvee& e) {
    EXPECT_STREQ(e.what(), "Ressource TCadreSansDessin non trouvée");
  }
}

TEST_F(CellulesKit, GraphicPanelPaints) {
  TGraphicPanel p;
  p.resize(20, 20);
  bool peint = false;
  p.OnPaint = [&](TGraphicPanel* s) { peint = s == &p; };
  Rendu(p, "panneau-graphique");
  EXPECT_TRUE(peint);
}

}  // namespace
}  // namespace brevanor
