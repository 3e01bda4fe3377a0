// The level loops over a scripted search: place and arrange from level 2 up to level 10 at
// most, and the study-hall minimiser's passes, which raise the level after a pass without
// improvement even with fewer than 20 courses.
#include <gtest/gtest.h>

#include <vector>

#include "engine/search/EtatCalcul.h"
#include "engine/search/OutilsStrategies.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

class NiveauxStrategiesEssai : public CalculEssai {
 protected:
  std::vector<std::uint32_t> Profondeurs() const {
    std::vector<std::uint32_t> p;
    for (const TEssaiRecherche& e : strategies->Essais) p.push_back(e.Profondeur);
    return p;
  }
};

// A minimiser over a list of courses, given again at each pass.
class TMinimiseurEssai : public IMinimiseurPermanences {
 public:
  explicit TMinimiseurEssai(std::vector<std::uint32_t> cours) : Cours(std::move(cours)) {}
  std::uint32_t NombreCoursATraiter() override { return static_cast<std::uint32_t>(Cours.size()); }
  TMotSemaines Semaines() override { return MotAnnee; }
  std::uint32_t CoursSuivant(bool) override {
    if (Suivant < Cours.size()) return Cours[Suivant++];
    Suivant = 0;
    return 0;
  }
  void EnregistrerAmelioration(std::uint32_t cours) override { Ameliores.push_back(cours); }
  void Progresser(std::uint32_t pourcentage, std::uint32_t) override { Pourcentages.push_back(pourcentage); }
  IInterruptible* Interruption() override { return nullptr; }
  IAmeliorationOptim* Acceptation() override { return nullptr; }

  std::vector<std::uint32_t> Cours, Ameliores, Pourcentages;
  std::size_t Suivant = 0;
};

}  // namespace

TEST_F(NiveauxStrategiesEssai, PlacerEtAmenagerMonteJusquAuNiveau10AuPlus) {
  struct Cas {
    const char* Nom;
    std::uint32_t Reussite;        // the depth that succeeds (0: none)
    std::uint32_t BudgetTientA;    // the first depth whose budget holds (0: none)
    std::vector<std::uint32_t> Attendues;
    bool Resultat;
  } const cas[] = {
      {"every level runs out of budget", 0, 0, {2, 3, 4, 5, 6, 7, 8, 9, 10}, false},
      {"the first level that succeeds ends it", 4, 0, {2, 3, 4}, true},
      {"a level whose budget held ends it", 0, 3, {2, 3}, false},
  };
  const std::uint32_t c = CoursCalcul(1, {{GenreProfesseur, prof}});
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Nom);
    strategies->Essais.clear();
    strategies->ScriptRecherche = [&k](TRechercheScriptee& r, std::uint32_t) {
      if (r.Profondeur == k.Reussite) {
        r.Deplaces = {7};
        return true;
      }
      r.Epuise = k.BudgetTientA == 0 || r.Profondeur < k.BudgetTientA;
      return false;
    };
    std::vector<std::uint32_t> deplaces;
    EXPECT_EQ(PasserNiveauxPlacerEtAmenager(contexte, 0, c, 3, PS_SemaineAB, MotAnnee, nullptr, false, deplaces),
              k.Resultat);
    EXPECT_EQ(Profondeurs(), k.Attendues);
    EXPECT_EQ(deplaces, k.Resultat ? std::vector<std::uint32_t>{7} : std::vector<std::uint32_t>{});
    for (const TEssaiRecherche& e : strategies->Essais) EXPECT_EQ(e.Options, 1);
    EXPECT_EQ(EtatCalcul(contexte, 0).NiveauxDeResolution().Strategie(), 0);
  }
}

TEST_F(NiveauxStrategiesEssai, LeMinimiseurMonteDeNiveauApresUnePasseSansAmelioration) {
  std::vector<std::uint32_t> cours;
  for (const std::uint32_t p : {0u, 4u, 12u}) {
    const std::uint32_t c = CoursCalcul(1, {{GenreProfesseur, AjouterRessource(GenreProfesseur)}});
    ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(c, p)));
    Etat(c, EC_Pose);
    cours.push_back(c);
  }
  // Three courses (fewer than 20): two passes run out of budget without improving, the third
  // keeps its budget.
  std::uint32_t essais = 0;
  strategies->ScriptRecherche = [&](TRechercheScriptee& r, std::uint32_t) {
    if (++essais <= 6) r.Epuise = true;
    return false;
  };
  TMinimiseurEssai minimiseur(cours);
  std::vector<std::uint32_t> deplaces;
  ExecuterMinimiseurPermanences(contexte, 0, minimiseur, false, false, deplaces);
  EXPECT_EQ(Profondeurs(), (std::vector<std::uint32_t>{1, 1, 1, 2, 2, 2, 3, 3, 3}));
  EXPECT_TRUE(minimiseur.Ameliores.empty());
  EXPECT_EQ(strategies->StrategiesRecherche, (std::vector<std::uint8_t>{14}));
  EXPECT_EQ(strategies->Essais.front().Options, 3);

  // A pass that improves one course of three runs again at the same level, options 15 with
  // more moves; the run starts at the level the first one reached (strategy 14 keeps it).
  strategies->Essais.clear();
  essais = 0;
  // The improvement kept moved the course table's current record: the run puts the current
  // course back.
  strategies->ScriptRecherche = [&](TRechercheScriptee& r, std::uint32_t) {
    ++essais;
    if (essais == 1) {
      r.Deplaces = {cours[0]};
      (void)TableCours()->AllerA(cours[0]);
      return true;
    }
    return false;
  };
  ASSERT_TRUE(TableCours()->AllerA(cours[2]));
  TMinimiseurEssai second(cours);
  ExecuterMinimiseurPermanences(contexte, 0, second, true, false, deplaces);
  EXPECT_EQ(TCours::Courant(base), cours[2]);
  EXPECT_EQ(Profondeurs(), (std::vector<std::uint32_t>{3, 3, 3, 3, 3, 3}));
  EXPECT_EQ(second.Ameliores, (std::vector<std::uint32_t>{cours[0]}));
  EXPECT_EQ(deplaces, (std::vector<std::uint32_t>{cours[0]}));
  EXPECT_EQ(strategies->Essais.front().Options, 15);
  EXPECT_EQ(second.Pourcentages.back(), 100u);
}
