// Whole gestures on the floating card of an offscreen grid, run with QTest events: the cursor
// over its edges, a move with the ghost on the grid's overlay (and on a linked grid of the
// zoomed window), the release and the double click that drops, a length change released at
// its initial length or not, and the occupation mode that takes no drag.
#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include "ui/kit/Commun.h"
#include "ui/grid/BlocShape.h"
#include "ui/grid/FantomeGrille.h"
#include "ui/grid/OutilsGrille.h"

namespace brevanor::test {
namespace {

// A grid that records the changes a drag hands it.
class TGrilleDragEssai : public TGrilleZoomEssai {
 public:
  using TGrilleZoomEssai::TGrilleZoomEssai;
  int Depots = 0, Durees = 0, Frequences = 0;
  void DeposerCours() override { ++Depots; }
  void ChangerDureeCours() override { ++Durees; }
  void ChangerFrequenceCours() override { ++Frequences; }
};

class BlocShapeSourisTest : public BaseGrilleEssai {
 protected:
  std::vector<std::unique_ptr<TGrilleDragEssai>> grillesDrag;

  void TearDown() override {
    grillesDrag.clear();
    BaseGrilleEssai::TearDown();
  }
  // A grid laid out as when shown, its floating card on the course (picked) in strip 3.
  TGrilleDragEssai& GrilleAvecFlottant(std::uint32_t cours, int largeur = 520, int hauteur = 360) {
    grillesDrag.emplace_back(TCustomGrilleZoom::CreerGrilleZoom<TGrilleDragEssai>());
    TGrilleDragEssai& g = *grillesDrag.back();
    g.resize(largeur, hauteur);
    g.FicheCours = &grilles.FicheCours;
    g.SetGenreJournees(1);
    g.SetRessourceJournees(professeur);
    QImage image(g.size(), QImage::Format_ARGB32);
    g.render(&image);
    if (grilles.FicheCours.Cours.GetNombreElements() == 0) {
      grilles.FicheCours.Cours.Inserer(cours);
      grilles.FicheCours.Domaine = TypeDomaineHebdomadaire::AnneeEntiere();
    }
    TBloc* flottant = g.BlocFlottant();
    flottant->Journee = g.Journee(3);
    flottant->AjouterCours(cours);
    flottant->SetVisible(true);
    return g;
  }
  static TBlocShape& Carte(TGrilleDragEssai& g) { return *g.BlocFlottant()->Forme(); }
  // A pointer move without a button (an offscreen window gets no hover from QTest).
  static void Survoler(QWidget& w, const QPoint& p) {
    QMouseEvent survol(QEvent::MouseMove, QPointF(p), w.mapToGlobal(QPointF(p)), Qt::NoButton, Qt::NoButton,
                       Qt::NoModifier);
    QApplication::sendEvent(&w, &survol);
  }
  // The pixel of the grid at a point of its drawing surface.
  static QColor PixelSurface(TGrilleDragEssai& g, const QImage& image, int x, int y) {
    return image.pixelColor(g.Surface()->mapTo(&g, QPoint(x, y)));
  }
};

TEST_F(BlocShapeSourisTest, UnDeplacementMontreLeFantomeSurLaGrilleEtUneGrilleLiee) {
  const std::uint32_t cours = CoursDe(34, 2);
  TGrilleDragEssai& g = GrilleAvecFlottant(cours);
  TGrilleDragEssai& liee = GrilleAvecFlottant(cours, 620, 460);
  affichages.Ouverte = true;
  affichages.Grilles = {&g, &liee};
  TBlocShape& carte = Carte(g);
  ASSERT_EQ(carte.Place, 34);
  ASSERT_EQ(carte.PlaceInitiale, 34);
  const int h = g.RowHeight();
  const QPoint prise(carte.width() / 2, carte.height() / 2);
  QTest::mousePress(&carte, Qt::LeftButton, Qt::NoModifier, prise);
  ASSERT_EQ(carte.EnDeplacement(), 1);
  EXPECT_EQ(Carte(liee).EnDeplacement(), 1);
  QTest::mouseMove(&carte, prise + QPoint(0, 3 * h));
  // Three steps later: the ghost frame on the overlay at the cell of step 7, moved 1 pixel
  // right and down, the card's size.
  EXPECT_EQ(carte.Place, 37);
  const TRect cellule = g.RectangleCase({3, 7});
  const TRect attendu{cellule.Left + 1, cellule.Top + 1, cellule.Left + 1 + carte.width(),
                      cellule.Top + 1 + carte.height()};
  EXPECT_EQ(carte.Fantome, attendu);
  EXPECT_EQ(carte.FantomeAbsent, 0);
  TFantomeGrille* fantome = TFantomeGrille::DeSurface(g.Surface());
  ASSERT_FALSE(fantome->isHidden());
  EXPECT_EQ(fantome->geometry(), VersQRect(attendu));
  EXPECT_TRUE(fantome->testAttribute(Qt::WA_TransparentForMouseEvents));
  const QImage image = KitTest::Rendu(g, "DeplacementCarteFantome");
  const int d = carte.LargeurCadre / 2 + 1;
  const QColor cadre = VersQColor(CouleurCadreFantome());
  EXPECT_EQ(PixelSurface(g, image, attendu.Left + d, (attendu.Top + attendu.Bottom) / 2), cadre);
  EXPECT_EQ(PixelSurface(g, image, attendu.Left + d + carte.LargeurCadre, (attendu.Top + attendu.Bottom) / 2),
            QColor(Qt::white));
  // The linked grid shows the same ghost by the same fractions of its own cells.
  TBlocShape& autre = Carte(liee);
  EXPECT_EQ(autre.Place, 37);
  const TRect celluleLiee = liee.RectangleCase({3, 7});
  EXPECT_EQ(autre.Fantome.Left, celluleLiee.Left + 1);
  EXPECT_EQ(autre.Fantome.Top, celluleLiee.Top + 1);
  TFantomeGrille* fantomeLie = TFantomeGrille::DeSurface(liee.Surface());
  ASSERT_FALSE(fantomeLie->isHidden());
  const QImage imageLiee = KitTest::Rendu(liee, "DeplacementCarteFantomeLie");
  EXPECT_EQ(PixelSurface(liee, imageLiee, autre.Fantome.Left + d, (autre.Fantome.Top + autre.Fantome.Bottom) / 2),
            cadre);

  // The release shows the tentative place on the card and changes nothing in the base.
  QTest::mouseRelease(&carte, Qt::LeftButton, Qt::NoModifier, prise + QPoint(0, 3 * h));
  EXPECT_EQ(carte.EnDeplacement(), 0);
  EXPECT_EQ(Carte(liee).EnDeplacement(), 0);
  EXPECT_TRUE(fantome->isHidden());
  EXPECT_TRUE(fantomeLie->isHidden());
  EXPECT_EQ(g.BlocFlottant()->Place, 37u);
  EXPECT_EQ(g.Depots, 0);
  EXPECT_EQ(TCours::GetPlace(base, cours), 34u);
  // Moved away, the card shows no resize cursor; a double click drops it.
  carte.FinApres = carte.FinAvant = 1;
  Survoler(carte, QPoint(carte.width() / 2, carte.height() - 2));
  EXPECT_EQ(carte.Curseur, 0);
  QTest::mouseDClick(&carte, Qt::LeftButton, Qt::NoModifier, QPoint(carte.width() / 2, carte.height() / 2));
  EXPECT_EQ(g.Depots, 1);
  EXPECT_EQ(carte.EnDeplacement(), 0);
}

TEST_F(BlocShapeSourisTest, UnChangementDeDureeRevenuALaDureeInitialeNeChangeRien) {
  const std::uint32_t cours = CoursDe(34, 2);
  TGrilleDragEssai& g = GrilleAvecFlottant(cours);
  TBlocShape& carte = Carte(g);
  const int h = g.RowHeight();
  carte.FinApres = 1;  // may grow, not shrink: cursor 3
  const QPoint bas(carte.width() / 2, carte.height() - 2);
  Survoler(carte, bas);
  EXPECT_EQ(carte.Curseur, 3);
  carte.FinAvant = 1;
  Survoler(carte, bas + QPoint(1, 0));
  EXPECT_EQ(carte.Curseur, 5);
  QTest::mousePress(&carte, Qt::LeftButton, Qt::NoModifier, bas);
  EXPECT_EQ(carte.Genre(), GenreBlocDuree);
  QTest::mouseMove(&carte, bas + QPoint(0, h));
  EXPECT_EQ(carte.Duree, 3);
  QTest::mouseMove(&carte, bas);
  EXPECT_EQ(carte.Duree, 2);
  QTest::mouseRelease(&carte, Qt::LeftButton, Qt::NoModifier, bas);
  EXPECT_EQ(g.Durees, 0);
  EXPECT_EQ(carte.Genre(), GenreBlocFlottant);
  // Released one step longer, the grid changes the course's length.
  Survoler(carte, bas + QPoint(2, 0));
  ASSERT_EQ(carte.Curseur, 5);
  QTest::mousePress(&carte, Qt::LeftButton, Qt::NoModifier, bas);
  QTest::mouseMove(&carte, bas + QPoint(0, h));
  QTest::mouseRelease(&carte, Qt::LeftButton, Qt::NoModifier, bas + QPoint(0, h));
  EXPECT_EQ(g.Durees, 1);
  EXPECT_EQ(g.BlocFlottant()->Duree, 3u);
}

TEST_F(BlocShapeSourisTest, EnModeOccupationLaCarteNeSeDeplacePas) {
  const std::uint32_t cours = CoursDe(34, 2);
  TGrilleDragEssai& g = GrilleAvecFlottant(cours);
  g.SetModeOccupation(true);
  TBlocShape& carte = Carte(g);
  QTest::mousePress(&carte, Qt::LeftButton, Qt::NoModifier, QPoint(carte.width() / 2, carte.height() / 2));
  EXPECT_EQ(carte.EnDeplacement(), 0);
  EXPECT_EQ(carte.Drag(), nullptr);
  QTest::mouseRelease(&carte, Qt::LeftButton, Qt::NoModifier, QPoint(carte.width() / 2, carte.height() / 2));
  EXPECT_EQ(g.Depots, 0);
}

}  // namespace
}  // namespace brevanor::test
