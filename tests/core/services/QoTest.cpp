#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <random>
#include <utility>
#include <vector>

#include "core/services/Qo.h"
#include "core/services/QoNumerotation.h"

using namespace brevanor;

namespace {

struct TArticle {
  std::uint32_t Cle;
  std::int32_t Groupe;
  char Nom[8];
};

constexpr std::int32_t IndexCle = 1;     // unique, by key
constexpr std::int32_t IndexGroupe = 2;  // not unique, by group

// A table of TArticle with a unique index on the key and a non-unique one on the group.
class Qo : public ::testing::Test {
 protected:
  void SetUp() override { Creer(0); }
  void TearDown() override { TypeQo::DetruireTable(table); }

  void Creer(std::int32_t maximum) {
    TypeQo::DetruireTable(table);
    TypeQo::CreerTable(table, maximum, sizeof(TArticle), 2);
    TypeQo::DeclarerIndex(table, IndexCle, 1, 1);
    TypeQo::DeclarerColonneIndex(table, IndexCle, 1, &Courant().Cle, 4, &ComparerCardinal);
    TypeQo::DeclarerIndex(table, IndexGroupe, 1, 0);
    TypeQo::DeclarerColonneIndex(table, IndexGroupe, 1, &Courant().Groupe, 4, &ComparerEntierSigne);
  }
  TArticle& Courant() { return *static_cast<TArticle*>(table); }
  std::uint32_t Ajouter(std::uint32_t cle, std::int32_t groupe = 0) {
    TArticle a{cle, groupe, "x"};
    return TypeQo::AjouterDepuisTampon(table, &a);
  }
  // The keys in the order of an index.
  std::vector<std::uint32_t> Cles(std::int32_t index) {
    std::vector<std::uint32_t> r;
    TArticle a;
    for (std::uint32_t p = 1; p <= TypeQo::NombreArticles(table); ++p) {
      TypeQo::LireALaPosition(table, index, p, &a);
      r.push_back(a.Cle);
    }
    return r;
  }
  std::uint32_t Numero(std::uint32_t cle) {
    Courant().Cle = cle;
    TypeQo::Chercher(table, IndexCle);
    return QoStatut == 1 ? TypeQo::ArticleCourant(table) : 0;
  }

  void* table = nullptr;
};

}  // namespace

TEST_F(Qo, MaximumNumberOfRecords) {
  Creer(3);
  for (std::uint32_t k = 1; k <= 3; ++k) EXPECT_NE(Ajouter(k), 0u);
  EXPECT_EQ(Ajouter(4), 0u);
  EXPECT_EQ(QoStatut, -1);
  EXPECT_EQ(TypeQo::NombreArticles(table), 3u);
  Creer(0);
  for (std::uint32_t k = 1; k <= 2000; ++k) ASSERT_EQ(Ajouter(k), k);
  EXPECT_EQ(QoStatut, 1);
}

TEST_F(Qo, GrowthStepIsNeverZero) {
  EXPECT_EQ(TypeQo::Etat(table)->Pas, 1024);
  void* t = nullptr;
  TypeQo::CreerTable(t, 0, 10107, 0);
  EXPECT_EQ(TypeQo::TailleArticle(t), 10108u);
  EXPECT_EQ(TypeQo::Etat(t)->Pas, 25);
  TypeQo::DetruireTable(t);
  // A record above 256 KiB still grows its table one record at a time.
  std::vector<std::uint8_t> grand(300000, 7);
  TypeQo::CreerTable(t, 0, 300000, 0);
  EXPECT_EQ(TypeQo::Etat(t)->Pas, 1);
  EXPECT_EQ(TypeQo::AjouterDepuisTampon(t, grand.data()), 1u);
  EXPECT_EQ(TypeQo::AjouterDepuisTampon(t, grand.data()), 2u);
  std::vector<std::uint8_t> lu(300000);
  EXPECT_TRUE(TypeQo::LireArticle(t, 2, lu.data()));
  EXPECT_EQ(lu, grand);
  TypeQo::DetruireTable(t);
  EXPECT_EQ(t, nullptr);
}

TEST_F(Qo, UniqueIndexesRefuseDuplicates) {
  Ajouter(10, 1);
  const std::uint32_t n = Ajouter(20, 1);
  EXPECT_EQ(Ajouter(10, 5), 0u);
  EXPECT_EQ(QoStatut, -2);
  EXPECT_EQ(TypeQo::NombreArticles(table), 2u);
  TArticle a{10, 9, "y"};
  EXPECT_FALSE(TypeQo::Modifier(table, n, &a));
  EXPECT_EQ(QoStatut, -5);
  EXPECT_EQ(Cles(IndexCle), (std::vector<std::uint32_t>{10, 20}));
  a.Cle = 20;  // its own key: allowed
  EXPECT_TRUE(TypeQo::Modifier(table, n, &a));
  EXPECT_EQ(QoStatut, 0);
  EXPECT_FALSE(TypeQo::Modifier(table, 7, &a));
  EXPECT_EQ(QoStatut, -4);
  EXPECT_FALSE(TypeQo::Supprimer(table, 7));
  EXPECT_EQ(QoStatut, -3);
  Ajouter(15, 1);  // equal groups in a non-unique index: by record number
  EXPECT_EQ(Cles(IndexGroupe), (std::vector<std::uint32_t>{10, 15, 20}));
}

TEST_F(Qo, NumbersReuseTheSmallestFreeOne) {
  Ajouter(1), Ajouter(2), Ajouter(3);
  TypeQo::Supprimer(table, 2);
  EXPECT_FALSE(TypeQo::Existe(table, 2));
  EXPECT_EQ(Ajouter(4), 2u);

  Creer(0);
  Ajouter(1), Ajouter(2), Ajouter(3);
  TypeQo::Supprimer(table, 3);
  TypeQo::Supprimer(table, 2);
  EXPECT_EQ(TypeQo::Etat(table)->Libres.Nombre(), 0);
  EXPECT_EQ(Ajouter(5), 2u);

  Creer(0);
  for (std::uint32_t k = 1; k <= 5; ++k) Ajouter(k);
  TypeQo::Supprimer(table, 2);
  TypeQo::Supprimer(table, 4);
  TypeQo::Supprimer(table, 5);  // the highest: 4 leaves the free set with it, 2 stays
  EXPECT_EQ(TypeQo::Etat(table)->Libres.Nombre(), 1);
  EXPECT_FALSE(TypeQo::Existe(table, 4));
  EXPECT_EQ(Ajouter(6), 2u);
  EXPECT_EQ(Ajouter(7), 4u);
  EXPECT_FALSE(TypeQo::Existe(table, 0));
  TypeQo::Supprimer(table, 1);
  EXPECT_EQ(TypeQo::ArticleALaPosition(table, 3, 0), 4u);
  EXPECT_EQ(TypeQo::PositionDeArticle(table, 4, 0), 3u);
  EXPECT_EQ(TypeQo::PositionDeArticle(table, 1, 0), 0u);
  EXPECT_EQ(TypeQo::PositionDeArticle(table, 4, 3), 0u);
}

