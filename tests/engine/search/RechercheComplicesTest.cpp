// The combinations of accomplices to displace within a budget.
#include <gtest/gtest.h>

#include <vector>

#include "engine/search/RechercheComplices.h"

using namespace brevanor;

namespace {
using TListeCombinaisons = std::vector<std::vector<std::uint32_t>>;

TListeCombinaisons complicesCombiner(TCoursComplices& complices, std::int32_t budget) {
  complices.Combiner(budget);
  TListeCombinaisons r;
  for (std::size_t i = 0; i < complices.NombreCombinaisons(); ++i) r.push_back(complices.Combinaison(i));
  return r;
}
}  // namespace

// Two violations: 5 or 6 resolves the first, 7 or the group 8 and 9 the second. Lighter
// combinations first (weight 10 - course), fewer courses before any weight.
TEST(CoursComplices, CombinaisonsDansLeBudgetLesPlusLegeresDAbord) {
  TCoursComplices complices([](std::uint32_t c) { return 10 - static_cast<std::int32_t>(c); });
  complices.AjouterComplices({{5, 6}, {}});
  complices.AjouterComplices({{7}, {8, 9}});
  complices.AjouterComplices({{5, 6}, {}});  // listed once
  ASSERT_EQ(complices.Complices.size(), 2u);
  EXPECT_EQ(complicesCombiner(complices, 3), (TListeCombinaisons{{6, 7}, {5, 7}, {6, 8, 9}, {5, 8, 9}}));
  EXPECT_EQ(complices.Combinaisons[0].PoidsMax, 4);
  EXPECT_EQ(complices.Combinaisons[0].PoidsTotal, 7);
  // The group no longer fits; one course cannot resolve both.
  EXPECT_EQ(complicesCombiner(complices, 2), (TListeCombinaisons{{6, 7}, {5, 7}}));
  EXPECT_TRUE(complicesCombiner(complices, 1).empty());
  EXPECT_TRUE(complicesCombiner(complices, 0).empty());
}

// A course chosen for one violation also resolves another that names it; equal weights keep
// the order of the enumeration.
TEST(CoursComplices, UnCoursChoisiResoutAussiLesSuivantesEtLesEgauxGardentLeurOrdre) {
  TCoursComplices complices([](std::uint32_t) { return 3; });
  complices.AjouterComplices({{5}, {}});
  complices.AjouterComplices({{4, 5}, {}});
  EXPECT_EQ(complicesCombiner(complices, 1), (TListeCombinaisons{{5}}));
  EXPECT_EQ(complicesCombiner(complices, 2), (TListeCombinaisons{{5}, {4, 5}}));
  complices.Complices.clear();
  EXPECT_EQ(complices.Combiner(4), 0u);
}
