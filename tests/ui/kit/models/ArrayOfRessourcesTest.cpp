/*
 * Checks a container that keeps resource numbers sorted and without duplicates, grouped by genre.
 * The first test follows one object as it fills and is emptied, the second checks sorting and
 * copying.
 */
#include <gtest/gtest.h>

#include "ui/kit/models/ArrayOfRessources.h"

namespace brevanor {
namespace {

TEST(ArrayOfRessources, OneResourceOrSeveralGenres) {
  TArrayOfRessources r;
  // Both start at 9 so that the zeros written when UnSeul answers false can be seen.
  int genre = 9;
  std::uint32_t numero = 9;
  EXPECT_FALSE(r.UnSeul(genre, numero));
  EXPECT_EQ(genre, 0);
  EXPECT_EQ(numero, 0u);
  EXPECT_EQ(r.PremierGenre(), 0);  // the same as teachers only: callers test the count first
  EXPECT_TRUE(r.Genres().EstVide());

  EXPECT_GE(r.Ajouter(0, 12), 0);
  EXPECT_EQ(r.Ajouter(0, 12), -1);  // no duplicate
  EXPECT_EQ(r.NombreTotal(), 1);
  EXPECT_TRUE(r.UnSeul(genre, numero));
  EXPECT_EQ(genre, 0);
  EXPECT_EQ(numero, 12u);

  r.Ajouter(4, 3);
  // Two resources in different genres: the outputs go back to 0 rather than keeping the earlier
  // 12.
  EXPECT_FALSE(r.UnSeul(genre, numero));
  EXPECT_EQ(genre, 0);
  EXPECT_EQ(numero, 0u);
  TEnsembleGenresRessources attendu;
  attendu.Inclure(0);
  attendu.Inclure(4);
  EXPECT_EQ(r.Genres(), attendu);
  EXPECT_EQ(r.PremierGenre(), 0);

  r.Vider();
  r.Ajouter(3, 7);
  EXPECT_TRUE(r.UnSeul(genre, numero));
  EXPECT_EQ(genre, 3);
  EXPECT_EQ(numero, 7u);
  EXPECT_EQ(r.Ajouter(5, 1), -1);  // genres past the rooms hold nothing
  EXPECT_EQ(r.Nombre(5), 0);
}

TEST(ArrayOfRessources, SortedAndCopied) {
  TArrayOfRessources r;
  // The second 4 is dropped, which leaves three numbers out of four.
  for (std::uint32_t n : {30u, 4u, 17u, 4u}) r.Ajouter(2, n);
  ASSERT_EQ(r.Nombre(2), 3);
  EXPECT_EQ(r.Element(2, 0), 4u);
  EXPECT_EQ(r.Element(2, 1), 17u);
  EXPECT_EQ(r.Element(2, 2), 30u);

  TArrayOfRessources copie;
  // This entry must disappear: Assigner replaces the content, it does not merge.
  copie.Ajouter(1, 99);
  copie.Assigner(r);
  EXPECT_EQ(copie.Nombre(1), 0);
  EXPECT_EQ(copie.Nombre(2), 3);
  r.Ajouter(2, 1);
  EXPECT_EQ(copie.Nombre(2), 3);  // its own arrays
  copie.Ajouter(2, 2);  // still sorted and without duplicates after the copy
  copie.Ajouter(2, 17);
  // 4, 17 and 30 plus the new 2; 17 was already there.
  EXPECT_EQ(copie.Nombre(2), 4);
  EXPECT_EQ(copie.Element(2, 0), 2u);
}

}  // namespace
}  // namespace brevanor