TEST_F(Qo, SearchByKey) {
  for (std::uint32_t k : {30u, 10u, 20u}) Ajouter(k, static_cast<std::int32_t>(k / 10));
  Courant().Cle = 20;
  EXPECT_EQ(TypeQo::Chercher(table, IndexCle), 2u);
  EXPECT_EQ(QoStatut, 1);
  Courant().Cle = 25;
  EXPECT_EQ(TypeQo::Chercher(table, IndexCle), 3u);
  EXPECT_EQ(QoStatut, 2);
  EXPECT_EQ(Courant().Cle, 30u);
  Courant().Cle = 31;
  EXPECT_EQ(TypeQo::Chercher(table, IndexCle), 4u);
  EXPECT_EQ(QoStatut, 0);
  EXPECT_EQ(TypeQo::ArticleCourant(table), 0u);
  EXPECT_EQ(Courant().Cle, 0u);  // the buffer is cleared
  // Equal keys in a non-unique index: the lower number first.
  Ajouter(5, 2);
  Courant().Groupe = 2;
  TypeQo::Chercher(table, IndexGroupe);
  EXPECT_EQ(TypeQo::ArticleCourant(table), 3u);
  EXPECT_TRUE(TypeQo::Suivant(table, IndexGroupe));
  EXPECT_EQ(QoStatut, 1);  // same key as the previous record
  EXPECT_EQ(TypeQo::ArticleCourant(table), 4u);
  EXPECT_TRUE(TypeQo::Suivant(table, IndexGroupe));
  EXPECT_EQ(QoStatut, 2);
  // Index 0: record-number order.
  Courant() = TArticle{};
  EXPECT_EQ(TypeQo::Chercher(table, 0), 1u);
  EXPECT_EQ(TypeQo::ArticleCourant(table), 1u);
}

TEST_F(Qo, WalksByPosition) {
  for (std::uint32_t k : {3u, 1u, 2u}) Ajouter(k);
  EXPECT_TRUE(TypeQo::Suivant(table, IndexCle));  // no current record: the first
  EXPECT_EQ(Courant().Cle, 1u);
  TypeQo::AllerA(table, 0);
  EXPECT_EQ(QoStatut, 0);
  EXPECT_TRUE(TypeQo::Precedent(table, IndexCle));  // no current record: the last
  EXPECT_EQ(Courant().Cle, 3u);
  TypeQo::Premier(table, IndexCle);
  EXPECT_FALSE(TypeQo::Precedent(table, IndexCle));
  EXPECT_EQ(QoStatut, 0);
  EXPECT_EQ(Courant().Cle, 0u);
  EXPECT_TRUE(TypeQo::Dernier(table, IndexCle));
  EXPECT_FALSE(TypeQo::Suivant(table, IndexCle));

  // Deleting the current record during a walk passes over the record that takes its place.
  Ajouter(4);
  TypeQo::Premier(table, IndexCle);  // key 1
  TypeQo::Suivant(table, IndexCle);  // key 2
  TypeQo::SupprimerCourant(table);
  EXPECT_EQ(TypeQo::ArticleCourant(table), 0u);
  EXPECT_TRUE(TypeQo::Suivant(table, IndexCle));
  EXPECT_EQ(Courant().Cle, 4u);
  // The current position is recomputed in another index.
  TypeQo::AllerA(table, Numero(3));
  EXPECT_EQ(TypeQo::PositionCourante(table, IndexCle), 2u);
  EXPECT_EQ(TypeQo::PositionCourante(table, 0), 1u);
}

TEST_F(Qo, ModificationsKeepEveryIndexInOrder) {
  for (std::uint32_t k = 1; k <= 6; ++k) Ajouter(k * 10, static_cast<std::int32_t>(k));
  TArticle a{35, 0, "m"};
  EXPECT_TRUE(TypeQo::Modifier(table, 1, &a));  // 10 -> 35: moves right
  a = TArticle{5, 9, "n"};
  EXPECT_TRUE(TypeQo::Modifier(table, 6, &a));  // 60 -> 5: moves left
  EXPECT_EQ(Cles(IndexCle), (std::vector<std::uint32_t>{5, 20, 30, 35, 40, 50}));
  EXPECT_EQ(Cles(IndexGroupe), (std::vector<std::uint32_t>{35, 20, 30, 40, 50, 5}));
  // Writing the current buffer back.
  TypeQo::AllerA(table, 2);
  Courant().Cle = 99;
  EXPECT_TRUE(TypeQo::EcrireCourant(table));
  EXPECT_EQ(Cles(IndexCle).back(), 99u);
  // The buffer of the current record follows a modification made with another buffer.
  TypeQo::AllerA(table, 3);
  a = TArticle{31, 3, "o"};
  TypeQo::Modifier(table, 3, &a);
  EXPECT_EQ(Courant().Cle, 31u);
}

TEST_F(Qo, PositionStack) {
  Ajouter(1), Ajouter(2);
  TypeQo::AllerA(table, 2);
  TypeQo::EmpilerPosition(table);
  TypeQo::Premier(table, IndexCle);
  EXPECT_TRUE(TypeQo::DepilerPosition(table));
  EXPECT_EQ(TypeQo::ArticleCourant(table), 2u);
  QoStatut = 42;
  EXPECT_FALSE(TypeQo::DepilerPosition(table));
  EXPECT_EQ(QoStatut, 42);
  TypeQo::EmpilerPosition(table);
  TypeQo::Supprimer(table, 2);
  EXPECT_FALSE(TypeQo::DepilerPosition(table));
  EXPECT_EQ(QoStatut, 0);
  EXPECT_FALSE(TypeQo::DepilerPosition(nullptr));
}

// Saved positions nest deeper than a few levels and come back last first, in the table and
// in a copy made meanwhile; the stack emptied is used again from empty, its room kept.
TEST_F(Qo, NestedPositionsComeBackLastFirst) {
  constexpr std::uint32_t n = 25;
  for (std::uint32_t k = 1; k <= n; ++k) Ajouter(100 - k);
  for (int tour = 0; tour < 2; ++tour) {
    for (std::uint32_t k = 1; k <= n; ++k) {
      TypeQo::AllerA(table, k);
      TypeQo::EmpilerPosition(table);
    }
    if (tour == 0) {
      void* copie = nullptr;
      TypeQo::CopierTable(table, copie);
      for (std::uint32_t k = n; k >= 1; --k) {
        TypeQo::Premier(copie, IndexCle);
        ASSERT_TRUE(TypeQo::DepilerPosition(copie));
        EXPECT_EQ(TypeQo::ArticleCourant(copie), k);
      }
      EXPECT_FALSE(TypeQo::DepilerPosition(copie));
      TypeQo::DetruireTable(copie);
    }
    for (std::uint32_t k = n; k >= 1; --k) {
      TypeQo::Premier(table, IndexCle);
      ASSERT_TRUE(TypeQo::DepilerPosition(table));
      EXPECT_EQ(TypeQo::ArticleCourant(table), k);
      EXPECT_EQ(Courant().Cle, 100 - k);
    }
    TypeQo::AllerA(table, 3);
    EXPECT_FALSE(TypeQo::DepilerPosition(table));
    EXPECT_EQ(TypeQo::ArticleCourant(table), 3u);
  }
  EXPECT_GE(TypeQo::Etat(table)->Positions.capacity(), n);
}

TEST(QoStatuts, EachStatusHasItsText) {
  EXPECT_EQ(TexteStatutQo(SQ_TablePleine), "Table pleine");
  EXPECT_EQ(TexteStatutQo(-5), "Modification vers une clé déjà présente dans un index unique");
  EXPECT_EQ(TexteStatutQo(42), "");
}

TEST_F(Qo, GoingToTheCurrentNumberChangesNothing) {
  Ajouter(10), Ajouter(20);
  // No current record and 0 asked: already there, the status is left as it was.
  QoStatut = 42;
  EXPECT_TRUE(TypeQo::AllerASiDifferent(table, 0));
  EXPECT_EQ(QoStatut, 42);
  EXPECT_TRUE(TypeQo::AllerASiDifferent(table, 2));
  EXPECT_EQ(QoStatut, 1);
  Courant().Cle = 99;  // the buffer is not reloaded either
  QoStatut = 42;
  EXPECT_TRUE(TypeQo::AllerASiDifferent(table, 2));
  EXPECT_EQ(Courant().Cle, 99u);
  EXPECT_EQ(QoStatut, 42);
  // Another number: as AllerA.
  EXPECT_FALSE(TypeQo::AllerASiDifferent(table, 7));
  EXPECT_EQ(QoStatut, 0);
  EXPECT_EQ(TypeQo::ArticleCourant(table), 0u);
  EXPECT_TRUE(TypeQo::AllerASiDifferent(table, 1));
  EXPECT_EQ(Courant().Cle, 10u);
}

