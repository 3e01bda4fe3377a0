// The day domains of an indirect rule: empty at each preparation, then exactly the union of
// the domains of the courses in the way applied since, day by day, evaluation after evaluation
// of a whole school in every mode; and the domain each course in the way is applied with is
// the one recorded for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/OutilsEcole.h"
#include "engine/OutilsEcoleBase.h"
#include "engine/OutilsPassagesJeu.h"
#include "engine/constraints/JeuDeContraintesCours.h"
#include "engine/constraints/SourceCoursBase.h"
#include "model/OutilsRelations.h"

using namespace brevanor;

namespace {
// A rule that loads each course in the way's domain into its days and checks them against
// its own union of what it loaded since its preparation.
class TDomainesJoursEssai : public TContrainteIndirecteCours {
 public:
  TDomainesJoursEssai() : TContrainteIndirecteCours(TypeDiagnostics{}, 0, nullptr) {}
  void Preparer(TValeursPlaces& valeurs, TMotSemaines semaines) override {
    TContrainteIndirecteCours::Preparer(valeurs, semaines);
    const TDimensionsGrille& g = Contexte()->Grille;
    Modele.assign(g.NombreJours, std::vector<TMotSemaines>(g.PlacesParJour, 0));
    Comparer();
  }
  void Appliquer(TValeursPlaces&, TMotSemaines) override {
    TContexteContraintesCours& ctx = *ContexteCours();
    const std::span<const TMotSemaines> trouve = ctx.DomaineGenantCourant();
    const std::vector<TMotSemaines> copie(trouve.begin(), trouve.end());
    // The domain recorded for the course in the way, looked up again.
    const TCoursMoteur genant = ctx.CoursGenant;
    const TRelationMoteur relation = ctx.RelationGenante;
    ctx.ChercherDomaineGenant(genant, relation);
    const std::span<const TMotSemaines> relu = ctx.DomaineGenantCourant();
    if (!std::ranges::equal(copie, relu)) ++DomainesFaux;
    ChargerDomainesJourCourant();
    if (!copie.empty()) {
      ++Charges;
      const std::uint32_t jour = ctx.PlaceCours(genant) / ctx.Grille.PlacesParJour;
      if (jour < Modele.size())
        for (std::size_t k = 0; k < copie.size() && k < Modele[jour].size(); ++k) Modele[jour][k] |= copie[k];
    }
    Comparer();
  }
  void Comparer() {
    for (std::uint32_t j = 0; j < Modele.size(); ++j)
      if (!std::ranges::equal(DomainesJour(j), Modele[j])) ++JoursFaux;
  }
  std::vector<std::vector<TMotSemaines>> Modele;
  int Charges = 0, JoursFaux = 0, DomainesFaux = 0;
};

struct TBilanDomainesJours {
  int Charges = 0, JoursFaux = 0, DomainesFaux = 0;
};

// Every course in every mode, with and without diagnostics, twice over, the rule in the
// groups of the resources and of the room groups.
TBilanDomainesJours passerDomainesJours(ISourceCours& source, const TParametresGrilleMoteur& p, std::span<const std::uint32_t> lesCours) {
  auto r3 = std::make_unique<TDomainesJoursEssai>();
  auto r4 = std::make_unique<TDomainesJoursEssai>();
  const TDomainesJoursEssai* regles[] = {r3.get(), r4.get()};
  essai::TJeuDeuxGroupesEssai jeu(source, p, std::move(r3), std::move(r4));
  for (int tour = 0; tour < 2; ++tour) jeu.PasserCours(lesCours);
  TBilanDomainesJours r;
  for (const TDomainesJoursEssai* regle : regles) {
    r.Charges += regle->Charges;
    r.JoursFaux += regle->JoursFaux;
    r.DomainesFaux += regle->DomainesFaux;
  }
  return r;
}

class DomainesGenantsBaseEssai : public test::BaseRelationsEssai {};
}  // namespace

TEST(DomainesGenantsJours, VidesAChaquePreparationEtUnionDesGenantsDepuis) {
  essai::TEcoleGeneree g;
  essai::GenererEcole(g, 11, 200);
  const TBilanDomainesJours r = passerDomainesJours(g.Ecole, g.Parametres, g.Cours);
  EXPECT_GT(r.Charges, 1000);
  EXPECT_EQ(r.JoursFaux, 0);
  EXPECT_EQ(r.DomainesFaux, 0);
}

// The same school read from a base, whose gathering reads the courses in the way itself.
TEST_F(DomainesGenantsBaseEssai, VidesAChaquePreparationSurUneBase) {
  essai::TEcoleGenereeEnBase e(base, 11, 200);
  ASSERT_TRUE(e.Ecrite);
  const TBilanDomainesJours r = passerDomainesJours(e.Source, e.Generee.Parametres, e.Correspondances.Cours);
  EXPECT_GT(r.Charges, 1000);
  EXPECT_EQ(r.JoursFaux, 0);
  EXPECT_EQ(r.DomainesFaux, 0);
}
