#include "exchange/windows/HintFormate.h"

#include <QPainter>

#include "ui/kit/Commun.h"

using namespace brevanor;

namespace {

// The columns that hold a dark pixel between two rows of the image, inside its frame.
std::pair<int, int> ColonnesSombres(const QImage& image, int haut, int bas) {
  int gauche = image.width(), droite = -1;
  for (int y = haut; y < bas && y < image.height(); ++y) {
    for (int x = 3; x < image.width() - 3; ++x) {
      if (qGray(image.pixel(x, y)) < 100) {
        gauche = std::min(gauche, x);
        droite = std::max(droite, x);
      }
    }
  }
  return {gauche, droite};
}

}  // namespace

class HintFormate : public KitTest {};

TEST_F(HintFormate, EnteteCentreEnGrasEtCorpsDessous) {
  QWidget parent;
  TBVHintArrondiBlancFormate hint(&parent);
  const QString texte = QStringLiteral("Statut 4\r\nLe champ obligatoire \"Code\" est vide & la ligne ne sera pas importée.");
  EXPECT_EQ(TBVHintArrondiBlancFormate::EnteteEtCorps(texte).first, QStringLiteral("Statut 4"));
  const QSize taille = hint.CalculerTaille(texte, 240);
  hint.Texte = texte;
  hint.resize(taille);
  const QImage image = KitTest::Rendu(hint, "exchange-hint-formate");
  // The heading's line: its ink is centred in the hint (within a few pixels).
  const int ligne = QFontMetrics(hint.font()).height();
  const auto [g, d] = ColonnesSombres(image, 3, 2 + ligne);
  ASSERT_LT(g, d);
  EXPECT_NEAR((g + d) / 2.0, taille.width() / 2.0, 4.0);
  // The body is below the heading, shown from the left of the text area.
  const auto [gc, dc] = ColonnesSombres(image, 3 + ligne, taille.height() - 3);
  ASSERT_LT(gc, dc);
  EXPECT_LT(gc, g);
}

TEST_F(HintFormate, PlusLargeQuandLeCorpsEstPlusEtroitQueLEntete) {
  QWidget parent;
  TBVHintArrondiBlancFormate hint(&parent);
  TBVHintArrondiBlanc simple(&parent);
  const QString large = QStringLiteral("Une valeur sera remplacée par le défaut\r\nCOULEUR");
  EXPECT_EQ(hint.CalculerTaille(large, 400).width(), simple.CalculerTaille(large, 400).width() + 40);
  const QString etroit = QStringLiteral("Statut\r\nLa valeur sera corrigée à l'importation");
  EXPECT_EQ(hint.CalculerTaille(etroit, 400).width(), simple.CalculerTaille(etroit, 400).width());
}