TEST_F(Qo, CursorsFollowChanges) {
  for (std::uint32_t k = 1; k <= 5; ++k) Ajouter(k * 10);
  TArticle cle{20, 0, ""};
  TypeCurseurQo c;
  TypeQo::OuvrirCurseur(c, table, IndexCle, &cle);
  TypeQo::AllerA(table, 5);
  QoStatut = 7;
  TArticle lu;
  ASSERT_TRUE(TypeQo::CurseurLire(c, &lu));
  EXPECT_EQ(lu.Cle, 20u);
  EXPECT_EQ(TypeQo::ArticleCourant(table), 5u);  // the table's current record is untouched
  EXPECT_EQ(QoStatut, 7);
  ASSERT_TRUE(TypeQo::CurseurLire(c, &lu));
  EXPECT_EQ(lu.Cle, 30u);
  // The cursor's record is deleted: the walk goes on after the position where it stood.
  TypeQo::Supprimer(table, 3);
  ASSERT_TRUE(TypeQo::CurseurLire(c, &lu));
  EXPECT_EQ(lu.Cle, 50u);
  EXPECT_FALSE(TypeQo::CurseurSuivant(c));
  EXPECT_FALSE(TypeQo::CurseurSuivant(c));

  // A cursor whose record moved to an earlier position ends.
  TypeQo::OuvrirCurseurAuDebut(c, table, IndexCle);
  TypeQo::CurseurSuivant(c);
  TypeQo::CurseurSuivant(c);  // key 20, position 2
  TArticle a{1, 0, ""};
  TypeQo::Modifier(table, 2, &a);
  EXPECT_EQ(TypeQo::CurseurPosition(c, IndexCle), 1u);
  EXPECT_FALSE(TypeQo::CurseurSuivant(c));

  // Modifying through a cursor keeps the key of its index.
  TypeQo::OuvrirCurseurAuDebut(c, table, IndexCle);
  const void* article = nullptr;
  ASSERT_TRUE(TypeQo::CurseurArticle(c, article));
  a = *static_cast<const TArticle*>(article);
  a.Groupe = 8;
  EXPECT_TRUE(TypeQo::CurseurModifier(c, &a));
  a.Cle = 77;
  EXPECT_FALSE(TypeQo::CurseurModifier(c, &a));
  TypeQo::OuvrirCurseurAuDebut(c, table, 0);  // emptied before its first move: it ends
  TypeQo::Vider(table);
  EXPECT_FALSE(TypeQo::CurseurSuivant(c));
}

TEST_F(Qo, WalksOverASnapshot) {
  for (std::uint32_t k = 1; k <= 6; ++k) Ajouter(k, static_cast<std::int32_t>(k % 2));
  std::int32_t n = 0;
  EXPECT_FALSE(TypeQo::PourChaque(table, IndexCle, &CompterUn, &n, nullptr, nullptr, false));
  EXPECT_EQ(n, 6);
  auto impair = [](void* t) { return static_cast<TArticle*>(t)->Groupe == 1; };
  n = 0;
  TypeQo::PourChaque(table, IndexCle, &CompterUn, &n, impair, table, false);
  EXPECT_EQ(n, 3);
  EXPECT_TRUE(TypeQo::PourChaque(table, 0, &ToujoursVrai, nullptr, impair, table, false));

  // The routine deletes records: the walk skips those that are gone and keeps the position.
  TypeQo::AllerA(table, 2);
  std::vector<std::uint32_t> vus;
  const bool r = TypeQo::ChercherAvecFiltre(
      table, IndexCle, nullptr,
      [&](void*) {
        const std::uint32_t k = Courant().Cle;
        vus.push_back(k);
        TypeQo::Supprimer(table, Numero(k + 1));
        return k == 5;
      },
      {}, nullptr, true);
  EXPECT_TRUE(r);
  EXPECT_EQ(vus, (std::vector<std::uint32_t>{1, 3, 5}));
  EXPECT_EQ(TypeQo::ArticleCourant(table), 0u);  // record 2 is gone
  EXPECT_FALSE(TypeQo::PourChaque(nullptr, 0, &ToujoursVrai, nullptr, nullptr, nullptr, false));
}

TEST_F(Qo, CopiesAndPositions) {
  for (std::uint32_t k : {30u, 10u, 20u}) Ajouter(k);
  TypeQo::Supprimer(table, 2);
  TypeQo::AllerA(table, 3);
  TypeQo::EmpilerPosition(table);
  void* copie = nullptr;
  TypeQo::CopierTable(table, copie);
  EXPECT_EQ(TypeQo::ArticleCourant(copie), 3u);
  EXPECT_EQ(static_cast<TArticle*>(copie)->Cle, 20u);
  Ajouter(40);  // takes number 2 in the source only
  EXPECT_EQ(TypeQo::NombreArticles(copie), 2u);
  TArticle a{30, 0, ""};
  EXPECT_EQ(TypeQo::AjouterDepuisTampon(copie, &a), 0u);
  a.Cle = 50;
  EXPECT_EQ(TypeQo::AjouterDepuisTampon(copie, &a), 2u);
  TypeQo::Premier(copie, 0);
  EXPECT_TRUE(TypeQo::DepilerPosition(copie));
  EXPECT_EQ(TypeQo::ArticleCourant(copie), 3u);
  TypeQo::DetruireTable(copie);

  TypeTableauIndices numeros;
  numeros.Initialiser();
  for (std::uint32_t n : {1u, 2u, 3u, 9u}) numeros.Ajouter(n);
  TypeQo::ConvertirEnPositions(numeros, table, IndexCle);  // keys 30, 40, 20; 9 does not exist
  EXPECT_EQ(numeros.VersTableauDynamique(), (std::vector<std::uint32_t>{2, 3, 1}));
}

TEST_F(Qo, TransactionsUndoAndKeepChanges) {
  for (std::uint32_t k = 1; k <= 5; ++k) Ajouter(k * 10);
  // Begin, insert, rollback: the record and its number are free again.
  TTransactionQo t = TypeQo::DebuterTransaction(table);
  EXPECT_EQ(Ajouter(60), 6u);
  TypeQo::AnnulerTransaction(t);
  EXPECT_EQ(t, nullptr);
  EXPECT_FALSE(TypeQo::Existe(table, 6));
  EXPECT_EQ(TypeQo::NombreArticles(table), 5u);

  // Begin, begin, insert, commit, rollback: no record is left.
  TTransactionQo externe = TypeQo::DebuterTransaction(table);
  TTransactionQo interne = TypeQo::DebuterTransaction(table);
  Ajouter(70);
  TypeQo::ValiderTransaction(interne);
  EXPECT_EQ(Numero(70), 6u);
  TypeQo::AnnulerTransaction(externe);
  EXPECT_EQ(Numero(70), 0u);
  EXPECT_EQ(TypeQo::NombreArticles(table), 5u);
  EXPECT_EQ(TypeQo::Etat(table)->CoucheSauvee, nullptr);

  // Begins and commits without a change make no layer.
  externe = TypeQo::DebuterTransaction(table);
  interne = TypeQo::DebuterTransaction(table);
  TypeQo::ValiderTransaction(interne);
  EXPECT_EQ(TypeQo::Etat(table)->CoucheSauvee, nullptr);
  TypeQo::ValiderTransaction(externe);
  EXPECT_EQ(TypeQo::Etat(table)->DebutsEnAttente, 0u);

  // Modify then delete a record in a transaction that is committed: the record is gone.
  t = TypeQo::DebuterTransaction(table);
  TArticle a{55, 5, "m"};
  TypeQo::Modifier(table, 5, &a);
  TypeQo::Supprimer(table, 5);
  TypeQo::ValiderTransaction(t);
  EXPECT_FALSE(TypeQo::Existe(table, 5));
  EXPECT_EQ(Cles(IndexCle), (std::vector<std::uint32_t>{10, 20, 30, 40}));

  // An inner rollback inside a committed outer transaction keeps only the outer changes.
  externe = TypeQo::DebuterTransaction(table);
  a = TArticle{15, 1, "o"};
  TypeQo::Modifier(table, 1, &a);
  interne = TypeQo::DebuterTransaction(table);
  a = TArticle{16, 1, "i"};
  TypeQo::Modifier(table, 1, &a);
  Ajouter(90);
  TypeQo::AnnulerTransaction(interne);
  TypeQo::ValiderTransaction(externe);
  EXPECT_EQ(TypeQo::Etat(table)->CoucheSauvee, nullptr);
  EXPECT_EQ(Cles(IndexCle), (std::vector<std::uint32_t>{15, 20, 30, 40}));
  TArticle lu;
  TypeQo::LireArticle(table, 1, &lu);
  EXPECT_STREQ(lu.Nom, "o");
}

