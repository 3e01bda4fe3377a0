// The half-board cursor and comb on a host widget, offscreen: their sizes at creation, their
// pixels read at points computed from the arrow's points and the comb's hours, places and
// edges, the flat cursor, and which property changes repaint.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/kit/Commun.h"
#include "ui/parameters/CurseurDP.h"
#include "ui/parameters/Peigne.h"

namespace brevanor {

namespace {

constexpr TColor cptVertCurseur = 0x004000, cptSarcelle = 0x808000;
// The host's background, the buttons' face.
const TColor cptFond = CouleurRVB(clBtnFace);

// The colour of a pixel of the image, as a kit colour.
TColor cptPixel(const QImage& image, int x, int y) { return DepuisQColor(image.pixelColor(x, y)); }
TColor cptRVB(TColor c) { return CouleurRVB(c); }

// Counts the paint events a widget receives.
class TCompteurPeintures : public QObject {
 public:
  explicit TCompteurPeintures(QWidget* w) { w->installEventFilter(this); }
  int Nombre = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++Nombre;
    return false;
  }
};

class CurseurPeigneTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    Hote = std::make_unique<QWidget>();
    Hote->setAutoFillBackground(true);
    QPalette palette = Hote->palette();
    palette.setColor(QPalette::Window, VersQColor(clBtnFace));
    Hote->setPalette(palette);
    Hote->resize(240, 110);
  }
  void TearDown() override {
    Hote.reset();
    KitTest::TearDown();
  }
  // A comb as the half-board page builds it: 18 pixels high, edges 2 and 2, ticks 8 high,
  // teal, open ends, Q places an hour over H hours of w pixels a place.
  TPeigne* PeigneDePage(int x, int y, int heures, int places, int w) {
    auto* p = new TPeigne(Hote.get());
    p->SetColor(cptSarcelle);
    p->SetEpaisseur(2);
    p->SetEpaisseurBas(2);
    p->SetHauteurTrait(8);
    p->SetBorne(0);
    p->SetNbHeures(heures);
    p->SetNbPlacesParheure(places);
    p->setGeometry(x, y, w * heures * places, 18);
    return p;
  }
  TCurseurDP* Curseur(int x, int y, TSens sens, std::uint8_t relief) {
    auto* c = new TCurseurDP(Hote.get());
    c->SetColor(cptVertCurseur);
    c->SetSens(sens);
    c->SetEpaisseur(3);
    c->SetRelief(relief);
    c->setGeometry(x, y, 19, 24);
    return c;
  }
  std::unique_ptr<QWidget> Hote;
};

TEST_F(CurseurPeigneTest, SizesAtCreation) {
  TCurseurDP curseur(Hote.get());
  EXPECT_EQ(curseur.size(), QSize(25, 20));  // 5 x E, E = 5
  EXPECT_EQ(curseur.GetColor(), CouleurCurseurDPCreation);
  EXPECT_EQ(curseur.GetSens(), trDroit);
  EXPECT_EQ(curseur.GetRelief(), 0);
  curseur.SetEpaisseur(3);
  EXPECT_EQ(curseur.width(), 25) << "the thickness does not resize the control";

  TPeigne peigne(Hote.get());
  EXPECT_EQ(peigne.size(), QSize(190, 150));
  EXPECT_EQ(peigne.GetNbHeures(), 10);
  EXPECT_EQ(peigne.GetNbPlacesParheure(), 2);
  EXPECT_EQ(peigne.GetBorne(), 1);
  EXPECT_EQ(peigne.GetHauteurTrait(), 10);
  // The place width is the page's until the first paint, then width div (H x Q).
  peigne.LargeurPlace = 30;
  const QImage image = Rendu(peigne, "parametres-peigne-creation");
  EXPECT_EQ(peigne.LargeurPlace, 190 / 20);
  // Raised, closed: the top-left corner lit, the first joint a groove at x = 18, the comb
  // ending at 10 hours of 18 pixels.
  EXPECT_EQ(cptPixel(image, 0, 0), cptRVB(clBtnHighlight));
  EXPECT_EQ(cptPixel(image, 17, 60), cptRVB(clBtnShadow));
  EXPECT_EQ(cptPixel(image, 18, 60), cptRVB(clBtnHighlight));
  EXPECT_EQ(cptPixel(image, 179, 60), cptRVB(clBtnShadow));
  EXPECT_EQ(cptPixel(image, 185, 60), cptFond) << "past the last hour, the host's background";
}

