#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "platform/Dates.h"
#include "ui/resources/models/TableTriListe.h"

namespace brevanor {
namespace {

TEST(ClesTriListes, DescendingComparisonIgnoresCaseAndPutsTheGreaterFirst) {
  struct Cas {
    const char *a, *b;
    int attendu;
  } cas[] = {{"a", "b", 1}, {"b", "a", -1}, {"A", "a", 0}, {"École", "école", 0}, {"ecole", "école", 1}, {"Élan", "Zoé", 1}, {"", "a", 1}};
  for (const Cas& c : cas) EXPECT_EQ(ComparerTexteDecroissant(c.a, c.b), c.attendu) << c.a << " / " << c.b;
}

TEST(ClesTriListes, DateAndTextKeysHaveAFixedWidth) {
  EXPECT_EQ(CleDate(platform::EncoderDate(2008, 3, 3)), "20080303");
  EXPECT_EQ(CleDate(platform::EncoderDate(1999, 12, 31)), "19991231");
  const std::string cinquante(50, 'x');
  EXPECT_EQ(CleTexte(cinquante), std::string(40, 'x'));
  // Cut in characters: 39 plain letters then accented ones keep one whole "é" as the 40th.
  const std::string accents = std::string(39, 'a') + "ééé";
  EXPECT_EQ(CleTexte(accents), std::string(39, 'a') + "é");
  EXPECT_EQ(CleTexte("court"), "court");
}

std::vector<std::uint32_t> Elements(void* table, std::int32_t index) {
  std::vector<std::uint32_t> e;
  for (bool ok = TypeQo::Premier(table, index); ok; ok = TypeQo::Suivant(table, index))
    e.push_back(static_cast<const TypeLigneTriListe*>(table)->Element);
  return e;
}

TEST(ClesTriListes, SortTableOrdersOnThreeKeysBothWaysWithUniqueElements) {
  void* table = nullptr;
  CreerTableTriListe(table);
  ASSERT_NE(table, nullptr);
  EXPECT_TRUE(AjouterLigneTriListe(table, "a", "2", "", 1));
  EXPECT_TRUE(AjouterLigneTriListe(table, "b", "1", "", 2));
  EXPECT_TRUE(AjouterLigneTriListe(table, "A", "1", "", 3));
  EXPECT_TRUE(AjouterLigneTriListe(table, "a", "1", "z", 4));
  EXPECT_FALSE(AjouterLigneTriListe(table, "c", "", "", 2));  // element 2 is there
  EXPECT_EQ(TypeQo::NombreArticles(table), 4u);
  // Ascending: A and a are equal on the first key; the second and third decide.
  EXPECT_EQ(Elements(table, IndexTriCroissant), (std::vector<std::uint32_t>{3, 4, 1, 2}));
  EXPECT_EQ(Elements(table, IndexTriElement), (std::vector<std::uint32_t>{1, 2, 3, 4}));
  // Descending: b before a, then a 2 before a 1, a 1 z before A 1.
  EXPECT_EQ(Elements(table, IndexTriDecroissant), (std::vector<std::uint32_t>{2, 1, 4, 3}));
  // Making it again empties it; freeing empties the cell.
  CreerTableTriListe(table);
  EXPECT_EQ(TypeQo::NombreArticles(table), 0u);
  LibererTableTriListe(table);
  EXPECT_EQ(table, nullptr);
  LibererTableTriListe(table);
}

}  // namespace
}  // namespace brevanor
