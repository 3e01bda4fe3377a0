/*
 * Draws the TJauge progress bar and checks the rectangles it leaves in Disposition, the colours
 * painted there and the texts of its figures. Disposition and the texts are read after Rendu,
 * while the rules on the values themselves are checked straight after the setters.
 */
#include "ui/kit/Commun.h"
#include "ui/kit/charts/Jauge.h"

namespace brevanor {
namespace {

using JaugeKit = KitTest;

TEST_F(JaugeKit, TheDonePartGrowsWithTheProgress) {
  TJauge j;
  j.SetDepartVisible(false);
  j.SetArriveVisible(false);
  j.resize(112, 20);  // a frame 108 wide: 104 inside its bevels and borders
  j.SetProgress(5);
  QImage image = Rendu(j, "jauge-moitie");
  // A reference into the gauge, not a copy: after the second rendering below, f describes the new,
  // empty done part.
  const graphes::TRectJauge& f = j.Disposition.Fait;
  EXPECT_EQ(j.Disposition.Cadre.Largeur, 108);
  EXPECT_EQ(f.Largeur, 51);
  const QRgb gauche = VersQColor(j.GetCouleurGauche()).rgb(), fond = VersQColor(j.GetCouleurFond()).rgb();
  const int y = f.Top + f.Hauteur / 2;
  EXPECT_EQ(image.pixel(f.Left + 1, y), gauche);
  EXPECT_EQ(image.pixel(f.Right() - 2, y), gauche);
  // Right() is the first column past the done part, so it already shows the background.
  EXPECT_EQ(image.pixel(f.Right(), y), fond);
  EXPECT_TRUE(j.TexteDepart.isEmpty());
  // At the start the done part has no width.
  j.SetProgress(0);
  image = Rendu(j, "jauge-vide");
  EXPECT_EQ(j.Disposition.Fait.Largeur, 0);
  EXPECT_EQ(image.pixel(f.Left + 1, y), fond);
}

TEST_F(JaugeKit, ValuesFiguresMarkerAndRemainder) {
  TJauge j;
  j.SetProgress(12);  // past the end: ignored
  EXPECT_EQ(j.GetProgress(), 0u);
  j.SetProgress(7);
  // Bringing the end under the current progress pulls the progress down with it, from 7 to 4,
  // whereas a progress past the end is refused.
  j.SetArrive(4);
  EXPECT_EQ(j.GetProgress(), 4u);
  j.SetArrive(20);
  j.SetProgress(15);
  j.SetProgressVisible(true);
  j.SetResteVisible(true);
  j.SetCouleurDroite(0xFF0000);
  j.resize(200, 40);
  QImage image = Rendu(j, "jauge-reste");
  const graphes::TDispositionJauge& d = j.Disposition;
  EXPECT_EQ(j.TexteDepart, "0");
  EXPECT_EQ(j.TexteArrive, "20");
  // The remainder is the end less the progress: 20 - 15 = 5.
  EXPECT_EQ(j.TexteReste, "5");
  ASSERT_TRUE(d.AvecReste);
  EXPECT_EQ(image.pixel(d.Reste.Left + d.Reste.Largeur / 2, d.Reste.Top + d.Reste.Hauteur / 2),
            VersQColor(0xFF0000).rgb());
  EXPECT_EQ(d.Marqueur.Left, d.Fait.Right() - 2);
  EXPECT_GT(d.ChiffreDepart.Largeur, 0);
  // Hiding the marker hides the remainder too.
  j.SetProgressVisible(false);
  EXPECT_FALSE(j.GetResteVisible());
  Rendu(j, "jauge-sans-marqueur");
  EXPECT_FALSE(j.Disposition.AvecReste);
  EXPECT_TRUE(j.TexteReste.isEmpty());
}

}  // namespace
}  // namespace brevanor
