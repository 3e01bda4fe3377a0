// The subject-pole planning without a widget, over a school built through the product's orders:
// the rows in the teacher table's name order, the grid hidden without teachers, the "+/-"
// button by pole and consultation mode, the day configuration's rules, and the teacher choice
// in one base transaction: the coordinator cleared when he is not chosen, kept when he is, and
// a refused creation that leaves the pole as it was with the refusal answered. The test's pole
// keeps its relations in the base (a room per relation), so a rollback shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/courses/Ressources.h"
#include "model/people/Salles.h"
#include "ui/displays/models/EcoleCoursDeRessource.h"
#include "ui/displays/models/PlanningPole.h"
#include "ui/resources/models/ReglagesPlanning.h"

namespace brevanor {
namespace {

// One pole whose relations are rooms "PP<teacher>" and whose coordinator is the room
// "CO<teacher>", written through the rooms' orders.
class TPolesEssai : public IPolesDisciplinaires {
 public:
  TPolesEssai(TNetBase* base, std::vector<std::uint32_t> professeurs) : Base(base), Tous(std::move(professeurs)) {}
  std::uint32_t Pole = 1;
  std::uint32_t Refuse = 0;  // the teacher whose relation is refused
  std::vector<std::string> Ordres;

  std::uint32_t PoleCourant() override { return Pole; }
  std::string NomPole(std::uint32_t) override { return "Sciences"; }
  std::vector<std::uint32_t> ProfesseursPole(std::uint32_t) override {
    std::vector<std::uint32_t> r;
    for (std::uint32_t p : Tous)
      if (Trouver("PP", p)) r.push_back(p);
    return r;
  }
  std::uint32_t CoordinateurPole(std::uint32_t) override {
    for (std::uint32_t p : Tous)
      if (Trouver("CO", p)) return p;
    return 0;
  }
  bool SupprimerProfesseursPole(std::uint32_t, std::string&) override {
    Ordres.push_back("supprimer");
    for (std::uint32_t p : ProfesseursPole(1)) Supprimer("PP", p);
    return true;
  }
  bool AjouterProfesseurPole(std::uint32_t, std::uint32_t professeur, std::string& refus) override {
    Ordres.push_back("ajouter " + std::to_string(professeur));
    if (professeur == Refuse) {
      refus = "Relation refusée";
      return false;
    }
    return Creer("PP", professeur);
  }
  bool ModifierCoordinateurPole(std::uint32_t, std::uint32_t coordinateur, std::string&) override {
    Ordres.push_back("coordinateur " + std::to_string(coordinateur));
    if (const std::uint32_t c = CoordinateurPole(1)) Supprimer("CO", c);
    return coordinateur == 0 || Creer("CO", coordinateur);
  }
  bool Creer(const char* prefixe, std::uint32_t p) {
    TResultatParCode* r = nullptr;
    const bool ok = CreerSalle(Base, prefixe + std::to_string(p), &r);
    Liberer(r);
    return ok;
  }

