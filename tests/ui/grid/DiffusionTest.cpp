// The broadcast of a course change to the open grids: the zoomed window's grids, the planning
// window's grid, the find-a-solution grid and the daily windows' grids, each as the displays
// give them, with the treatments those windows refresh afterwards.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ui/grid/BlocBoutons.h"
#include "ui/grid/BlocShape.h"
#include "ui/grid/Diffusion.h"
#include "ui/grid/OutilsGrille.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

struct TAffichagesDiffusion : IAffichagesGrilles {
  bool Zoom = false;
  std::vector<TCustomGrilleZoom*> Grilles;
  TCustomGrilleZoom *Planning = nullptr, *Solution = nullptr, *Semaine = nullptr, *Hebdomadaire = nullptr;
  std::vector<std::string> TraitementsZoom, TraitementsPlanning;
  int NonPlaces = 0;
  bool GrilleZoomOuverte() override { return Zoom; }
  std::vector<TCustomGrilleZoom*> GrillesZoom() override { return Zoom ? Grilles : std::vector<TCustomGrilleZoom*>{}; }
  TCustomGrilleZoom* GrillePlanning() override { return Planning; }
  TCustomGrilleZoom* GrilleTrouverSolution() override { return Solution; }
  TCustomGrilleZoom* GrilleSemaineQuotidien() override { return Semaine; }
  TCustomGrilleZoom* GrillePlanningHebdomadaire() override { return Hebdomadaire; }
  void ActualiserTraitementGrilleZoom(const std::string& t) override { TraitementsZoom.push_back(t); }
  void ActualiserTraitementPlanning(const std::string& t) override { TraitementsPlanning.push_back(t); }
  void ActualiserCoursNonPlaces() override { ++NonPlaces; }
};

struct TAbsencesDiffusion : IAbsencesGrilles {
  std::map<std::uint32_t, std::uint32_t> Lies;
  std::vector<std::pair<std::uint32_t, TypeDomaineHebdomadaire>> Demandes;
  void CoursLiesSemaine(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines, TTableauIndices& lies) override {
    Demandes.emplace_back(cours, semaines);
    if (auto it = Lies.find(cours); it != Lies.end()) (void)lies.Inserer(it->second);
  }
};

struct TQuotidienDiffusion : IQuotidienGrilles {
  TypeDomaineHebdomadaire Semaines;
  TypeDomaineHebdomadaire SemainesAfficheesGrilleSemaine() override { return Semaines; }
};

class DiffusionGrilles : public BaseGrilleEssai {
 protected:
  void SetUp() override {
    BaseGrilleEssai::SetUp();
    grilles.Affichages = &Affichages;
    grilles.Absences = &Absences;
    grilles.Quotidien = &Quotidien;
    Cours = CoursDe(23, 2);
    Autre = CoursDe(3, 1);
    for (TGrilleZoomEssai* g : {&NouvelleGrille(), &NouvelleGrille()}) Affichages.Grilles.push_back(g);
    Affichages.Zoom = true;
    Affichages.Planning = &NouvelleGrille();
    Affichages.Solution = &NouvelleGrille();
    Affichages.Hebdomadaire = &NouvelleGrille();
  }
  std::vector<TCustomGrilleZoom*> Toutes() const {
    std::vector<TCustomGrilleZoom*> t = Affichages.Grilles;
    for (TCustomGrilleZoom* g : {Affichages.Planning, Affichages.Solution, Affichages.Hebdomadaire}) t.push_back(g);
    return t;
  }
  static bool Visible(TCustomGrilleZoom* g, std::uint32_t cours) {
    TBloc* b = g->BlocDuCours(cours);
    EXPECT_NE(b, nullptr);
    return b != nullptr && b->EstVisible();
  }
  // Whether the card of the course marks it (its button).
  static bool Marque(TCustomGrilleZoom* g, std::uint32_t cours) {
    TBloc* b = g->BlocDuCours(cours);
    return b != nullptr && b->Forme() != nullptr &&
           b->Forme()->Boutons()->Marques.Contient(static_cast<std::uint32_t>(b->IndiceCours(cours)));
  }
  const TTableauIndices& Liste(std::initializer_list<std::uint32_t> cours) {
    Tampon.Vider();
    Tampon.AjouterValeurs(cours);
    return Tampon;
  }
  TTableauIndices Tampon;
  TAffichagesDiffusion Affichages;
  TAbsencesDiffusion Absences;
  TQuotidienDiffusion Quotidien;
  std::uint32_t Cours = 0, Autre = 0;
};

