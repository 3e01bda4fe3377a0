// The display-table template on a record of its own: numbering with free numbers taken again
// largest first, hooks that refuse leaving the table as it was, a unique index refusing a
// duplicate at insertion and modification, moves within an index, descending order, rebuilding
// (a unique index meeting equal keys ends inactive), the iterator skipping free numbers, and an
// index cursor that keeps its way when a record moves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/kit/models/TableAffichage.h"

namespace brevanor {
namespace {

struct TArticleTableEssai {
  std::uint32_t Cle = 0;
  std::string Nom;
};

int ComparerCleEssai(const TArticleTableEssai& a, const TArticleTableEssai& b) {
  int r = 0;
  (void)ComparerCardinaux(a.Cle, b.Cle, r);
  return r;
}
int ComparerNomEssai(const TArticleTableEssai& a, const TArticleTableEssai& b) {
  int r = 0;
  (void)ComparerChaines(a.Nom, b.Nom, r);
  return r;
}

class TableAffichageTest : public ::testing::Test {
 protected:
  TTableAffichage<TArticleTableEssai> Table;
  TIndexTableAffichage<TArticleTableEssai>* ParCle = Table.AjouterIndex(true, ComparerCleEssai);
  TIndexTableAffichage<TArticleTableEssai>* ParNom = Table.AjouterIndex(false, ComparerNomEssai);