 private:
  bool Trouver(const char* prefixe, std::uint32_t p) {
    return TAccesSalles::ChercherParNom(Base, prefixe + std::to_string(p)) &&
           TAccesSalles::GetNom(Base, TAccesSalles::Courante(Base)) == prefixe + std::to_string(p);
  }
  void Supprimer(const char* prefixe, std::uint32_t p) {
    if (!Trouver(prefixe, p)) return;
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(SupprimerSalle(Base, true, &r));
    Liberer(r);
  }
  TNetBase* Base;
  std::vector<std::uint32_t> Tous;
};

class PlanningPoleTest : public ::testing::Test, public essai::EcoleCoursDeRessource {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(Construire()); }
  void TearDown() override { Liberer(); }
};

TEST_F(PlanningPoleTest, RowsFollowTheNameOrderAndAPoleWithoutTeachersHidesTheGrid) {
  TPolesEssai poles(base, ecole.Professeurs);
  const TJoursRessourcesChoisies jours{0, 4, 5, 8, 5};
  TEtatPlanningPole vide = EtatPlanningPole(base, poles, jours, 400, false);
  EXPECT_TRUE(vide.BoutonProfesseur);
  EXPECT_TRUE(vide.Professeurs.empty());
  EXPECT_FALSE(vide.Disposition.GrilleVisible);
  // Added last teacher first: the rows come in the name index's order.
  ASSERT_TRUE(poles.Creer("PP", ecole.Professeurs[3]));
  ASSERT_TRUE(poles.Creer("PP", ecole.Professeurs[0]));
  ASSERT_TRUE(poles.Creer("PP", ecole.Professeurs[2]));
  const TEtatPlanningPole e = EtatPlanningPole(base, poles, jours, 400, false);
  ASSERT_EQ(e.Professeurs.size(), 3u);
  EXPECT_TRUE(std::is_sorted(e.Professeurs.begin(), e.Professeurs.end(),
                             [](const TProfesseurPole& a, const TProfesseurPole& b) { return a.Rang < b.Rang; }));
  for (const TProfesseurPole& p : e.Professeurs) EXPECT_EQ(p.Rang, RangRessource(base, 0, p.Professeur));
  EXPECT_TRUE(e.Disposition.GrilleVisible);
  EXPECT_EQ(e.Disposition.Colonnes, 40);
  EXPECT_EQ(e.Disposition.LignesVisibles, 12);
  // No pole: no rows and no button; consultation mode: the rows without the button.
  poles.Pole = 0;
  const TEtatPlanningPole sans = EtatPlanningPole(base, poles, jours, 400, false);
  EXPECT_FALSE(sans.BoutonProfesseur);
  EXPECT_TRUE(sans.Professeurs.empty());
  poles.Pole = 1;
  const TEtatPlanningPole consultation = EtatPlanningPole(base, poles, jours, 400, true);
  EXPECT_FALSE(consultation.BoutonProfesseur);
  EXPECT_EQ(consultation.Professeurs.size(), 3u);
}

TEST(PlanningPoleJours, FirstAfterLastMovesTheLastAndLastBeforeFirstMovesTheFirst) {
  int premier = 3, dernier = 1;
  PremierJourPoleChange(premier, dernier);
  EXPECT_EQ(dernier, 3);
  premier = 4, dernier = 2;
  DernierJourPoleChange(premier, dernier);
  EXPECT_EQ(premier, 2);
  premier = 1, dernier = 3;
  PremierJourPoleChange(premier, dernier);
  DernierJourPoleChange(premier, dernier);
  EXPECT_EQ(premier, 1);
  EXPECT_EQ(dernier, 3);
  TJoursPlanning jours{0, 4, 5};
  EXPECT_FALSE(StockerJoursPole(jours, 0, 4, 4));
  EXPECT_TRUE(StockerJoursPole(jours, 1, 3, 1));
  EXPECT_EQ(jours, (TJoursPlanning{1, 3, 2}));
}

TEST_F(PlanningPoleTest, AcceptingWithoutTheCoordinatorClearsHimAndWithHimKeepsHim) {
  TPolesEssai poles(base, ecole.Professeurs);
  ASSERT_TRUE(poles.Creer("PP", ecole.Professeurs[0]));
  ASSERT_TRUE(poles.Creer("PP", ecole.Professeurs[1]));
  ASSERT_TRUE(poles.Creer("CO", ecole.Professeurs[1]));
  TResultatChoixPole r = AppliquerChoixProfesseursPole(base, poles, 1, {ecole.Professeurs[1], ecole.Professeurs[2]});
  EXPECT_TRUE(r.Ecrit);
  EXPECT_FALSE(r.CoordinateurRetire);
  EXPECT_EQ(poles.CoordinateurPole(1), ecole.Professeurs[1]);
  EXPECT_EQ(poles.ProfesseursPole(1), (std::vector<std::uint32_t>{ecole.Professeurs[1], ecole.Professeurs[2]}));
  r = AppliquerChoixProfesseursPole(base, poles, 1, {ecole.Professeurs[3]});
  EXPECT_TRUE(r.Ecrit);
  EXPECT_TRUE(r.CoordinateurRetire);
  EXPECT_EQ(poles.CoordinateurPole(1), 0u);
  EXPECT_EQ(poles.ProfesseursPole(1), (std::vector<std::uint32_t>{ecole.Professeurs[3]}));
}

TEST_F(PlanningPoleTest, ARefusedCreationLeavesThePoleAsItWasWithTheRefusal) {
  TPolesEssai poles(base, ecole.Professeurs);
  ASSERT_TRUE(poles.Creer("PP", ecole.Professeurs[0]));
  ASSERT_TRUE(poles.Creer("PP", ecole.Professeurs[1]));
  ASSERT_TRUE(poles.Creer("CO", ecole.Professeurs[0]));
  poles.Refuse = ecole.Professeurs[3];
  poles.Ordres.clear();
  const TResultatChoixPole r =
      AppliquerChoixProfesseursPole(base, poles, 1, {ecole.Professeurs[2], ecole.Professeurs[3]});
  EXPECT_FALSE(r.Ecrit);
  EXPECT_FALSE(r.CoordinateurRetire);
  EXPECT_EQ(r.Refus, "Relation refusée");
  // The deletion and the first creation ran, and were undone with the refused one.
  EXPECT_EQ(poles.Ordres, (std::vector<std::string>{"supprimer", "ajouter " + std::to_string(ecole.Professeurs[2]),
                                                    "ajouter " + std::to_string(ecole.Professeurs[3])}));
  EXPECT_EQ(poles.ProfesseursPole(1), (std::vector<std::uint32_t>{ecole.Professeurs[0], ecole.Professeurs[1]}));
  EXPECT_EQ(poles.CoordinateurPole(1), ecole.Professeurs[0]);
  // No pole: nothing written.
  EXPECT_FALSE(AppliquerChoixProfesseursPole(base, poles, 0, {ecole.Professeurs[2]}).Ecrit);
}

}  // namespace
}  // namespace brevanor
