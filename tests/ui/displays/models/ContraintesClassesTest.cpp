// The class constraints' pair table on a school built through the product's orders: cell states
// over two classes (grey for one, red for both), the switch of a cell, the two directions of a
// succession, the maximum cells and their text, the show-only flag, the sort keys of a kind
// column, the deletion of a pair row and the quick entry over rows.
#include "ui/displays/models/ContraintesClasses.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/constraints/subjects/ContraintesMatiereClasse.h"
#include "model/reference/Matieres.h"
#include "ui/displays/models/EcoleCoursDeRessource.h"

namespace brevanor {
namespace {

using TCMC = TContrainteMatiereClasse;

// Each test gets its own school, built in SetUp and released in TearDown. The constraints live in
// the base and Table is a picture of them, so the tests call Remplir again after a change before
// they count rows or look up pairs. Classes is the selection that cell states and edits apply to.
class ContraintesClassesTest : public ::testing::Test, public essai::EcoleCoursDeRessource {
 protected:
  void SetUp() override {
    Construire();
    C0 = ecole.Classes[0];
    C1 = ecole.Classes[1];
    // A and B: the first two subjects in label order.
    std::vector<std::uint32_t> m = ecole.Matieres;
    // Sorting by label rank, not by number, makes the order of the pairs predictable: (A, B), then
    // (A, M3), then (B, M3). The sorting test relies on it, and the school must have at least
    // three subjects.
    std::sort(m.begin(), m.end(), [&](std::uint32_t x, std::uint32_t y) {
      return TMatiere::RangLibelle(base, x) < TMatiere::RangLibelle(base, y);
    });
    A = m[0];
    B = m[1];
    M3 = m[2];
    Classes = {C0, C1};
  }
  void TearDown() override { Liberer(); }
  // Vider comes first because the table is filled class by class, and a pair held by both classes
  // ends up as one row. The keys are computed last, once the rows of every selected class are
  // present.
  void Remplir(bool uniquement = false) {
    Table.Vider();
    for (const std::uint32_t c : Classes) Table.Remplir(base, c, uniquement);
    Table.CalculerCles(base, "1", 20, Classes);
  }
  // A missing pair has rank -1 and fails the test. The rank is then raised to 0, because -1 cast
  // to size_t would become a huge index. EXPECT is used since a fatal assertion cannot stand in a
  // function that returns a value.
  const TPaireContraintesClasse& Paire(std::uint32_t m1, std::uint32_t m2) {
    const int r = Table.RangDesMatieres(base, m1, m2);
    EXPECT_GE(r, 0);
    return *Table.Ligne(static_cast<std::size_t>(std::max(r, 0)));
  }
  // The state counts the selected classes holding the constraint: 0 for none, 1 for some, 2 for
  // all of them. The direction matters for successions, so other kinds can leave it at Sens1.
  std::uint8_t Etat(std::uint32_t m1, std::uint32_t m2, std::uint8_t genre, std::uint8_t sens = Sens1) {
    return EtatCelluleContraintes(base, Paire(m1, m2), genre, sens, Classes).Etat;
  }
  std::uint32_t C0 = 0, C1 = 0, A = 0, B = 0, M3 = 0;
  std::vector<std::uint32_t> Classes;
  TTableContraintesClasse Table;
};

TEST_F(ContraintesClassesTest, APairHeldByOneClassOfTwoIsGreyByBothRedAndAClickSwitchesItForBoth) {
  ASSERT_TRUE(TCMC::Creer(base, C0, A, B, 1, 0, false, false));
  Remplir();
  ASSERT_EQ(Table.Nombre(), 1u);
  EXPECT_EQ(Etat(A, B, 1), 1);
  EXPECT_EQ(Etat(A, B, 0), 0);
  // The cell for all kinds together is grey as well, since C1 has no constraint on the pair.
  EXPECT_EQ(Etat(A, B, GenreToutesContraintes), 1);
  // The grey cross creates the constraint for the class that lacks it.
  BasculerCelluleContraintes(base, Paire(A, B), 1, Sens1, Classes);
  // A click on a grey cell completes the selection instead of clearing it: C0 keeps its constraint
  // and C1 receives one.
  EXPECT_NE(TCMC::Numero(base, C1, A, B, 1), 0u);
  Remplir();
  EXPECT_EQ(Etat(A, B, 1), 2);
  // The red cross deletes it for both, twins included.
  BasculerCelluleContraintes(base, Paire(A, B), 1, Sens1, Classes);
  EXPECT_EQ(TCMC::ContraintesDeClasse(base, C0).size(), 0u);
  EXPECT_EQ(TCMC::ContraintesDeClasse(base, C1).size(), 0u);
  Remplir();
  // The row goes with its last constraint, because the table lists pairs that have at least one.
  EXPECT_EQ(Table.Nombre(), 0u);
}

TEST_F(ContraintesClassesTest, ASuccessionHasTwoDirectionsAndTheLowerHalfAddressesBThenA) {
  // Kind 3 is the succession. (A, B) and (B, A) are separate constraints, so giving the first to
  // both classes leaves direction 2 empty.
  ASSERT_TRUE(TCMC::Creer(base, C0, A, B, 3, 0, false, false));
  ASSERT_TRUE(TCMC::Creer(base, C1, A, B, 3, 0, false, false));
  Remplir();
  EXPECT_EQ(Etat(A, B, 3, Sens1), 2);
  EXPECT_EQ(Etat(A, B, 3, Sens2), 0);
  const TPaireContraintesClasse& p = Paire(A, B);
  // Rows of 26 pixels: the upper half direction 1, the lower half (from the middle line) 2.
  EXPECT_EQ(SensDuClicContraintes(p, 3, 5, 26), Sens1);
  // The middle of 26 pixels is 13, and that line already belongs to the lower half.
  EXPECT_EQ(SensDuClicContraintes(p, 3, 13, 26), Sens2);
  EXPECT_EQ(SensDuClicContraintes(p, 3, 25, 26), Sens2);
  // Kind 1 has no second direction, so even the bottom of the row gives direction 1.
  EXPECT_EQ(SensDuClicContraintes(p, 1, 25, 26), Sens1);
  // Height 20 is past 13, so the click addresses direction 2 and creates (B, A) for both classes.
  // The (A, B) constraints must survive it, as the third check below shows.
  BasculerCelluleContraintes(base, p, 3, SensDuClicContraintes(p, 3, 20, 26), Classes);
  EXPECT_NE(TCMC::Numero(base, C0, B, A, 3), 0u);
  EXPECT_NE(TCMC::Numero(base, C1, B, A, 3), 0u);
  EXPECT_NE(TCMC::Numero(base, C0, A, B, 3), 0u);
  Remplir();
  EXPECT_EQ(Etat(A, B, 3, Sens2), 2);
  // A subject with itself has a single direction.
  ASSERT_TRUE(TCMC::Creer(base, C0, M3, M3, 3, 0, false, false));
  Remplir();
  // Height 25 would be the lower half for two different subjects, but here both orders name the
  // same constraint.
  EXPECT_EQ(SensDuClicContraintes(Paire(M3, M3), 3, 25, 26), Sens1);
  EXPECT_EQ(Etat(M3, M3, 3), 1);
}

TEST_F(ContraintesClassesTest, MaximumCellsShowTheCommonDurationOrDifferAndNoneDeletes) {
  // This kind 1 constraint gives the pair a row before any maximum exists, and keeps it after the
  // maximum is deleted at the end.
  ASSERT_TRUE(TCMC::Creer(base, C0, A, B, 1, 0, false, false));
  Remplir();
  TEtatCelluleContraintes e = EtatCelluleContraintes(base, Paire(A, B), 4, Sens1, Classes);
  EXPECT_EQ(e, (TEtatCelluleContraintes{0, 0}));
  EXPECT_EQ(TexteMaximumContraintes(base, e), "-");
  // The arguments after the pair are the kind, then the duration. Neither class has the maximum
  // yet, so it is created for both.
  AffecterMaximumContraintes(base, Paire(A, B), 4, 4, Classes);
  Remplir();
  e = EtatCelluleContraintes(base, Paire(A, B), 4, Sens1, Classes);
  EXPECT_EQ(e, (TEtatCelluleContraintes{2, 4}));
  EXPECT_EQ(TexteMaximumContraintes(base, e), TCMC::TexteMaxHeures(base, TCMC::Numero(base, C0, A, B, 4)));
  // Only C1 changes, so the durations are 4 and 6. Both classes still hold the constraint and the
  // state stays 2, while the value becomes -1 for "no common duration".
  ASSERT_TRUE(TCMC::ModifierMaxHeuresNumero(base, TCMC::Numero(base, C1, A, B, 4), 6));
  Remplir();
  e = EtatCelluleContraintes(base, Paire(A, B), 4, Sens1, Classes);
  EXPECT_EQ(e, (TEtatCelluleContraintes{2, -1}));
  EXPECT_EQ(TexteMaximumContraintes(base, e), "xhxx");
  // An existing maximum is changed, not created again.
  AffecterMaximumContraintes(base, Paire(A, B), 4, 3, Classes);
  EXPECT_EQ(TCMC::GetMaxHeures(base, TCMC::Numero(base, C1, A, B, 4)), 3u);
  Remplir();
  // A duration of 0 deletes the maximum for both classes but leaves the other kinds of the pair
  // alone.
  AffecterMaximumContraintes(base, Paire(A, B), 4, 0, Classes);
  EXPECT_EQ(TCMC::Numero(base, C0, A, B, 4), 0u);
  EXPECT_EQ(TCMC::Numero(base, C1, A, B, 4), 0u);
  EXPECT_NE(TCMC::Numero(base, C0, A, B, 1), 0u);
}

TEST_F(ContraintesClassesTest, TheShowOnlyFlagLeavesOutAPairWithASubjectTheClassDoesNotTeach) {
  // The class teaches its first two subjects (a course of the class, one of a part).
  (void)Cours({0}, {{GenreClasse, C0}}, 1, 0);
  (void)Cours({1}, {{GenrePartieDeClasse, Parties(0)[0]}}, 1, 1);
  const std::uint32_t s0 = ecole.Matieres[0], s1 = ecole.Matieres[1], s2 = ecole.Matieres[2];
  ASSERT_TRUE(TCMC::Creer(base, C0, s0, s1, 0, 0, false, false));
  ASSERT_TRUE(TCMC::Creer(base, C0, s0, s2, 0, 0, false, false));
  // The selection is reduced to C0 because the courses above belong to that class and its part.
  Classes = {C0};
  Remplir(false);
  EXPECT_EQ(Table.Nombre(), 2u);
  // The second subject is taught only through the part's course, and that is enough to keep its
  // pair. The third has no course, so (s0, s2) is left out.
  Remplir(true);
  ASSERT_EQ(Table.Nombre(), 1u);
  EXPECT_GE(Table.RangDesMatieres(base, s0, s1), 0);
  EXPECT_EQ(Table.RangDesMatieres(base, s0, s2), -1);
}

TEST_F(ContraintesClassesTest, SortedOnAKindColumnPairsWithoutItComeFirstThenSomeClassesThenAll) {
  ASSERT_TRUE(TCMC::Creer(base, C0, A, B, 1, 0, false, false));
  ASSERT_TRUE(TCMC::Creer(base, C1, A, B, 1, 0, false, false));
  ASSERT_TRUE(TCMC::Creer(base, C0, A, M3, 1, 0, false, false));
  ASSERT_TRUE(TCMC::Creer(base, C0, B, M3, 0, 0, false, false));
  Remplir();
  // Column "4" sorts on kind 1. (B, M3) holds only kind 0 and has state 0, (A, M3) has it for one
  // class and (A, B) for both, hence the ranks 0, 1 and 2.
  Table.CalculerCles(base, "4", 20, Classes);
  ASSERT_EQ(Table.Nombre(), 3u);
  EXPECT_EQ(Table.RangDesMatieres(base, B, M3), 0);
  EXPECT_EQ(Table.RangDesMatieres(base, A, M3), 1);
  EXPECT_EQ(Table.RangDesMatieres(base, A, B), 2);
  const TPaireContraintesClasse& ab = *Table.Ligne(2);
  // The state weighs a million, so it decides before the subjects do. State 2 with values 5 and 7
  // gives 2005007; the parts stay separate as long as both values are below 1000.
  EXPECT_EQ(ab.Cle, 2u * 1000000 + static_cast<std::uint32_t>(ab.A) * 1000 + static_cast<std::uint32_t>(ab.B));
  // Column "2": subject B first.
  Table.CalculerCles(base, "2", 20, Classes);
  for (std::size_t i = 0; i < Table.Nombre(); ++i)
    EXPECT_EQ(Table.Ligne(i)->Cle, static_cast<std::uint32_t>(Table.Ligne(i)->B * 1000 + Table.Ligne(i)->A));
  // A maximum that differs sorts after every value.
  AffecterMaximumContraintes(base, Paire(A, B), 5, 2, {C0});
  AffecterMaximumContraintes(base, Paire(A, B), 5, 3, {C1});
  AffecterMaximumContraintes(base, Paire(A, M3), 5, 19, {C0});
  Remplir();
  Table.CalculerCles(base, "8", 20, Classes);
  // Dividing by a million isolates the leading part of the key. Differing durations give 21, one
  // above the 20 passed to CalculerCles, so the row lands after the pair at 19. (B, M3), without a
  // maximum, stays first.
  EXPECT_EQ(Table.Ligne(2)->Cle / 1000000, 21u);
  EXPECT_EQ(Table.Ligne(1)->Cle / 1000000, 19u);
}

TEST_F(ContraintesClassesTest, DeletingAPairRowDeletesEveryKindBothWays) {
  // The constraints are spread over both classes, both directions and three kinds, while (A, M3)
  // shares a subject with the deleted pair and must remain.
  ASSERT_TRUE(TCMC::Creer(base, C0, A, B, 1, 0, false, false));
  ASSERT_TRUE(TCMC::Creer(base, C0, B, A, 3, 0, false, false));
  ASSERT_TRUE(TCMC::Creer(base, C1, A, B, 4, 5, false, false));
  ASSERT_TRUE(TCMC::Creer(base, C1, A, M3, 0, 0, false, false));
  Remplir();
  // No class list is passed: the deletion reaches C0 and C1 alike.
  SupprimerPaireContraintes(base, Paire(A, B));
  Remplir();
  EXPECT_EQ(Table.Nombre(), 1u);
  EXPECT_EQ(Table.RangDesMatieres(base, A, B), -1);
  EXPECT_NE(TCMC::Numero(base, C1, A, M3, 0), 0u);
}

TEST_F(ContraintesClassesTest, TheQuickEntryAssignsBothDirectionsOfASuccessionAndRemovesThem) {
  ASSERT_TRUE(TCMC::Creer(base, C0, A, B, 1, 0, false, false));
  ASSERT_TRUE(TCMC::Creer(base, C0, A, M3, 1, 0, false, false));
  Remplir();
  // The ranks of the two rows just filled in, (A, B) and (A, M3). Ranks hold for the current
  // filling only, which is why the row of (A, B) is looked up again further down.
  const std::vector<std::size_t> tous{0, 1};
  EXPECT_FALSE(ColonneEntierementAffectee(base, Table, 3, tous, Classes));
  // For a succession, value 1 assigns and 0 removes. C1 had no constraint at all and receives both
  // directions on both rows.
  AppliquerSaisieRapideContraintes(base, Table, 3, 1, tous, Classes);
  Remplir();
  EXPECT_TRUE(ColonneEntierementAffectee(base, Table, 3, tous, Classes));
  for (const std::uint32_t c : Classes) {
    EXPECT_NE(TCMC::Numero(base, c, A, B, 3), 0u);
    EXPECT_NE(TCMC::Numero(base, c, B, A, 3), 0u);
    EXPECT_NE(TCMC::Numero(base, c, M3, A, 3), 0u);
  }
  // Only the row of (A, B) loses it; the maximum goes to that row for both classes.
  const std::vector<std::size_t> ab{static_cast<std::size_t>(Table.RangDesMatieres(base, A, B))};
  AppliquerSaisieRapideContraintes(base, Table, 3, 0, ab, Classes);
  // For a maximum such as kind 5 the same argument is the duration, so 4 is stored for each class.
  AppliquerSaisieRapideContraintes(base, Table, 5, 4, ab, Classes);
  for (const std::uint32_t c : Classes) {
    EXPECT_EQ(TCMC::Numero(base, c, A, B, 3), 0u);
    EXPECT_EQ(TCMC::Numero(base, c, B, A, 3), 0u);
    EXPECT_NE(TCMC::Numero(base, c, A, M3, 3), 0u);
    EXPECT_EQ(TCMC::GetMaxHeures(base, TCMC::Numero(base, c, A, B, 5)), 4u);
  }
  // The creation row: kind 1 for each class.
  EXPECT_EQ(CreerPaireContraintes(base, B, M3, Classes), 2u);
  EXPECT_NE(TCMC::Numero(base, C1, B, M3, 1), 0u);
}

}  // namespace
}  // namespace brevanor

