// The subject constraints window offscreen on a school built through the product's orders:
// the red crosses and hour texts read at computed cells of the painted classes' list, a click
// in a mark cell setting then removing the constraint, a click in a title sorting.
#include "ui/coursedialogs/FicheContraintesMatieres.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "engine/constraints/subjects/ContraintesMatiereClasse.h"
#include "kernel/Traduire.h"
#include "ui/coursedialogs/models/EcolePrecisions.h"
#include "ui/kit/Commun.h"
#include "model/reference/Matieres.h"
#include "ui/coursedialogs/FicheSelection.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/lists/ListeChaines.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/Messages.h"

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
    const QRect r = VersQRect(l->RectangleDeCellule(c, Fiche->LignesFixesClasses + n));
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

namespace brevanor {
namespace {

// The creation row adds the subjects chosen (same day for every class); Delete asks, and on
// Yes removes every constraint of the pair, both ways, on No keeps them.
TEST_F(FicheContraintesMatieresTest, LesMatieresBSAjoutentEtSeSuppriment) {
  Fiche->Actualiser(true);
  Fiche->show();
  EXPECT_EQ(Fiche->ListeMatieresB->FixedRows(), 2);
  EXPECT_TRUE(etat.MatieresB.empty());
  int choix = 0;
  Fiche->ChoisirMatieres = [&](const TRect&) {
    ++choix;
    return std::vector<std::uint32_t>{B};
  };
  TZoKStringList* l = Fiche->ListeMatieresB->ListeInterne();
  const QPoint creation = VersQRect(l->RectangleDeCellule(1, 1)).center();
  QTest::mousePress(l, Qt::LeftButton, {}, creation);
  QTest::mouseRelease(l, Qt::LeftButton, {}, creation);
  ASSERT_EQ(choix, 1);
  for (const std::uint32_t classe : classes) EXPECT_NE(TCMC::Numero(base, classe, A, B, 1), 0u);
  EXPECT_EQ(etat.MatiereB, B);
  EXPECT_EQ(etat.MatieresB, std::vector<std::uint32_t>{B});
  EXPECT_TRUE(Fiche->ListeClasses->isVisible());
  ASSERT_TRUE(TCMC::Creer(base, classes[0], B, A, 3, 0, false, false));
  KitTest::Rendu(*Fiche, "FicheContraintesMatieresAjout");

  // The row of B selected: Delete, answered No, then Yes.
  Fiche->ListeMatieresB->ViderSelection();
  Fiche->ListeMatieresB->SelectionnerLigne(1);
  TEnregistreurMessages messages;
  messages.Reponses = {mrNo, mrYes};
  QTest::keyClick(l, Qt::Key_Delete);
  ASSERT_EQ(messages.Messages.size(), 1u);
  EXPECT_EQ(messages.Messages[0].Texte, TraduireOuCle("WinMatieVVSupprimerContraintesSelectionnees"));
  EXPECT_NE(TCMC::Numero(base, classes[0], B, A, 3), 0u);
  QTest::keyClick(l, Qt::Key_Delete);
  ASSERT_EQ(messages.Messages.size(), 2u);
  for (const std::uint32_t classe : classes) EXPECT_EQ(TCMC::Numero(base, classe, A, B, 1), 0u);
  EXPECT_EQ(TCMC::Numero(base, classes[0], B, A, 3), 0u);
  EXPECT_TRUE(etat.MatieresB.empty());
  EXPECT_EQ(etat.MatiereB, 0u);
  EXPECT_FALSE(Fiche->ListeClasses->isVisible());
}

// The entry row of an hour column sets the value for every class, or for the selected ones
// only; 0 deletes. The changed classes are forgotten once their violations are recomputed.
TEST_F(FicheContraintesMatieresTest, LaLigneDeSaisieDUneColonneDHeuresAffecteLesClasses) {
  ASSERT_TRUE(TCMC::Creer(base, classes[0], A, B, 1, 0, false, false));
  Fiche->Actualiser(true);
  Fiche->show();
  int valeur = 2;
  std::vector<bool> preselection;
  Fiche->SaisirHeuresClasses = [&](std::size_t colonne, bool& surSelection) {
    EXPECT_EQ(colonne, PremiereColonneHeures + 1);
    preselection.push_back(surSelection);
    return valeur;
  };
  TZoKStringList* l = Fiche->ListeClasses->ListeInterne();
  const auto entree = [&] {
    const QPoint p = VersQRect(l->RectangleDeCellule(7, 2)).center();
    QTest::mousePress(l, Qt::LeftButton, {}, p);
    QTest::mouseRelease(l, Qt::LeftButton, {}, p);
  };
  entree();
  for (const std::uint32_t classe : classes) {
    ASSERT_NE(TCMC::Numero(base, classe, A, B, 5), 0u);
    EXPECT_EQ(TCMC::GetMaxHeures(base, TCMC::Numero(base, classe, A, B, 5)), 2u);
  }
  EXPECT_TRUE(etat.ClassesModifiees.empty());
  // The second class selected: 0 on the selection deletes its constraint alone.
  Cliquer(1, 0);
  ASSERT_EQ(etat.ClassesSelectionnees, std::vector<std::uint32_t>{etat.Lignes[1].Classe});
  const std::uint32_t choisie = etat.Lignes[1].Classe;
  valeur = 0;
  entree();
  EXPECT_EQ(preselection, (std::vector<bool>{false, true}));
  for (const std::uint32_t classe : classes)
    EXPECT_EQ(TCMC::Numero(base, classe, A, B, 5) == 0, classe == choisie) << classe;
  // Cancelled: nothing.
  valeur = -1;
  entree();
  EXPECT_NE(TCMC::Numero(base, classes[0], A, B, 5), 0u);
}

// Open for consultation: no creation row, no entry row, clicks change nothing.
TEST_F(FicheContraintesMatieresTest, EnConsultationRienNeSeModifie) {
  ASSERT_TRUE(TCMC::Creer(base, classes[0], A, B, 1, 0, false, false));
  Fiche = std::make_unique<TFicheContraintesMatieres>(base, etat, true);
  Fiche->resize(760, 200);
  Fiche->Actualiser(true);
  Fiche->show();
  EXPECT_EQ(Fiche->ListeMatieresB->FixedRows(), 1);
  EXPECT_EQ(Fiche->ListeClasses->FixedRows(), 2);
  bool choisi = false, saisi = false;
  Fiche->ChoisirMatieres = [&](const TRect&) {
    choisi = true;
    return std::vector<std::uint32_t>{B};
  };
  Fiche->SaisirHeures = [&](std::size_t, std::uint32_t, const TRect&) {
    saisi = true;
    return 3;
  };
  TZoKStringList* lb = Fiche->ListeMatieresB->ListeInterne();
  const QPoint p = VersQRect(lb->RectangleDeCellule(1, 1)).center();
  QTest::mousePress(lb, Qt::LeftButton, {}, p);
  QTest::mouseRelease(lb, Qt::LeftButton, {}, p);
  TEnregistreurMessages messages;
  QTest::keyClick(lb, Qt::Key_Delete);
  Cliquer(0, 2);
  Cliquer(1, 2);
  Cliquer(1, 6);
  EXPECT_FALSE(choisi);
  EXPECT_FALSE(saisi);
  EXPECT_TRUE(messages.Messages.empty());
  EXPECT_NE(TCMC::Numero(base, classes[0], A, B, 1), 0u);
  EXPECT_EQ(TCMC::Numero(base, classes[1], A, B, 1), 0u);
  const QImage image = KitTest::Rendu(*Fiche, "FicheContraintesMatieresConsultation");
  EXPECT_GT(Rouges(image, Cellule(0, 2)), 5);
}

}  // namespace
}  // namespace brevanor