// The page's axis: the end-of-morning cursor facing left, the start-of-afternoon one facing
// right, a comb of 2-place hours and one of 4-place hours, sunken.
TEST_F(CurseurPeigneTest, PixelsOfTheAxis) {
  const int w = 12;
  TPeigne* peigne = PeigneDePage(10, 10, 4, 2, w);
  TPeigne* quarts = PeigneDePage(10, 40, 4, 4, w / 2);
  quarts->SetRelief(1);
  TCurseurDP* gauche = Curseur(20, 70, trGauche, 0);
  TCurseurDP* droit = Curseur(60, 70, trDroit, 0);
  TCurseurDP* plat = Curseur(100, 70, trDroit, 2);
  Hote->show();
  const QImage image = Rendu(*Hote, "parametres-curseur-peigne");
  const TColor clair = cptRVB(clBtnHighlight), sombre = cptRVB(clBtnShadow);
  const auto pixel = [&](const QWidget* c, int x, int y) { return cptPixel(image, c->x() + x, c->y() + y); };

  // The comb: hours of Q x W = 24 pixels, band from row 16, notches down to row 2 + 14 / 2.
  const int heure = 2 * w, bande = 18 - 2, encoche = 2 + (bande - 2) / 2;
  EXPECT_EQ(pixel(peigne, 5, 5), cptSarcelle) << "inside a tooth";
  EXPECT_EQ(pixel(peigne, 5, 0), clair) << "the top edge";
  EXPECT_EQ(pixel(peigne, 5, 1), sombre) << "its lip, the top edge being 2 high";
  EXPECT_EQ(pixel(peigne, 5, 17), sombre) << "the bottom of the band";
  EXPECT_EQ(pixel(peigne, 5, bande), clair) << "the top of the band";
  for (int h = 1; h < 4; ++h) {  // the joints, from the top to the band
    EXPECT_EQ(pixel(peigne, h * heure - 1, 3), sombre) << h;
    EXPECT_EQ(pixel(peigne, h * heure, 3), clair) << h;
    EXPECT_EQ(pixel(peigne, h * heure, bande - 2), clair) << h;
  }
  for (int h = 0; h < 4; ++h) {  // the notches, at the middle of each hour
    const int n = h * heure + heure / 2;
    EXPECT_EQ(pixel(peigne, n - 1, 4), sombre) << h;
    EXPECT_EQ(pixel(peigne, n, 4), clair) << h;
    EXPECT_EQ(pixel(peigne, n, encoche), clair) << h << ": the notch's bottom";
    EXPECT_EQ(pixel(peigne, n - 1, encoche + 2), cptSarcelle) << h << ": below the notch";
  }
  // Open ends: above the band, the end columns are the host's.
  EXPECT_EQ(pixel(peigne, 0, 5), cptFond);
  EXPECT_EQ(pixel(peigne, 4 * heure - 1, 5), cptFond);
  EXPECT_EQ(pixel(peigne, 1, 5), clair);
  EXPECT_EQ(pixel(peigne, 4 * heure - 2, 5), sombre);
  // No tick on 2-place hours.
  EXPECT_EQ(pixel(peigne, w, bande - 2), cptSarcelle);

  // Sunken 4-place hours: ticks 8 high at one and three quarters, lights exchanged.
  const int wq = w / 2, heureQ = 4 * wq;
  for (int h = 0; h < 4; ++h)
    for (int q : {1, 3}) {
      const int x = h * heureQ + q * wq;
      EXPECT_EQ(pixel(quarts, x - 1, bande - 1), clair) << h << " " << q;
      EXPECT_EQ(pixel(quarts, x, bande - 8), sombre) << h << " " << q;
      EXPECT_EQ(pixel(quarts, x, bande - 9), cptSarcelle) << h << " " << q << ": above the tick";
    }
  EXPECT_EQ(pixel(quarts, 5, 0), sombre);

  // The cursors: E = 3, the head's base at x = 6E from 0 to 7E, the arm from 3E to 4E, the
  // stem E wide along the edge.
  const int e = 3, large = 19, haut = 24;
  const auto miroir = [&](int x) { return large - 1 - x; };
  EXPECT_EQ(pixel(droit, 5 * e, 3 * e + e / 2), cptVertCurseur) << "inside the head";
  EXPECT_EQ(pixel(droit, 2 * e, 3 * e + 1), cptVertCurseur) << "inside the arm";
  EXPECT_EQ(pixel(droit, 1, haut - 4), cptVertCurseur) << "inside the stem";
  EXPECT_EQ(pixel(droit, 0, haut - 4), clair) << "the stem's outer side";
  EXPECT_EQ(pixel(droit, e, haut - 4), sombre) << "the stem's inner side";
  EXPECT_EQ(pixel(droit, 6 * e, 3 * e), sombre) << "the head's base";
  EXPECT_EQ(pixel(droit, 4 * e, 2 * e), clair) << "the head's upper slope";
  EXPECT_EQ(pixel(droit, 4 * e, 6 * e), cptFond) << "below the head";
  EXPECT_EQ(pixel(droit, 3 * e, haut - 4), cptFond) << "right of the stem";
  EXPECT_EQ(pixel(gauche, miroir(5 * e), 3 * e + e / 2), cptVertCurseur);
  EXPECT_EQ(pixel(gauche, miroir(0), haut - 4), sombre) << "mirrored, the stem's outer side faces right";
  EXPECT_EQ(pixel(gauche, miroir(e), haut - 4), clair);
  EXPECT_EQ(pixel(gauche, miroir(6 * e), 3 * e), clair);
  // Relief 2: the arrow is flat, its edges in its own colour.
  for (const auto& [x, y] :
       std::initializer_list<std::pair<int, int>>{{0, haut - 4}, {e, haut - 4}, {6 * e, 3 * e}, {4 * e, 2 * e}, {0, haut - 1}})
    EXPECT_EQ(pixel(plat, x, y), cptVertCurseur) << x << "," << y;
}