// A record read in place is the one a copy would give, through changes and rollbacks; a number
// that holds no record (0, freed, never given, beyond the slots) gives none.
TEST_F(Qo, RecordsReadInPlaceFollowChangesAndRollbacks) {
  for (std::uint32_t k = 1; k <= 3; ++k) Ajouter(k * 10);
  auto enPlace = [&](std::uint32_t n) { return static_cast<const TArticle*>(TypeQo::ArticleEnPlace(table, n)); };
  ASSERT_NE(enPlace(2), nullptr);
  EXPECT_EQ(enPlace(2)->Cle, 20u);
  TypeQo::Supprimer(table, 2);
  for (std::uint32_t n : {0u, 2u, 4u, 5000u}) EXPECT_EQ(enPlace(n), nullptr) << n;

  TTransactionQo t = TypeQo::DebuterTransaction(table);
  TArticle a{11, 1, "m"};
  TypeQo::Modifier(table, 1, &a);
  EXPECT_EQ(enPlace(1)->Cle, 11u);
  TypeQo::Supprimer(table, 3);
  EXPECT_EQ(enPlace(3), nullptr);
  TypeQo::AnnulerTransaction(t);
  ASSERT_NE(enPlace(1), nullptr);
  EXPECT_EQ(enPlace(1)->Cle, 10u);
  ASSERT_NE(enPlace(3), nullptr);
  EXPECT_EQ(enPlace(3)->Cle, 30u);
  TArticle lu;
  TypeQo::LireArticle(table, 3, &lu);
  EXPECT_EQ(std::memcmp(&lu, enPlace(3), sizeof lu), 0);
}

TEST_F(Qo, RollbackRestoresTheCurrentRecordOrClearsIt) {
  Ajouter(10), Ajouter(20);
  TTransactionQo t = TypeQo::DebuterTransaction(table);
  TArticle a{11, 0, "m"};
  TypeQo::Modifier(table, 1, &a);
  TypeQo::AllerA(table, 1);
  EXPECT_EQ(Courant().Cle, 11u);
  TypeQo::AnnulerTransaction(t);
  EXPECT_EQ(QoStatut, 1);
  EXPECT_EQ(TypeQo::ArticleCourant(table), 1u);
  EXPECT_EQ(Courant().Cle, 10u);  // reloaded from the restored record

  t = TypeQo::DebuterTransaction(table);
  TypeQo::AllerA(table, Ajouter(30));
  TypeQo::AnnulerTransaction(t);
  EXPECT_EQ(QoStatut, 0);
  EXPECT_EQ(TypeQo::ArticleCourant(table), 0u);
  EXPECT_EQ(Courant().Cle, 0u);
}

TEST_F(Qo, EmptyingInsideATransactionIsUndone) {
  for (std::uint32_t k = 1; k <= 1500; ++k) Ajouter(k, static_cast<std::int32_t>(k % 7));  // beyond one step
  TypeQo::Supprimer(table, 700);
  const std::vector<std::uint32_t> avant = Cles(IndexGroupe);
  TTransactionQo t = TypeQo::DebuterTransaction(table);
  TypeQo::Vider(table);
  EXPECT_EQ(TypeQo::NombreArticles(table), 0u);
  EXPECT_EQ(Ajouter(5000), 1u);
  TypeQo::AnnulerTransaction(t);
  EXPECT_EQ(TypeQo::NombreArticles(table), 1499u);
  EXPECT_EQ(Cles(IndexGroupe), avant);
  EXPECT_FALSE(TypeQo::Existe(table, 700));
  EXPECT_EQ(Ajouter(6000), 700u);
}

namespace {
std::int32_t effacements = 0;
void CompterEffacement(void*) { ++effacements; }
}  // namespace

// The clear routine runs on a caller's buffer that is cleared, on the table's buffer when
// no record is made current, and on every slot of the record block when it is freed.
TEST(QoRoutines, TheClearRoutineRunsOnEveryClearedBufferAndSlot) {
  effacements = 0;
  void* t = nullptr;
  TypeQo::CreerTable(t, 3, sizeof(TArticle), 0, nullptr, &CompterEffacement);  // a step of 3 slots
  EXPECT_EQ(effacements, 0);
  TArticle a{1, 0, "x"};
  ASSERT_EQ(TypeQo::AjouterDepuisTampon(t, &a), 1u);
  ASSERT_EQ(TypeQo::AjouterDepuisTampon(t, &a), 2u);
  EXPECT_EQ(effacements, 0);
  EXPECT_FALSE(TypeQo::LireArticle(t, 9, &a));
  EXPECT_EQ(effacements, 1);
  EXPECT_FALSE(TypeQo::AllerA(t, 9));
  EXPECT_EQ(effacements, 2);
  TypeQo::Vider(t);
  EXPECT_EQ(effacements, 5);
  ASSERT_EQ(TypeQo::AjouterDepuisTampon(t, &a), 1u);
  TypeQo::DetruireTable(t);
  EXPECT_EQ(effacements, 9);  // three slots and the buffer
}

TEST_F(Qo, DestroyingUndoesOpenTransactions) {
  Ajouter(1);
  TypeQo::DebuterTransaction(table);
  Ajouter(2);
  TypeQo::DebuterTransaction(table);
  TypeQo::Supprimer(table, 1);
  TypeQo::DebuterTransaction(table);
  // TearDown destroys the table with two layers and a pending begin: no leak, no crash.
}

