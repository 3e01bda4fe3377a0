#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "netbase/OutilsZoK.h"
#include "netbase/Transactions.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {
using CouchesTransaction = BaseZoKEssai;

// A transaction opened on the base, inside another one when `imbriquee`, covers each of the tables;
// its rollback takes back each table's record 1 changed to `change` and its record 3 added, every
// table left with its record 1 alone at its value before, `avant` of its position.
template <typename Avant>
void annulerSurTables(TNetBaseZoK* base, const std::vector<TNetQoZoKEssai*>& tables, bool imbriquee,
                      std::uint32_t change, const Avant& avant) {
  SCOPED_TRACE(imbriquee);
  TNetTransaction* englobante = imbriquee ? base->DebuterTransaction(false) : nullptr;
  TNetTransaction* t = base->DebuterTransaction(false);
  for (TNetQoZoKEssai* table : tables) {
    EXPECT_TRUE(t->Couvre(table)) << table->GetNom();
    table->Changer(1, change);
    table->Ajouter(3);
  }
  t->Annuler();
  for (std::size_t i = 0; i < tables.size(); ++i) {
    EXPECT_EQ(tables[i]->ToutesLesIdents(), std::vector<std::uint32_t>({1})) << tables[i]->GetNom();
    EXPECT_EQ(tables[i]->Valeur(1), avant(i)) << tables[i]->GetNom();
  }
  if (englobante != nullptr) englobante->Annuler();
}

std::int64_t un(std::size_t) { return 1; }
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
    for (const bool imbriquee : {false, true}) annulerSurTables(base, tables, imbriquee, 2, un);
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

// A table's cell stays where it was given while many more are asked for (two hundred, beyond a
// few blocks of cells and several growths of any list): each table, read through its cell, and
// each cell asked again by its name, are the first ones; a transaction's opening, which reads
// every cell, covers each table once, and its rollback, nested in another or not, gives back
// every table's records.
TEST_F(CouchesTransaction, LesCellulesGardentLeurPlaceQuandLaBaseEnDonneDAutres) {
  std::vector<TNetQoZoKEssai*> tables{table};
  std::vector<void**> cellules{table->CelluleEnregistrements()};
  for (int i = 0; i < 200; ++i) {
    tables.push_back(base->DeclarerTable<TNetQoZoKEssai>("C" + std::to_string(i)));
    cellules.push_back(tables.back()->CelluleEnregistrements());
    tables.back()->Ajouter(static_cast<std::uint32_t>(i + 10));
  }
  table->Ajouter(1);
  for (std::size_t i = 0; i < tables.size(); ++i) {
    ASSERT_NE(cellules[i], nullptr);
    EXPECT_EQ(base->CelluleTable(tables[i]->GetNom()), cellules[i]) << tables[i]->GetNom();
    EXPECT_EQ(*cellules[i], tables[i]->Curseur()) << tables[i]->GetNom();
    for (std::size_t j = 0; j < i; ++j) ASSERT_NE(cellules[i], cellules[j]);
  }
  const auto valeur = [](std::size_t i) { return i == 0 ? 1 : static_cast<std::int64_t>(i + 9); };
  for (const bool imbriquee : {false, true}) annulerSurTables(base, tables, imbriquee, 7, valeur);
}

// A transaction object used again over as many tables as at its last opening, one of them freed
// and another declared in its place (the count the same, a table changed), or a table's records
// given a new table in the same cell: the next opening covers the tables the cells hold then,
// not those of the last opening, and its rollback gives each of them back.
TEST_F(CouchesTransaction, UnObjetReprisSurAutantDeTablesCouvreCellesQueLesCellulesTiennent) {
  std::vector<TNetQoZoKEssai*> tables{table};
  for (int i = 0; i < 6; ++i) tables.push_back(base->DeclarerTable<TNetQoZoKEssai>("R" + std::to_string(i)));
  for (TNetQoZoKEssai* t : tables) t->Ajouter(1);
  const auto verifier = [&](const char* etape) {
    SCOPED_TRACE(etape);
    annulerSurTables(base, tables, false, 2, un);
  };
  verifier("seven tables");
  verifier("the same seven again");
  tables[3]->Free();
  tables[3] = base->DeclarerTable<TNetQoZoKEssai>("R9");
  tables[3]->Ajouter(1);
  verifier("the fourth replaced");
  // The same table object, its cell given a copy of its records (another table in that cell).
  void** cellule = tables[5]->CelluleEnregistrements();
  void* copie = nullptr;
  TypeQo::CopierTable(*cellule, copie);
  TypeQo::DetruireTable(*cellule);
  *cellule = copie;
  verifier("the sixth's cell holding a copy");
}
