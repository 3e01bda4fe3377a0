/*
 * Renders the TVCLGraphe chart and compares the geometry it publishes with the pixels it painted.
 * The drawing tests fill it through AjouterPoint, call Rendu, and only then read Points, Zone,
 * PasCourant and the label rectangles, so each group of checks belongs to the rendering just
 * before it. The cases run from a full curve inside a skinned panel, through no value and a single
 * value, to a series too long for the width, where the scroll bar picks the visible window. The
 * last test needs no rendering: it checks which step bounds are accepted and how the passive look
 * swaps the colours.
 */
#include <QScrollBar>

#include "ui/kit/Commun.h"
#include "ui/kit/OutilsBaseNouvelle.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/charts/Graphe.h"

namespace brevanor {
namespace {

using GrapheKit = KitTest;
using GrapheSurBase = BaseNouvelleKitTest;

// Counts exact matches only: a pixel blended with its neighbour's colour is not counted, so
// callers compare the result with a lower bound or with zero.
int pixelsGraphe(const QImage& image, TColor couleur) {
  const QRgb c = VersQColor(couleur).rgb();
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == c;
  return n;
}

// The label is the value cut to its integer part, so 48 gives "48" and 2.7 would give "2".
void ajouter(TVCLGraphe& g, std::initializer_list<double> valeurs) {
  for (double v : valeurs) g.AjouterPoint({v, std::to_string(static_cast<int>(v))});
}

TEST_F(GrapheSurBase, TheCurveOfAnOptimisationInASkinnedPanel) {
  TBVSkinPanel panneau;
  panneau.SetBVSkinData(Application.SkinPrincipale());
  panneau.resize(360, 200);
  auto* g = new TVCLGraphe(&panneau);
  SetAlign(g, alClient);
  g->SetActive(true);
  g->SetEntete("Professeurs : trous");
  g->SetLegende(true);
  g->SetTextLegende("Évaluations");
  // The values: a number of tables of the base, then what the evaluations would give.
  const double premier = std::min(Base->NombreTables(), 60);
  ajouter(*g, {premier, 48, 52, 40, 33, 35, 27, 21, 22, 18});
  panneau.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&panneau));
  const QImage image = Rendu(panneau, "graphe-courbe");
  EXPECT_EQ(panneau.Color, Skin.SkinJeuxCouleurs().Light);
  ASSERT_EQ(g->Points.size(), 10u);
  const QPoint origine = g->mapTo(&panneau, QPoint(0, 0));
  const auto pixel = [&](int x, int y) { return image.pixel(origine + QPoint(x, y)); };
  // The points: one step apart from the plot's left, the largest at the top margin, the
  // smallest at the bottom margin.
  const graphes::TZoneTrace& z = g->Zone;
  const int pas = g->PasCourant, marge = graphes::MargeVerticale(pas, z.Hauteur);
  // Ten values share the width, but the step stays within 8 to 20: a zone 150 wide gives 15, one
  // 300 wide is held at 20.
  EXPECT_EQ(pas, std::clamp(z.Largeur / 10, 8, 20));
  // The first value comes from the base and may lie under 52, hence the max. The fixed minimum of
  // 18 holds as long as the base has at least 18 tables.
  const double haut = std::max(premier, 52.0), bas = 18;
  for (std::size_t i = 0; i < g->Points.size(); ++i) {
    const graphes::TPointGraphe& p = g->Points[i];
    EXPECT_EQ(p.X, z.Left + static_cast<int>(i) * pas);
    const double v = g->Donnees()[i].Mesure;
    // Linear scale between the two margins, measured up from the bottom. With a height of 100, a
    // margin of 10 and values from 18 to 60, the value 39 lies 21 * 80 / 42 = 40 pixels above the
    // bottom margin.
    const int attendu = z.Bottom() - marge - static_cast<int>((v - bas) * (z.Hauteur - 2 * marge) / (haut - bas));
    // One pixel of tolerance absorbs a different rounding. The colour below is read at the chart's
    // own point, not at the expected one.
    EXPECT_NEAR(p.Y, attendu, 1) << i;
    EXPECT_EQ(pixel(p.X, p.Y), VersQColor(g->GetCouleurPoint()).rgb()) << i;
  }
  // The last value is the smallest, so its offset is zero and no rounding enters: equality can be
  // exact.
  EXPECT_EQ(g->Points.back().Y, z.Bottom() - marge);
  // The axes, the segments in white, the first and last values' labels.
  EXPECT_EQ(pixel(z.Left, z.Top + 10), VersQColor(0).rgb());
  EXPECT_EQ(pixel(z.Left + z.Largeur - 8, z.Bottom()), VersQColor(0).rgb());
  // Nine segments join the ten points, each crossing one step of columns. Asking for half of that,
  // 90 pixels at a step of 20, leaves room for what the dots and labels cover.
  EXPECT_GT(pixelsGraphe(image, g->GetCouleurCourbe()), 9 * pas / 2);
  EXPECT_EQ(g->TextePremier, QString::fromStdString(graphes::TexteValeur(std::to_string(static_cast<int>(premier)))));
  EXPECT_EQ(g->TexteDernier, "  18  ");
  EXPECT_FALSE(g->RectPremier.Vide());
  // Sampled near the top right corner, beside the padded text, to read the label's background
  // rather than a glyph.
  EXPECT_EQ(pixel(g->RectPremier.Right - 2, g->RectPremier.Top + 1), VersQColor(g->GetCouleurMin()).rgb());
  EXPECT_EQ(pixel(g->RectDernier.Right - 2, g->RectDernier.Top + 1), VersQColor(g->GetCouleurMax()).rgb());
  EXPECT_TRUE(g->BarreDefilement()->isHidden());
}