// Random changes inside nested transactions, checked after each step against a plain
// model of the table: numbers, keys and the order of both indexes.
TEST_F(Qo, RandomChangesMatchAModel) {
  using TModele = std::map<std::uint32_t, std::pair<std::uint32_t, std::int32_t>>;  // number -> (key, group)
  std::mt19937 alea(12345);
  TModele modele;
  std::vector<std::pair<TTransactionQo, TModele>> pile;
  auto verifier = [&] {
    ASSERT_EQ(TypeQo::NombreArticles(table), modele.size());
    std::vector<std::pair<std::uint32_t, std::uint32_t>> parCle;
    std::vector<std::pair<std::pair<std::int32_t, std::uint32_t>, std::uint32_t>> parGroupe;
    for (const auto& [n, v] : modele) {
      parCle.push_back({v.first, n});
      parGroupe.push_back({{v.second, n}, n});
    }
    std::sort(parCle.begin(), parCle.end());
    std::sort(parGroupe.begin(), parGroupe.end());
    for (std::uint32_t p = 1; p <= modele.size(); ++p) {
      ASSERT_EQ(TypeQo::ArticleALaPosition(table, p, IndexCle), parCle[p - 1].second);
      ASSERT_EQ(TypeQo::ArticleALaPosition(table, p, IndexGroupe), parGroupe[p - 1].second);
    }
  };
  for (int etape = 0; etape < 600; ++etape) {
    const int choix = static_cast<int>(alea() % 100);
    const std::uint32_t cle = alea() % 200;
    const std::int32_t groupe = static_cast<std::int32_t>(alea() % 5) - 2;
    bool doublon = false;
    for (const auto& [n, v] : modele) doublon = doublon || v.first == cle;
    if (choix < 40) {
      const std::uint32_t n = Ajouter(cle, groupe);
      ASSERT_EQ(n == 0, doublon);
      if (n != 0) {
        std::uint32_t attendu = 1;
        while (modele.count(attendu)) ++attendu;
        ASSERT_EQ(n, attendu);
        modele[n] = {cle, groupe};
      }
    } else if (choix < 60 && !modele.empty()) {
      auto it = std::next(modele.begin(), static_cast<long>(alea() % modele.size()));
      ASSERT_TRUE(TypeQo::Supprimer(table, it->first));
      modele.erase(it);
    } else if (choix < 80 && !modele.empty()) {
      auto it = std::next(modele.begin(), static_cast<long>(alea() % modele.size()));
      const bool refuse = doublon && it->second.first != cle;
      TArticle a{cle, groupe, "m"};
      ASSERT_EQ(TypeQo::Modifier(table, it->first, &a), !refuse);
      if (!refuse) it->second = {cle, groupe};
    } else if (choix < 88) {
      pile.push_back({TypeQo::DebuterTransaction(table), modele});
    } else if (choix < 94 && !pile.empty()) {
      TypeQo::ValiderTransaction(pile.back().first);
      pile.pop_back();
    } else if (!pile.empty()) {
      TypeQo::AnnulerTransaction(pile.back().first);
      modele = pile.back().second;
      pile.pop_back();
    }
    verifier();
    if (HasFatalFailure()) FAIL() << "step " << etape;
  }
  for (const auto& [n, v] : modele) {
    TArticle a;
    ASSERT_TRUE(TypeQo::LireArticle(table, n, &a));
    EXPECT_EQ(a.Cle, v.first);
    EXPECT_EQ(a.Groupe, v.second);
  }
}

TEST_F(Qo, TheChangeStampRisesAtEachChangeOnly) {
  EXPECT_EQ(TypeQo::EstampilleDe(nullptr), 0u);
  std::uint64_t avant = TypeQo::EstampilleDe(table);
  EXPECT_NE(avant, 0u);
  // Each change gives a stamp above every former one; a refused change, reads, searches,
  // walks and positions leave it.
  const auto change = [&](auto&& operation, bool attendu) {
    operation();
    const std::uint64_t apres = TypeQo::EstampilleDe(table);
    EXPECT_EQ(apres > avant, attendu);
    EXPECT_GE(apres, avant);
    avant = apres;
  };
  change([&] { Ajouter(10); }, true);
  change([&] { Ajouter(10); }, false);  // duplicate key refused
  change([&] { Ajouter(20, 2); }, true);
  change(
      [&] {
        TArticle a;
        TypeQo::LireArticle(table, 1, &a);
        (void)Numero(20);
        TypeQo::Premier(table, IndexGroupe);
        TypeQo::EmpilerPosition(table);
        (void)TypeQo::DepilerPosition(table);
      },
      false);
  change([&] {
    TArticle a{11, 0, "m"};
    TypeQo::Modifier(table, 1, &a);
  }, true);
  change([&] { TypeQo::Supprimer(table, 9); }, false);
  change([&] { TypeQo::Supprimer(table, 2); }, true);
  // A rolled-back layer changes the records back: a new stamp, never the former one.
  TTransactionQo t = TypeQo::DebuterTransaction(table);
  change([&] { Ajouter(30); }, true);
  change([&] { TypeQo::AnnulerTransaction(t); }, true);
  t = TypeQo::DebuterTransaction(table);
  change([&] { TypeQo::ValiderTransaction(t); }, false);
  change([&] { TypeQo::Vider(table); }, true);
  // Another table never shares a stamp with this one.
  void* autre = nullptr;
  TypeQo::CreerTable(autre, 0, sizeof(TArticle), 0);
  EXPECT_GT(TypeQo::EstampilleDe(autre), avant);
  TypeQo::DetruireTable(autre);
}

namespace {

// Everything a rollback must put back: each index's numbers in order, each record's bytes,
// the free numbers and the count.
struct TEtatQoComplet {
  std::vector<std::vector<std::uint32_t>> Index;
  std::map<std::uint32_t, std::vector<std::uint8_t>> Articles;
  std::vector<std::uint32_t> Libres;
  std::uint32_t Nombre = 0;
  bool operator==(const TEtatQoComplet&) const = default;
};

TEtatQoComplet etatQoComplet(void* table) {
  TEtatQoComplet e;
  e.Nombre = TypeQo::NombreArticles(table);
  for (std::int32_t i = 0; i <= IndexGroupe; ++i) {
    e.Index.emplace_back();
    for (std::uint32_t p = 1; p <= e.Nombre; ++p) e.Index.back().push_back(TypeQo::ArticleALaPosition(table, p, i));
  }
  for (std::uint32_t n : e.Index[0]) {
    TArticle a{};
    TypeQo::LireArticle(table, n, &a);
    const auto* o = reinterpret_cast<const std::uint8_t*>(&a);
    e.Articles[n].assign(o, o + sizeof a);
  }
  const TEnsembleCardinal& libres = TypeQo::Etat(table)->Libres;
  for (std::int32_t k = 0; k < libres.Nombre(); ++k) e.Libres.push_back(libres.Element(k));
  return e;
}

}  // namespace

// Nested layers over a table of several growth steps: inserts (new numbers and free ones),
// deletions, key changes that move records in both indexes, and an emptying. Each rollback
// puts back every position, record and free number exactly; a commit hands its changes to
// the enclosing layer, which undoes them too.
TEST_F(Qo, NestedRollbacksPutBackEveryPositionAndRecord) {
  for (std::uint32_t k = 1; k <= 2500; ++k) Ajouter(k * 3, static_cast<std::int32_t>(k % 11));
  for (std::uint32_t n : {7u, 8u, 1200u, 2500u}) ASSERT_TRUE(TypeQo::Supprimer(table, n));
  const auto changer = [&](std::uint32_t graine) {
    std::mt19937 alea(graine);
    for (int k = 0; k < 40; ++k) {
      const std::uint32_t n = 1 + alea() % 2500;
      if (!TypeQo::Existe(table, n)) continue;
      TArticle a{900000 + graine * 100 + static_cast<std::uint32_t>(k), static_cast<std::int32_t>(alea() % 11) - 5, "c"};
      ASSERT_TRUE(TypeQo::Modifier(table, n, &a));
    }
    for (int k = 0; k < 15; ++k) (void)TypeQo::Supprimer(table, 1 + alea() % 2500);
    for (int k = 0; k < 20; ++k) Ajouter(800000 + graine * 100 + static_cast<std::uint32_t>(k), static_cast<std::int32_t>(k % 3));
  };
  const TEtatQoComplet initial = etatQoComplet(table);

  TTransactionQo externe = TypeQo::DebuterTransaction(table);
  changer(1);
  const TEtatQoComplet apresExterne = etatQoComplet(table);
  TTransactionQo interne = TypeQo::DebuterTransaction(table);
  changer(2);
  TTransactionQo profonde = TypeQo::DebuterTransaction(table);
  changer(3);
  TypeQo::AnnulerTransaction(profonde);
  TypeQo::ValiderTransaction(interne);
  EXPECT_NE(etatQoComplet(table), apresExterne);
  // A layer whose begin had no change before the emptying.
  TTransactionQo vidage = TypeQo::DebuterTransaction(table);
  TTransactionQo dansVidage = TypeQo::DebuterTransaction(table);
  TypeQo::Vider(table);
  changer(4);
  TypeQo::ValiderTransaction(dansVidage);
  TypeQo::AnnulerTransaction(vidage);
  interne = TypeQo::DebuterTransaction(table);
  changer(5);
  TypeQo::AnnulerTransaction(interne);
  TTransactionQo suite = TypeQo::DebuterTransaction(table);
  const TEtatQoComplet avantSuite = etatQoComplet(table);
  changer(6);
  TypeQo::AnnulerTransaction(suite);
  EXPECT_EQ(etatQoComplet(table), avantSuite);
  TypeQo::AnnulerTransaction(externe);
  EXPECT_EQ(etatQoComplet(table), initial);
  EXPECT_EQ(TypeQo::Etat(table)->CoucheSauvee, nullptr);
  // The numbers given next are those the table would have given.
  EXPECT_EQ(Ajouter(5), 7u);
  EXPECT_EQ(Ajouter(4), 8u);

  // Committed all the way out, the changes stay exactly as they stood inside.
  externe = TypeQo::DebuterTransaction(table);
  changer(1);
  interne = TypeQo::DebuterTransaction(table);
  changer(2);
  const TEtatQoComplet dedans = etatQoComplet(table);
  TypeQo::ValiderTransaction(interne);
  TypeQo::ValiderTransaction(externe);
  EXPECT_EQ(etatQoComplet(table), dedans);
  EXPECT_EQ(TypeQo::Etat(table)->CoucheSauvee, nullptr);
}

