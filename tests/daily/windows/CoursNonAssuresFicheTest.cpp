// The courses-not-held display opened headless over a base with a teacher's course cancelled
// on one Tuesday by the teacher's absence, painted and checked at the cells the tree computes.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "daily/windows/ChoixDateFrame.h"
#include "daily/windows/CoursNonAssuresFiche.h"
#include "daily/windows/models/EssaiQuotidien.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/kit/windows/SaisiesStd.h"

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
  // With the detail dialog in use, the hand over that row's "Remplacant" cell only.
  fiche.FicheCoursSurSelection = [] { return false; };
  const int remplace = static_cast<int>(fiche.Colonnes().size()) - 1;
  const auto curseur = [&](int ligne, int colonne) {
    const QPoint p = fiche.Vue->RectangleCellule(ligne, colonne).center();
    QMouseEvent deplacement(QEvent::MouseMove, p, fiche.Vue->mapToGlobal(p), Qt::NoButton, Qt::NoButton, {});
    QCoreApplication::sendEvent(fiche.Vue, &deplacement);
    return fiche.Vue->cursor().shape();
  };
  EXPECT_EQ(curseur(static_cast<int>(fiche.RangSelectionne), remplace), Qt::PointingHandCursor);
  EXPECT_EQ(curseur(static_cast<int>(fiche.RangSelectionne), 0), Qt::ArrowCursor);
  EXPECT_EQ(curseur(1, remplace), Qt::ArrowCursor) << "the teacher's row has no substitute of its own";
  fiche.Sortir();
  EXPECT_FALSE(fiche.Abonne().EstAbonne());
}

}  // namespace brevanor::test

