/*
 * Checks the writing of reals with a fixed number of decimals and a comma, and their reading with
 * a separator chosen by the caller.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/Nombres.h"

using namespace platform;

TEST(Nombres, FixedDecimalsRoundHalvesAwayFromZero) {
  struct Cas {
    double v;
    int decimales;
    const char* texte;
  };
  // 0.125 is exact in binary, a true half, and goes to 0,13; 2.675 is stored slightly below its
  // decimal value and gives 2,67. A result of zero loses its minus sign.
  for (const Cas& c : {Cas{2.5, 2, "2,50"}, Cas{0.125, 2, "0,13"}, Cas{-0.125, 2, "-0,13"}, Cas{2.675, 2, "2,67"},
                       Cas{99.999, 2, "100,00"}, Cas{-0.004, 2, "0,00"}, Cas{0.006, 2, "0,01"}, Cas{1e-7, 2, "0,00"},
                       Cas{1234.5, 0, "1235"}, Cas{0, 3, "0,000"}}) {
    EXPECT_EQ(FormaterReelDecimales(c.v, c.decimales), c.texte) << c.v;
  }
  EXPECT_EQ(FormaterReelDecimales(std::numeric_limits<double>::quiet_NaN(), 2), "NAN");
}

TEST(Nombres, RealsAreReadWithTheGivenSeparator) {
  struct Cas {
    const char* texte;
    char separateur;
    bool lu;
    double v;
  };
  for (const Cas& c : {Cas{" -1,5 ", ',', true, -1.5}, Cas{"+2", ',', true, 2}, Cas{",5", ',', true, 0.5},
                       Cas{"3,", ',', true, 3}, Cas{"1,5e2", ',', true, 150}, Cas{"2.5", '.', true, 2.5},
                       Cas{"2.5", ',', false, 0}, Cas{"", ',', false, 0}, Cas{",", ',', false, 0},
                       Cas{"1e", ',', false, 0}, Cas{"1 000", ',', false, 0}, Cas{"1e999", ',', false, 0},
                       Cas{"--1", ',', false, 0}, Cas{"NAN", '.', false, 0}}) {
    // Each refused text, including 1e999 which overflows, must leave the value at 0.
    double v = 0;
    EXPECT_EQ(LireReel(c.texte, c.separateur, v), c.lu) << c.texte;
    EXPECT_EQ(v, c.v) << c.texte;
  }
}
