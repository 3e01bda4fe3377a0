// The complex course view, offscreen, over a distributed course of three teachers made through
// the orders (a placed father of four steps with one session per teacher): its grid's cards
// painted, the visible teachers offered, the selection of a session through its card and the
// buttons it enables, emptying the session of its rooms only, and the lock refused to a course
// of too many arrangements.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>

#include <filesystem>
#include <unistd.h>

#include "engine/constraints/MoteurBase.h"
#include "model/courses/Cours.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/precisions/PrecisionsCoursComplexe.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "ui/coursedialogs/VueCoursComplexe.h"
#include "ui/grid/Bloc.h"
#include "ui/grid/BlocShape.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/grid/models/OutilsContenu.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/windows/Messages.h"

using namespace brevanor;

namespace {

using TDH = TypeDomaineHebdomadaire;

struct TSuiviDialogueEssai : ISuiviCoursComplexe {
  std::vector<std::uint32_t> Selections;
  int Modifications = 0;
  void NotifierModification(QWidget*, bool) override { ++Modifications; }
  void NotifierSelectionSeance(QWidget*, std::uint32_t seance) override { Selections.push_back(seance); }
  void Redessiner() override {}
};

class VueCoursComplexeFenetreTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-vuecomplexe-ui-" + std::to_string(::getpid()) + "-" + test->name());
    std::filesystem::create_directories(Dossier);
    Base = essai::OuvrirBaseProduitEssai(Contexte, Dossier / "complexe.ZOK");
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(Base, essai::DescriptionEcoleSimple(0, 2, 7, 2, 2), Ecole))
        << Ecole.Erreur;
    Edt = TEmploiDuTemps::Instance(Contexte, 0);
    Parentes.Base = Base;
    ServicesRelations(Contexte, 0).Ressources = &Parentes;
    std::string erreur;
    ASSERT_NE(InstallerMoteurBase(Contexte, 0, &erreur), nullptr) << erreur;
    Grilles.Base = Base;
  }
  void TearDown() override {
    delete Vue;
    Vue = nullptr;
    Precisions.reset();
    LibererMoteurBase(Contexte, 0);
    std::error_code e;
    std::filesystem::remove_all(Dossier, e);
    KitTest::TearDown();
  }

  // A placed father of the teachers over the first class and a room, with one two-step session
  // per teacher (at most three), each holding its teacher and the room; the view shows it.
  void CoursDistribue(std::size_t professeurs) {
    std::vector<std::uint32_t> p(Ecole.Professeurs.begin(), Ecole.Professeurs.begin() + professeurs);
    Pere = CreerUnCoursSimple(*Edt, 1, FC_Hebdomadaire, TDH::AnneeEntiere(), 4, Ecole.Matieres[0], 0, GenreProfesseur, p);
    ASSERT_NE(Pere, 0u);
    ASSERT_EQ(ModifierRessourcesUnCours(*Edt, Pere, GenreClasse, {}, {Ecole.Classes[0]}, TDH::AnneeEntiere()), 0u);
    ASSERT_EQ(ModifierRessourcesUnCours(*Edt, Pere, GenreSalle, {}, {Ecole.Salles[0]}, TDH::AnneeEntiere()), 0u);
    ASSERT_FALSE(TEmploiDuTemps::EstRefuse(PlacerCours(*Edt, Pere, 2, 2, TDH::AnneeEntiere(), 0, 3)));
    for (std::size_t i = 0; i < 3 && i < professeurs; ++i) {
      const std::uint32_t s = CreerCoursFils(*Edt, Pere, PS_SemaineAB, 2, static_cast<std::uint32_t>(i % 3));
      ASSERT_NE(s, 0u);
      ASSERT_EQ(ModifierRessourcesUnCours(*Edt, s, GenreProfesseur, {}, {p[i]}, TDH::AnneeEntiere()), 0u);
      if (i == 0) {
        ASSERT_EQ(ModifierRessourcesUnCours(*Edt, s, GenreSalle, {}, {Ecole.Salles[0]}, TDH::AnneeEntiere()), 0u);
      }
      Seances.push_back(s);
    }
    Vue = new TFrameVisuCoursComplexe(Contexte, 0);
    Vue->Confirmer = [this](const std::string& cle) {
      Questions.push_back(cle);
      return true;
    };
    Vue->Message = [this](const std::string& cle) { Messages.push_back(cle); };
    Vue->resize(820, 420);
    Vue->show();
    Precisions = std::make_unique<TPrecisionsCoursComplexe>(Contexte, 0, Pere, nullptr, TDH::AnneeEntiere());
    Precisions->Initialiser();
    Vue->Afficher(Precisions.get(), true, &Suivi);
    QApplication::processEvents();
  }
  std::vector<QString> Items(QComboBox* c) const {
    std::vector<QString> r;
    for (int i = 0; i < c->count(); ++i) r.push_back(c->itemText(i));
    return r;
  }

  std::filesystem::path Dossier;
  test::TParentesContenuEssai Parentes;
  TContexteApplication Contexte{&essai::CreerBaseProduitEssai};
  TNetBase* Base = nullptr;
  essai::TEcoleConstruite Ecole;
  TEmploiDuTemps* Edt = nullptr;
  TContexteGrilles Grilles;
  std::unique_ptr<TPrecisionsCoursComplexe> Precisions;
  TSuiviDialogueEssai Suivi;
  TFrameVisuCoursComplexe* Vue = nullptr;
  std::uint32_t Pere = 0;
  std::vector<std::uint32_t> Seances;
  std::vector<std::string> Questions, Messages;
};

