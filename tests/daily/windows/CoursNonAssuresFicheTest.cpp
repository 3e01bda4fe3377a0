// The courses-not-held display opened headless over a base with a teacher's course cancelled
// on one Tuesday by the teacher's absence, painted and checked at the cells the tree computes.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>

#include "daily/windows/ChoixDateFrame.h"
#include "daily/windows/CoursNonAssuresFiche.h"
#include "daily/windows/models/EssaiQuotidien.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/models/Couleurs.h"

namespace brevanor::test {

class FicheCoursNonAssuresEssai : public BaseQuotidienneEssai {
 protected:
  void SetUp() override {
    BaseQuotidienneEssai::SetUp();
    Kit = std::make_unique<TContexteKit>();
    professeur = AjouterRessource(GA_AbsProfesseur);
    (void)Cours({{GA_AbsProfesseur, professeur}});
    (void)Absence(GA_AbsProfesseur, professeur, maladie, Y(3, 1, 0), Y(3, 1, 9), true);
  }
  void TearDown() override {
    Kit.reset();
    BaseQuotidienneEssai::TearDown();
  }
  std::unique_ptr<TContexteKit> Kit;
  std::uint32_t professeur = 0;
};

// At level 1 the teacher's row alone, on the level-1 colour; unfolded to level 3 its service
// (bold on the level-2 colours by column class) and its occurrence on the occurrence colour with
// its status picture. Unticking "Une annulation" empties the list and its text shows instead.
TEST_F(FicheCoursNonAssuresEssai, TheTreeByLevelWithItsColoursAndTheFilterOfTheCancellation) {
  TFicheCoursNonAssures fiche(base);
  fiche.ModeCourant = [] { return std::uint8_t{0}; };
  fiche.resize(900, 300);
  fiche.Entrer();
  ASSERT_EQ(fiche.Infos().NombreLignesVisibles(), 1u);
  TVueCoursNonAssures& vue = *fiche.Vue;
  const TJeuxCouleurs jeu = JeuCouleursPredefini(0);
  const auto fond = [&](const QImage& i, int ligne, int colonne) {
    const QRect r = vue.RectangleCellule(ligne, colonne);
    return i.pixelColor(r.right() - 2, r.top() + 2);
  };
  QImage image = KitTest::Rendu(vue, "quotidien-cours-non-assures");
  EXPECT_EQ(fond(image, 1, 0), VersQColor(jeu.Moyen2));

  fiche.ChoisirNiveau(3);
  ASSERT_EQ(fiche.Infos().NombreLignesVisibles(), 3u);
  image = KitTest::Rendu(vue, "quotidien-cours-non-assures-deplie");
  EXPECT_EQ(fond(image, 2, 0), VersQColor(jeu.Legere));
  EXPECT_EQ(fond(image, 2, 1), VersQColor(jeu.Claire));
  EXPECT_EQ(fond(image, 3, 1), VersQColor(jeu.Legere));
  const auto& colonnes = fiche.Colonnes();
  const int statut = static_cast<int>(std::find(colonnes.begin(), colonnes.end(), 8) - colonnes.begin());
  ASSERT_LT(statut, static_cast<int>(colonnes.size()));
  const QRect cellule = vue.RectangleCellule(3, statut);
  bool image16 = false;
  for (int x = cellule.left(); x <= cellule.right() && !image16; ++x)
    image16 = image.pixelColor(x, cellule.top() + 8) != VersQColor(jeu.Legere) &&
              image.pixelColor(x, cellule.top() + 8) != QColor(Qt::white);
  EXPECT_TRUE(image16) << "the status picture";
  // A click folds the teacher: its service and occurrence go.
  fiche.Cliquer(1);
  EXPECT_EQ(fiche.Infos().NombreLignesVisibles(), 1u);

  fiche.CasesIssues[0]->setChecked(false);
  EXPECT_EQ(fiche.Infos().NombreLignesVisibles(), 0u);
  EXPECT_FALSE(fiche.Vue->isVisibleTo(&fiche));
  EXPECT_TRUE(fiche.TexteAucun->isVisibleTo(&fiche));
  EXPECT_EQ(fiche.Infos().ListeRessources.size(), 1u) << "the teacher stays listed";
}

// The teacher and class displays keep their own choices between visits.
TEST_F(FicheCoursNonAssuresEssai, TeacherAndClassDisplaysKeepTheirOwnChoices) {
  TFicheCoursNonAssures fiche(base);
  std::uint8_t mode = 0;
  fiche.ModeCourant = [&] { return mode; };
  fiche.Entrer();
  fiche.CasesIssues[0]->setChecked(false);
  fiche.ChoisirNiveau(2);
  fiche.Sortir();
  mode = 1;
  fiche.Entrer();
  EXPECT_EQ(fiche.Infos().GenresIssues, 2047);
  EXPECT_EQ(fiche.Infos().NiveauCourant(), 1);
  EXPECT_TRUE(fiche.CasesIssues[0]->isChecked());
  fiche.Sortir();
  mode = 0;
  fiche.Entrer();
  EXPECT_EQ(fiche.Infos().GenresIssues, 2047 & ~1);
  EXPECT_EQ(fiche.Infos().NiveauCourant(), 2);
  EXPECT_FALSE(fiche.CasesIssues[0]->isChecked());
}

// The date chooser's span empties the list when it ends before the cancelled week and brings the
// occurrence back at the year's end. A replacement made on the selected occurrence's week, heard
// from the week-by-week timetable, reaches that row once the posted command runs.
TEST_F(FicheCoursNonAssuresEssai, TheChosenSpanAndATimetableChangeOfTheSelectedOccurrence) {
  TFicheCoursNonAssures fiche(base);
  fiche.ModeCourant = [] { return std::uint8_t{0}; };
  fiche.resize(900, 300);
  fiche.Entrer();
  fiche.ChoisirNiveau(3);
  ASSERT_EQ(fiche.Infos().NombreLignesVisibles(), 3u);
  const double fin = fiche.Infos().DateFin;
  fiche.ChoixDates->DateFinPicker->SetDate(Debut + 13);
  EXPECT_EQ(fiche.Infos().NombreLignesVisibles(), 0u);
  EXPECT_FALSE(fiche.TexteAucun->isHidden());
  fiche.ChoixDates->DateFinPicker->SetDate(fin);
  fiche.ChoisirNiveau(3);
  ASSERT_EQ(fiche.Infos().NombreLignesVisibles(), 3u);
  EXPECT_GT(fiche.BoutonsNiveau.front()->y(), fiche.ChoixDates->geometry().bottom()) << "the chooser on top";

  TypeAffichageCoursNonAssure l;
  ASSERT_TRUE(fiche.Infos().LireLigneAffichee(3, l));
  ASSERT_EQ(l.Niveau, 3);
  ASSERT_EQ(l.Substituts.Nombre(), 0u);
  fiche.Cliquer(3);
  ASSERT_EQ(fiche.RangSelectionne, 3u);
  const std::uint32_t remplacant = AjouterRessource(GA_AbsProfesseur);
  (void)Substitut(l.Cours, 3, S, 2, {{GA_AbsProfesseur, remplacant}});
  TEmploiDuTempsParSemaine::Instance(contexte, base->GetNumero()).NotifierSubstitutModifie(l.Cours, Semaine(3));
  ASSERT_TRUE(fiche.Infos().LireLigneAffichee(3, l));
  EXPECT_EQ(l.Substituts.Nombre(), 0u) << "nothing before the posted command runs";
  QCoreApplication::processEvents();
  ASSERT_TRUE(fiche.Infos().LireLigneAffichee(fiche.RangSelectionne, l));
  EXPECT_EQ(l.Substituts.Nombre(), 1u);
  fiche.Sortir();
  EXPECT_FALSE(fiche.Abonne().EstAbonne());
}

}  // namespace brevanor::test
