#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "containers/Stockage.h"
#include "containers/Tas.h"

using namespace brevanor;

namespace {

std::vector<std::uint32_t> Vider(TTas& tas) {
  std::vector<std::uint32_t> r;
  while (tas.NonVide()) r.push_back(tas.Extraire());
  return r;
}

}  // namespace

TEST(Tas, EqualPrioritiesComeOutByAscendingValueInBothOrders) {
  TTas croissant(false);
  TTas decroissant(true);
  for (TTas* t : {&croissant, &decroissant}) {
    t->Ajouter(5, 1);
    t->Ajouter(2, 9);
    t->Ajouter(5, 0);
    t->Ajouter(2, 3);
  }
  EXPECT_EQ(Vider(croissant), (std::vector<std::uint32_t>{3, 9, 0, 1}));
  EXPECT_EQ(Vider(decroissant), (std::vector<std::uint32_t>{0, 1, 3, 9}));
}

TEST(Tas, PrioritiesAreSignedAndValuesTieBreakUnsigned) {
  TTas tas;
  tas.Ajouter(1, 1);
  tas.Ajouter(-1, 0xFFFFFFFFu);
  tas.Ajouter(-1, 2);
  EXPECT_EQ(tas.PrioriteSommet(), -1);
  EXPECT_EQ(Vider(tas), (std::vector<std::uint32_t>{2, 0xFFFFFFFFu, 1}));
}

TEST(Tas, EmptyHeapAnswersZeroAndGivesItsBlocksBack) {
  TTas tas;
  EXPECT_EQ(tas.Extraire(), 0u);
  EXPECT_EQ(tas.Sommet(), 0u);
  EXPECT_EQ(tas.PrioriteSommet(), 0);
  for (std::uint32_t i = 0; i < 65; ++i) tas.Ajouter(static_cast<std::int32_t>(i % 7), i);
  EXPECT_EQ(tas.GetBlocs(), 2);
  tas.Extraire();
  EXPECT_EQ(tas.GetNombre(), 64);
  EXPECT_EQ(tas.GetBlocs(), 1);
  // Whatever the order of insertion, extraction follows the order of the entries.
  std::int32_t precedente = -1;
  while (tas.NonVide()) {
    EXPECT_GE(tas.PrioriteSommet(), precedente);
    precedente = tas.PrioriteSommet();
    tas.Extraire();
  }
  EXPECT_EQ(tas.GetBlocs(), 0);
}

TEST(Stockage, StackAndQueueOrders) {
  TPile pile;
  TStockage file(false);
  for (TStockage::TElement e : {1, 2, 3}) {
    pile.Empiler(e);
    file.Empiler(e);
  }
  std::vector<TStockage::TElement> p, f;
  while (pile.NonVide()) p.push_back(pile.Extraire());
  while (file.NonVide()) f.push_back(file.Extraire());
  EXPECT_EQ(p, (std::vector<TStockage::TElement>{3, 2, 1}));
  EXPECT_EQ(f, (std::vector<TStockage::TElement>{1, 2, 3}));
  EXPECT_EQ(pile.Extraire(), 0u);
  EXPECT_EQ(file.Extraire(), 0u);
  EXPECT_EQ(pile.GetBlocs(), 0);
}

TEST(Stockage, BlocksFollowTheCountAndStoresCanBeAppended) {
  TStockage a(false);
  for (TStockage::TElement e = 1; e <= 11; ++e) a.Empiler(e);
  EXPECT_EQ(a.GetBlocs(), 2);
  TPile b;
  b.Empiler(100);
  b.EmpilerStockage(&a);
  b.EmpilerStockage(nullptr);
  EXPECT_EQ(b.GetNombre(), 12);
  EXPECT_EQ(b.Element(1), 1u);
  EXPECT_EQ(b.Extraire(), 11u);
  EXPECT_EQ(a.Extraire(), 1u);  // a queue moves the rest down
  EXPECT_EQ(a.Element(0), 2u);
  EXPECT_EQ(a.GetBlocs(), 1);
}