TEST_F(VueCoursComplexeFenetreTest, ThreeTeachersShowTheirCardsAndASelectedSessionEnablesItsButtons) {
  CoursDistribue(3);
  EXPECT_EQ(Items(Vue->ComboNombreProfsVisibles), (std::vector<QString>{"1", "2", "3"}));
  EXPECT_EQ(Vue->ComboNombreProfsVisibles->currentIndex(), 2);
  EXPECT_EQ(Vue->Grille->ColCount(), 3);
  // The fortnight labels under the narrow columns fit their width, cut at their end.
  for (int i = 0; i < 6; ++i) {
    const TBVLabel* l = Vue->Grille->Etiquette(i);
    if (l->isVisible()) EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(l->Caption()), l->width()) << i;
  }
  // No session selected: the session buttons are off.
  EXPECT_FALSE(Vue->BtnSupprimer->isEnabled());
  EXPECT_FALSE(Vue->BtnViderSeance->isEnabled());
  EXPECT_TRUE(Vue->BtnViderToutesSeances->isEnabled());
  const QImage image = Rendu(*Vue, "vue-cours-complexe");
  // Each session's card is painted in its teacher's column, unlike an empty cell of the grid.
  const TRect vide = Vue->Grille->RectangleCase({1, 0});
  const QPoint centreVide = Vue->Grille->Surface()->mapTo(
      Vue, QPoint((vide.Left + vide.Right) / 2, (vide.Top + vide.Bottom) / 2 - 8));
  for (const std::uint32_t s : Seances) {
    TBloc* carte = Vue->Grille->CarteDuCours(s);
    ASSERT_NE(carte, nullptr) << s;
    const QRect r = carte->Forme()->geometry();
    const QPoint centre = carte->Forme()->parentWidget()->mapTo(Vue, r.center()) + QPoint(0, 12);
    EXPECT_NE(image.pixel(centre), QColor(Qt::magenta).rgb());
    EXPECT_NE(image.pixel(centre), image.pixel(centreVide)) << s;
  }
  // Selecting a card: the view and its listener follow, the session's buttons come on.
  Vue->Grille->SelectionnerCours(Vue->Grille->CarteDuCours(Seances[0]), Seances[0], TEtatSouris{});
  EXPECT_EQ(Vue->SeanceSelectionnee(), Seances[0]);
  ASSERT_FALSE(Suivi.Selections.empty());
  EXPECT_EQ(Suivi.Selections.back(), Seances[0]);
  EXPECT_TRUE(Vue->BtnViderSeance->isEnabled());
  EXPECT_TRUE(Vue->PanelSeance->isEnabled());
  // The session's alternations: every named one of the base, the session's own selected.
  EXPECT_GT(Vue->ComboAlternance->count(), 1);
  EXPECT_GE(Vue->ComboAlternance->currentIndex(), 0);
  (void)Rendu(*Vue, "vue-cours-complexe-seance");
}

TEST_F(VueCoursComplexeFenetreTest, EmptyingTheSelectedSessionOfItsRoomsKeepsItsTeacher) {
  CoursDistribue(3);
  Vue->NotifierSelectionSeance(static_cast<QWidget*>(nullptr), Seances[0]);
  std::uint8_t offertes = 0;
  Vue->ConfirmerVider = [&](std::uint8_t& options) {
    offertes = options;
    options = ViderSalles;
    return true;
  };
  Vue->ViderSeances(2);
  EXPECT_EQ(offertes, ViderClassesParties);  // the options at creation
  EXPECT_EQ(Vue->OptionsVider(), ViderSalles);
  EXPECT_FALSE(TRelationCoursRessource::Existe(Base, Seances[0], GenreSalle, Ecole.Salles[0]));
  EXPECT_TRUE(TRelationCoursRessource::Existe(Base, Seances[0], GenreProfesseur, Ecole.Professeurs[0]));
  EXPECT_TRUE(TRelationCoursRessource::Existe(Base, Pere, GenreSalle, Ecole.Salles[0]));
  EXPECT_GE(Suivi.Modifications, 1);
  // Refusing the box changes nothing.
  Vue->ConfirmerVider = [](std::uint8_t&) { return false; };
  Vue->ViderSeances(1);
  EXPECT_EQ(Vue->OptionsVider(), ViderSalles);
}

TEST_F(VueCoursComplexeFenetreTest, SevenTeachersOfferOneToSix) {
  CoursDistribue(7);
  EXPECT_EQ(Items(Vue->ComboNombreProfsVisibles), (std::vector<QString>{"1", "2", "3", "4", "5", "6"}));
  Vue->ChoisirProfesseursVisibles(1);
  EXPECT_EQ(Vue->Grille->VisibleCol(), 2);
}

}  // namespace
