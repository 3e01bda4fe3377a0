// The class parts and groups of a student on a school built through the product's orders: the
// headings and parts in the partitions' numeric order, one heading for two parts of one
// partition, a group reached twice listed once, the comments of the empty cases, the removal
// through the link's order, and the size steps and layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/people/RelationsRessourceEleve.h"
#include "ui/coursedialogs/models/EcoleRemplissage.h"
#include "ui/sheets/students/models/PartiesGroupesEleve.h"

namespace brevanor {
namespace {

class PartiesGroupesEleveEssai : public ::testing::Test, public essai::EcoleRemplissage {
 protected:
  void SetUp() override {
    Construire();
    classe = Classe("3A");
    // Ten partitions: the second and the tenth are the student's, the tenth's parts are named
    // before the second's so neither text nor name order gives the right answer.
    for (int i = 1; i <= 10; ++i) partitions.push_back(Partition(classe, "P" + std::to_string(i)));
    a = Partie(partitions[1], "Zeta", 0, 0);
    b = Partie(partitions[1], "Gamma", 0, 0);
    c = Partie(partitions[9], "Alpha", 0, 0);
    eleve = Eleve("MARTIN", classe);
    for (std::uint32_t p : {a, b, c}) {
      TResultatParCode* r = nullptr;
      ASSERT_TRUE(CreerRelationRessourceEleve(base, p, eleve, GenrePartieDeClasse, &r));
      brevanor::Liberer(r);
    }
  }
  void TearDown() override { Liberer(); }
  std::uint32_t classe = 0, a = 0, b = 0, c = 0, eleve = 0;
  std::vector<std::uint32_t> partitions;
};

TEST_F(PartiesGroupesEleveEssai, PartitionsInNumericOrderOneHeadingEach) {
  ASSERT_LT(partitions[1], partitions[9]);
  const TPartiesGroupesEleve r = CalculerPartiesGroupesEleve(base, eleve, 0);
  EXPECT_EQ(r.Titre, "MARTIN Prenom");
  EXPECT_TRUE(r.AvecListes);
  EXPECT_TRUE(r.ClasseAvecParties);
  std::vector<std::pair<bool, std::uint32_t>> lignes;
  for (const TLignePartieEleve& l : r.Parties) lignes.emplace_back(l.EstEntete, l.Numero);
  const std::vector<std::pair<bool, std::uint32_t>> attendu{
      {true, partitions[1]}, {false, b}, {false, a}, {true, partitions[9]}, {false, c}};
  EXPECT_EQ(lignes, attendu);
  EXPECT_EQ(r.Parties[0].Nom, "P2");
  EXPECT_EQ(r.Parties[1].Nom, "Gamma");
  // Format 2 puts the class before the name.
  EXPECT_EQ(CalculerPartiesGroupesEleve(base, eleve, 2).Parties[1].Nom,
            TAccesPartiesDeClasse::GetNomFormate(base, b, 2));
  // Headings and rows past the end select no part.
  EXPECT_EQ(PartieDeLigne(r.Parties, 0), 0u);
  EXPECT_EQ(PartieDeLigne(r.Parties, 2), a);
  EXPECT_EQ(PartieDeLigne(r.Parties, 5), 0u);
  EXPECT_EQ(PartieDeLigne(r.Parties, -1), 0u);
}

TEST_F(PartiesGroupesEleveEssai, GroupReachedByClassAndPartListedOnce) {
  const std::uint32_t double_ = Groupe("Double", {{GenreClasse, classe}, {GenrePartieDeClasse, c}});
  const std::uint32_t autre = Groupe("Autre", {{GenrePartieDeClasse, a}});
  (void)Groupe("Ailleurs", {{GenreClasse, Classe("4B")}});
  const TPartiesGroupesEleve r = CalculerPartiesGroupesEleve(base, eleve, 0);
  const std::vector<TLigneGroupeEleve> attendu{{autre, "Autre"}, {double_, "Double"}};
  EXPECT_EQ(r.Groupes, attendu);
}

TEST_F(PartiesGroupesEleveEssai, EmptyCasesGiveTheirComments) {
  const TPartiesGroupesEleve aucun = CalculerPartiesGroupesEleve(base, 0, 0);
  EXPECT_TRUE(aucun.TitreEstCle);
  EXPECT_EQ(aucun.Titre, "FicAffLstPartiesSelectionnerEleve");
  EXPECT_FALSE(aucun.AvecListes);
  // A student of a class without parts: the lists, no part, no group.
  const std::uint32_t seul = Eleve("DURAND", Classe("5C"));
  const TPartiesGroupesEleve sansParties = CalculerPartiesGroupesEleve(base, seul, 0);
  EXPECT_TRUE(sansParties.AvecListes);
  EXPECT_FALSE(sansParties.ClasseAvecParties);
  EXPECT_TRUE(sansParties.Groupes.empty());
  // Without a class.
  ASSERT_TRUE(SupprimerClasseDEleve(base, seul, true, false));
  const TPartiesGroupesEleve sansClasse = CalculerPartiesGroupesEleve(base, seul, 0);
  EXPECT_FALSE(sansClasse.AvecListes);
  EXPECT_EQ(sansClasse.CleCommentaire, "FicAffLstPartiesEleveDansAucuneClasse");
}

TEST_F(PartiesGroupesEleveEssai, RemovalGoesThroughTheLinkOrder) {
  std::string refus;
  EXPECT_TRUE(RetirerEleveDePartie(base, eleve, a, true, refus)) << refus;
  EXPECT_EQ(TRelationRessourceEleve::Numero(base, GenrePartieDeClasse, a, eleve), 0u);
  // Not in the part (any more), or no part: nothing done.
  EXPECT_FALSE(RetirerEleveDePartie(base, eleve, a, true, refus));
  EXPECT_FALSE(RetirerEleveDePartie(base, eleve, 0, true, refus));
  const TPartiesGroupesEleve r = CalculerPartiesGroupesEleve(base, eleve, 0);
  ASSERT_EQ(r.Parties.size(), 4u);
  EXPECT_EQ(r.Parties[1].Numero, b);
  EXPECT_EQ(TRelationRessourceEleve::ClasseDEleve(base, eleve), classe);
}

TEST(PartiesGroupesEleve, SizeStepsAndLayout) {
  const int attendu[] = {0, 150, 200, 250, 250, 250, 250, 250, 0};
  for (int pas = 0; pas <= 8; ++pas) EXPECT_EQ(LargeurNecessairePartiesEleve(pas), attendu[pas]) << pas;
  EXPECT_EQ(LargeurNecessairePartiesEleve(-1), 0);
  // 400 high, titles of 20: each list (400 - 60 - 24) / 2 = 158 high.
  const TDispositionPartiesEleve d = DisposerPartiesEleve(250, 400, 20);
  EXPECT_EQ(d.NomEleve, (TRect{0, 0, 250, 20}));
  EXPECT_EQ(d.TitrePartie, (TRect{0, 26, 250, 46}));
  EXPECT_EQ(d.ListePartie, (TRect{0, 52, 250, 210}));
  EXPECT_EQ(d.TitreGroupe, (TRect{0, 216, 250, 236}));
  EXPECT_EQ(d.ListeGroupe, (TRect{0, 242, 250, 400}));
  EXPECT_EQ(d.HautCommentaire, 200);
  // An odd remainder is cut toward zero; too small a panel gives empty lists.
  EXPECT_EQ(DisposerPartiesEleve(250, 401, 20).ListePartie.Hauteur(), 158);
  EXPECT_EQ(DisposerPartiesEleve(250, 50, 20).ListeGroupe.Hauteur(), 0);
}

}  // namespace
}  // namespace brevanor
