// The planning configuration dialog's model on a school built through the product's orders: the
// worked days and their count, the planning's values brought into the combos, the first and last
// day kept in order, the planning's refreshes, and the family list's genre from the display.
#include <gtest/gtest.h>

#include "model/orders/GenresRessourcesEx.h"
#include "ui/parameters/models/ConfigurerPlanning.h"
#include "ui/parameters/models/ContexteParametres.h"
#include "ui/parameters/models/EcoleConfigurerPlanning.h"

namespace brevanor {
namespace {

class ConfigurerPlanningModele : public ::testing::Test, public essai::EcoleConfigurerPlanning {
 protected:
  void SetUp() override { Construire(); }
  void TearDown() override { Detruire(); }
  essai::TApplicationConfigurerPlanningEssai Application;
};

using TTextes = std::vector<std::string>;

TEST_F(ConfigurerPlanningModele, WorkedDaysAndTheirNumbers) {
  TModeleConfigurerPlanning m(Application);
  m.Creer(contexte);
  EXPECT_EQ(m.Jours, (TTextes{"Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi"}));
  EXPECT_EQ(m.Nombres, (TTextes{"1", "2", "3", "4", "5"}));
  EXPECT_EQ(m.PremierJour, 0);
  EXPECT_EQ(m.DernierJour, 4);
  EXPECT_EQ(m.IndiceNombre, 4);
  EXPECT_FALSE(m.Modifie());

  // Wednesday not worked, Saturday worked: still five days, Wednesday gone.
  ASSERT_TRUE(DefinirJourOuvre(2, false));
  ASSERT_TRUE(DefinirJourOuvre(5, true));
  m.Creer(contexte);
  EXPECT_EQ(m.Jours, (TTextes{"Lundi", "Mardi", "Jeudi", "Vendredi", "Samedi"}));
  EXPECT_EQ(m.Nombres.size(), 5u);

  // Without a current base: nothing to choose.
  contexte.DefinirNumeroBaseCourante(3);
  m.Creer(contexte);
  EXPECT_TRUE(m.Jours.empty());
  EXPECT_EQ(m.PremierJour, -1);
  EXPECT_EQ(m.IndiceNombre, -1);
}

// Thursday as first day after Tuesday as last moves the last to Thursday; a last day before the
// first moves the first; the number moves neither; the planning's values outside the combos are
// brought into them.
TEST_F(ConfigurerPlanningModele, FirstAndLastDayKeptInOrder) {
  TModeleConfigurerPlanning m(Application);
  m.Creer(contexte);
  m.Preparer(0, 1, 2);
  EXPECT_FALSE(m.Modifie());
  m.ChoisirPremierJour(3);
  EXPECT_EQ(m.PremierJour, 3);
  EXPECT_EQ(m.DernierJour, 3);
  EXPECT_TRUE(m.Modifie());
  m.ChoisirDernierJour(1);
  EXPECT_EQ(m.PremierJour, 1);
  EXPECT_EQ(m.DernierJour, 1);
  m.ChoisirDernierJour(4);
  m.ChoisirNombreJours(0);
  EXPECT_EQ(m.PremierJour, 1);
  EXPECT_EQ(m.DernierJour, 4);
  EXPECT_EQ(m.IndiceNombre, 0);
  EXPECT_TRUE(Application.Appels.empty());

  m.Preparer(-2, 9, 12);
  EXPECT_EQ(m.PremierJour, 0);
  EXPECT_EQ(m.DernierJour, 4);
  EXPECT_EQ(m.IndiceNombre, 4);
  EXPECT_FALSE(m.Modifie());
}

TEST_F(ConfigurerPlanningModele, PlanningRedrawnAndBaseMarkedChanged) {
  TModeleConfigurerPlanning m(Application);
  m.Creer(contexte);
  m.PlanningModifie();
  EXPECT_EQ(Application.Appels, (TTextes{"RafraichirGrillePlanning", "SignalerModification"}));
}

TEST(ConfigurerPlanningGenreFamille, FromTheCurrentDisplay) {
  TContexteParametres parametres;
  const std::pair<std::uint8_t, std::uint8_t> cas[] = {{2, GenreFamProfesseur}, {3, GenreFamClasse},
                                                       {4, GenreFamEleve},      {1, GenreFamMatiere},
                                                       {6, GenreFamMatiere},    {0, GenreFamMatiere}};
  for (const auto& [affichage, famille] : cas) {
    parametres.GenreFamille = 99;
    ActualiserGenreFamilleCourant(parametres, affichage);
    EXPECT_EQ(parametres.GenreFamille, famille) << int{affichage};
  }
}

}  // namespace
}  // namespace brevanor
