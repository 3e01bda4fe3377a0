// The open days of the school week: the three numberings, open days by rank, walks over
// dates (with no open day too), counts between dates and day names.
#include <gtest/gtest.h>

#include <tuple>

#include "model/OutilsGrille.h"
#include "model/reference/JoursOuvres.h"
#include "netbase/ContexteApplication.h"
#include "platform/Dates.h"

namespace brevanor::test {

namespace {

class JoursOuvres : public ::testing::Test {
 protected:
  void SetUp() override { Grille(GrilleEssai(60, 8, {0, 1, 2, 3, 4}, 2)); }
  void TearDown() override { ServicesParametres(contexte, 0).Grille = nullptr; }
  void Grille(const TGrilleSemaine& g) {
    grille.Valeur = g;
    ServicesParametres(contexte, 0).Grille = &grille;
  }
  TContexteApplication contexte;
  TGrilleFixe grille;
  const double lundi = platform::EncoderDate(2024, 9, 2);
};

}  // namespace

TEST_F(JoursOuvres, NumberingsFollowTheFirstDayOfTheWeek) {
  // First day 2: index 0 is Monday, index 6 Sunday.
  EXPECT_EQ(TJoursOuvres::NumeroJourSemaine(contexte, 0, 0), 2u);
  EXPECT_EQ(TJoursOuvres::NumeroJourSemaine(contexte, 0, 6), 1u);
  EXPECT_EQ(TJoursOuvres::DecalageJour(contexte, 0, 1), 6u);
  EXPECT_EQ(TJoursOuvres::DecalageJour(contexte, 0, 2), 0u);
  EXPECT_EQ(TJoursOuvres::IndiceJourDeDate(contexte, lundi + 4), 4u);  // a Friday
  // First day 1: index 0 is Sunday.
  EXPECT_EQ(TJoursOuvres::NumeroJourSemaineSelonPremierJour(1, 0), 1u);
  EXPECT_EQ(TJoursOuvres::NumeroJourSemaineSelonPremierJour(7, 1), 1u);
  Grille(GrilleEssai(60, 8, {1, 2, 3, 4, 5}, 1));
  EXPECT_EQ(TJoursOuvres::DecalageJour(contexte, 0, 1), 0u);
  EXPECT_EQ(TJoursOuvres::NomJour(contexte, 0, true), "dimanche");
}

TEST_F(JoursOuvres, OpenDaysByRankAndCounts) {
  // Monday to Friday open, the week starting on Monday.
  EXPECT_EQ(TJoursOuvres::JourOuvreNumero(contexte, 0, 4), 4u);
  EXPECT_EQ(TJoursOuvres::JourOuvreNumero(contexte, 0, 5), 5u);  // D: none
  EXPECT_EQ(TJoursOuvres::NombreJoursOuvres(contexte, 0, 7), 5u);
  EXPECT_EQ(TJoursOuvres::NumeroJourSemaineDuJourOuvre(contexte, 0, 1), 3u);  // Tuesday
  EXPECT_EQ(TJoursOuvres::PremierJourOuvre(contexte), 2);
  EXPECT_EQ(TJoursOuvres::DernierJourOuvre(contexte), 6);
  EXPECT_EQ(TJoursOuvres::NombreJoursFermesJusquA(contexte, 1), 2u);  // Saturday and Sunday
  EXPECT_EQ(TJoursOuvres::EnsembleJoursOuvres(contexte), 0x1Fu);
  EXPECT_EQ(TJoursOuvres::IndiceJourDePlace(contexte, 8 * 2 + 3), 2u);
  EXPECT_EQ(TJoursOuvres::IndiceJourDePlace(contexte, 8 * 5), 5u);  // beyond the grid: D
  EXPECT_EQ(TJoursOuvres::JourOuvreNumeroDans(1, {0, 1, 0, 1, 0, 0, 0}), 3u);
  EXPECT_EQ(TJoursOuvres::JourOuvreNumeroDans(2, {0, 1, 0, 1, 0, 0, 0}), 7u);
  TypeJoursOuvresDrapeaux defaut{};
  TJoursOuvres::JoursOuvresParDefaut(contexte, 0, defaut);
  EXPECT_EQ(defaut, (TypeJoursOuvresDrapeaux{1, 1, 1, 1, 1, 1, 0}));
  // With Wednesday closed the third open day is Thursday.
  Grille(GrilleEssai(60, 8, {0, 1, 3, 4}, 2));
  EXPECT_EQ(TJoursOuvres::JourOuvreNumero(contexte, 0, 2), 3u);
  EXPECT_EQ(TJoursOuvres::NomJourOuvre(contexte, 2), "jeudi");
  EXPECT_EQ(TJoursOuvres::NomJourOuvre(contexte, 4), "");
}

TEST_F(JoursOuvres, WalksAndCountsOverDates) {
  const double vendredi = lundi + 4;
  EXPECT_EQ(TJoursOuvres::AjouterJoursOuvres(contexte, 1, vendredi), lundi + 7);
  EXPECT_EQ(TJoursOuvres::AjouterJoursOuvres(contexte, 0, vendredi + 1), vendredi + 1);
  EXPECT_EQ(TJoursOuvres::RetirerJoursOuvres(contexte, 1, lundi + 7), vendredi);
  EXPECT_EQ(TJoursOuvres::RetirerJoursOuvres(contexte, 6, lundi + 7), lundi - 1 - 2);  // five back, then Friday
  EXPECT_TRUE(TJoursOuvres::EstJourOuvre(contexte, vendredi + 0.75));
  EXPECT_FALSE(TJoursOuvres::EstJourOuvre(contexte, vendredi + 1));
  // From a Monday to the Sunday 13 days later: two whole weeks.
  EXPECT_EQ(TJoursOuvres::NombreJoursOuvresEntre(contexte, lundi, lundi + 13), 10);
  EXPECT_EQ(TJoursOuvres::NombreJoursOuvresEntre(contexte, lundi + 2, lundi + 9), 6);
  EXPECT_EQ(TJoursOuvres::NombreJoursOuvresEntre(contexte, lundi, lundi), 1);
  EXPECT_EQ(TJoursOuvres::NombreJoursOuvresEntre(contexte, lundi + 1, lundi), 0);
}

TEST_F(JoursOuvres, NoOpenDayLeavesTheDateAsItIs) {
  const TypeJoursOuvresDrapeaux aucun{};
  EXPECT_EQ(TJoursOuvres::AjouterJoursOuvresDans(contexte, 3, aucun, lundi), lundi);
  EXPECT_EQ(TJoursOuvres::RetirerJoursOuvresDans(contexte, 3, aucun, lundi), lundi);
  EXPECT_EQ(TJoursOuvres::NombreJoursOuvresEntreDans(contexte, aucun, lundi, lundi + 30), 0);
  Grille(GrilleEssai(60, 8, {}, 2));
  EXPECT_EQ(TJoursOuvres::PremierJourOuvre(contexte), -1);
  EXPECT_EQ(TJoursOuvres::DernierJourOuvre(contexte), -1);
  EXPECT_EQ(TJoursOuvres::AjouterJoursOuvres(contexte, 1, lundi), lundi);
}

TEST_F(JoursOuvres, DayNames) {
  EXPECT_EQ(TJoursOuvres::NomJour(contexte, 0, true), "lundi");
  EXPECT_EQ(TJoursOuvres::NomJour(contexte, 6, false), "dim.");
  EXPECT_EQ(TJoursOuvres::NomJourCapitalise(contexte, 2, true, true), "Mercredi");
  EXPECT_EQ(TJoursOuvres::NomJourCapitalise(contexte, 2, true, false), "mercredi");
  // A first day outside 1..7 names no day.
  EXPECT_EQ(TJoursOuvres::NomJourSelonPremierJour(0, 0, true), "");
  EXPECT_EQ(TJoursOuvres::NomJourSelonPremierJour(9, 6, true), "");
}

}  // namespace brevanor::test
