/*
 * Checks a 256-member set held as an array of bytes: inserting, counting, then union and
 * difference written into the left operand.
 */
#include <gtest/gtest.h>

#include "containers/EGACoule.h"

using namespace brevanor;

TEST(Ensemble256, IncludeKeepsToZeroTo255) {
  TypeEnsemble256 s{};
  Inclure(s, 256);
  Inclure(s, -1);
  Inclure(s, -2147483647 - 1);
  EXPECT_EQ(Compter(s), 0);
  Inclure(s, 255);
  // Member 255 lands in byte 255 / 8 = 31, at bit 255 % 8 = 7, hence 0x80.
  EXPECT_EQ(s[31], 0x80);
  Inclure(s, 0);
  Inclure(s, 9);
  Inclure(s, 9);
  EXPECT_EQ(s[0], 0x01);
  EXPECT_EQ(s[1], 0x02);
  EXPECT_EQ(Compter(s), 3);
}

TEST(Ensemble256, UnionAndDifference) {
  TypeEnsemble256 plein;
  plein.fill(0xFF);
  EXPECT_EQ(Compter(plein), 256);
  TypeEnsemble256 s{};
  Inclure(s, 3);
  Inclure(s, 200);
  TypeEnsemble256 t{};
  Inclure(t, 200);
  Inclure(t, 17);
  Reunir(s, t);
  EXPECT_EQ(Compter(s), 3);
  Retrancher(s, t);
  EXPECT_EQ(Compter(s), 1);
  EXPECT_EQ(s[0], 0x08);
  Retrancher(plein, plein);
  EXPECT_EQ(plein, TypeEnsemble256{});
}
