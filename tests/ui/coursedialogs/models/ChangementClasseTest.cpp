// Moving a student to another class on a school built through the product's orders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/courses/Eleves.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/Partitions.h"
#include "ui/coursedialogs/models/EcolePrecisions.h"
#include "ui/coursedialogs/models/ChangementClasse.h"

namespace brevanor {
namespace {

// Builds a fresh school for each test and frees it afterwards, so the moves made by one test
// cannot reach another. Parties holds two parts per class in class order: part b of class 1 is
// entry 2 * 1 + 1 = 3. Messages sent through Informer pile up in Informations, where the tests
// count them.
class ChangementClasseEssai : public ::testing::Test, public essai::EcolePrecisions {
 protected:
  void SetUp() override { Construire(); }
  void TearDown() override { Liberer(); }
  std::uint32_t Eleve(std::string_view nom) {
    TypeEleve e = TEleve::Vierge(base);
    EcrireTexteCourt(&e.Nom, 25, nom);
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(TEleve::CreerSurModele(base, e, &r));
    // The qualified name is needed because the fixture's own Liberer, the one TearDown calls,
    // hides the namespace function.
    brevanor::Liberer(r);
    // The new student's number is read from the table's cursor, so nothing may move that cursor
    // between the creation and this line.
    return TypeQo::ArticleCourant(TEleve::Table(base)->Curseur());
  }
  std::uint32_t Classe(std::size_t i) const { return ecole.Classes[i]; }
  // Part a (0) or b (1) of class i.
  std::uint32_t Partie(std::size_t i, std::size_t moitie) const { return ecole.Parties[2 * i + moitie]; }
  std::vector<std::uint32_t> Parties(std::uint32_t eleve) { return TRelationRessourceEleve::PartiesDEleve(base, eleve); }
  // Creates a class that has no partition and so offers no part to choose. The record is zeroed
  // and initialised before the name is written, so that neither step wipes it. The tests take 0 as
  // a failed creation.
  std::uint32_t ClasseSansPartition() {
    TypeClasse c;
    essai::detail::ecoleOrdresZero(c);
    TAccesClasses::InitialiserArticle(base, c);
    EcrireTexteCourt(&c.Nom, 16, "Seule");
    return essai::detail::ecoleOrdresCreer(base, "CLASSE", "TOrdreCreerClasseSurModele", c, ecole);
  }
  std::vector<std::string> Informations;
  TInformerChangementClasse Informer = [this](const std::string& t) { Informations.push_back(t); };
};

// Class 1 gives three rows: its partition, then parts a and b. RangPartie counts from 1 inside the
// partition, so row 2 has rank 2. The student has no class yet, hence the title for assigning
// rather than changing.
TEST_F(ChangementClasseEssai, RowsListEachPartitionFollowedByItsParts) {
  const std::uint32_t e = Eleve("Martin");
  TChangementClasse c(base, e, Classe(1));
  ASSERT_EQ(c.Lignes().size(), 3u);
  EXPECT_TRUE(c.Lignes()[0].EstPartition());
  EXPECT_EQ(c.Lignes()[1].Partie, Partie(1, 0));
  EXPECT_EQ(c.Lignes()[2].Partie, Partie(1, 1));
  EXPECT_EQ(c.Lignes()[2].RangPartie, 2u);
  EXPECT_EQ(c.Lignes()[1].Partition, c.Lignes()[0].Partition);
  EXPECT_EQ(c.CleTitre(), "FicAffChangementClasseAffecterUnEleveAUneClasse");
  EXPECT_FALSE(c.Basculer(0)) << "a partition row is not ticked";
}

TEST_F(ChangementClasseEssai, OwnClassDoesNothingAndClassWithoutPartitionsChangesAtOnce) {
  const std::uint32_t e = Eleve("Petit");
  ASSERT_TRUE(AffecterEleveARessource(base, Classe(0), e, GenreClasse, true));
  ASSERT_TRUE(AffecterEleveARessource(base, Partie(0, 0), e, GenrePartieDeClasse, true));
  int fenetres = 0;
  // Counts the openings of the window; both changes below must succeed without calling it.
  const TFicheChangementClasseModale fiche = [&](TChangementClasse&) { ++fenetres; return true; };
  EXPECT_TRUE(ChangerClasseEleve(base, e, Classe(0), true, fiche, Informer));
  EXPECT_EQ(Parties(e), std::vector<std::uint32_t>{Partie(0, 0)});
  const std::uint32_t seule = ClasseSansPartition();
  ASSERT_NE(seule, 0u);
  // With no partition there is nothing to tick, so the change is applied directly, and the part
  // held in the former class is left as well.
  EXPECT_TRUE(ChangerClasseEleve(base, e, seule, true, fiche, Informer));
  EXPECT_EQ(fenetres, 0);
  EXPECT_EQ(TRelationRessourceEleve::ClasseDEleve(base, e), seule);
  EXPECT_TRUE(Parties(e).empty());
}

TEST_F(ChangementClasseEssai, TickedPartsJoinedFormerPartsLeftCancelChangesNothing) {
  const std::uint32_t e = Eleve("Roux");
  ASSERT_TRUE(AffecterEleveARessource(base, Classe(0), e, GenreClasse, true));
  ASSERT_TRUE(AffecterEleveARessource(base, Partie(0, 1), e, GenrePartieDeClasse, true));
  // The window's answer decides: false leaves class and parts untouched, true applies the ticks
  // made on the model it received.
  const TFicheChangementClasseModale annuler = [](TChangementClasse&) { return false; };
  EXPECT_FALSE(ChangerClasseEleve(base, e, Classe(1), true, annuler, Informer));
  EXPECT_EQ(TRelationRessourceEleve::ClasseDEleve(base, e), Classe(0));
  EXPECT_EQ(Parties(e), std::vector<std::uint32_t>{Partie(0, 1)});

  const TFicheChangementClasseModale cocher = [](TChangementClasse& c) {
    EXPECT_EQ(c.CleTitre(), "FicAffChangementClasseChangerEleveDeClasse");
    // Row 2 is the second part of class 1. Basculer answers true when the tick is accepted, which
    // here also validates the window.
    return c.Basculer(2);
  };
  EXPECT_TRUE(ChangerClasseEleve(base, e, Classe(1), true, cocher, Informer));
  EXPECT_EQ(TRelationRessourceEleve::ClasseDEleve(base, e), Classe(1));
  EXPECT_EQ(Parties(e), std::vector<std::uint32_t>{Partie(1, 1)}) << "no part of the former class is kept";
  EXPECT_TRUE(Informations.empty());
}

TEST_F(ChangementClasseEssai, RefusedClassChangeIsShownAndRunsNothingElse) {
  const std::uint32_t e = Eleve("Durand");
  ASSERT_TRUE(AffecterEleveARessource(base, Classe(0), e, GenreClasse, true));
  ASSERT_TRUE(AffecterEleveARessource(base, Partie(0, 0), e, GenrePartieDeClasse, true));
  // A class that is not in the base: the change is refused.
  TChangementClasse sansClasse(base, e, 999999);
  // The refused class change must stop everything before the parts are touched, with a single
  // message.
  EXPECT_FALSE(sansClasse.Appliquer(Informer));
  ASSERT_EQ(Informations.size(), 1u);
  EXPECT_EQ(TRelationRessourceEleve::ClasseDEleve(base, e), Classe(0));
  EXPECT_EQ(Parties(e), std::vector<std::uint32_t>{Partie(0, 0)}) << "his parts are left as they were";
  // No window function is given, so the refusal has to be reached without one. Informations is not
  // cleared in between: a count of 2 means one more message.
  EXPECT_FALSE(ChangerClasseEleve(base, e, 999999, false, nullptr, Informer));
  EXPECT_EQ(Informations.size(), 2u);
}

TEST_F(ChangementClasseEssai, TickingMarksIncompatiblePartsUntilNoTickedPartExcludesThem) {
  TChangementClasse c(base, Eleve("Blanc"), Classe(2));
  // Parts a and b exclude each other; the test's rule stands for a common group.
  const std::uint32_t a = Partie(2, 0), b = Partie(2, 1);
  // The rule is replaced by one that answers the same in both directions, whichever part is passed
  // first.
  c.Incompatibles = [&](std::uint32_t x, std::uint32_t y) { return (x == a && y == b) || (x == b && y == a); };
  // Ticking row 1 excludes row 2 but not itself; ticking it again removes the tick, and the
  // exclusion goes with it.
  ASSERT_TRUE(c.Basculer(1));
  EXPECT_TRUE(c.Lignes()[2].Exclue);
  EXPECT_FALSE(c.Lignes()[1].Exclue);
  EXPECT_FALSE(c.Basculer(2)) << "an excluded part is not ticked";
  ASSERT_TRUE(c.Basculer(1));
  EXPECT_FALSE(c.Lignes()[2].Exclue);
}

TEST_F(ChangementClasseEssai, ReadOnlyTicksNothingAndWritesNothing) {
  const std::uint32_t e = Eleve("Morel");
  TChangementClasse c(base, e, Classe(1));
  c.LectureSeule = true;
  EXPECT_FALSE(c.Basculer(1));
  EXPECT_FALSE(c.Appliquer(Informer));
  // The student was never given a class, so 0 shows that Appliquer wrote nothing.
  EXPECT_EQ(TRelationRessourceEleve::ClasseDEleve(base, e), 0u);
}

// The surname is put in capitals and the first name is cut at a space: "ANNE marie" gives "Anne".
// "al bert" stays whole, with only two letters before its space, and a hyphen does not cut. An
// empty first name still leaves the separating space, as in "X ".
TEST(NomAfficheEleve, CapitalsAndCutFirstName) {
  struct Cas { const char *nom, *prenom, *attendu; };
  for (const Cas& c : {Cas{"dupont", "jean-pierre", "DUPONT Jean-Pierre"}, Cas{"Roux", "ANNE marie", "ROUX Anne"},
                       Cas{"Li", "al bert", "LI Al bert"}, Cas{"X", "", "X "}})
    EXPECT_EQ(NomAfficheEleve(c.nom, c.prenom), c.attendu) << c.prenom;
}

}  // namespace
}  // namespace brevanor
