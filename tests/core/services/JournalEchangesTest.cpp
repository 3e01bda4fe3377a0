/*
 * Checks the exchange journal's table: records of 88 bytes, an 8-byte real key and 80 more, read
 * in key order through an index. Both tests share the module's one table, so the first adds its
 * records to a copy and the second makes the table again after freeing it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/services/JournalEchanges.h"
#include "core/services/Qo.h"

using namespace brevanor;

TEST(JournalEchanges, AnEmptyTableOfRecordsKeyedByTheirLeadingReal) {
  void* journal = TableJournalEchanges();
  ASSERT_NE(journal, nullptr);
  EXPECT_EQ(TypeQo::TailleArticle(journal), 88u);
  EXPECT_EQ(TypeQo::NombreArticles(journal), 0u);

  // The index on a copy, so that the module's table stays as it is.
  void* copie = nullptr;
  TypeQo::CopierTable(journal, copie);
  // Added out of order, with negative keys and one close to zero, so that reading by position
  // shows the index sorts by value.
  for (double cle : {3.5, -1e9, 2.0, 1e-300, -0.25}) {
    TypeArticleJournalEchanges a;
    a.Cle = cle;
    a.Donnees[79] = 7;
    TypeQo::AjouterDepuisTampon(copie, &a);
  }
  std::vector<double> cles;
  for (std::uint32_t p = 1; p <= TypeQo::NombreArticles(copie); ++p) {
    TypeArticleJournalEchanges a;
    TypeQo::LireALaPosition(copie, IndexJournalEchangesParCle, p, &a);
    cles.push_back(a.Cle);
    EXPECT_EQ(a.Donnees[79], 7);
  }
  EXPECT_EQ(cles, (std::vector<double>{-1e9, -0.25, 1e-300, 2.0, 3.5}));
  TypeQo::DetruireTable(copie);
  EXPECT_EQ(TypeQo::NombreArticles(journal), 0u);
}

TEST(JournalEchanges, FreedAtTheModulesStopAndMadeAgainAtItsStart) {
  FinaliserJournalEchanges();
  EXPECT_EQ(TableJournalEchanges(), nullptr);
  FinaliserJournalEchanges();  // nothing left to free
  InitialiserJournalEchanges();
  ASSERT_NE(TableJournalEchanges(), nullptr);
  EXPECT_EQ(TypeQo::TailleArticle(TableJournalEchanges()), 88u);
}
