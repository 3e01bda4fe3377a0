// The class picker pop-up offscreen: its header and rows painted at their computed cells (red
// headcounts, the parts' squares in their partition's colour), the totals and the "?" legend
// shown only with uncertain parts, a double click on a class row reported with its number, on
// the header row nothing, the close button and the focus loss reporting -2 once.
#include "ui/displays/FicheVoirClasses.h"

#include <gtest/gtest.h>

#include <QTest>
#include <memory>
#include <vector>

#include "kernel/Traduire.h"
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
    Fenetre->Modele().Lignes = {{"6A", "24", 2, false}, {"6B", "<=12", 1, false}, {"6B-a", "12?", 3, true},
                                {"6B-b", "6", 3, false}};
    Fenetre->Modele().Totaux = {2, "36 ?", true};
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
  ASSERT_EQ(Fenetre->ListeSelection->RowCount(), 5);
  EXPECT_EQ(Fenetre->ListeSelection->FixedRows(), 1);
  EXPECT_TRUE(Fenetre->ListeSelection->AvecBoutonDeploiement());
  EXPECT_TRUE(Fenetre->ListeSelection->EstDeployee());
  const QImage image = Rendu(*Fenetre, "FicheVoirClasses");
  // Header titles over both columns; every row writes its two cells, the headcount in red.
  EXPECT_GT(Ecrits(image, Cellule(0, 0)), 0);
  EXPECT_GT(Ecrits(image, Cellule(1, 0)), 0);
  for (int ligne = 1; ligne <= 4; ++ligne) {
    for (int colonne = 0; colonne < 2; ++colonne)
      EXPECT_GT(Ecrits(image, Cellule(colonne, ligne)), 0) << colonne << " " << ligne;
    const QRect r = Cellule(1, ligne);
    bool rouge = false;
    for (int x = r.left() + 1; x < r.right() && !rouge; ++x)
      for (int y = r.top() + 1; y < r.bottom() && !rouge; ++y) {
        const QColor c = image.pixelColor(x, y);
        rouge = c.red() > 180 && c.green() < 80 && c.blue() < 80;
      }
    EXPECT_TRUE(rouge) << "the headcount of row " << ligne;
  }
  // The parts' squares: fuchsia for a partition of the default colour, lime otherwise; none
  // before a class.
  EXPECT_EQ(image.pixelColor(TFicheVoirClasses::CarrePartie(Cellule(0, 3)).center()), QColor(255, 0, 255));
  EXPECT_EQ(image.pixelColor(TFicheVoirClasses::CarrePartie(Cellule(0, 4)).center()), QColor(0, 255, 0));
  const QColor avantClasse = image.pixelColor(TFicheVoirClasses::CarrePartie(Cellule(0, 1)).center());
  EXPECT_NE(avantClasse, QColor(255, 0, 255));
  EXPECT_NE(avantClasse, QColor(0, 255, 0));
  // The columns from the grid's column width (80 by default): names 100, headcounts 26.
  EXPECT_NEAR(Cellule(0, 1).width(), 100, 1);
  EXPECT_NEAR(Cellule(1, 1).width(), 26, 1);
  // Below the last row nothing is written: the list keeps its least height for four rows.
  EXPECT_EQ(Fenetre->ListeSelection->height(), 200);
  const QRect dessous = Cellule(0, 4).translated(0, Cellule(0, 4).height() + 2);
  EXPECT_EQ(Ecrits(image, dessous), 0);
  // The totals, and the legend of uncertain parts under the list.
  EXPECT_EQ(Fenetre->Nbre->Caption(), QString::fromStdString(TraduireOuCle("FicAffClasseLibreTotalClasse")) + " 2");
  EXPECT_EQ(Fenetre->Effectif->Caption(),
            QString::fromStdString(TraduireOuCle("FicAffClasseLibreTotalEffectif")) + " 36 ?");
  EXPECT_TRUE(Fenetre->LabelInterrogation->isVisible());
  EXPECT_GE(Fenetre->LabelInterrogation->y(), Fenetre->ListeSelection->geometry().bottom());
  EXPECT_GT(Fenetre->Nbre->y(), Fenetre->LabelInterrogation->geometry().bottom());
  EXPECT_EQ(Fenetre->BoutonFermer->Caption(), QString::fromStdString(TraduireOuCle("WinLibreBoutonFermer")));
  Fenetre->Modele().Totaux.Incertaine = false;
  Fenetre->Remplir();
  EXPECT_FALSE(Fenetre->LabelInterrogation->isVisible());

  DoubleCliquer(2);
  EXPECT_EQ(Recues, (std::vector<int>{1}));
  EXPECT_EQ(Fenetre->ListeSelection->NombreLignesSelectionnees(), 0) << "rows are picked, never selected";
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
