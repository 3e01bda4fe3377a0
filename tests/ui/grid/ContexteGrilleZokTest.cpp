// The grid context of the timetable grids: the kind of grid a card lies on, from the grid
// and the shell's current display, and the planning grid's course filter.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ui/grid/Bloc.h"
#include "ui/grid/ContexteGrilleZok.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/grid/GrilleZoom.h"
#include "ui/kit/Commun.h"

using namespace brevanor;

namespace {

// A skinned grid naming the timetable grids' context.
class TGrilleContexteZokEssai : public TBVCustomGrille {
 public:
  using TBVCustomGrille::TBVCustomGrille;
  TClasseContexteGrille ClasseContexte() const override { return &TZokContexteGrille::Creer; }
};

struct TShellContexteZokEssai : IShellGrilles {
  TFenetreAffichage Fenetre = TFenetreAffichage::Autre;
  std::string Groupe, Onglet, Affichage;
  TFenetreAffichage FenetreAffichageCourante() override { return Fenetre; }
  std::string GroupeDeTravailCourant() override { return Groupe; }
  std::string OngletCourant() override { return Onglet; }
  std::string AffichageCourant() override { return Affichage; }
};

struct TConseilsContexteZokEssai : IConseilsGrilles {
  const TBVCustomGrille* Planning = nullptr;
  bool EstPlanningConseils(const TBVCustomGrille* grille) override { return grille == Planning; }
};

class ContexteGrilleZokTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    grilles.Shell = &shell;
    grilles.Conseils = &conseils;
    grille.reset(TCustomGrille::Creer<TGrilleContexteZokEssai>());
  }
  void TearDown() override {
    grille.reset();
    KitTest::TearDown();
  }
  TZokContexteGrille& Contexte() { return dynamic_cast<TZokContexteGrille&>(*grille->Contexte()); }
  TContexteGrilles grilles;
  TShellContexteZokEssai shell;
  TConseilsContexteZokEssai conseils;
  std::unique_ptr<TGrilleContexteZokEssai> grille;
};

}  // namespace

TEST_F(ContexteGrilleZokTest, LeGenreVientDeLaGrilleEtDeLAffichageCourant) {
  EXPECT_EQ(grille->GenreContexte(), ContexteSansGrille);  // neither a timetable nor a council grid
  conseils.Planning = grille.get();
  EXPECT_EQ(grille->GenreContexte(), ContextePlanningConseils);
  shell.Groupe = "CONS";
  shell.Onglet = "ELEVE";
  shell.Affichage = "INDISPO";
  EXPECT_EQ(grille->GenreContexte(), ContexteIndisponibilitesConseils);
  shell.Fenetre = TFenetreAffichage::PlanningHebdomadaire;
  EXPECT_EQ(grille->GenreContexte(), ContextePlanningHebdomadaire);
  shell.Fenetre = TFenetreAffichage::GrilleAbsences;
  EXPECT_EQ(grille->GenreContexte(), ContexteGrilleAbsences);
  shell.Fenetre = TFenetreAffichage::GrilleSemaine;
  EXPECT_EQ(grille->GenreContexte(), ContexteGrilleSemaine);
  // A card reads its grid's kind; without a grid, none.
  TBloc bloc(nullptr, nullptr);
  EXPECT_EQ(bloc.GenreGrille(), ContexteSansGrille);
  bloc.Grille = grille.get();
  EXPECT_EQ(bloc.GenreGrille(), ContexteGrilleSemaine);
}

TEST_F(ContexteGrilleZokTest, LeFiltreGriseLesCoursDesMatieresNonChoisies) {
  TBloc bloc(nullptr, nullptr);
  bloc.Grille = grille.get();
  // No filter: nothing greyed.
  EXPECT_FALSE(bloc.EstFiltre(4));
  // A filter with no subject: every card greyed.
  Contexte().Filtrage = std::make_unique<TFiltrageCours>();
  EXPECT_TRUE(bloc.EstFiltre(4));
  Contexte().Filtrage->Ajouter(9);
  Contexte().Filtrage->Ajouter(4);
  Contexte().Filtrage->Ajouter(4);
  EXPECT_FALSE(bloc.EstFiltre(4));  // a selected subject is drawn normally
  EXPECT_FALSE(bloc.EstFiltre(9));
  EXPECT_TRUE(bloc.EstFiltre(5));
  Contexte().Filtrage->Vider();
  EXPECT_TRUE(bloc.EstFiltre(4));
}