namespace brevanor {
namespace {

TEST(ContraintesClassesDimensions, TheSizesFollowTheLevelsAndTheLargeFontOption) {
  const TDimensionsContraintesClasses d1 = DimensionsContraintesClasses(1, 7, false);
  EXPECT_EQ(d1.TaillePolice, 6);
  EXPECT_EQ(LargeurColonneContraintes(d1, "1"), 95);
  EXPECT_EQ(LargeurColonneContraintes(d1, "8"), 32);
  EXPECT_EQ(d1.HauteurLigne, 22);
  EXPECT_EQ(d1.LargeurNecessaire, 315);
  const TDimensionsContraintesClasses d6 = DimensionsContraintesClasses(6, 2, true);
  EXPECT_EQ(d6.TaillePolice, 9);
  EXPECT_EQ(LargeurColonneContraintes(d6, "2"), 173);
  EXPECT_EQ(LargeurColonneContraintes(d6, "4"), 45);
  EXPECT_EQ(LargeurColonneContraintes(d6, "6"), 65);
  EXPECT_EQ(d6.HauteurLigne, 17);
  EXPECT_EQ(d6.LargeurNecessaire, 700);
  // Levels 0 and 9 give the same height of 22 as levels 1 and 7 above.
  EXPECT_EQ(DimensionsContraintesClasses(0, 9, false).HauteurLigne, 22);
  TPaireContraintesClasse p;
  // Equal subjects keep the base height of 17. Two different subjects need 27, ten more, as their
  // succession cell is split into two directions.
  p.A = p.B = 3;
  EXPECT_EQ(HauteurLigneContraintes(d6, p), 17);
  p.B = 4;
  EXPECT_EQ(HauteurLigneContraintes(d6, p), 27);
}

}  // namespace
}  // namespace brevanor
