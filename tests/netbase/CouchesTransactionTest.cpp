#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "netbase/OutilsZoK.h"
#include "netbase/Transactions.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {
using CouchesTransaction = BaseZoKEssai;
}  // namespace

// A transaction object used again covers the tables the base holds at each new opening, as many
// as they are then: fewer once tables are freed (none of the freed ones left in it), more once
// others are declared, each table covered once and every change of each rolled back with it,
// nested or not.
TEST_F(CouchesTransaction, UnObjetReprisCouvreLesTablesDeLaBaseASaNouvelleOuverture) {
  std::vector<TNetQoZoKEssai*> tables{table};
  for (int i = 0; i < 5; ++i) tables.push_back(base->DeclarerTable<TNetQoZoKEssai>("T" + std::to_string(i)));
  for (TNetQoZoKEssai* t : tables) t->Ajouter(1);
  const auto verifier = [&](const char* etape) {
    SCOPED_TRACE(etape);
    for (const bool imbriquee : {false, true}) {
      SCOPED_TRACE(imbriquee);
      TNetTransaction* englobante = imbriquee ? base->DebuterTransaction(false) : nullptr;
      TNetTransaction* t = base->DebuterTransaction(false);
      for (TNetQoZoKEssai* table : tables) {
        EXPECT_TRUE(t->Couvre(table)) << table->GetNom();
        table->Changer(1, 2);
        table->Ajouter(3);
      }
      t->Annuler();
      for (TNetQoZoKEssai* table : tables) {
        EXPECT_EQ(table->ToutesLesIdents(), std::vector<std::uint32_t>({1})) << table->GetNom();
        EXPECT_EQ(table->Valeur(1), 1) << table->GetNom();
      }
      if (englobante != nullptr) englobante->Annuler();
    }
  };
  verifier("six tables");
  // The second and the last freed: the next openings cover the four left.
  tables[1]->Free();
  tables[5]->Free();
  tables.erase(tables.begin() + 5);
  tables.erase(tables.begin() + 1);
  verifier("four tables");
  for (int i = 5; i < 12; ++i) {
    tables.push_back(base->DeclarerTable<TNetQoZoKEssai>("T" + std::to_string(i)));
    tables.back()->Ajouter(1);
  }
  verifier("eleven tables");
}