TEST_F(CurseurPeigneTest, NoHoursPaintNothing) {
  TPeigne* sansHeure = PeigneDePage(0, 0, 4, 2, 10);
  sansHeure->SetNbHeures(0);
  TPeigne* sansPlace = PeigneDePage(0, 30, 4, 2, 10);
  sansPlace->SetNbPlacesParheure(0);
  sansHeure->LargeurPlace = 7;
  for (TPeigne* p : {sansHeure, sansPlace}) {
    const QImage image = Rendu(*p, "parametres-peigne-vide");
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) ASSERT_EQ(cptPixel(image, x, y), cptFond) << x << "," << y;
  }
  EXPECT_EQ(sansHeure->LargeurPlace, 7) << "no hour: the place width is not recomputed";
}

TEST_F(CurseurPeigneTest, OnlyTheCursorRepaintsOnAnEqualValue) {
  TPeigne* peigne = PeigneDePage(10, 10, 4, 2, 12);
  TCurseurDP* curseur = Curseur(20, 40, trDroit, 0);
  Hote->show();
  QApplication::processEvents();
  TCompteurPeintures peintures(peigne), peinturesCurseur(curseur);
  const auto apres = [](const std::function<void()>& f, TCompteurPeintures& c) {
    c.Nombre = 0;
    f();
    QApplication::processEvents();
    return c.Nombre;
  };
  EXPECT_EQ(apres([&] { peigne->SetNbHeures(4); }, peintures), 0);
  EXPECT_EQ(apres([&] { peigne->SetColor(cptSarcelle); }, peintures), 0);
  EXPECT_EQ(apres([&] { peigne->SetBorne(0); }, peintures), 0);
  EXPECT_EQ(apres([&] { peigne->SetHauteurTrait(8); }, peintures), 0);
  EXPECT_GE(apres([&] { peigne->SetNbHeures(5); }, peintures), 1);
  EXPECT_GE(apres([&] { peigne->SetHauteurTrait(6); }, peintures), 1);
  EXPECT_GE(apres([&] { curseur->SetEpaisseur(3); }, peinturesCurseur), 1);
  EXPECT_GE(apres([&] { curseur->SetColor(cptVertCurseur); }, peinturesCurseur), 1);
}

TEST_F(CurseurPeigneTest, TheCursorPublishesItsMouseEvents) {
  TCurseurDP* curseur = Curseur(20, 40, trDroit, 0);
  Hote->show();
  std::vector<std::string> vus;
  curseur->OnMouseDown = [&](QWidget* s, Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) {
    vus.push_back("down " + std::to_string(s == curseur) + std::to_string(b == Qt::LeftButton) + " " +
                  std::to_string(x) + "," + std::to_string(y));
  };
  curseur->OnMouseMove = [&](QWidget*, Qt::KeyboardModifiers, int x, int y) {
    vus.push_back("move " + std::to_string(x) + "," + std::to_string(y));
  };
  curseur->OnMouseUp = [&](QWidget*, Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
    vus.push_back("up " + std::to_string(x) + "," + std::to_string(y));
  };
  QTest::mousePress(curseur, Qt::LeftButton, {}, QPoint(2, 15));
  QMouseEvent deplacement(QEvent::MouseMove, QPointF(6, 15), curseur->mapToGlobal(QPointF(6, 15)), Qt::NoButton,
                          Qt::LeftButton, {});
  QApplication::sendEvent(curseur, &deplacement);
  QTest::mouseRelease(curseur, Qt::LeftButton, {}, QPoint(6, 15));
  EXPECT_EQ(vus, (std::vector<std::string>{"down 11 2,15", "move 6,15", "up 6,15"}));
}

}  // namespace

}  // namespace brevanor
