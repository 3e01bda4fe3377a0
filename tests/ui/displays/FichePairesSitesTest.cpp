// The site pairs' list offscreen on a school built through the product's orders: the three
// bold titles, a row per ordered pair of the three sites, the journey's duration drawn only in
// the row of its direction, nothing below the last row; read at computed points of the
// painted list.
#include "ui/displays/FichePairesSites.h"

#include <gtest/gtest.h>

#include "ui/displays/models/EcolePairesSites.h"
#include "ui/kit/Commun.h"
#include "ui/kit/lists/SkinListe.h"

namespace brevanor {
namespace {

class FichePairesSitesTest : public KitTest, public essai::EcolePairesSites {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    Construire();
  }
  void TearDown() override {
    Fenetre.reset();
    Detruire();
    KitTest::TearDown();
  }
  // The rectangle of a cell (column, list row) in the window's coordinates, inside its lines.
  QRect Cellule(int colonne, int ligne) const {
    TZoKCustomList* l = Fenetre->ListePairesSites->ListeInterne();
    const QRect r = VersQRect(l->RectangleDeCellule(colonne, ligne));
    return QRect(l->mapTo(Fenetre.get(), r.topLeft() + QPoint(1, 1)), r.size() - QSize(2, 2));
  }
  // The dark pixels (text) in the rectangle.
  static int Sombres(const QImage& image, const QRect& r) {
    int n = 0;
    for (int x = r.left(); x <= r.right(); ++x)
      for (int y = r.top(); y <= r.bottom(); ++y) n += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
    return n;
  }

  TEtatPairesSites Etat;
  std::unique_ptr<TFichePairesSites> Fenetre;
};

TEST_F(FichePairesSitesTest, ShowsEveryOrderedPairWithTheJourneyOfItsDirection) {
  const std::string defaut = TSite::NomSite(base, TSite::NumeroSiteParDefaut(base));
  const std::uint32_t annexe = Site("Annexe"), gymnase = Site("Gymnase");
  ASSERT_EQ(TSite::Nombre(base), 3u) << defaut;
  Trajet(annexe, gymnase, 1.5 / 24);
  Fenetre = std::make_unique<TFichePairesSites>(Etat);
  Fenetre->resize(420, 200);
  Fenetre->show();
  Fenetre->Actualiser(base);
  ASSERT_EQ(Fenetre->ListePairesSites->RowCount(), 7);
  const QImage image = KitTest::Rendu(*Fenetre, "FichePairesSites");
  for (int c = 0; c < 3; ++c) EXPECT_GT(Sombres(image, Cellule(c, 0)), 20) << "title " << c;
  // Rows 1 to 6: (Annexe, Gymnase) has its journey, (Gymnase, Annexe) in row 3 none.
  for (int ligne = 1; ligne <= 6; ++ligne) {
    EXPECT_GT(Sombres(image, Cellule(0, ligne)), 10) << ligne;
    EXPECT_GT(Sombres(image, Cellule(1, ligne)), 10) << ligne;
    if (ligne == 1)
      EXPECT_GT(Sombres(image, Cellule(2, ligne)), 10);
    else
      EXPECT_EQ(Sombres(image, Cellule(2, ligne)), 0) << ligne;
  }
  // The duration is centred: nothing in the cell's first quarter.
  const QRect duree = Cellule(2, 1);
  EXPECT_EQ(Sombres(image, QRect(duree.left(), duree.top(), duree.width() / 4, duree.height())), 0);
  // Nothing below the last row.
  const QRect derniere = Cellule(0, 6);
  EXPECT_EQ(Sombres(image, derniere.translated(0, derniere.height() + 3)), 0);
}

}  // namespace
}  // namespace brevanor
