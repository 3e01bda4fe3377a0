/*
 * Drives the kit's speed button, panel and timer as a user and a clock would, then checks their
 * state, layout and pixels. Mouse events are simulated on shown widgets, drawing goes through
 * Rendu into an image, and time moves only when a test advances the kit clock. The tests share
 * nothing but the KitTest fixture, which builds a new kit context before each one. Widgets are
 * locals of the test body, so they are destroyed before TearDown drops that context.
 */
#include <QPainter>
#include <QTest>

#include "Commun.h"
#include "ui/kit/Controles.h"

namespace brevanor {
namespace {

using ControlesKit = KitTest;

void Cliquer(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 5)); }

TEST_F(ControlesKit, GroupedButtons) {
  for (bool toutLever : {false, true}) {
    QWidget parent;
    TZokSpeedButton* b[3];
    int clics = 0;
    for (auto*& x : b) {
      x = new TZokSpeedButton(&parent);
      x->SetGroupIndex(1);
      x->AllowAllUp = toutLever;
      x->OnClick = [&] { ++clics; };
    }
    parent.show();
    Cliquer(b[0]);
    EXPECT_TRUE(b[0]->Down());
    Cliquer(b[0]);
    // The second click on the button already down raises it only with AllowAllUp, so Down() is
    // expected true when toutLever is false and false when it is true.
    EXPECT_EQ(b[0]->Down(), !toutLever) << toutLever;
    Cliquer(b[1]);
    EXPECT_TRUE(b[1]->Down());
    EXPECT_FALSE(b[0]->Down());
    // The click that could not raise the button still counts: OnClick reports clicks, not changes
    // of state.
    EXPECT_EQ(clics, 3);
  }
  // With no group index given, SetDown(true) has no effect.
  TZokSpeedButton seul;
  seul.SetDown(true);
  EXPECT_FALSE(seul.Down());
}

TEST_F(ControlesKit, PressReleasedOutsideDoesNotClick) {
  TZokSpeedButton b;
  b.resize(40, 20);
  int clics = 0;
  b.OnClick = [&] { ++clics; };
  b.show();
  QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(b.State(), bsDown);
  // Built by hand so that the event carries the left button as held; x = 60 lies beyond the 40
  // pixel width, which raises the button before the release.
  QMouseEvent deplacement(QEvent::MouseMove, QPointF(60, 5), b.mapToGlobal(QPointF(60, 5)), Qt::NoButton, Qt::LeftButton, {});
  QApplication::sendEvent(&b, &deplacement);
  EXPECT_EQ(b.State(), bsUp);
  QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(60, 5));
  EXPECT_EQ(clics, 0);
  EXPECT_EQ(b.State(), bsUp);
  Cliquer(&b);
  EXPECT_EQ(clics, 1);
}

TEST_F(ControlesKit, PictureLeftCaptionRightKeepTheirMargins) {
  TZokSpeedButton b;
  QImage image(16, 16, QImage::Format_ARGB32);
  image.fill(Qt::blue);
  b.SetGlyph(image);
  b.SetCaption("Texte");
  b.GlyphAlign = baLeft;
  b.CaptionAlign = baRight;
  b.CaptionAlignment = taRightJustify;
  b.SetMargins(7, 2, 5, 2);
  for (int largeur : {80, 120, 300}) {
    b.resize(largeur, 30);
    const TDispositionBouton d = b.Disposition();
    // The third margin holds the picture 5 pixels from the left and the first holds the text 7
    // from the right: at width 80 the text ends at 73, at 300 it ends at 293.
    EXPECT_EQ(d.GlypheX, 5) << largeur;
    EXPECT_EQ(d.Texte.Right, largeur - 7) << largeur;
  }
  b.resize(120, 30);
  const QImage rendu = Rendu(b, "bouton-marges");
  EXPECT_EQ(rendu.pixelColor(5 + 8, 15), QColor(Qt::blue));
}

TEST_F(ControlesKit, SameAlignmentCentresTheBlock) {
  TZokSpeedButton b;
  b.resize(100, 30);
  QImage image(20, 10, QImage::Format_ARGB32);
  image.fill(Qt::red);
  b.SetGlyph(image);
  EXPECT_EQ(b.NumGlyphs(), 2);  // a strip twice as wide as high
  const TDispositionBouton d = b.Disposition();
  // The picture counts as 10 pixels wide, one half of the strip: 91 / 2 gives 45 across and 21 / 2
  // gives 10 down.
  EXPECT_EQ(d.GlypheX, (100 - 10 + 1) / 2);
  EXPECT_EQ(d.GlypheY, (30 - 10 + 1) / 2);
}

TEST_F(ControlesKit, PanelCaptionAndChildren) {
  TZoKPanel p;
  p.Caption = "Titre";
  p.setFont(PoliceKit("Arial", -16));
  // Ten pixels are too low for a 16 pixel font, so no caption pixel may appear inside the edges.
  p.resize(100, 10);
  p.Color = 0x00FF00;
  const QImage petit = Rendu(p, "panneau-bas");
  for (int x = 2; x < 98; ++x)
    for (int y = 2; y < 8; ++y) ASSERT_EQ(petit.pixelColor(x, y), QColor(Qt::green)) << x << "," << y;
  p.resize(100, 40);
  const QImage grand = Rendu(p, "panneau");
  bool texte = false;
  for (int x = 2; x < 98; ++x) texte |= grand.pixelColor(x, 20) != QColor(Qt::green);
  EXPECT_TRUE(texte);
  EXPECT_EQ(grand.pixelColor(0, 0), VersQColor(clBtnHighlight));
  EXPECT_EQ(grand.pixelColor(99, 39), VersQColor(clBtnShadow));

  auto* a = new QWidget(&p);
  auto* b = new QWidget(&p);
  b->setEnabled(false);
  p.setEnabled(false);
  EXPECT_FALSE(a->isEnabled());
  p.setEnabled(true);
  EXPECT_TRUE(a->isEnabled());
  // Enabling the panel also enables b, which Qt alone would leave disabled because it was disabled
  // explicitly.
  EXPECT_TRUE(b->isEnabled());
  p.BorderWidth = 2;
  // Each side loses BorderWidth and one pixel more, 3 in all: 100 - 3 = 97 and 40 - 3 = 37.
  EXPECT_EQ(p.ZoneEnfants(), (TRect{3, 3, 97, 37}));
}

TEST_F(ControlesKit, TimersFollowTheKitClock) {
  Kit->SetHorlogeManuelle(true);
  TZoKTimer t;
  EXPECT_EQ(t.Entier, 0);
  int tics = 0;
  t.OnTimer = [&] { ++tics; };
  t.SetInterval(100);
  Kit->AvancerHorloge(350);
  // 350 ms hold three whole intervals of 100; the 50 left over fire nothing.
  EXPECT_EQ(tics, 3);
  t.SetEnabled(false);
  Kit->AvancerHorloge(1000);
  EXPECT_EQ(tics, 3);
}

}  // namespace
}  // namespace brevanor
