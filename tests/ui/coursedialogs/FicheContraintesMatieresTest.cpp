// The subject constraints window offscreen on a school built through the product's orders:
// the red crosses and hour texts read at computed cells of the painted classes' list, a click
// in a mark cell setting then removing the constraint, a click in a title sorting.
#include "ui/coursedialogs/FicheContraintesMatieres.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "engine/constraints/subjects/ContraintesMatiereClasse.h"
#include "ui/coursedialogs/models/EcolePrecisions.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/lists/ListeChaines.h"
#include "ui/kit/lists/SkinListe.h"

namespace brevanor {
namespace {

using TCMC = TContrainteMatiereClasse;

class FicheContraintesMatieresTest : public KitTest, public essai::EcolePrecisions {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    Construire();
    A = ecole.Matieres[0];
    B = ecole.Matieres[1];
    classes = ClassesEnOrdre(base);
    etat.MatiereA = A;
    Fiche = std::make_unique<TFicheContraintesMatieres>(base, etat);
    Fiche->resize(760, 200);
  }
  void TearDown() override {
    Fiche.reset();
    Liberer();
    KitTest::TearDown();
  }
  // A cell of the classes' list (data row n, list column c) in the window's coordinates.
  QRect Cellule(int n, int c) {
    TZoKStringList* l = Fiche->ListeClasses->ListeInterne();
    const QRect r = VersQRect(l->RectangleDeCellule(c, TFicheContraintesMatieres::LignesFixesClasses + n));
    return r.translated(l->mapTo(Fiche.get(), QPoint(0, 0)));
  }
  void Cliquer(int n, int c) {
    TZoKStringList* l = Fiche->ListeClasses->ListeInterne();
    const QPoint p = Cellule(n, c).topLeft() + QPoint(4, 4) - l->mapTo(Fiche.get(), QPoint(0, 0));
    QTest::mousePress(l, Qt::LeftButton, {}, p);
    QTest::mouseRelease(l, Qt::LeftButton, {}, p);
  }
  static int Rouges(const QImage& image, const QRect& r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) {
        const QColor c = image.pixelColor(x, y);
        if (c.red() > c.green() + 60 && c.red() > c.blue() + 60) ++n;
      }
    return n;
  }
  static int Sombres(const QImage& image, const QRect& r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        if (image.pixelColor(x, y).lightness() < 90) ++n;
    return n;
  }

  std::uint32_t A = 0, B = 0;
  std::vector<std::uint32_t> classes;
  TEtatContraintesMatieres etat;
  std::unique_ptr<TFicheContraintesMatieres> Fiche;
};

TEST_F(FicheContraintesMatieresTest, LesMarquesEtLesHeuresSeLisentAuxCellules) {
  ASSERT_TRUE(TCMC::Creer(base, classes[1], A, B, 1, 0, false, false));
  ASSERT_TRUE(TCMC::Creer(base, classes[2], B, A, 3, 0, false, false));
  ASSERT_TRUE(TCMC::Creer(base, classes[3], A, B, 5, 2, false, false));
  Fiche->Actualiser(true);
  ASSERT_EQ(etat.MatiereB, B);
  ASSERT_EQ(etat.Lignes.size(), classes.size());
  Fiche->show();
  QImage image = KitTest::Rendu(*Fiche, "FicheContraintesMatieres");
  // Same day is list column 2, B then A column 5; the cross only where the constraint is.
  for (int n = 0; n < 4; ++n) {
    EXPECT_EQ(Rouges(image, Cellule(n, 2)) > 5, n == 1) << n;
    EXPECT_EQ(Rouges(image, Cellule(n, 5)) > 5, n == 2) << n;
  }
  // The per-day hours: text in the class with 2 steps, "-" elsewhere (fewer dark pixels).
  EXPECT_GT(Sombres(image, Cellule(3, 7)), Sombres(image, Cellule(0, 7)));
  EXPECT_GT(Sombres(image, Cellule(0, 7)), 0);

  // A click in the empty same-day cell of the first class sets it, a second one removes it.
  Cliquer(0, 2);
  EXPECT_NE(TCMC::Numero(base, classes[0], A, B, 1), 0u);
  image = KitTest::Rendu(*Fiche, "FicheContraintesMatieresClic");
  EXPECT_GT(Rouges(image, Cellule(0, 2)), 5);
  Cliquer(0, 2);
  EXPECT_EQ(TCMC::Numero(base, classes[0], A, B, 1), 0u);

  // A click in the title of the B-then-A column puts its class first.
  TZoKStringList* l = Fiche->ListeClasses->ListeInterne();
  const QPoint titre = VersQRect(l->RectangleDeCellule(5, 1)).center();
  QTest::mousePress(l, Qt::LeftButton, {}, titre);
  QTest::mouseRelease(l, Qt::LeftButton, {}, titre);
  EXPECT_EQ(etat.ColonneTri, static_cast<int>(ColonneSuccessionBA));
  EXPECT_EQ(etat.Lignes.front().Classe, classes[2]);
  image = KitTest::Rendu(*Fiche, "FicheContraintesMatieresTri");
  EXPECT_GT(Rouges(image, Cellule(0, 5)), 5);
}

