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
#include "ui/kit/windows/Selec.h"
#include "ui/kit/DureesKit.h"
#include "ui/coursedialogs/ApplicationConsultationEssai.h"
#include "ui/resources/FicheListeMatieres.h"
#include "netbase/NetBaseZoK.h"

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
        // Without the codes, one column of labels.
        EXPECT_EQ(f->ListeSelection->NombreColonnesNommees(), 1);
        EXPECT_EQ(f->ListeSelection->GetNomColonneAffichee(1), "2");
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
  // Over the title row, each column's own hint (no code column here).
  EXPECT_EQ(Fiche->ListeMatieresB->OnZoKHint(nullptr, 0, 0), QString::fromStdString(TraduireOuCle("FicCntMatHint1")));
  EXPECT_EQ(Fiche->ListeMatieresB->OnZoKHint(nullptr, 1, 0), QString::fromStdString(TraduireOuCle("FicCntMatHint3")));
  EXPECT_NE(TraduireOuCle("FicCntMatHint3"), "FicCntMatHint3");
}

}  // namespace
}  // namespace brevanor

namespace brevanor {
namespace {

class FicheContraintesMatieresCodesTest : public FicheContraintesMatieresTest {
 protected:
  // A cell of the subjects' list (data row n, list column c) in the window's coordinates.
  QRect CelluleB(int n, int c) {
    TZoKStringList* l = Fiche->ListeMatieresB->ListeInterne();
    const QRect r = VersQRect(l->RectangleDeCellule(c, Fiche->ListeMatieresB->FixedRows() + n));
    return r.translated(l->mapTo(Fiche.get(), QPoint(0, 0)));
  }
  // Three subjects B (two more subjects made through the creation order), the first selected.
  void TroisMatieresB() {
    for (const char* code : {"X1", "X2"}) {
      TypeMatiere m;
      essai::detail::ecoleOrdresZero(m);
      TMatiere::InitialiserArticle(base, m);
      EcrireTexteCourt(&m.Code, 6, code);
      EcrireTexteCourt(&m.Libelle, 30, std::string("Option ") + code);
      const std::uint32_t n = essai::detail::ecoleOrdresCreer(base, "MATIERE", "TOrdreCreerMatiereSurModele", m, ecole);
      ASSERT_NE(n, 0u) << ecole.Erreur;
      ecole.Matieres.push_back(n);
    }
    for (std::size_t i = 1; i < ecole.Matieres.size(); ++i)
      ASSERT_TRUE(TCMC::Creer(base, classes[0], A, ecole.Matieres[i], 1, 0, false, false));
  }
};

// With the subject codes shown, the subjects' list has a code column of 96 pixels (the window
// as much wider) whose cells hold the codes; the code and label cells of the even data rows
// take the skin's list background, except on a base open for consultation only.
TEST_F(FicheContraintesMatieresCodesTest, LaColonneDesCodesEtLeFondDesLignesPaires) {
  TroisMatieresB();
  const int sansCodes = Fiche->LargeurNecessaire();
  EXPECT_EQ(Fiche->ListeMatieresB->NombreColonnesNommees(), 2);
  Fiche = std::make_unique<TFicheContraintesMatieres>(base, etat, false, nullptr, true);
  Fiche->resize(860, 200);
  Fiche->Actualiser(true);
  ASSERT_GE(etat.MatieresB.size(), 3u);
  Fiche->show();
  EXPECT_EQ(Fiche->ListeMatieresB->GetLargeurColonneNommee("2"), 96);
  EXPECT_EQ(Fiche->ListeMatieresB->OnZoKHint(nullptr, 1, 0), QString::fromStdString(TraduireOuCle("FicCntMatHint2")));
  EXPECT_TRUE(Fiche->ListeMatieresB->OnZoKHint(nullptr, 1, Fiche->ListeMatieresB->FixedRows()).isEmpty());
  EXPECT_EQ(Fiche->LargeurNecessaire(), sansCodes + 96 + 2);  // and the line after the column
  const QImage image = KitTest::Rendu(*Fiche, "FicheContraintesMatieresCodes");
  for (int n = 1; n < 3; ++n)
    EXPECT_GT(Sombres(image, CelluleB(n, 1).adjusted(0, 0, -60, 0)), 0) << n << " " << CelluleB(n, 1).x() << ","
                                                                       << CelluleB(n, 1).y();
  // A blank point at the right of the code and label cells: the second row on the list
  // background, the third (odd) one not.
  const QColor fond = VersQColor(TBVSkinListe::CouleurFondSkinListe(Fiche->ListeMatieresB->ListeInterne()));
  for (int c : {1, 2}) {
    const QPoint droite(CelluleB(1, c).right() - 4, CelluleB(1, c).center().y());
    EXPECT_EQ(image.pixelColor(droite), fond) << c;
    EXPECT_NE(image.pixelColor(droite + QPoint(0, CelluleB(2, c).top() - CelluleB(1, c).top())), fond) << c;
  }
  // The colour column keeps its own look.
  EXPECT_NE(image.pixelColor(CelluleB(1, 0).topLeft() + QPoint(1, 1)), fond);

  Fiche = std::make_unique<TFicheContraintesMatieres>(base, etat, true, nullptr, true);
  Fiche->resize(860, 200);
  Fiche->Actualiser(true);
  Fiche->show();
  const QImage consultation = KitTest::Rendu(*Fiche, "FicheContraintesMatieresCodesConsultation");
  EXPECT_NE(consultation.pixelColor(CelluleB(1, 2).right() - 4, CelluleB(1, 2).center().y()), fond);
}

// With the codes shown, the selection dialog of the subjects B has a code column of 68 pixels
// before the labels, and the codes are drawn in it.
TEST_F(FicheContraintesMatieresCodesTest, LeDialogueDesMatieresMontreLesCodes) {
  TroisMatieresB();
  Fiche = std::make_unique<TFicheContraintesMatieres>(base, etat, false, nullptr, true);
  Fiche->Actualiser(true);
  Fiche->show();
  bool vu = false;
  Ensuite([&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = dynamic_cast<TFicheSelection*>(w); f != nullptr && f->isVisible()) {
        vu = true;
        TBVSkinListe* liste = f->ListeSelection;
        ASSERT_EQ(liste->NombreColonnesNommees(), 2);
        EXPECT_EQ(liste->GetNomColonneAffichee(1), "1");
        EXPECT_EQ(liste->GetNomColonneAffichee(2), "2");
        EXPECT_EQ(liste->GetLargeurColonneNommee("2"), 200);
        EXPECT_NE(liste->ListeInterne()->Options() & goHorzLine, 0);
        const QImage image = KitTest::Rendu(*f, "FicheContraintesMatieresSelectionCodes");
        TZoKStringList* l = liste->ListeInterne();
        const int lignes = std::min(l->RowCount(), 4);
        ASSERT_GE(lignes, 3);
        const QRect codes = VersQRect(l->RectangleDeCellule(0, 0))
                                .united(VersQRect(l->RectangleDeCellule(0, lignes - 1)))
                                .translated(l->mapTo(f, QPoint(0, 0)));
        EXPECT_GT(Sombres(image, codes.adjusted(1, 1, -1, -1)), 0);
        f->BoutonAnnulerClick();
      }
  });
  EXPECT_TRUE(Fiche->ChoisirMatieres(TRect{0, 0, 10, 10}).empty());
  EXPECT_TRUE(vu);
}

// The subject list of the selections, as the work area's composition publishes it.
class ListeMatieresAEssai : public TAffichageListeParDefaut {
 public:
  TBVSkinListe* Liste() override { return &ListeA; }
  TBVSkinListe ListeA;
};

// Entering the window takes the multi-selection from the subject list of the selections and
// fills the window; leaving gives it back, forgets the rows and hides the classes.
TEST_F(FicheContraintesMatieresTest, EntrerEtSortirBornentLAffichage) {
  ASSERT_TRUE(TCMC::Creer(base, classes[0], A, B, 1, 0, false, false));
  auto liste = std::make_shared<ListeMatieresAEssai>();
  liste->ListeA.SetZoKOptions(AvecMultiSelec | AvecModification);
  TypeInfosListe& infos = SelectionsParGenre()[GenreAffichageMatieres];
  const std::shared_ptr<IAffichageListe> avant = infos.ListeCourante;
  infos.ListeCourante = liste;
  Fiche->show();
  Fiche->Entrer(true);
  EXPECT_TRUE(etat.FenetreActive);
  EXPECT_EQ(liste->ListeA.ZoKOptions(), AvecModification);
  EXPECT_EQ(etat.MatieresB, std::vector<std::uint32_t>{B});
  EXPECT_EQ(etat.Lignes.size(), classes.size());
  EXPECT_TRUE(Fiche->ListeClasses->isVisible());

  Fiche->Sortir();
  EXPECT_FALSE(etat.FenetreActive);
  EXPECT_EQ(liste->ListeA.ZoKOptions(), AvecMultiSelec | AvecModification);
  EXPECT_TRUE(etat.MatieresB.empty());
  EXPECT_TRUE(etat.Lignes.empty());
  EXPECT_EQ(Fiche->ListeMatieresB->RowCount(), Fiche->ListeMatieresB->FixedRows());
  EXPECT_FALSE(Fiche->ListeClasses->isVisible());
  // Entering again finds the subject B it left.
  Fiche->Entrer(true);
  EXPECT_EQ(etat.MatiereB, B);
  EXPECT_TRUE(Fiche->ListeClasses->isVisible());
  Fiche->Sortir();
  infos.ListeCourante = avant;
}

// The hour entry for many classes: its frame offers the selected classes only when classes are
// selected; the value chosen goes to every class or to the selection, the none entry (0)
// deletes, closing changes nothing.
TEST_F(FicheContraintesMatieresTest, LaSaisieDesHeuresPourPlusieursClasses) {
  {
    TCadreDureeClasses sans(false), avec(true);
    EXPECT_FALSE(sans.RadioSelection->isEnabled());
    EXPECT_TRUE(sans.RadioToutes->Checked());
    EXPECT_TRUE(avec.RadioSelection->isEnabled());
    EXPECT_TRUE(avec.RadioSelection->Checked());
    EXPECT_FALSE(avec.RadioToutes->Checked());
  }
  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  ASSERT_NE(zok, nullptr);
  const int pas = zok->Infos().PasParJour;
  // The kit's durations, as the application installs them.
  struct : IDureesKit {
    QString FormaterNombreDePas(int n) const override { return QString::number(n); }
    QString FormaterPasEnHeures(int n) const override { return QString::number(n); }
    void SetModeAffichage(bool) override {}
  } durees;
  InstallerDureesKit(&durees);
  // The application the pickers take their skin from.
  struct : essai::TApplicationConsultation {
    bool ModeConsultation() const override { return false; }
  } application;
  Fiche->Actualiser(true);
  Fiche->show();
  // The second class selected; the frame starts on the selection, the user picks all classes.
  (void)AjouterMatieresB(base, etat, {B});
  Fiche->Actualiser(true);
  Cliquer(1, 0);
  ASSERT_EQ(etat.ClassesSelectionnees.size(), 1u);
  const std::uint32_t choisie = etat.ClassesSelectionnees[0];
  const auto choisir = [&](int item, bool toutes) {
    AgirSurProchaineFenetreModale([&, item, toutes](QWidget* w) {
      auto* s = dynamic_cast<TBVSelec*>(w);
      ASSERT_NE(s, nullptr);
      EXPECT_EQ(s->Nombre(), pas);  // "none", then 1 to a day's steps minus 1
      TCadreDureeClasses* cadre = nullptr;
      for (QWidget* enfant : s->findChildren<QWidget*>())
        if (cadre == nullptr) cadre = dynamic_cast<TCadreDureeClasses*>(enfant);
      ASSERT_NE(cadre, nullptr);
      EXPECT_TRUE(cadre->RadioSelection->Checked());
      if (item == 3) {
        // The frame stands above the values, its radio buttons inside the picker.
        const QImage image = KitTest::Rendu(*s, "FicheContraintesMatieresDureeClasses");
        const QRect r(cadre->mapTo(s, QPoint(0, 0)), cadre->size());
        EXPECT_TRUE(QRect(QPoint(0, 0), image.size()).contains(r));
        EXPECT_GT(Sombres(image, r), 0);
      }
      if (toutes) cadre->RadioToutes->Click();
      if (item < 0) return (void)s->close();
      s->SetSelection({item});
      s->Valider();
    });
    TZoKStringList* l = Fiche->ListeClasses->ListeInterne();
    const QPoint p = VersQRect(l->RectangleDeCellule(6, 2)).center();
    QTest::mousePress(l, Qt::LeftButton, {}, p);
    QTest::mouseRelease(l, Qt::LeftButton, {}, p);
  };
  choisir(3, true);
  for (const std::uint32_t classe : classes) {
    ASSERT_NE(TCMC::Numero(base, classe, A, B, 4), 0u) << classe;
    EXPECT_EQ(TCMC::GetMaxHeures(base, TCMC::Numero(base, classe, A, B, 4)), 3u);
  }
  // The none entry on the selection deletes the selected class's constraint alone.
  choisir(0, false);
  for (const std::uint32_t classe : classes)
    EXPECT_EQ(TCMC::Numero(base, classe, A, B, 4) == 0, classe == choisie) << classe;
  // Closed: nothing.
  choisir(-1, true);
  for (const std::uint32_t classe : classes)
    EXPECT_EQ(TCMC::Numero(base, classe, A, B, 4) == 0, classe == choisie) << classe;

  // The entry over one cell: closed keeps the value, the none entry deletes the constraint.
  const std::uint32_t premiere = etat.Lignes[0].Classe;
  ASSERT_NE(premiere, choisie);
  const auto cellule = [&](int item) {
    AgirSurProchaineFenetreModale([item](QWidget* w) {
      auto* s = dynamic_cast<TBVSelec*>(w);
      ASSERT_NE(s, nullptr);
      if (item < 0) return (void)s->close();
      s->SetSelection({item});
      s->Valider();
    });
    Cliquer(0, 6);
  };
  cellule(-1);
  ASSERT_NE(TCMC::Numero(base, premiere, A, B, 4), 0u);
  EXPECT_EQ(TCMC::GetMaxHeures(base, TCMC::Numero(base, premiere, A, B, 4)), 3u);
  cellule(0);
  EXPECT_EQ(TCMC::Numero(base, premiere, A, B, 4), 0u);
  InstallerDureesKit(nullptr);
}

// The display's size level gives both lists their font size and row height; a larger level
// moves the classes' rows down.
TEST_F(FicheContraintesMatieresTest, LaDispositionDonneLaPoliceEtLaHauteurDesLignes) {
  (void)AjouterMatieresB(base, etat, {B});
  Fiche->Actualiser(true);
  Fiche->show();
  const int avant = Cellule(1, 0).top();
  const TInfosDisposition petite = CalculerDisposition(0, 0, false), grande = CalculerDisposition(5000, 5000, true);
  ASSERT_LT(petite.HauteurLigne, grande.HauteurLigne);
  for (const TInfosDisposition& d : {petite, grande}) {
    Fiche->AppliquerDisposition(d);
    for (TBVSkinListe* l : {Fiche->ListeMatieresB, Fiche->ListeClasses}) {
      EXPECT_EQ(l->ListeInterne()->font().pointSize(), d.TaillePolice);
      EXPECT_EQ(l->ListeInterne()->DefaultRowHeight(), d.HauteurLigne);
    }
  }
  EXPECT_NE(Cellule(1, 0).top(), avant);
  const QImage image = KitTest::Rendu(*Fiche, "FicheContraintesMatieresGrande");
  EXPECT_GT(Rouges(image, Cellule(1, 2)), 5);
}

}  // namespace
}  // namespace brevanor
