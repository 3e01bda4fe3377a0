#include <gtest/gtest.h>

#include <cmath>

#include "platform/Dates.h"

using namespace platform;

TEST(Dates, DaysCountFrom30December1899) {
  EXPECT_EQ(EncoderDate(1899, 12, 30), 0.0);
  EXPECT_EQ(EncoderDate(2025, 9, 1), 45901.0);
  const TDateJMA d = DecoderDate(45901.99);
  EXPECT_EQ(d.Annee, 2025);
  EXPECT_EQ(d.Mois, 9);
  EXPECT_EQ(d.Jour, 1);
  // Before the origin the fraction still counts forward: -1.25 is the 29th at 6 o'clock.
  EXPECT_EQ(DecoderDate(-1.25).Jour, 29);
  EXPECT_EQ(JourDeLaSemaine(0), 7);      // a Saturday
  EXPECT_EQ(JourDeLaSemaine(-1.25), 6);  // a Friday
  EXPECT_EQ(JourDeLaSemaine(45901), 2);  // a Monday
}

TEST(Dates, FormatsWithTheFrenchSettings) {
  const double d = EncoderDate(2025, 9, 1);
  EXPECT_EQ(FormaterDate("dddd d mmmm yyyy", d), "lundi 1 septembre 2025");
  EXPECT_EQ(FormaterDate("ddd DD/MM/yy", d), "lun. 01/09/25");
  EXPECT_EQ(FormaterDate("ddddd", d), "01/09/2025");
  EXPECT_EQ(FormaterDate("mmm \"le\" d", d), "sept. le 1");
  EXPECT_EQ(FormaterDate("y", EncoderDate(2005, 1, 2)), "05");
}

// A date read from outside may be any number: beyond the years 1 to 9999 (or NaN) it is
// held at the nearest end instead of overflowing the day count.
TEST(Dates, DatesBeyondTheRangeAreHeldAtItsEnds) {
  EXPECT_EQ(DecoderDate(-1e300).Annee, 1);
  EXPECT_EQ(DecoderDate(-2147483648.0 * 4).Annee, 1);
  EXPECT_EQ(DecoderDate(1e300).Annee, 9999);
  EXPECT_EQ(DecoderDate(std::nan("")).Annee, 1899);
  EXPECT_EQ(SemaineIso(1e18), SemaineIso(2958465));
  EXPECT_EQ(JourDeLaSemaine(-1e18), JourDeLaSemaine(-693593));
}
