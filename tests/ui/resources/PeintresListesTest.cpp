// The title painter of the classes' list, painted by a list into an image: the long title
// when it fits the cell less 10 pixels, else the short one.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QTest>

#include "ui/kit/Kit.h"
#include "ui/kit/lists/ListeChaines.h"
#include "ui/kit/models/CatalogueColonnes.h"
#include "ui/resources/PeintresListes.h"
#include "ui/resources/models/ColonnesListes.h"

namespace brevanor::test {

namespace {

// Stands in for the application: a test adds its column row to Memoire, and the painters reach
// that same catalogue through Catalogue().
class TFauxContextePeintres : public IContextePeintresListes {
 public:
  TCatalogueColonnesMemoire Memoire;
  ICatalogueColonnes& Catalogue() override { return Memoire; }
  std::uint8_t ModeAffichageCourant() override { return 7; }
  bool GestionCivilite() override { return true; }
  // The position is written into the text, so an expected "C2" shows which position the painter
  // passed.
  std::string LibelleCivilite(std::int32_t position) override { return "C" + std::to_string(position); }
  std::string FormaterMinutes(std::int32_t minutes) override { return std::to_string(minutes) + "mn"; }
};

// The horizontal extent (left, right excluded) of the dark pixels of the band.
std::pair<int, int> peintresEtendueSombre(const QImage& image, int haut, int bas, int largeur) {
  // The bounds start crossed, so the first dark pixel sets both. A band with no dark pixel returns
  // {largeur, 0}, a negative width that no caller's check accepts.
  int gauche = largeur, droite = 0;
  for (int y = haut; y < bas; ++y)
    for (int x = 3; x < largeur - 3; ++x)  // inside the cell's lines
      if (qGray(image.pixel(x, y)) < 100) {
        gauche = std::min(gauche, x);
        // One past the pixel, so droite - gauche is a width: dark pixels 10 to 14 give 15 - 10 =
        // 5.
        droite = std::max(droite, x + 1);
      }
  return {gauche, droite};
}

}  // namespace

TEST(PeintresListes, TitleOfTheClassesListLongOrShortByTheCellWidth) {
  TContexteKit kit;
  TFauxContextePeintres contexte;
  TLigneCatalogueColonne ligne;
  // The same 7 that the fake context returns as its current display mode.
  ligne.Genre = 7;
  ligne.NumeroListe = ListeClasses;
  ligne.Identifiant = "ColClasseEff";
  ligne.TitreCourt = "Eff";
  ligne.TitreLong = "Effectif total";
  ASSERT_TRUE(contexte.Memoire.Ajouter(ligne));

  // Less 10 pixels, the cells leave 190 and 50 for the title: the bold long title must fit the
  // first and overflow the second.
  for (int largeur : {200, 60}) {
    TZoKStringList liste;
    liste.AjouterColonne("ColClasseEff", largeur, {}, {}, {}, {},
                         [&](TZoKCustomList* l, int c, int r, TListZoKDrawState, TRect& rect) {
                           DessinerTitreColonneClasses(contexte, l, c, r, rect);
                         });
    liste.SetFixedCols(0);
    liste.SetRowCount(2);
    liste.SetDefaultRowHeight(20);
    // Wider than the column by 20 pixels, so the whole cell is inside the grabbed image.
    liste.resize(largeur + 20, 60);
    liste.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&liste));
    const QImage image = liste.grab().toImage();
    QFont gras = liste.font();
    // The title is measured in bold, the weight the painter is expected to use; the regular font
    // would give another width.
    gras.setBold(true);
    const std::string attendu = largeur == 200 ? ligne.TitreLong : ligne.TitreCourt;
    const int texte = QFontMetrics(gras).horizontalAdvance(QString::fromStdString(attendu));
    // Row 0 holds the title and is 20 pixels high; the band from 3 to 16 leaves out its horizontal
    // lines.
    const auto [gauche, droite] = peintresEtendueSombre(image, 3, 17, largeur);
    // The advance includes the blank margins around the glyphs, which dark pixels don't show,
    // hence the tolerance.
    EXPECT_NEAR(droite - gauche, texte, 3) << largeur;
    EXPECT_NEAR((gauche + droite) / 2, largeur / 2, 3) << largeur;  // centred
  }
}

}  // namespace brevanor::test

namespace brevanor::test {

// A civility choice (left, margin 3) and durations in half-hours (centred), row by row.
TEST(PeintresListes, CivilityAndHalfHourRows) {
  TContexteKit kit;
  TFauxContextePeintres contexte;
  constexpr int largeur = 120, hauteur = 20;
  for (bool duree : {false, true}) {
    TZoKStringList liste;
    liste.AjouterColonne("Choix", largeur, {}, {}, [&](TZoKCustomList* l, int, int r, TListZoKDrawState, TRect& rect) {
      if (duree)
        DessinerDureeDemiHeures(contexte, l, r, rect);
      else
        DessinerCiviliteOuRien(contexte, l, r, rect);
    });
    liste.SetFixedCols(0);
    // With no fixed row, row 0 is a data row like the others; the checks below read only rows 1
    // and 2.
    liste.SetFixedRows(0);
    liste.SetRowCount(3);
    liste.SetDefaultRowHeight(hauteur);
    liste.resize(largeur + 20, 3 * hauteur + 20);
    liste.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&liste));
    const QImage image = liste.grab().toImage();
    const QFontMetrics m(liste.font());
    for (int rang : {1, 2}) {
      // Row 1 expects "30mn" or "C2", row 2 "60mn" or "C3": durations are the row times 30, while
      // civility positions are the row plus 1.
      const std::string attendu = duree ? std::to_string(rang * 30) + "mn" : "C" + std::to_string(rang + 1);
      const int texte = m.horizontalAdvance(QString::fromStdString(attendu));
      // Row 1 is read from y = 23 to 36 and row 2 from 43 to 56, so neither takes in its
      // neighbour's text.
      const auto [gauche, droite] = peintresEtendueSombre(image, rang * hauteur + 3, rang * hauteur + 17, largeur);
      EXPECT_NEAR(droite - gauche, texte, 3) << attendu;
      if (duree)
        EXPECT_NEAR((gauche + droite) / 2, largeur / 2, 3) << attendu;
      else
        EXPECT_NEAR(gauche, 4, 2) << attendu;  // margin 3 inside the cell
    }
  }
}

}  // namespace brevanor::test
