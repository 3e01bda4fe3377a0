// Composed enumeration texts: the template of the count, the head gathering the first items,
// the validity of the templates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/settings/ChaineComposee.h"

namespace brevanor::test {
namespace {

TEST(ChaineComposee, EachCountTakesItsTemplate) {
  const std::array<std::string, 3> modeles{"[$1]", "[$1 ou $2]", "Cours $1, $2 et $3."};
  struct Cas {
    std::vector<std::string> elements;
    std::string texte;
  } cas[] = {{{}, "Cours ,  et ."},  // no item: template 3, its slots empty
             {{"A"}, "[A]"},
             {{"A", "B"}, "[A ou B]"},
             {{"A", "B", "C"}, "Cours A, B et C."},
             {{"A", "B", "C", "D"}, "Cours A, B, C et D."},
             {{"A", "B", "C", "D", "E", "F"}, "Cours A, B, C, D, E et F."}};
  for (const Cas& c : cas) EXPECT_EQ(ComposerChaine(modeles, c.elements), c.texte) << c.texte;
}

TEST(ChaineComposee, SlotsAfterEachItem) {
  TypeChaineComposee c;
  ASSERT_TRUE(InitialiserChaineComposee("$1", "$1 et $2", "$1, $2 et $3", c));
  EXPECT_EQ(c.Modele3, (std::array<std::string, 4>{"", ", ", " et ", ""}));
  for (const char* e : {"A", "B", "C"}) AjouterElementChaineComposee(e, c);
  // Three items: the head holds the first one only.
  EXPECT_EQ(c.Nombre, 3u);
  EXPECT_EQ(c.Tete, "A");
  EXPECT_EQ(c.AvantDernier, "B");
  EXPECT_EQ(c.Dernier, "C");
  AjouterElementChaineComposee("D", c);
  EXPECT_EQ(c.Tete, "A, B");
  EXPECT_EQ(c.AvantDernier, "C");
  EXPECT_EQ(c.Dernier, "D");
  EXPECT_EQ(ChaineComposee(c), "A, B, C et D");

  // Initialising again empties the record.
  ASSERT_TRUE(InitialiserChaineComposee("<$1>", "$1 et $2", "$1, $2 et $3", c));
  EXPECT_EQ(c.Nombre, 0u);
  EXPECT_EQ(c.Tete, "");
  AjouterElementChaineComposee("X", c);
  EXPECT_EQ(ChaineComposee(c), "<X>");
}

// Items are put between the template's cuts, never searched for placeholders themselves; the
// first occurrence of a placeholder is the one that counts.
TEST(ChaineComposee, ItemsAndLaterPlaceholdersAreText) {
  TypeChaineComposee c;
  ASSERT_TRUE(InitialiserChaineComposee("$1 $1", "$1+$2 ($2)", "$1$2$3", c));
  AjouterElementChaineComposee("$2", c);
  EXPECT_EQ(ChaineComposee(c), "$2 $1");
  AjouterElementChaineComposee("é$3", c);
  EXPECT_EQ(ChaineComposee(c), "$2+é$3 ($2)");
}

TEST(ChaineComposee, InvalidTemplatesStopTheCutting) {
  TypeChaineComposee c;
  struct Cas {
    const char *m1, *m2, *m3;
    bool valide;
  } cas[] = {{"$1", "$1$2", "$1$2$3", true},
             {"1", "$1$2", "$1$2$3", false},
             {"$1", "$2 et $1", "$1$2$3", false},  // "$2" before "$1"
             {"$1", "$1 et", "$1$2$3", false},
             {"$1", "$1$2", "$1$3$2", false},
             {"$1", "$1$2", "$1, $2.", false},
             {"$1", "$1$2", "$3$2$1", false}};
  for (const Cas& k : cas) EXPECT_EQ(InitialiserChaineComposee(k.m1, k.m2, k.m3, c), k.valide) << k.m1 << k.m2 << k.m3;

  // The templates before the invalid one are cut, it and those after it are not.
  ASSERT_FALSE(InitialiserChaineComposee("($1)", "$2 et $1", "$1, $2 et $3", c));
  EXPECT_EQ(c.Modele1, (std::array<std::string, 2>{"(", ")"}));
  EXPECT_EQ(c.Modele2, (std::array<std::string, 3>{}));
  EXPECT_EQ(c.Modele3, (std::array<std::string, 4>{}));
  AjouterElementChaineComposee("A", c);
  EXPECT_EQ(ChaineComposee(c), "(A)");
  AjouterElementChaineComposee("B", c);
  EXPECT_EQ(ChaineComposee(c), "AB");
}

}  // namespace
}  // namespace brevanor::test
