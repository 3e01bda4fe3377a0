// The class picker pop-up offscreen: its header and class rows painted at their computed cells,
// a double click on a class row reported with its number, on the header row nothing, the close
// button and the focus loss reporting -2 once.
#include "ui/displays/FicheVoirClasses.h"

#include <gtest/gtest.h>

#include <QTest>
#include <memory>
#include <vector>

#include "ui/kit/Commun.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/models/Couleurs.h"

namespace brevanor {
namespace {

class FicheVoirClassesTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    Fenetre.reset(TFicheVoirClasses::Creer());
    Fenetre->Modele().Lignes = {{"6A", "3", "24"}, {"6B", "1", "?"}, {"5A", "2", "28"}};
    Fenetre->SetNotification([this](int ligne) { Recues.push_back(ligne); });
    Fenetre->Remplir();
    Fenetre->show();
  }
  void TearDown() override {
    Fenetre.reset();
    KitTest::TearDown();
  }
  // The centre of a cell of the inner list, in the inner list's coordinates, and its rectangle
  // in the window's.
  QPoint Centre(int colonne, int ligne) const {
    return VersQRect(Fenetre->ListeSelection->ListeInterne()->RectangleDeCellule(colonne, ligne)).center();
  }
  QRect Cellule(int colonne, int ligne) const {
    TZoKCustomList* l = Fenetre->ListeSelection->ListeInterne();
    const QRect r = VersQRect(l->RectangleDeCellule(colonne, ligne));
    return QRect(l->mapTo(Fenetre.get(), r.topLeft()), r.size());
  }
  static int Ecrits(const QImage& image, const QRect& r) {
    const QRgb fond = image.pixel(r.left() + 1, r.top() + 1) | 0xFF000000u;
    int n = 0;
    for (int x = r.left() + 1; x < r.right(); ++x)
      for (int y = r.top() + 1; y < r.bottom(); ++y) n += (image.pixel(x, y) | 0xFF000000u) != fond ? 1 : 0;
    return n;
  }
  void DoubleCliquer(int ligne) {
    QWidget* l = Fenetre->ListeSelection->ListeInterne();
    const QPoint p = Centre(0, ligne);
    QTest::mousePress(l, Qt::LeftButton, Qt::NoModifier, p);
    QTest::mouseRelease(l, Qt::LeftButton, Qt::NoModifier, p);
    QTest::mouseDClick(l, Qt::LeftButton, Qt::NoModifier, p);
  }

  std::unique_ptr<TFicheVoirClasses> Fenetre;
  std::vector<int> Recues;
};

TEST_F(FicheVoirClassesTest, TheRowsArePaintedAndTheDoubleClickedClassReported) {
  ASSERT_EQ(Fenetre->ListeSelection->RowCount(), 4);
  EXPECT_EQ(Fenetre->ListeSelection->FixedRows(), 1);
  EXPECT_TRUE(Fenetre->ListeSelection->AvecBoutonDeploiement());
  EXPECT_TRUE(Fenetre->ListeSelection->EstDeployee());
  const QImage image = Rendu(*Fenetre, "FicheVoirClasses");
  // Header titles over the number and count columns, none over the class column; every class
  // row writes its three cells.
  EXPECT_EQ(Ecrits(image, Cellule(0, 0)), 0);
  EXPECT_GT(Ecrits(image, Cellule(1, 0)), 0);
  EXPECT_GT(Ecrits(image, Cellule(2, 0)), 0);
  for (int ligne = 1; ligne <= 3; ++ligne)
    for (int colonne = 0; colonne < 3; ++colonne)
      EXPECT_GT(Ecrits(image, Cellule(colonne, ligne)), 0) << colonne << " " << ligne;
  // Below the last row nothing is written.
  const QRect dessous = Cellule(0, 3).translated(0, Cellule(0, 3).height() + 2);
  EXPECT_EQ(Ecrits(image, dessous), 0);
  EXPECT_FALSE(Fenetre->LabelLegende->Caption().isEmpty());

  DoubleCliquer(2);
  EXPECT_EQ(Recues, (std::vector<int>{1}));
  DoubleCliquer(0);
  EXPECT_EQ(Recues, (std::vector<int>{1}));
}

TEST_F(FicheVoirClassesTest, TheExpandButtonAndTheClosingAreReported) {
  Fenetre->ListeSelection->OnBoutonDeploiementClick(Fenetre->ListeSelection);
  EXPECT_EQ(Recues, (std::vector<int>{-1}));
  Recues.clear();
  QTest::mouseClick(Fenetre->BoutonFermer, Qt::LeftButton);
  EXPECT_TRUE(Fenetre->isHidden());
  EXPECT_EQ(Recues, (std::vector<int>{-2}));
  // A focus loss afterwards, the window being hidden, reports nothing more.
  Fenetre->FormDeactivate();
  EXPECT_EQ(Recues, (std::vector<int>{-2}));
}

TEST_F(FicheVoirClassesTest, LosingTheFocusHidesThePopUpAndReportsOnce) {
  Fenetre->FormDeactivate();
  EXPECT_TRUE(Fenetre->isHidden());
  EXPECT_EQ(Fenetre->ModalResult, VoirClassesResultatAnnuler);
  Fenetre->FormDeactivate();
  EXPECT_EQ(Recues, (std::vector<int>{-2}));
}

}  // namespace
}  // namespace brevanor
