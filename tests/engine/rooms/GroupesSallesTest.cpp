// The rooms a course's occupation counts in, up the enclosing groups, and the cycle guard.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/rooms/GroupesSalles.h"

using namespace brevanor;

TEST(GroupesSalles, OccupationClimbsTheGroupsUpToTheDistributedOne) {
  // 1 in 10, 10 in 20, 20 in 30; 5 in no group.
  std::map<std::uint32_t, std::uint32_t> groupes = {{1, 10}, {10, 20}, {20, 30}};
  const auto groupeDe = [&](std::uint32_t s) {
    const auto it = groupes.find(s);
    return it == groupes.end() ? 0u : it->second;
  };
  using V = std::vector<std::uint32_t>;
  EXPECT_EQ(SallesOccupeesParSalle(1, 20, groupeDe, 5), (V{1, 10}));  // before the distributed group
  EXPECT_EQ(SallesOccupeesParSalle(1, 99, groupeDe, 5), (V{1, 10, 20, 30}));
  EXPECT_EQ(SallesOccupeesParSalle(5, 20, groupeDe, 5), (V{5}));
  EXPECT_EQ(SallesOccupeesParSalle(20, 20, groupeDe, 5), V{});

  groupes[30] = 1;  // a corrupt base: 1 -> 10 -> 20 -> 30 -> 1
  try {
    (void)SallesOccupeesParSalle(1, 99, groupeDe, 4);
    ADD_FAILURE() << "the cycle was not refused";
  } catch (const ECycleGroupesSalles& e) {
    EXPECT_EQ(e.Salle, 1u);
    EXPECT_NE(std::string(e.what()).find('1'), std::string::npos);
  }
}