namespace brevanor {
namespace {

// The default choice of subjects is the selection dialog of the subjects: the row picked
// there becomes a subject B; the label column's hint is the subject's label.
TEST_F(FicheContraintesMatieresTest, LeDialogueDeSelectionChoisitLesMatieres) {
  Fiche->Actualiser(true);
  Fiche->show();
  bool vu = false;
  Ensuite([&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = dynamic_cast<TFicheSelection*>(w); f != nullptr && f->isVisible()) {
        vu = true;
        EXPECT_EQ(f->Caption(), QString::fromStdString(TraduireOuCle("FicCntMaMatiere")));
        EXPECT_GE(f->NombreLignesListe(), 2u);
        f->ListeSelection->ViderSelection();
        f->ListeSelection->SelectionnerLigne(1);
        f->BoutonValiderClick();
      }
  });
  const std::vector<std::uint32_t> choisies = Fiche->ChoisirMatieres(TRect{0, 0, 10, 10});
  ASSERT_TRUE(vu);
  ASSERT_EQ(choisies.size(), 1u);
  EXPECT_TRUE(choisies[0] == A || choisies[0] == B);
  (void)AjouterMatieresB(base, etat, {B});
  Fiche->Actualiser(true);
  const int fixes = Fiche->ListeMatieresB->FixedRows();
  EXPECT_EQ(Fiche->ListeMatieresB->OnZoKHint(nullptr, 1, fixes), QString::fromStdString(TMatiere::LibelleDe(base, B)));
  EXPECT_TRUE(Fiche->ListeMatieresB->OnZoKHint(nullptr, 0, fixes).isEmpty());
}

}  // namespace
}  // namespace brevanor