// The layers of a table are used again once ended: after a layer that wrote many records, the
// next layers see none of its records as written already, keep each record's bytes from their
// own first write and undo exactly their own changes, committed into an enclosing one or not.
TEST_F(Qo, LesCouchesReprisesNeGardentRienDeLeursUsagesPrecedents) {
  constexpr std::uint32_t nombre = 300;
  for (std::uint32_t k = 1; k <= nombre; ++k) Ajouter(k, 1);
  auto ecrire = [&](std::uint32_t numero, std::int32_t groupe) {
    TArticle a;
    ASSERT_TRUE(TypeQo::LireArticle(table, numero, &a));
    a.Groupe = groupe;
    ASSERT_TRUE(TypeQo::Modifier(table, numero, &a));
  };
  auto groupes = [&] {
    std::vector<std::int32_t> r;
    TArticle a;
    for (std::uint32_t n = 1; n <= nombre; ++n) r.push_back(TypeQo::LireArticle(table, n, &a) ? a.Groupe : -1);
    return r;
  };
  const std::vector<std::int32_t> depart = groupes();
  // Every record written twice in one layer, then undone.
  TTransactionQo t = TypeQo::DebuterTransaction(table);
  for (std::uint32_t n = 1; n <= nombre; ++n) ecrire(n, 2);
  for (std::uint32_t n = 1; n <= nombre; ++n) ecrire(n, 3);
  TypeQo::AnnulerTransaction(t);
  EXPECT_EQ(groupes(), depart);
  for (int tour = 0; tour < 3; ++tour) {
    SCOPED_TRACE(tour);
    // A committed layer's changes stay; the next layer keeps the bytes of its own first write.
    t = TypeQo::DebuterTransaction(table);
    ecrire(7, 4);
    TypeQo::ValiderTransaction(t);
    TTransactionQo externe = TypeQo::DebuterTransaction(table);
    ecrire(7, 5);
    TTransactionQo interne = TypeQo::DebuterTransaction(table);
    ecrire(7, 6);
    ecrire(8, 6);
    Ajouter(1000 + tour, 6);
    TypeQo::ValiderTransaction(interne);
    TypeQo::AnnulerTransaction(externe);
    std::vector<std::int32_t> attendu = depart;
    attendu[6] = 4;
    EXPECT_EQ(groupes(), attendu);
    EXPECT_EQ(TypeQo::NombreArticles(table), nombre);
    EXPECT_EQ(Numero(1000 + tour), 0u);
    ecrire(7, 1);
  }
  EXPECT_EQ(TypeQo::Etat(table)->CoucheSauvee, nullptr);
  EXPECT_EQ(Cles(IndexGroupe).size(), nombre);
}

namespace {

// The numbers of the records written since a stamp, in the record's order, or none when the
// table does not know them (false).
std::pair<bool, std::vector<std::uint32_t>> ecritsDepuis(void* table, std::uint64_t estampille) {
  std::span<const TEcritQo> ecrits;
  const bool connus = TypeQo::EcritsDepuis(table, estampille, ecrits);
  std::vector<std::uint32_t> numeros;
  for (const TEcritQo& e : ecrits) numeros.push_back(e.Numero);
  return {connus, numeros};
}

}  // namespace

