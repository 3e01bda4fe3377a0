#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "core/services/QoCouches.h"

using namespace brevanor;

// A layer opened at once on the table of each cell is the layer of a single opening: written in
// the cells' order, an empty cell passed over, a table held by two cells given two; each rolled
// back gives its table its records again, the others' kept as they were.
TEST(QoCouches, UneCoucheParCelluleQuiTientUneTableDansLOrdreDesCellules) {
  std::array<void*, 3> tables{};
  for (void*& t : tables) {
    TypeQo::CreerTable(t, 0, sizeof(std::uint32_t), 0);
    const std::uint32_t v = 7;
    ASSERT_NE(TypeQo::AjouterDepuisTampon(t, &v), 0u);
  }
  void* vide = nullptr;
  const std::vector<void**> cellules{&tables[2], &vide, &tables[0], &tables[1], &tables[0], &vide};
  std::vector<TTransactionQo> couches(cellules.size(), nullptr);
  ASSERT_EQ(DebuterTransactionsQo(cellules, couches.data()), 4u);
  EXPECT_EQ(couches, (std::vector<TTransactionQo>{tables[2], tables[0], tables[1], tables[0], nullptr, nullptr}));
  EXPECT_EQ(TypeQo::Etat(tables[0])->DebutsEnAttente, 2u);
  EXPECT_EQ(TypeQo::Etat(tables[1])->DebutsEnAttente, 1u);
  EXPECT_EQ(TypeQo::Etat(tables[2])->DebutsEnAttente, 1u);
  for (void* t : tables) {
    const std::uint32_t v = 8;
    ASSERT_NE(TypeQo::AjouterDepuisTampon(t, &v), 0u);
    EXPECT_EQ(TypeQo::NombreArticles(t), 2u);
  }
  // The layers ended from the last: the table of the first and third kept, the others rolled back.
  TypeQo::ValiderTransaction(couches[3]);
  TypeQo::AnnulerTransaction(couches[2]);
  TypeQo::AnnulerTransaction(couches[1]);
  TypeQo::ValiderTransaction(couches[0]);
  EXPECT_EQ(TypeQo::NombreArticles(tables[0]), 1u);
  EXPECT_EQ(TypeQo::NombreArticles(tables[1]), 1u);
  EXPECT_EQ(TypeQo::NombreArticles(tables[2]), 2u);
  for (void* t : tables) EXPECT_EQ(TypeQo::Etat(t)->DebutsEnAttente, 0u);
  EXPECT_EQ(DebuterTransactionsQo(std::span<void** const>(cellules.data(), 0), couches.data()), 0u);
  for (void*& t : tables) TypeQo::DetruireTable(t);
}