  std::uint32_t Ajouter(std::uint32_t cle, const std::string& nom) {
    std::uint32_t n = 0;
    EXPECT_TRUE(Table.Ajouter({cle, nom}, n));
    return n;
  }
  static std::vector<std::string> Noms(const TTableAffichage<TArticleTableEssai>& t,
                                       const TIndexTableAffichage<TArticleTableEssai>& index) {
    std::vector<std::string> v;
    for (std::uint32_t p = 1; p <= index.Nombre(); ++p) v.push_back(t.Article(index.NumeroALaPosition(p))->Nom);
    return v;
  }
};

TEST_F(TableAffichageTest, FreeNumbersAreTakenAgainLargestFirst) {
  for (std::uint32_t i = 1; i <= 5; ++i) EXPECT_EQ(Ajouter(i, "n" + std::to_string(i)), i);
  ASSERT_TRUE(Table.Supprimer(2));
  ASSERT_TRUE(Table.Supprimer(4));
  EXPECT_FALSE(Table.Supprimer(4));
  EXPECT_EQ(Table.Nombre(), 3u);
  EXPECT_FALSE(Table.Existe(0));
  EXPECT_FALSE(Table.Existe(4));
  EXPECT_FALSE(Table.Existe(6));
  EXPECT_TRUE(Table.Existe(5));
  TArticleTableEssai lu{9, "x"};
  EXPECT_FALSE(Table.Lire(4, lu));
  EXPECT_EQ(lu.Cle, 0u);
  EXPECT_TRUE(lu.Nom.empty());
  // The iterator skips the free numbers.
  std::vector<std::uint32_t> vus;
  for (auto it = Table.CreerIterateur(); it->Suivant();) vus.push_back(it->Numero());
  EXPECT_EQ(vus, (std::vector<std::uint32_t>{1, 3, 5}));
  EXPECT_EQ(Ajouter(10, "a"), 4u);
  EXPECT_EQ(Ajouter(11, "b"), 2u);
  EXPECT_EQ(Ajouter(12, "c"), 6u);
  EXPECT_EQ(Table.Nombre(), 6u);
  // The deleted records left both indexes, the new ones are in their places.
  EXPECT_EQ(Noms(Table, *ParNom), (std::vector<std::string>{"a", "b", "c", "n1", "n3", "n5"}));
  EXPECT_EQ(Noms(Table, *ParCle), (std::vector<std::string>{"n1", "n3", "n5", "a", "b", "c"}));
  Table.Vider();
  EXPECT_EQ(Table.Nombre(), 0u);
  EXPECT_EQ(ParNom->Nombre(), 0u);
  EXPECT_EQ(Ajouter(1, "z"), 1u);
}

TEST_F(TableAffichageTest, AUniqueIndexRefusesADuplicateAndLeavesEverythingAsItWas) {
  Ajouter(1, "b");
  Ajouter(2, "a");
  std::uint32_t n = 77;
  EXPECT_FALSE(Table.Ajouter({2, "c"}, n));
  EXPECT_EQ(n, 0u);
  EXPECT_EQ(Table.Nombre(), 2u);
  EXPECT_EQ(Noms(Table, *ParNom), (std::vector<std::string>{"a", "b"}));
  // A non-unique index takes equal keys, the new one before the others.
  const std::uint32_t b2 = Ajouter(3, "b");
  EXPECT_EQ(ParNom->NumeroALaPosition(2), b2);
  std::uint32_t trouve = 0;
  EXPECT_TRUE(ParNom->Chercher({0, "b"}, trouve));
  EXPECT_EQ(trouve, b2);
  EXPECT_FALSE(ParNom->Chercher({0, "bb"}, trouve));
  EXPECT_EQ(trouve, 0u);
  // Bounds of the positions.
  EXPECT_EQ(ParNom->NumeroALaPosition(0), 0u);
  EXPECT_EQ(ParNom->NumeroALaPosition(4), 0u);
  EXPECT_EQ(ParNom->PositionDeNumero(99), 0u);
}

TEST_F(TableAffichageTest, AModificationMovesTheRecordInEachIndexOrIsRefusedWhole) {
  const std::uint32_t a = Ajouter(1, "a");
  Ajouter(2, "b");
  Ajouter(3, "c");
  ASSERT_TRUE(Table.Modifier(a, {4, "d"}));
  EXPECT_EQ(Noms(Table, *ParNom), (std::vector<std::string>{"b", "c", "d"}));
  EXPECT_EQ(Noms(Table, *ParCle), (std::vector<std::string>{"b", "c", "d"}));
  // The same key: nothing moves; a key of another record in the unique index: refused.
  ASSERT_TRUE(Table.Modifier(a, {4, "a"}));
  EXPECT_EQ(Noms(Table, *ParNom), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_FALSE(Table.Modifier(a, {2, "z"}));
  EXPECT_EQ(Table.Article(a)->Nom, "a");
  EXPECT_EQ(Noms(Table, *ParNom), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_FALSE(Table.Modifier(9, {9, "q"}));
  EXPECT_EQ(Table.Nombre(), 3u);
}

TEST_F(TableAffichageTest, ADescendingIndexAndRebuildingFollowTheRecords) {
  auto* descendant = Table.AjouterIndex(false, ComparerNomEssai, true);
  Ajouter(1, "b");
  Ajouter(2, "a");
  Ajouter(3, "c");
  EXPECT_EQ(Noms(Table, *descendant), (std::vector<std::string>{"c", "b", "a"}));
  // Off: empty and told nothing; on again: rebuilt from the records.
  descendant->SetActif(false);
  EXPECT_EQ(descendant->Nombre(), 0u);
  Ajouter(4, "d");
  descendant->SetActif(true);
  EXPECT_EQ(Noms(Table, *descendant), (std::vector<std::string>{"d", "c", "b", "a"}));
  // A unique index over equal keys cannot be built: inactive and empty.
  Ajouter(5, "a");
  auto* unique = Table.AjouterIndex(true, ComparerNomEssai);
  EXPECT_FALSE(unique->Reconstruire());
  EXPECT_FALSE(unique->EstActif());
  EXPECT_EQ(unique->Nombre(), 0u);
  // Inactive, it refuses nothing.
  std::uint32_t n = 0;
  EXPECT_TRUE(Table.Ajouter({6, "a"}, n));
}

TEST_F(TableAffichageTest, TheCursorKeepsItsWayWhenRecordsMove) {
  for (const char* nom : {"a", "b", "c", "d"}) Ajouter(static_cast<std::uint32_t>(*nom), nom);
  TCurseurIndex<TArticleTableEssai> curseur;
  TArticleTableEssai lu;
  std::vector<std::string> vus;
  // Moving the current record behind: the walk goes on from where it now stands.
  curseur.Ouvrir(*ParNom, Table);
  ASSERT_TRUE(curseur.Suivant(lu));
  vus.push_back(lu.Nom);
  ASSERT_TRUE(Table.Modifier(curseur.Numero(), {1, "c2"}));
  while (curseur.Suivant(lu)) vus.push_back(lu.Nom);
  EXPECT_EQ(vus, (std::vector<std::string>{"a", "d"}));
  // Moving it before its place ends the walk.
  vus.clear();
  curseur.Ouvrir(*ParNom, Table);
  ASSERT_TRUE(curseur.Suivant(lu));
  ASSERT_TRUE(curseur.Suivant(lu));
  EXPECT_EQ(lu.Nom, "c");
  ASSERT_TRUE(Table.Modifier(curseur.Numero(), {3, "0"}));
  EXPECT_FALSE(curseur.Suivant(lu));
  EXPECT_FALSE(curseur.Suivant(lu));
  // An empty index: nothing to walk.
  TTableAffichage<TArticleTableEssai> vide;
  auto* index = vide.AjouterIndex(false, ComparerNomEssai);
  curseur.Ouvrir(*index, vide);
  EXPECT_FALSE(curseur.Suivant(lu));
}

}  // namespace
}  // namespace brevanor
