// The zones of courses to replace: sorted field after field whatever the order they come in,
// merged when place, week kind and duration agree, a longer zone on the same weeks replacing a
// shorter one.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "daily/replacement/ZonesRemplacement.h"

namespace brevanor::test {

namespace {

TypeDomaineHebdomadaire semainesZ(std::initializer_list<std::int32_t> semaines) {
  TypeDomaineHebdomadaire d;
  for (const std::int32_t s : semaines) d.Inclure(s);
  return d;
}

}  // namespace

TEST(ZonesRemplacement, AddingTheZonesInAnyOrderGivesTheSameZones) {
  const std::vector<TypePlaceEtDuree> zones{{5, 2, 0, semainesZ({1})}, {5, 2, 0, semainesZ({3})},
                                            {3, 1, 1, semainesZ({2})}, {7, 1, 0, semainesZ({1})},
                                            {3, 4, 2, semainesZ({4})}, {3, 1, 0, semainesZ({9})}};
  std::vector<std::size_t> ordre(zones.size());
  for (std::size_t i = 0; i < ordre.size(); ++i) ordre[i] = i;
  std::vector<TypePlaceEtDuree> premieres;
  do {
    TMultiAssociationCardinalPlaceEtDuree a;
    for (const std::size_t i : ordre) (void)a.AjouterZone(1, zones[i].Place, zones[i].Domaine, zones[i].Periode, zones[i].Duree);
    if (premieres.empty()) premieres = a.Valeurs(1);
    ASSERT_EQ(a.Valeurs(1), premieres);
    ASSERT_TRUE(std::is_sorted(premieres.begin(), premieres.end()));
  } while (std::next_permutation(ordre.begin(), ordre.end()));
  ASSERT_EQ(premieres.size(), 5u);
  EXPECT_EQ(std::count(premieres.begin(), premieres.end(), TypePlaceEtDuree{5, 2, 0, semainesZ({1, 3})}), 1);
}

TEST(ZonesRemplacement, AZoneMergesWithTheSameOneAndALongerReplacesAShorter) {
  struct TCas {
    TypePlaceEtDuree Avant, Ajoutee;
    std::vector<TypePlaceEtDuree> Apres;
    TypeDomaineHebdomadaire Rendues;
  };
  const TCas cas[] = {
      // Same place, kind and duration: one zone on both weeks.
      {{4, 2, 2, semainesZ({1})}, {4, 2, 2, semainesZ({2})}, {{4, 2, 2, semainesZ({1, 2})}}, semainesZ({1, 2})},
      // Longer on the same weeks: the shorter goes.
      {{4, 1, 2, semainesZ({1})}, {4, 2, 2, semainesZ({1})}, {{4, 2, 2, semainesZ({1})}}, semainesZ({1})},
      // Longer on other weeks, or another kind: both stay.
      {{4, 1, 2, semainesZ({1})}, {4, 2, 2, semainesZ({2})}, {{4, 1, 2, semainesZ({1})}, {4, 2, 2, semainesZ({2})}},
       semainesZ({2})},
      {{4, 2, 0, semainesZ({1})}, {4, 2, 1, semainesZ({1})}, {{4, 2, 0, semainesZ({1})}, {4, 2, 1, semainesZ({1})}},
       semainesZ({1})},
  };
  for (const TCas& c : cas) {
    TMultiAssociationCardinalPlaceEtDuree a;
    (void)a.AjouterZone(9, c.Avant.Place, c.Avant.Domaine, c.Avant.Periode, c.Avant.Duree);
    EXPECT_EQ(a.AjouterZone(9, c.Ajoutee.Place, c.Ajoutee.Domaine, c.Ajoutee.Periode, c.Ajoutee.Duree), c.Rendues);
    EXPECT_EQ(a.Valeurs(9), c.Apres);
  }
}

}  // namespace brevanor::test
