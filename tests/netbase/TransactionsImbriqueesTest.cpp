#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "netbase/OutilsZoK.h"
#include "netbase/Transactions.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {
using TransactionsImbriquees = BaseZoKEssai;

// The value of each table's record 1 and the idents each holds.
struct TEtat {
  std::vector<std::int64_t> Valeurs;
  std::vector<std::vector<std::uint32_t>> Idents;
  bool operator==(const TEtat&) const = default;
};

TEtat Lire(const std::vector<TNetQoZoKEssai*>& tables) {
  TEtat e;
  for (TNetQoZoKEssai* t : tables) {
    e.Valeurs.push_back(t->Valeur(1));
    e.Idents.push_back(t->ToutesLesIdents());
  }
  return e;
}

std::uint32_t EnAttente(TNetQoZoKEssai* t) { return TypeQo::Etat(t->Curseur())->DebutsEnAttente; }
}  // namespace

// Four levels of nested transactions, each table first written at a different depth, some
// never: every level reads what the levels around it wrote, a rollback gives back exactly the
// records its level began with (a table written only deeper, in a level committed into it,
// included), a commit hands its writes to the level around it, and once all have ended no table
// keeps a begin or a layer. Run twice, so that the transaction objects used again are covered.
TEST_F(TransactionsImbriquees, ChaqueNiveauRetrouveSesTablesQuelleQueSoitLaProfondeurDeLeurEcriture) {
  std::vector<TNetQoZoKEssai*> tables{table};
  for (int i = 0; i < 4; ++i) tables.push_back(base->DeclarerTable<TNetQoZoKEssai>("T" + std::to_string(i)));
  for (TNetQoZoKEssai* t : tables) t->Ajouter(10);
  for (int tour = 0; tour < 2; ++tour) {
    SCOPED_TRACE(tour);
    const TEtat depart = Lire(tables);

    TNetTransaction* t1 = base->DebuterTransaction(false);
    tables[0]->Changer(1, 11);
    const TEtat apres1 = Lire(tables);

    TNetTransaction* t2 = base->DebuterTransaction(false);
    tables[1]->Changer(1, 21);
    tables[1]->Ajouter(22);
    const TEtat apres2 = Lire(tables);

    // A level that writes nothing, committed, and one that writes, rolled back.
    TNetTransaction* vide = base->DebuterTransaction(false);
    EXPECT_EQ(Lire(tables), apres2);
    ASSERT_EQ(vide->Valider(), nullptr);
    TNetTransaction* annulee = base->DebuterTransaction(false);
    tables[4]->Changer(1, 99);
    tables[0]->Ajouter(98);
    annulee->Annuler();
    EXPECT_EQ(Lire(tables), apres2);

    TNetTransaction* t3 = base->DebuterTransaction(false);
    tables[2]->Changer(1, 31);
    tables[0]->Changer(1, 32);  // written again, at a third depth
    TNetTransaction* t4 = base->DebuterTransaction(false);
    tables[3]->Ajouter(41);
    tables[2]->Changer(1, 42);
    const TEtat apres4 = Lire(tables);
    EXPECT_EQ(apres4.Valeurs, (std::vector<std::int64_t>{32, 21, 42, 10, 10}));
    ASSERT_EQ(t4->Valider(), nullptr);
    EXPECT_EQ(Lire(tables), apres4);
    ASSERT_EQ(t3->Valider(), nullptr);
    EXPECT_EQ(Lire(tables), apres4);

    // The second level rolled back: what it and the levels committed into it wrote goes, the
    // first level's write stays.
    t2->Annuler();
    EXPECT_EQ(Lire(tables), apres1);
    // Only the first level is left: the table it wrote holds its layer, the others its begin.
    for (std::size_t i = 0; i < tables.size(); ++i) EXPECT_EQ(EnAttente(tables[i]), i == 0 ? 0u : 1u) << i;

    // Written again after the rollback, then committed, then the whole rolled back.
    TNetTransaction* t5 = base->DebuterTransaction(false);
    tables[3]->Changer(1, 51);
    ASSERT_EQ(t5->Valider(), nullptr);
    EXPECT_EQ(Lire(tables).Valeurs, (std::vector<std::int64_t>{11, 10, 10, 51, 10}));
    t1->Annuler();
    EXPECT_EQ(Lire(tables), depart);
    for (TNetQoZoKEssai* t : tables) {
      EXPECT_EQ(EnAttente(t), 0u) << t->GetNom();
      EXPECT_EQ(TypeQo::Etat(t->Curseur())->CoucheSauvee, nullptr) << t->GetNom();
    }
  }
  // Committed whole at last: the writes stay.
  TNetTransaction* t = base->DebuterTransaction(false);
  TNetTransaction* u = base->DebuterTransaction(false);
  tables[2]->Changer(1, 7);
  ASSERT_EQ(u->Valider(), nullptr);
  ASSERT_EQ(t->Valider(), nullptr);
  EXPECT_EQ(tables[2]->Valeur(1), 7);
  for (TNetQoZoKEssai* table : tables) EXPECT_EQ(EnAttente(table), 0u) << table->GetNom();
}