// Several subjects A: the lists are hidden and no class row is built.
TEST_F(FicheContraintesMatieresTest, SansMatiereAUniqueLesListesSontCachees) {
  ASSERT_TRUE(TCMC::Creer(base, classes[0], A, B, 1, 0, false, false));
  Fiche->show();
  Fiche->Actualiser(false);
  EXPECT_FALSE(Fiche->ListeMatieresB->isVisible());
  EXPECT_FALSE(Fiche->ListeClasses->isVisible());
  Fiche->Actualiser(true);
  EXPECT_TRUE(Fiche->ListeClasses->isVisible());
}

}  // namespace
}  // namespace brevanor

namespace brevanor {
namespace {

// The quick entry without selected classes offers only "all classes"; its choice goes back to
// the model.
TEST_F(FicheContraintesMatieresTest, LaSaisieRapideSansSelectionNOffreQueToutesLesClasses) {
  Fiche->Actualiser(true);
  std::unique_ptr<TFicheSaisieRapideContrainte> s(TFicheSaisieRapideContrainte::Creer(PreparerSaisieRapide(base, etat, 1)));
  EXPECT_TRUE(s->RB[0]->isEnabled());
  EXPECT_FALSE(s->RB[1]->isEnabled());
  EXPECT_TRUE(s->RB[2]->isEnabled());
  EXPECT_FALSE(s->RB[3]->isEnabled());
  EXPECT_TRUE(s->RB[0]->Checked());
  s->show();
  KitTest::Rendu(*s, "FicheSaisieRapideContrainte");
  etat.ClassesSelectionnees = {classes[0]};
  s.reset(TFicheSaisieRapideContrainte::Creer(PreparerSaisieRapide(base, etat, 1)));
  EXPECT_TRUE(s->RB[1]->isEnabled());
  EXPECT_TRUE(s->RB[1]->Checked());
  s->RB[2]->SetChecked(true);
  EXPECT_EQ(s->Saisie.Choix, (std::array<bool, 4>{false, false, true, false}));
}

}  // namespace
}  // namespace brevanor

namespace brevanor {
namespace {

// A click in an hour cell enters the value: cancelled nothing, a value creates the constraint
// with its current value offered next time, 0 deletes it.
TEST_F(FicheContraintesMatieresTest, UnClicDansUneCelluleDHeuresSaisitLaValeur) {
  ASSERT_TRUE(TCMC::Creer(base, classes[0], A, B, 1, 0, false, false));
  Fiche->Actualiser(true);
  Fiche->show();
  std::vector<std::uint32_t> offerts;
  int reponse = -1;
  Fiche->SaisirHeures = [&](std::size_t colonne, std::uint32_t courant, const TRect&) {
    EXPECT_EQ(colonne, PremiereColonneHeures);
    offerts.push_back(courant);
    return reponse;
  };
  Cliquer(1, 6);
  EXPECT_EQ(TCMC::Numero(base, classes[1], A, B, 4), 0u);
  reponse = 3;
  Cliquer(1, 6);
  ASSERT_NE(TCMC::Numero(base, classes[1], A, B, 4), 0u);
  EXPECT_EQ(TCMC::GetMaxHeures(base, TCMC::Numero(base, classes[1], A, B, 4)), 3u);
  reponse = 0;
  Cliquer(1, 6);
  EXPECT_EQ(TCMC::Numero(base, classes[1], A, B, 4), 0u);
  EXPECT_EQ(offerts, (std::vector<std::uint32_t>{0, 0, 3}));
}

}  // namespace
}  // namespace brevanor
