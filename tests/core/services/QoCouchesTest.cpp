#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <span>
#include <stdexcept>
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

// Every run of up to nine cells, each empty or holding one of three tables (a table held by
// several cells), opens the layers of the cells that hold one, in the cells' order and no
// further, each table's begins counted once for each of its cells, whatever the run's length
// and wherever the empty cells lie.
TEST(QoCouches, ChaqueSuiteDeCellulesOuvreLesCouchesDeSesTablesDansSonOrdre) {
  std::array<void*, 3> tables{};
  for (void*& t : tables) TypeQo::CreerTable(t, 0, sizeof(std::uint32_t), 0);
  void* vide = nullptr;
  void* const temoin = &vide;
  for (std::size_t n = 0; n <= 9; ++n) {
    for (std::uint32_t motif = 0; motif < (1u << n); ++motif) {
      std::vector<void**> cellules;
      std::vector<TTransactionQo> attendues;
      std::array<std::uint32_t, 3> debuts{};
      for (std::size_t i = 0; i < n; ++i) {
        if ((motif >> i & 1u) != 0) {
          cellules.push_back(&vide);
          continue;
        }
        const std::size_t k = (i * 7 + motif) % 3;
        cellules.push_back(&tables[k]);
        attendues.push_back(tables[k]);
        ++debuts[k];
      }
      std::vector<TTransactionQo> couches(n + 1, temoin);
      ASSERT_EQ(DebuterTransactionsQo(cellules, couches.data()), attendues.size()) << n << " " << motif;
      attendues.resize(n + 1, temoin);
      EXPECT_EQ(couches, attendues) << n << " " << motif;
      for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(TypeQo::Etat(tables[k])->DebutsEnAttente, debuts[k]) << n << " " << motif << " " << k;
        TypeQo::Etat(tables[k])->DebutsEnAttente = 0;
      }
    }
  }
  for (void*& t : tables) TypeQo::DetruireTable(t);
}

namespace {
bool copieRefusee = false;
void copierOuRefuser(const void* source, void* destination) {
  if (copieRefusee) throw std::runtime_error("copie refusée");
  std::memcpy(destination, source, sizeof(std::uint32_t));
}
std::uint32_t valeur(void* t, std::uint32_t numero) {
  std::uint32_t v = 0;
  EXPECT_TRUE(TypeQo::LireArticle(t, numero, &v));
  return v;
}
}  // namespace

// Layers opened on many tables at two depths and ended together: a commit takes off the begins
// of the tables not written and hands the written ones' changes to the level around, a rollback
// from the last gives each table back its records, and a rollback that raises at one table says
// how many ended before it, the tables before it in the walk left as they were.
TEST(QoCouches, FinirLesCouchesDeToutesLesTables) {
  std::array<void*, 4> tables{};
  for (void*& t : tables) {
    TypeQo::CreerTable(t, 0, sizeof(std::uint32_t), 0, &copierOuRefuser);
    const std::uint32_t v = 1;
    ASSERT_NE(TypeQo::AjouterDepuisTampon(t, &v), 0u);
  }
  const std::vector<void**> cellules{&tables[0], &tables[1], &tables[2], &tables[3]};
  std::array<TTransactionQo, 4> dehors{}, dedans{};
  ASSERT_EQ(DebuterTransactionsQo(cellules, dehors.data()), 4u);
  const std::uint32_t deux = 2, trois = 3;
  ASSERT_TRUE(TypeQo::Modifier(tables[0], 1, &deux));
  ASSERT_EQ(DebuterTransactionsQo(cellules, dedans.data()), 4u);
  ASSERT_TRUE(TypeQo::Modifier(tables[0], 1, &trois));
  ASSERT_TRUE(TypeQo::Modifier(tables[2], 1, &trois));
  std::size_t finies = 0;
  ValiderTransactionsQo(dedans, finies);
  EXPECT_EQ(finies, 4u);
  EXPECT_EQ(TypeQo::Etat(tables[1])->DebutsEnAttente, 1u);
  EXPECT_EQ(TypeQo::Etat(tables[2])->DebutsEnAttente, 0u);
  EXPECT_NE(TypeQo::Etat(tables[2])->CoucheSauvee, nullptr);
  for (std::uint32_t i = 0; i < 4; ++i) EXPECT_EQ(valeur(tables[i], 1), i == 0 || i == 2 ? 3u : 1u) << i;

  // The rollback raises at the third table, the first written in the walk from the last: the
  // fourth ended, the first two still hold their begin and layer.
  copieRefusee = true;
  EXPECT_THROW(AnnulerTransactionsQo(dehors, finies), std::runtime_error);
  copieRefusee = false;
  EXPECT_EQ(finies, 1u);
  EXPECT_EQ(TypeQo::Etat(tables[3])->DebutsEnAttente, 0u);
  EXPECT_EQ(TypeQo::Etat(tables[1])->DebutsEnAttente, 1u);
  EXPECT_NE(TypeQo::Etat(tables[0])->CoucheSauvee, nullptr);
  EXPECT_EQ(valeur(tables[2], 1), 3u);
  AnnulerTransactionsQo(std::span<const TTransactionQo>(dehors.data(), 3), finies);
  EXPECT_EQ(finies, 3u);
  for (void* t : tables) {
    EXPECT_EQ(valeur(t, 1), 1u);
    EXPECT_EQ(TypeQo::Etat(t)->DebutsEnAttente, 0u);
    EXPECT_EQ(TypeQo::Etat(t)->CoucheSauvee, nullptr);
  }
  for (void*& t : tables) TypeQo::DetruireTable(t);
}