TEST_F(GrapheKit, WithoutValuesOnlyTheAxes) {
  TVCLGraphe g;
  g.resize(240, 120);
  g.SetActive(true);
  QImage image = Rendu(g, "graphe-vide");
  EXPECT_TRUE(g.Points.empty());
  EXPECT_EQ(g.PasCourant, 0);
  EXPECT_TRUE(g.RectPremier.Vide());
  EXPECT_EQ(pixelsGraphe(image, g.GetCouleurPoint()), 0);
  EXPECT_EQ(pixelsGraphe(image, g.GetCouleurMin()), 0);
  // Two one-pixel lines sharing their corner cover width + height - 1 pixels, the least that
  // passes this strict comparison.
  EXPECT_GT(pixelsGraphe(image, g.GetCouleurAxes()), g.Zone.Largeur + g.Zone.Hauteur - 2);
  // One value: a single dot at mid-height and only the first label.
  ajouter(g, {5});
  image = Rendu(g, "graphe-un-point");
  ASSERT_EQ(g.Points.size(), 1u);
  // With one value the largest equals the smallest, so the usual scale would divide by zero. The
  // dot is expected halfway between the margins instead.
  EXPECT_EQ(g.Points[0].Y, g.Zone.Bottom() - graphes::MargeVerticale(g.PasCourant, g.Zone.Hauteur) -
                               (g.Zone.Hauteur - 2 * graphes::MargeVerticale(g.PasCourant, g.Zone.Hauteur)) / 2);
  EXPECT_FALSE(g.RectPremier.Vide());
  EXPECT_TRUE(g.RectDernier.Vide());
  EXPECT_EQ(image.pixel(g.Points[0].X, g.Points[0].Y), VersQColor(g.GetCouleurPoint()).rgb());
  // Inactive: as if it had no values.
  g.SetActive(false);
  image = Rendu(g, "graphe-inactif");
  EXPECT_EQ(pixelsGraphe(image, g.GetCouleurPoint()), 0);
  EXPECT_TRUE(g.RectPremier.Vide());
}

TEST_F(GrapheKit, AGrowingSeriesScrollsToItsNewestValues) {
  TVCLGraphe g;
  g.resize(300, 120);
  g.SetActive(true);
  // The measures cycle from 0 to 6 while the labels count up, so a label tells which value is
  // shown.
  for (int i = 0; i < 40; ++i) g.AjouterPoint({double(i % 7), std::to_string(i)});
  Rendu(g, "graphe-defilement");
  // Even the full 300 pixels would hold only 37 steps of 8, so 40 values cannot fit and the step
  // stays at its minimum.
  const int visibles = g.Zone.Largeur / 8;
  ASSERT_LT(visibles, 40);
  QScrollBar* b = g.BarreDefilement();
  EXPECT_FALSE(b->isHidden());
  // The bar's value is the index of the first visible point: with 35 visible out of 40 it runs
  // from 0 to 5.
  EXPECT_EQ(b->maximum(), 40 - visibles);
  EXPECT_EQ(b->pageStep(), visibles);
  EXPECT_EQ(g.PasCourant, 8);
  // A new value moves the bar to its end: the newest values are shown, the last label too.
  g.AjouterPoint({3, "41"});
  Rendu(g, "graphe-defilement-fin");
  EXPECT_EQ(b->value(), 41 - visibles);
  EXPECT_EQ(g.Points.size(), static_cast<std::size_t>(visibles));
  EXPECT_EQ(g.TexteDernier, "  41  ");
  EXPECT_TRUE(g.RectCourant.Vide());
  // Back at the start: the current value's label shows the last value of the window.
  b->setValue(0);
  Rendu(g, "graphe-defilement-debut");
  EXPECT_TRUE(g.RectDernier.Vide());
  // From position 0 the window ends at index visibles - 1, and in this series the label is the
  // index itself.
  EXPECT_EQ(g.TexteCourant, QString::fromStdString(graphes::TexteValeur(std::to_string(visibles - 1))));
  g.Vider();
  EXPECT_TRUE(b->isHidden());
  EXPECT_TRUE(g.Donnees().empty());
}

TEST_F(GrapheKit, StepBoundsAndPassiveLook) {
  TVCLGraphe g;
  g.SetPasMin(25);  // not below PasMax 20
  EXPECT_EQ(g.GetPasMin(), 8);
  // Refused because it lies under PasMin, still 8: a rejected bound leaves the former one in place
  // rather than being clamped.
  g.SetPasMax(5);
  EXPECT_EQ(g.GetPasMax(), 20);
  // The minimum rises first, while the maximum is still 20; the maximum then comes down to meet
  // it. Equal bounds are accepted.
  g.SetPasMin(12);
  g.SetPasMax(12);
  EXPECT_EQ(g.GetPasMin(), 12);
  EXPECT_EQ(g.GetPasMax(), 12);
  g.SetModePassif(true);
  EXPECT_EQ(g.Color, 0xC0C0C0u);
  EXPECT_EQ(g.GetCouleurMin(), 0xA4A0A0u);
  g.SetModePassif(false);
  EXPECT_EQ(g.Color, 0x808080u);
  EXPECT_EQ(g.GetCouleurMin(), 0x00FF00u);
}

}  // namespace
}  // namespace brevanor
