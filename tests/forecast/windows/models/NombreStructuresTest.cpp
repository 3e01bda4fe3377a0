// The number-of-structures rule: classes of the class size for a whole-class duration, two
// groups per class of the class size for a split one, groups of the group size for a reduced
// one; a zero headcount is never calculated, a zero divisor sets 0 and is counted.
#include <gtest/gtest.h>

#include "forecast/windows/models/NombreStructures.h"
#include "kernel/Traduire.h"

namespace brevanor::test {
namespace {

TEST(NombreStructures, HeadcountKindAndDivisorsGiveTheNumber) {
  struct Cas {
    std::uint32_t Effectif;
    std::uint8_t Genre;
    std::uint32_t ParClasse, ParGroupe;
    bool Calcule, Calculable;
    std::uint32_t Classes, Groupes;
  };
  const Cas cas[] = {
      {25, 0, 24, 12, true, true, 2, 0},  {24, 0, 24, 12, true, true, 1, 0},  {25, 1, 24, 12, true, true, 0, 4},
      {24, 1, 24, 12, true, true, 0, 2},  {25, 2, 24, 12, true, true, 0, 3},  {24, 2, 30, 12, true, true, 0, 2},
      {0, 0, 24, 12, false, false, 0, 0}, {25, 0, 0, 12, true, false, 0, 0},  {25, 2, 24, 0, true, false, 0, 0},
      {25, 3, 24, 12, false, false, 0, 0},
      // No relation: the largest sizes, one class or group.
      {25, 0, 4294967295u, 4294967295u, true, true, 1, 0},
  };
  for (const Cas& c : cas) {
    const TNombreStructures n = CalculerNombreStructures(c.Effectif, c.Genre, {c.ParClasse, c.ParGroupe});
    SCOPED_TRACE(testing::Message() << c.Effectif << " kind " << int(c.Genre) << " /" << c.ParClasse << " /"
                                    << c.ParGroupe);
    EXPECT_EQ(n.Calcule, c.Calcule);
    EXPECT_EQ(n.Calculable, c.Calculable);
    EXPECT_EQ(n.Classes, c.Classes);
    EXPECT_EQ(n.Groupes, c.Groupes);
    EXPECT_EQ(n.Affiche, c.Genre == 0 ? c.Classes : c.Groupes);
  }
  // The calculability test halves the class size for a split duration, rounding up, without
  // overflowing the largest size.
  EXPECT_EQ(DiviseurStructure(1, {25, 12}), 13u);
  EXPECT_EQ(DiviseurStructure(1, {}), 2147483648u);
  EXPECT_EQ(DiviseurStructure(1, {0, 12}), 0u);
  EXPECT_EQ(DiviseurStructure(2, {25, 0}), 0u);
}

TEST(NombreStructures, EmptyRowsAreOfferedOnlyWhenMixedAndTheMessageCountsTheRows) {
  EXPECT_FALSE(LignesMelangees({{1, 0, 25, 0}, {2, 0, 30, 0}}));
  EXPECT_FALSE(LignesMelangees({{1, 0, 25, 2}, {2, 0, 30, 1}}));
  EXPECT_TRUE(LignesMelangees({{1, 0, 25, 0}, {2, 0, 30, 1}}));
  const std::string m = MessageLignesIncalculables(3);
  EXPECT_NE(m.find('3'), std::string::npos) << m;
  EXPECT_NE(m, "3");  // the translated format, filled
}

}  // namespace
}  // namespace brevanor::test
