#include <gtest/gtest.h>

#include <vector>

#include "model/timetable/weeks/CreneauLibre.h"
#include "model/timetable/weeks/VerrouCompactage.h"
#include "netbase/ContexteApplication.h"

using namespace brevanor;

TEST(VerrouCompactage, ChaqueBaseASonNiveauJamaisSousZero) {
  TContexteApplication contexte;
  EXPECT_FALSE(CompactageBloque(contexte, 0));
  EXPECT_EQ(ModifierVerrouCompactage(contexte, 1, 0), 1);
  EXPECT_EQ(ModifierVerrouCompactage(contexte, 1, 0), 2);
  EXPECT_EQ(ModifierVerrouCompactage(contexte, -1, 0), 1);
  EXPECT_TRUE(CompactageBloque(contexte, 0));  // one release of two keeps it suspended
  EXPECT_FALSE(CompactageBloque(contexte, 1));  // another base is not locked
  EXPECT_EQ(ModifierVerrouCompactage(contexte, -1, 0), 0);
  EXPECT_EQ(ModifierVerrouCompactage(contexte, -1, 0), 0);  // a release below 0 stays at 0
  EXPECT_FALSE(CompactageBloque(contexte, 0));
  EXPECT_EQ(ModifierVerrouCompactage(contexte, 1, 0), 1);  // and one lock suspends again
}

TEST(CreneauLibre, PlusLongueSuiteDePasLibres) {
  struct Cas {
    TPlage cours;
    std::vector<TPlage> couverts;
    TPlage attendu;
  };
  const std::vector<Cas> cas{
      {{10, 4}, {{10, 1}, {13, 1}}, {11, 2}},          // both ends covered: the middle
      {{10, 4}, {}, {10, 4}},                          // nothing covered: the whole course
      {{10, 4}, {{8, 10}}, {10, 4}},                   // everything covered: the whole course
      {{10, 6}, {{12, 1}}, {13, 3}},                   // the longest run wins
      {{10, 5}, {{12, 1}}, {10, 2}},                   // equal runs: the first
      {{0, 600}, {{0, 299}}, {299, 301}},              // spans longer than 256 steps
      {{10, 4}, {{0, 5}, {20, 3}}, {10, 4}},           // covers outside the span
  };
  for (const Cas& c : cas) {
    const TPlage r = ChercherCreneauLibre(c.cours, c.couverts);
    EXPECT_EQ(r.Place, c.attendu.Place) << c.cours.Place << "+" << c.cours.Duree;
    EXPECT_EQ(r.Duree, c.attendu.Duree) << c.cours.Place << "+" << c.cours.Duree;
  }
}