TEST_F(DiffusionGrilles, ACourseIsHiddenAndShownOnEveryOpenGrid) {
  for (TCustomGrilleZoom* g : Toutes()) ASSERT_TRUE(Visible(g, Cours));
  DiffuserAffichageCours(Cours, false);
  for (TCustomGrilleZoom* g : Toutes()) {
    EXPECT_FALSE(Visible(g, Cours));
    EXPECT_TRUE(Visible(g, Autre));
  }
  EXPECT_EQ(Affichages.TraitementsZoom, std::vector<std::string>{"TtActualiserBoutonOptimiser"});
  EXPECT_EQ(Affichages.TraitementsPlanning,
            std::vector<std::string>{"TtActualiserBoutonCoursNonPlacesDuPlanningGeneral"});
  MontrerListeCours(Liste({Cours}));
  for (TCustomGrilleZoom* g : Toutes()) EXPECT_TRUE(Visible(g, Cours));
  // The zoomed window closed: its grids and its treatment are left alone.
  Affichages.Zoom = false;
  MasquerListeCours(Liste({Cours, Autre}));
  for (TCustomGrilleZoom* g : Affichages.Grilles) EXPECT_TRUE(Visible(g, Cours) && Visible(g, Autre));
  EXPECT_FALSE(Visible(Affichages.Planning, Cours) || Visible(Affichages.Planning, Autre));
  EXPECT_FALSE(Visible(Affichages.Hebdomadaire, Autre));
  EXPECT_EQ(Affichages.TraitementsZoom.size(), 2u);  // once per shown course, zoom open
  EXPECT_EQ(Affichages.TraitementsPlanning.size(), 4u);
  AfficherListeCours(Liste({Cours, Autre}), true);
  EXPECT_TRUE(Visible(Affichages.Solution, Cours) && Visible(Affichages.Solution, Autre));
}

TEST_F(DiffusionGrilles, MarksGoToTheZoomedGridsOnly) {
  DiffuserMarqueCours(Cours, 1);
  for (TCustomGrilleZoom* g : Affichages.Grilles) EXPECT_TRUE(Marque(g, Cours));
  EXPECT_FALSE(Marque(Affichages.Planning, Cours));
  EXPECT_FALSE(Marque(Affichages.Grilles[0], Autre));
  MarquerListeCours(Liste({Autre}), 1);
  EXPECT_TRUE(Marque(Affichages.Grilles[1], Autre));
  EXPECT_FALSE(Marque(Affichages.Solution, Autre));
}

TEST_F(DiffusionGrilles, FloatingCardsHideOnTheZoomedAndDailyGrids) {
  (void)grilles.FicheCours.Cours.Inserer(Cours);
  for (TCustomGrilleZoom* g : Toutes()) {
    ASSERT_TRUE(g->PlacerBlocFlottant(g->BlocDuCours(Cours)));
    g->BlocFlottant()->SetVisible(true);
    ASSERT_TRUE(g->BlocFlottant()->EstVisible());
  }
  MasquerBlocsFlottants();
  for (TCustomGrilleZoom* g : {Affichages.Grilles[0], Affichages.Grilles[1], Affichages.Solution, Affichages.Hebdomadaire})
    EXPECT_FALSE(g->BlocFlottant()->EstVisible());
  EXPECT_TRUE(Affichages.Planning->BlocFlottant()->EstVisible());
}

TEST_F(DiffusionGrilles, TheWeekByWeekGridAlsoRefreshesTheLinkedCourses) {
  Absences.Lies[Cours] = Autre;
  Quotidien.Semaines.Inclure(3);
  Quotidien.Semaines.Inclure(4);
  DiffuserActualisationCours(Liste({Cours}));
  EXPECT_TRUE(Absences.Demandes.empty());  // no week-by-week grid shown
  EXPECT_EQ(Affichages.NonPlaces, 1);
  Affichages.Semaine = &NouvelleGrille();
  DiffuserActualisationCours(Liste({Cours}));
  ASSERT_EQ(Absences.Demandes.size(), 1u);
  EXPECT_EQ(Absences.Demandes[0].first, Cours);
  EXPECT_EQ(Absences.Demandes[0].second, Quotidien.Semaines);
  EXPECT_EQ(Affichages.NonPlaces, 2);
  // Nothing open: only the courses-not-placed window is asked.
  Affichages = {};
  Absences.Demandes.clear();
  DiffuserActualisationCours(Liste({Cours}));
  EXPECT_TRUE(Absences.Demandes.empty());
  EXPECT_EQ(Affichages.NonPlaces, 1);
}

}  // namespace