namespace brevanor::test {

// The resources combo lists "Tous", "Personnalisé" and the teachers with a course not held; one
// name shows that teacher alone; the custom choice, in the kit's window, keeps the names ticked,
// and a choice ticking nothing changes nothing. The statuses combo narrows to the class absences,
// which lists no teacher; coming back, "Tous" lists both again.
TEST_F(FicheCoursNonAssuresEssai, TheResourcesAndStatusesCombosChooseWhatIsListed) {
  const std::uint32_t second = AjouterRessource(GA_AbsProfesseur);
  (void)Cours({{GA_AbsProfesseur, second}});
  (void)Absence(GA_AbsProfesseur, second, maladie, Y(3, 1, 0), Y(3, 1, 9), true);
  TFicheCoursNonAssures fiche(base);
  fiche.ModeCourant = [] { return std::uint8_t{0}; };
  fiche.resize(900, 300);
  fiche.Entrer();
  ASSERT_EQ(fiche.Infos().ListeRessources.size(), 2u);
  EXPECT_EQ(fiche.Infos().NombreLignesVisibles(), 2u);
  ASSERT_EQ(fiche.BoutonsNiveau.size(), 3u);
  EXPECT_EQ(fiche.BoutonsNiveau[0]->toolTip().toStdString(), "Afficher les professeurs");
  ASSERT_EQ(fiche.ComboStatuts->count(), 3);
  EXPECT_EQ(fiche.ComboStatuts->currentText().toStdString(), "liés aux absences des professeurs");
  ASSERT_EQ(fiche.ComboRessources->count(), 4);
  EXPECT_EQ(fiche.ComboRessources->itemText(0).toStdString(), "Tous");
  EXPECT_EQ(fiche.ComboRessources->itemText(1).toStdString(), "Personnalisé");
  EXPECT_EQ(fiche.ComboRessources->currentIndex(), 0);
  const std::string deuxieme = fiche.Infos().ListeRessources[1].first;

  fiche.ChoisirRessources(3);
  EXPECT_EQ(fiche.Infos().NombreLignesVisibles(), 1u);
  EXPECT_EQ(fiche.Infos().NomsSelection(), std::vector<std::string>{deuxieme});
  EXPECT_EQ(fiche.ComboRessources->currentIndex(), 3);

  fiche.Personnaliser = [](const std::vector<std::string>&, const std::vector<std::string>&) {
    return std::vector<std::string>{};
  };
  fiche.ChoisirRessources(1);
  EXPECT_EQ(fiche.Infos().NomsSelection(), std::vector<std::string>{deuxieme}) << "nothing ticked";
  EXPECT_EQ(fiche.ComboRessources->currentIndex(), 3);

  // The program's own custom choice: every name ticked but the second, unticked by a click.
  fiche.ChoisirRessources(0);
  EXPECT_EQ(fiche.Infos().NombreLignesVisibles(), 2u);
  fiche.Personnaliser = TFicheCoursNonAssures(base).Personnaliser;
  QString titre;
  AgirSurProchaineFenetreModale([&titre](QWidget* w) {
    auto* s = dynamic_cast<TBVSelecStrings*>(w);
    ASSERT_NE(s, nullptr);
    titre = s->Caption();
    s->CliquerItem(1);
    s->Valider();
  });
  fiche.ChoisirRessources(1);
  EXPECT_EQ(titre.toStdString(), "Sélection personnalisée");
  EXPECT_EQ(fiche.Infos().NomsSelection(), std::vector<std::string>{fiche.Infos().ListeRessources[0].first});
  EXPECT_EQ(fiche.ComboRessources->currentIndex(), 2) << "one name alone shows its item";
  EXPECT_EQ(fiche.Infos().NombreLignesVisibles(), 1u);
  fiche.Panneau->resize(900, 200);
  KitTest::Rendu(*fiche.Panneau, "quotidien-cours-non-assures-combos");

  fiche.ChoisirRessources(0);
  fiche.ChoisirStatuts(2);
  EXPECT_EQ(fiche.Infos().Statuts, 24);
  EXPECT_EQ(fiche.Infos().NombreLignesVisibles(), 0u);
  EXPECT_EQ(fiche.ComboRessources->count(), 2);
  fiche.ChoisirStatuts(0);
  EXPECT_EQ(fiche.Infos().Statuts, 31);
  EXPECT_EQ(fiche.Infos().NombreLignesVisibles(), 2u) << "\"Tous\" lists both again";
  EXPECT_EQ(fiche.ComboRessources->currentIndex(), 0);
}

// The hints of the rows unfolded to the occurrence: the date on the occurrence alone, the reason
// with the absent teacher, the status alone (one status); a text the cell holds whole is not
// shown as a hint.
TEST_F(FicheCoursNonAssuresEssai, TheHintsGiveTheWholeTextsOfTheCells) {
  TFicheCoursNonAssures fiche(base);
  fiche.ModeCourant = [] { return std::uint8_t{0}; };
  fiche.resize(900, 300);
  fiche.Entrer();
  fiche.ChoisirNiveau(3);
  ASSERT_EQ(fiche.Infos().NombreLignesVisibles(), 3u);
  const auto colonne = [&](std::uint8_t c) {
    const auto& cs = fiche.Colonnes();
    return static_cast<int>(std::find(cs.begin(), cs.end(), c) - cs.begin());
  };
  TypeAffichageCoursNonAssure occurrence, professeurLigne;
  ASSERT_TRUE(fiche.Infos().LireLigneAffichee(3, occurrence));
  ASSERT_TRUE(fiche.Infos().LireLigneAffichee(1, professeurLigne));
  const std::string nom = professeurLigne.Nom;
  ASSERT_FALSE(nom.empty());
  const TVueCoursNonAssures& vue = *fiche.Vue;
  EXPECT_EQ(vue.Bulle(1, colonne(0)).toStdString(), nom);
  EXPECT_EQ(vue.Bulle(3, colonne(6)).toStdString(), TexteDateCoursNonAssure(base, occurrence));
  EXPECT_FALSE(vue.Bulle(3, colonne(6)).isEmpty());
  EXPECT_TRUE(vue.Bulle(1, colonne(6)).isEmpty()) << "no date above the occurrence";
  EXPECT_EQ(vue.Bulle(3, colonne(7)).toStdString(), "Maladie (" + nom + ")");
  EXPECT_EQ(vue.Bulle(3, colonne(8)).toStdString(), TStatutCoursNonAssures::Libelle(2)) << "one status: no names";
  EXPECT_TRUE(vue.Bulle(3, colonne(9)).isEmpty()) << "no substitute";
  EXPECT_FALSE(vue.BulleMontree(1, colonne(0))) << "the name fits its cell";
}

// With the course card on selection, a click on the occurrence shows its course on its week; a
// click on the teacher hides the card, and so does leaving.
TEST_F(FicheCoursNonAssuresEssai, TheCourseCardFollowsTheSelectedOccurrence) {
  TFicheCoursNonAssures fiche(base);
  fiche.ModeCourant = [] { return std::uint8_t{0}; };
  fiche.FicheCoursSurSelection = [] { return true; };
  std::vector<std::pair<std::uint32_t, std::int32_t>> montres;
  fiche.MontrerFicheCours = [&](std::uint32_t cours, std::int32_t semaine) { montres.emplace_back(cours, semaine); };
  fiche.Entrer();
  fiche.ChoisirNiveau(3);
  TypeAffichageCoursNonAssure occurrence;
  ASSERT_TRUE(fiche.Infos().LireLigneAffichee(3, occurrence));
  fiche.Cliquer(3);
  fiche.Cliquer(1);
  fiche.Sortir();
  ASSERT_EQ(montres.size(), 3u);
  EXPECT_EQ(montres[0], std::make_pair(occurrence.Cours, std::int32_t{3}));
  EXPECT_EQ(montres[1].first, 0u);
  EXPECT_EQ(montres[2].first, 0u);
}

// The combos' items: the statuses of each item and the item of each set, with and without the
// right to see every absence.
TEST(ComboStatutsCoursNonAssures, EachItemItsStatusesAndEachSetItsItem) {
  EXPECT_EQ(ElementsComboStatuts(true).size(), 3u);
  ASSERT_EQ(ElementsComboStatuts(false).size(), 1u);
  EXPECT_EQ(ElementsComboStatuts(false)[0].second, 3);
  const struct {
    int objet;
    std::uint8_t statuts;
    int element;
  } cas[] = {{1, 31, 0}, {2, 14, 1}, {3, 24, 2}};
  for (const auto& c : cas) {
    EXPECT_EQ(StatutsDObjetComboStatuts(c.objet), c.statuts);
    EXPECT_EQ(ElementDeStatuts(c.statuts, true), c.element) << c.objet;
    EXPECT_EQ(ElementDeStatuts(c.statuts, false), 0);
  }
}

}  // namespace brevanor::test