// The record of the records written holds each record a change wrote, with the stamp that
// change gave the table, from the stamp it was asked at on: an insertion (a free number taken
// again too), a modification, a deletion, a rollback for each record it puts back (those of
// a committed inner layer too). Refused changes, reads, commits and a layer with no change
// rolled back add nothing; a table that keeps no record, or a stamp before it was asked,
// knows nothing.
TEST_F(Qo, LesEcritsDepuisUneEstampilleSontCeuxDeChaqueChangement) {
  const std::uint32_t a = Ajouter(10), b = Ajouter(20), c = Ajouter(30);
  const std::uint64_t avantGarde = TypeQo::EstampilleDe(table);
  EXPECT_FALSE(ecritsDepuis(table, avantGarde).first);
  EXPECT_FALSE(ecritsDepuis(nullptr, 0).first);
  TypeQo::GarderEcrits(table);
  EXPECT_FALSE(ecritsDepuis(table, avantGarde - 1).first);
  const std::uint64_t debut = TypeQo::EstampilleDe(table);
  EXPECT_EQ(ecritsDepuis(table, debut), (std::pair{true, std::vector<std::uint32_t>{}}));

  std::vector<std::uint64_t> estampilles;
  const auto noter = [&] { estampilles.push_back(TypeQo::EstampilleDe(table)); };
  TArticle m{11, 4, "m"};
  ASSERT_TRUE(TypeQo::Modifier(table, a, &m));
  noter();
  ASSERT_TRUE(TypeQo::Supprimer(table, b));
  noter();
  EXPECT_EQ(Ajouter(11), 0u);  // refused: the key is a's
  EXPECT_FALSE(TypeQo::Supprimer(table, b));
  TArticle lu;
  TypeQo::LireArticle(table, a, &lu);
  EXPECT_EQ(Ajouter(40), b);  // the free number taken again
  noter();
  TypeQo::GarderEcrits(table);  // asked again: the record kept
  EXPECT_EQ(ecritsDepuis(table, debut), (std::pair{true, std::vector<std::uint32_t>{a, b, b}}));
  EXPECT_EQ(ecritsDepuis(table, estampilles[0]), (std::pair{true, std::vector<std::uint32_t>{b, b}}));
  {
    std::span<const TEcritQo> ecrits;
    ASSERT_TRUE(TypeQo::EcritsDepuis(table, debut, ecrits));
    ASSERT_EQ(ecrits.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(ecrits[i].Estampille, estampilles[i]);
  }

  // A layer with a committed inner one, rolled back: the records it puts back, at its stamp.
  TTransactionQo externe = TypeQo::DebuterTransaction(table);
  TArticle n{12, 1, "n"};
  ASSERT_TRUE(TypeQo::Modifier(table, a, &n));
  const std::uint32_t d = Ajouter(50);
  TTransactionQo interne = TypeQo::DebuterTransaction(table);
  ASSERT_TRUE(TypeQo::Supprimer(table, c));
  TArticle o{41, 2, "o"};
  ASSERT_TRUE(TypeQo::Modifier(table, b, &o));
  TypeQo::ValiderTransaction(interne);
  const std::uint64_t avantAnnulation = TypeQo::EstampilleDe(table);
  EXPECT_EQ(ecritsDepuis(table, estampilles[2]), (std::pair{true, std::vector<std::uint32_t>{a, d, c, b}}));
  TypeQo::AnnulerTransaction(externe);
  auto [connus, remis] = ecritsDepuis(table, avantAnnulation);
  EXPECT_TRUE(connus);
  std::ranges::sort(remis);
  EXPECT_EQ(remis, (std::vector<std::uint32_t>{a, b, c, d}));
  std::span<const TEcritQo> ecrits;
  ASSERT_TRUE(TypeQo::EcritsDepuis(table, avantAnnulation, ecrits));
  for (const TEcritQo& e : ecrits) EXPECT_EQ(e.Estampille, TypeQo::EstampilleDe(table));
  // Begun and rolled back with no change: nothing written, the stamp kept.
  const std::uint64_t apres = TypeQo::EstampilleDe(table);
  TTransactionQo vide = TypeQo::DebuterTransaction(table);
  TypeQo::AnnulerTransaction(vide);
  EXPECT_EQ(TypeQo::EstampilleDe(table), apres);
  EXPECT_EQ(ecritsDepuis(table, apres), (std::pair{true, std::vector<std::uint32_t>{}}));
}

// In a long record, from every stamp at or after its start (those of its changes, those
// between them and the table's last one), the record gives exactly the changes made after it:
// single changes and rollbacks that put several records back under one stamp, at every
// distance from the end.
TEST_F(Qo, LesEcritsDepuisChaqueEstampilleDUnLongRegistreSontLesChangementsQuiSuivent) {
  for (std::uint32_t k = 1; k <= 40; ++k) Ajouter(k);
  TypeQo::GarderEcrits(table);
  const std::uint64_t debut = TypeQo::EstampilleDe(table);
  std::vector<TEcritQo> faits;  // the changes made, those of the layers rolled back too, in order
  for (std::uint32_t tour = 0; tour < 300; ++tour) {
    const std::uint32_t k = tour % 40 + 1;
    if (tour % 7 == 3) {
      TTransactionQo t = TypeQo::DebuterTransaction(table);
      for (std::uint32_t j = 0; j < 3; ++j) {
        TArticle m{(k + j - 1) % 40 + 1, 100, "t"};
        ASSERT_TRUE(TypeQo::Modifier(table, (k + j - 1) % 40 + 1, &m));
        faits.push_back({TypeQo::EstampilleDe(table), (k + j - 1) % 40 + 1});
      }
      TypeQo::AnnulerTransaction(t);
      for (std::uint32_t j = 0; j < 3; ++j) faits.push_back({TypeQo::EstampilleDe(table), (k + j - 1) % 40 + 1});
    } else {
      TArticle m{k, static_cast<std::int32_t>(tour), "m"};
      ASSERT_TRUE(TypeQo::Modifier(table, k, &m));
      faits.push_back({TypeQo::EstampilleDe(table), k});
    }
  }
  for (std::uint64_t s = debut; s <= TypeQo::EstampilleDe(table); ++s) {
    std::span<const TEcritQo> ecrits;
    ASSERT_TRUE(TypeQo::EcritsDepuis(table, s, ecrits)) << s;
    const auto premier = std::ranges::find_if(faits, [&](const TEcritQo& e) { return e.Estampille > s; });
    ASSERT_EQ(ecrits.size(), static_cast<std::size_t>(faits.end() - premier)) << s;
    std::vector<std::uint32_t> donnes, attendus;
    for (const TEcritQo& e : ecrits) donnes.push_back(e.Numero);
    for (auto it = premier; it != faits.end(); ++it) attendus.push_back(it->Numero);
    if (!ecrits.empty()) EXPECT_EQ(ecrits.front().Estampille, premier->Estampille) << s;
    std::ranges::sort(donnes);
    std::ranges::sort(attendus);
    EXPECT_EQ(donnes, attendus) << s;
  }
}

// Past its bound the record drops its oldest changes, and a stamp before what it kept knows
// nothing; a rollback of more records than the bound, an emptying and a rolled-back layer that
// emptied the table drop all it held. From the stamp each of them gave, the record is known
// again.
TEST_F(Qo, LaBorneEtLesChangementsDeLaTableEntiereOublientCeQuiPrecede) {
  for (std::uint32_t k = 1; k <= 12; ++k) Ajouter(k);
  TypeQo::GarderEcrits(table, 8);
  const auto modifier = [&](std::uint32_t k, std::int32_t groupe) {
    TArticle m{k, groupe, "m"};
    ASSERT_TRUE(TypeQo::Modifier(table, k, &m));
  };
  std::vector<std::uint64_t> estampilles{TypeQo::EstampilleDe(table)};
  for (std::uint32_t k = 1; k <= 12; ++k) {
    modifier(k, 3);
    estampilles.push_back(TypeQo::EstampilleDe(table));
  }
  // Twelve changes in a record of eight: the first four dropped.
  EXPECT_FALSE(ecritsDepuis(table, estampilles[0]).first);
  EXPECT_FALSE(ecritsDepuis(table, estampilles[3]).first);
  EXPECT_EQ(ecritsDepuis(table, estampilles[4]), (std::pair{true, std::vector<std::uint32_t>{5, 6, 7, 8, 9, 10, 11, 12}}));
  EXPECT_EQ(ecritsDepuis(table, estampilles[11]), (std::pair{true, std::vector<std::uint32_t>{12}}));

  // A rollback of three deletions, then changes after it until it is dropped.
  TTransactionQo t = TypeQo::DebuterTransaction(table);
  for (std::uint32_t k = 1; k <= 3; ++k) ASSERT_TRUE(TypeQo::Supprimer(table, k));
  const std::uint64_t avantAnnulation = TypeQo::EstampilleDe(table);
  TypeQo::AnnulerTransaction(t);
  const std::uint64_t annulation = TypeQo::EstampilleDe(table);
  auto [connus, remis] = ecritsDepuis(table, avantAnnulation);
  std::ranges::sort(remis);
  EXPECT_EQ(std::pair(connus, remis), (std::pair{true, std::vector<std::uint32_t>{1, 2, 3}}));
  for (std::uint32_t k = 4; k <= 9; ++k) modifier(k, 5);
  EXPECT_FALSE(ecritsDepuis(table, avantAnnulation).first);
  EXPECT_EQ(ecritsDepuis(table, annulation), (std::pair{true, std::vector<std::uint32_t>{4, 5, 6, 7, 8, 9}}));

  // A rollback of more records than the bound.
  t = TypeQo::DebuterTransaction(table);
  for (std::uint32_t k = 1; k <= 9; ++k) modifier(k, 9);
  const std::uint64_t avantGrande = TypeQo::EstampilleDe(table);
  TypeQo::AnnulerTransaction(t);
  EXPECT_FALSE(ecritsDepuis(table, avantGrande).first);
  EXPECT_EQ(ecritsDepuis(table, TypeQo::EstampilleDe(table)), (std::pair{true, std::vector<std::uint32_t>{}}));

  // A layer that emptied the table, rolled back: not known from inside the layer either.
  t = TypeQo::DebuterTransaction(table);
  TypeQo::Vider(table);
  ASSERT_EQ(Ajouter(200), 1u);
  const std::uint64_t videe = TypeQo::EstampilleDe(table);
  EXPECT_EQ(ecritsDepuis(table, videe), (std::pair{true, std::vector<std::uint32_t>{}}));
  TypeQo::AnnulerTransaction(t);
  EXPECT_EQ(TypeQo::NombreArticles(table), 12u);
  EXPECT_FALSE(ecritsDepuis(table, videe).first);
  const std::uint64_t remise = TypeQo::EstampilleDe(table);
  ASSERT_TRUE(TypeQo::Supprimer(table, 1));
  EXPECT_EQ(ecritsDepuis(table, remise), (std::pair{true, std::vector<std::uint32_t>{1}}));
  // An emptying alone.
  const std::uint64_t avantVidage = TypeQo::EstampilleDe(table);
  TypeQo::Vider(table);
  EXPECT_FALSE(ecritsDepuis(table, avantVidage).first);
  const std::uint64_t vidage = TypeQo::EstampilleDe(table);
  EXPECT_EQ(Ajouter(100), 1u);
  EXPECT_EQ(ecritsDepuis(table, vidage), (std::pair{true, std::vector<std::uint32_t>{1}}));
}

// Random changes inside nested layers, committed or rolled back, in a record of a small bound:
// from every stamp the table had that the record still knows, the records written since are
// every record whose bytes or existence differ between the table then and now.
TEST_F(Qo, LesEcritsConnusCouvrentChaqueArticleQuiDiffere) {
  using TContenu = std::map<std::uint32_t, std::vector<std::uint8_t>>;
  const auto contenu = [&] {
    TContenu c;
    ParcourirArticlesEnPlace(table, [&](std::uint32_t n, const void* a) {
      const auto* o = static_cast<const std::uint8_t*>(a);
      c[n].assign(o, o + sizeof(TArticle));
    });
    return c;
  };
  TypeQo::GarderEcrits(table, 24);
  std::mt19937 alea(161);
  std::vector<std::pair<std::uint64_t, TContenu>> vus{{TypeQo::EstampilleDe(table), contenu()}};
  std::vector<TTransactionQo> pile;
  std::size_t verifies = 0, oublies = 0;
  for (int etape = 0; etape < 800; ++etape) {
    const int choix = static_cast<int>(alea() % 100);
    const std::uint32_t numero = 1 + alea() % 12;
    if (choix < 30) {
      Ajouter(alea() % 40, static_cast<std::int32_t>(alea() % 3));
    } else if (choix < 45) {
      TypeQo::Supprimer(table, numero);
    } else if (choix < 75) {
      TArticle m{static_cast<std::uint32_t>(alea() % 40), static_cast<std::int32_t>(alea() % 3), "r"};
      TypeQo::Modifier(table, numero, &m);
    } else if (choix < 85) {
      pile.push_back(TypeQo::DebuterTransaction(table));
    } else if (choix < 91 && !pile.empty()) {
      TypeQo::ValiderTransaction(pile.back());
      pile.pop_back();
    } else if (choix < 99 && !pile.empty()) {
      TypeQo::AnnulerTransaction(pile.back());
      pile.pop_back();
    } else {
      TypeQo::Vider(table);
    }
    const TContenu maintenant = contenu();
    for (const auto& [estampille, avant] : vus) {
      auto [connus, ecrits] = ecritsDepuis(table, estampille);
      if (!connus) {
        ++oublies;
        continue;
      }
      for (std::uint32_t n = 1; n <= 40; ++n) {
        const auto x = avant.find(n), y = maintenant.find(n);
        const bool differe = (x == avant.end()) != (y == maintenant.end()) ||
                             (x != avant.end() && y != maintenant.end() && x->second != y->second);
        if (differe) EXPECT_NE(std::ranges::find(ecrits, n), ecrits.end()) << "step " << etape << ", record " << n;
      }
      ++verifies;
    }
    if (vus.back().first != TypeQo::EstampilleDe(table)) vus.emplace_back(TypeQo::EstampilleDe(table), maintenant);
    if (vus.size() > 40) vus.erase(vus.begin());
    if (HasFailure()) FAIL() << "step " << etape;
  }
  while (!pile.empty()) {
    TypeQo::AnnulerTransaction(pile.back());
    pile.pop_back();
  }
  EXPECT_GT(verifies, 5000u);
  EXPECT_GT(oublies, 500u);
}

// A column renumbered at once in the order of an index leaves the table as a write of each
// record in that order does: the same records, every index in the same order (equal groups by
// number), the same current record. Refused, nothing changed, over a unique index's column and
// inside a transaction.
TEST_F(Qo, AColumnRenumberedAtOnceLeavesTheTableAsEachWriteDoes) {
  std::mt19937 hasard(7);
  for (std::uint32_t k = 1; k <= 300; ++k) Ajouter(k * 3, static_cast<std::int32_t>(hasard() % 5));
  for (std::uint32_t n : {4u, 17u, 250u}) ASSERT_TRUE(TypeQo::Supprimer(table, n));
  ASSERT_TRUE(TypeQo::AllerA(table, 9));
  void* un = nullptr;
  TypeQo::CopierTable(table, un);
  // Each record written in number order with its new group.
  std::int32_t groupe = 1000;
  for (bool ok = TypeQo::Premier(un, 0); ok; ok = TypeQo::Suivant(un, 0), groupe += 16) {
    static_cast<TArticle*>(un)->Groupe = groupe;
    ASSERT_TRUE(TypeQo::EcrireCourant(un));
  }
  ASSERT_TRUE(TypeQo::AllerA(un, 9));
  ASSERT_TRUE(NumeroterColonneQo(table, 0, offsetof(TArticle, Groupe), 1000, 16));
  EXPECT_EQ(TypeQo::ArticleCourant(table), 9u);
  EXPECT_EQ(Courant().Groupe, static_cast<TArticle*>(un)->Groupe);
  for (std::int32_t index : {0, IndexCle, IndexGroupe})
    for (std::uint32_t p = 1; p <= TypeQo::NombreArticles(table); ++p) {
      TArticle a{}, b{};
      ASSERT_EQ(TypeQo::LireALaPosition(table, index, p, &a), TypeQo::LireALaPosition(un, index, p, &b)) << index;
      EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << index << " " << p;
    }
  TypeQo::DetruireTable(un);

  const std::vector<std::uint32_t> avant = Cles(IndexGroupe);
  EXPECT_FALSE(NumeroterColonneQo(table, 0, offsetof(TArticle, Cle), 1, 1));
  TTransactionQo t = TypeQo::DebuterTransaction(table);
  EXPECT_FALSE(NumeroterColonneQo(table, 0, offsetof(TArticle, Groupe), 1, 1));
  TypeQo::ValiderTransaction(t);
  EXPECT_EQ(Cles(IndexGroupe), avant);
}

// The records of one value of an index's first column, found by a search, are those a walk of
// the index keeps, in its order: an unsigned key, a signed group (negative values included),
// after deletions; another offset or a column of another form is refused.
TEST_F(Qo, TheRecordsOfAFirstColumnValueAreThoseOfTheWalk) {
  std::mt19937 alea(7);
  for (std::uint32_t k = 1; k <= 400; ++k) Ajouter(k * 3, static_cast<std::int32_t>(alea() % 21) - 10);
  for (std::uint32_t k = 1; k <= 400; k += 7) ASSERT_TRUE(TypeQo::Supprimer(table, k));
  const auto parMarche = [&](std::int32_t index, auto valeur) {
    std::vector<std::uint32_t> r;
    TArticle a;
    for (std::uint32_t p = 1; p <= TypeQo::NombreArticles(table); ++p) {
      const std::uint32_t n = TypeQo::LireALaPosition(table, index, p, &a);
      if ((index == IndexCle ? static_cast<std::int64_t>(a.Cle) : a.Groupe) == valeur) r.push_back(n);
    }
    return r;
  };
  std::vector<std::uint32_t> trouves;
  for (std::int32_t g = -12; g <= 12; ++g) {
    ASSERT_TRUE(TypeQo::NumerosSelonPremiereColonne(table, IndexGroupe, offsetof(TArticle, Groupe),
                                                    static_cast<std::uint32_t>(g), trouves));
    EXPECT_EQ(trouves, parMarche(IndexGroupe, g)) << g;
  }
  for (const std::uint32_t cle : {0u, 3u, 9u, 600u, 1200u, 1201u}) {
    ASSERT_TRUE(TypeQo::NumerosSelonPremiereColonne(table, IndexCle, offsetof(TArticle, Cle), cle, trouves));
    EXPECT_EQ(trouves, parMarche(IndexCle, cle)) << cle;
  }
  EXPECT_FALSE(TypeQo::NumerosSelonPremiereColonne(table, IndexCle, offsetof(TArticle, Groupe), 3, trouves));
  EXPECT_FALSE(TypeQo::NumerosSelonPremiereColonne(table, 0, 0, 3, trouves));
  EXPECT_FALSE(TypeQo::NumerosSelonPremiereColonne(table, 5, 0, 3, trouves));
  EXPECT_TRUE(trouves.empty());
}
