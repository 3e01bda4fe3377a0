/*
 * Checks the integer helpers of TMethodesMathematique first, then durations, which are held as a
 * double counting days. Rounding, saturation and tolerance are pinned down by small tables of
 * inputs and expected results. The duration tests build most of their values through Minutes and
 * compare most of them with a tolerance, because a fraction such as 1/1440 has no exact binary
 * form. The last test covers the stored form, which pairs a value with a counted reference.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/objects/Duree.h"

using namespace brevanor;

namespace {

using M = TMethodesMathematique;
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// A day has 1440 minutes, so Minutes(90) holds 0.0625.
TDuree Minutes(double m) { return TDuree(m / 1440); }

}  // namespace

TEST(Mathematique, FloorWithToleranceAndSaturation) {
  // A value just under an integer counts as that integer: 3 - 1e-13 gives 3, while 2.99 gives 2.
  // The tolerance applies before saturation, so 2147483646.9999999 already becomes plus infinity.
  // NaN has no floor and answers plus infinity too.
  struct Cas { double x; std::int32_t attendu; } cas[] = {
      {-0.5, -1}, {3.0 - 1e-13, 3}, {2.9999999999999996, 3}, {2.99, 2}, {0, 0},
      {5e9, EntierPlusInfini}, {-5e9, EntierMoinsInfini}, {NaN, EntierPlusInfini},
      {2147483647.0, EntierPlusInfini}, {-2147483647.0, EntierMoinsInfini}, {2147483646.9999999, EntierPlusInfini}};
  for (const Cas& c : cas) EXPECT_EQ(M::Plancher(c.x), c.attendu) << c.x;
}

TEST(Mathematique, RoundingModes) {
  // The first argument picks the mode. Mode 1 sends halves upwards (-2.5 gives -2), mode 2 goes up
  // to the next integer, and mode 5 sends halves to the even neighbour (2.5 gives 2, 3.5 gives 4).
  EXPECT_EQ(M::Arrondir(0, 2.7), 2);
  EXPECT_EQ(M::Arrondir(1, 2.5), 3);
  EXPECT_EQ(M::Arrondir(1, -2.5), -2);
  EXPECT_EQ(M::Arrondir(2, 2.1), 3);
  EXPECT_EQ(M::Arrondir(2, -2.1), -2);
  EXPECT_EQ(M::Arrondir(5, 2.5), 2);
  EXPECT_EQ(M::Arrondir(5, 3.5), 4);
  EXPECT_EQ(M::Arrondir(5, -2.5), -2);
  // No saturation: the rounded value keeps its low 32 bits.
  EXPECT_EQ(M::Arrondir(3, 2.5), 2);
  // 1e12 modulo 2^32 is 3567587328, which reads as -727379968 in a signed 32-bit integer.
  EXPECT_EQ(M::Arrondir(5, 1e12), -727379968);
  EXPECT_EQ(M::Arrondir(5, 2147483648.0), -2147483647 - 1);
  // The half goes to the even 4294967302 first, and taking off 2^32 then leaves 6.
  EXPECT_EQ(M::Arrondir(5, 4294967301.5), 6);
  EXPECT_EQ(M::Arrondir(5, -2147483649.0), 2147483647);
  EXPECT_EQ(M::Arrondir(5, 1e300), 0);
  EXPECT_EQ(M::Arrondir(5, NaN), 0);
}

TEST(Mathematique, SaturatingAddition) {
  // An infinite operand absorbs a finite one, on either side: plus infinity - 5 stays plus
  // infinity. Finite sums are computed exactly before the limits apply, so 2147483646 - 2147483648
  // gives -2. The sum -1 - 2147483646 lands on -2147483647, which already counts as minus
  // infinity.
  struct Cas { std::int32_t x; std::int32_t n; std::int32_t attendu; bool moinsInfini; } cas[] = {
      {2147483640, 10, EntierPlusInfini, false},
      {EntierPlusInfini - 47, 100, EntierPlusInfini, false},
      {EntierMoinsInfini + 47, -100, EntierMoinsInfini, true},
      {EntierPlusInfini, -5, EntierPlusInfini, false},
      {EntierMoinsInfini, 5, EntierMoinsInfini, true},
      {3, EntierMoinsInfini, EntierMoinsInfini, true},
      {-3, EntierPlusInfini, EntierPlusInfini, false},
      {5, -8, -3, false},
      {-5, 8, 3, false},
      {-1, -2147483646, EntierMoinsInfini, true},
      {0, -2147483646, -2147483646, false},
      {2147483646, -2147483647 - 1, -2, false},
      {0, -2147483647 - 1, EntierMoinsInfini, true},  // -2147483648 is never produced
  };
  for (const Cas& c : cas) {
    // The sum is written back into the first argument, so each case works on a copy. The returned
    // flag is true only for the cases that end at minus infinity.
    std::int32_t x = c.x;
    EXPECT_EQ(M::AjouterSature(x, c.n), c.moinsInfini) << c.x << " + " << c.n;
    EXPECT_EQ(x, c.attendu) << c.x << " + " << c.n;
  }
}

TEST(Mathematique, SaturatingProductAndBits) {
  // The true product is 2^32, whose low 32 bits are all zero: a plain 32-bit product would give 0
  // here instead of the limit.
  EXPECT_EQ(M::MultiplierSature(65536, 65536), EntierPlusInfini);
  EXPECT_EQ(M::MultiplierSature(-65536, 65536), EntierMoinsInfini);
  EXPECT_EQ(M::MultiplierSature(-65536, -65536), EntierPlusInfini);
  EXPECT_EQ(M::MultiplierSature(65536, 0), 0);
  EXPECT_EQ(M::MultiplierSature(0, EntierPlusInfini), 0);
  // 46340 squared is 2147395600, the largest square that fits in 31 bits, so this product must
  // come out exact and unsaturated.
  EXPECT_EQ(M::MultiplierSature(-46340, 46340), -2147395600);
  EXPECT_EQ(M::MultiplierSature(-2147483647 - 1, 1), EntierMoinsInfini);
  EXPECT_EQ(M::CompterBitsOctet(0xFF), 8);
  EXPECT_EQ(M::CompterBitsOctet(0), 0);
  const std::uint8_t octets[] = {0x01, 0x80, 0xF0};
  // The three bytes hold 1, 1 and 4 set bits.
  EXPECT_EQ(M::CompterBits(octets, 3), 6);
  EXPECT_EQ(M::CompterBits(octets, 0), 0);
  int a = 1, b = 2;
  int* pa = &a;
  int* pb = &b;
  M::Echanger(pa, pb);
  EXPECT_EQ(*pa, 2);
}

TEST(Duree, UnitsAndHundredthsAsShown) {
  EXPECT_EQ(Minutes(1).EnUnites(1440), 1);
  EXPECT_EQ(Minutes(0.5).EnUnites(1440), 1);  // halves up
  // The expected values are hundredths of an hour, rounded to the nearest: 4 minutes is 6.67,
  // shown as 7. The 2.2 case gives 3.67, hence 4; rounding to whole minutes first would have given
  // 3.
  struct Cas { double minutes; std::int32_t centiemes; } cas[] = {
      {0, 0}, {1, 2}, {2, 3}, {3, 5}, {4, 7}, {6, 10}, {60, 100}, {61, 102}, {-1, -2}, {2.2, 4}};
  for (const Cas& c : cas) EXPECT_EQ(Minutes(c.minutes).EnCentiemes(), c.centiemes) << c.minutes;

  TDuree d;
  d.DepuisCentiemes(2);
  EXPECT_TRUE(TDuree::Egal(d, Minutes(1)));
  // The way back is not a plain proportion: 4 hundredths would be 2.4 minutes but give 2.2, a
  // value that EnCentiemes turns into 4 again.
  d.DepuisCentiemes(4);
  EXPECT_TRUE(TDuree::Egal(d, Minutes(2.2)));
  d.DepuisCentiemes(5.0);
  EXPECT_TRUE(TDuree::Egal(d, Minutes(3)));
  // The number of units per day comes first: 150 / 2400 is 0.0625 day, or 90 minutes.
  d.DepuisUnites(2400, 150);
  EXPECT_TRUE(TDuree::Egal(d, Minutes(90)));
  d.DiviserEntier(4, 1.0);
  EXPECT_EQ(d.Valeur(), 0.25);
}

TEST(Duree, MinuteMappingRoundTripsAndKeepsSpecialValues) {
  // Steps of a quarter of a minute, from -7.5 to 15 minutes. The two mappings must undo each other
  // in both orders, for negative and fractional minutes as well.
  for (int quart = -30; quart <= 60; ++quart) {
    const TDuree d(quart / 5760.0);
    EXPECT_TRUE(TDuree::Egal(d.MinutesEnCentiemes().CentiemesEnMinutes(), d)) << quart;
    EXPECT_TRUE(TDuree::Egal(d.CentiemesEnMinutes().MinutesEnCentiemes(), d)) << quart;
  }
  EXPECT_TRUE(TDuree(NaN).MinutesEnCentiemes().EstIndefinie());
  EXPECT_EQ(TDuree(Inf).CentiemesEnMinutes().Valeur(), Inf);
  // Very large durations come back unchanged, like NaN and the infinities, hence the exact
  // comparison.
  EXPECT_EQ(TDuree(-400000.0).MinutesEnCentiemes().Valeur(), -400000.0);
  EXPECT_EQ(TDuree(300000.0).CentiemesEnMinutes().Valeur(), 300000.0);
  EXPECT_TRUE(TDuree(-Inf).EstInfinie());
  EXPECT_FALSE(TDuree(NaN).EstInfinie());
}

TEST(Duree, ComparisonsWithTolerance) {
  // The two values differ by about 3e-14, which is within the tolerance; the 1e-6 of the next line
  // is not.
  EXPECT_TRUE(TDuree::Egal(TDuree(1.0 / 3), 0.3333333333333));
  EXPECT_FALSE(TDuree::Egal(TDuree(1.0), 1.000001));
  EXPECT_EQ(TDuree::Comparer(TDuree(1.0), TDuree(2.0)), -1);
  EXPECT_EQ(TDuree::Comparer(TDuree(2.0), 1.0), 1);
  EXPECT_TRUE(TDuree::SuperieurOuEgal(TDuree(1.0), TDuree(1.0 + 1e-13)));
  // The strict comparison must ignore a gap within the tolerance, otherwise two durations could be
  // both equal and ordered.
  EXPECT_FALSE(TDuree::Superieur(TDuree(1.0 + 1e-13), TDuree(1.0)));
  EXPECT_TRUE(TDuree::InferieurOuEgal(TDuree(1.0), 2.0));
  EXPECT_TRUE(TDuree(1.0 + 1e-13) <= TDuree(1.0));
  EXPECT_TRUE(TDuree(0.5) < 1.0);
  EXPECT_TRUE(2.0 > TDuree(1.0));
  EXPECT_TRUE(TDuree(1.0 / 3) == 0.3333333333333);
}

TEST(Duree, Arithmetic) {
  const TDuree heure(1.0 / 24);
  // The quotient is floored with the tolerance, so an hour holds 20 minutes 3 times even if the
  // division falls slightly short. A zero divisor gives plus infinity, and 60 / 25 = 2.4 gives 2.
  EXPECT_EQ(TDuree::NombreDeFois(heure, Minutes(20)), 3);
  EXPECT_EQ(TDuree::NombreDeFois(heure, TDuree()), EntierPlusInfini);
  EXPECT_EQ(TDuree::NombreDeFois(heure, Minutes(25)), 2);
  TDuree d = heure;
  d.Ajouter(heure);
  d.Retrancher(Minutes(30));
  EXPECT_TRUE(d == Minutes(90));
  EXPECT_TRUE(heure * 2 == TDuree(1.0 / 12));
  EXPECT_TRUE(0.5 * heure == Minutes(30));
  EXPECT_TRUE(-heure + heure == 0.0);
  EXPECT_DOUBLE_EQ(TDuree::Rapport(heure, Minutes(15)), 4.0);
  EXPECT_TRUE(TDuree::Diviser(heure, 0.0).EstInfinie());
  EXPECT_TRUE((TDuree(Inf) + heure).EstInfinie());
}

TEST(DureeStockee, ConversionsDropTheReference) {
  class TRefTest : public TObjetInterfacable {
   public:
    TRefTest() : TObjetInterfacable(nullptr, true) {}
  };
  auto* objet = Creer<TRefTest>();
  TRef<IInterface> ref(objet);
  TypeDureeStockee s{0.25, ref};
  const TypeDureeStockee copie = s;
  // The three holders are ref, the Reference of s and that of copie: copying a stored duration
  // shares the object and counts it once more.
  EXPECT_EQ(objet->GetCompteurReferences(), 3);
  // A result is a new value tied to no object, so its Reference is empty even though s carries
  // one.
  const TypeDureeStockee diff = TypeDureeStockee::Soustraire(s, TypeDureeStockee::VersStockee(TDuree(0.125)));
  EXPECT_EQ(diff.Valeur, 0.125);
  EXPECT_FALSE(diff.Reference);
  EXPECT_FALSE(TypeDureeStockee::VersStockee(TDuree(1.0)).Reference);
  EXPECT_EQ(TypeDureeStockee::DepuisStockee(copie).Valeur(), 0.25);
  EXPECT_EQ(TypeDureeStockee::Comparer(TDuree(0.5), s), 1);
  EXPECT_TRUE(TypeDureeStockee::Superieur(s, diff));
  EXPECT_TRUE(TypeDureeStockee::Different(s, diff));
  EXPECT_FALSE(TypeDureeStockee::Egal(s, diff));
  EXPECT_EQ(TypeDureeStockee::Additionner(s, diff).Valeur(), 0.375);
  EXPECT_EQ(TypeDureeStockee::Opposer(s).Valeur(), -0.25);
  EXPECT_EQ(TypeDureeStockee::Multiplier(s, 2).Valeur(), 0.5);
  EXPECT_EQ(TypeDureeStockee::Multiplier(s, 0.5).Valeur(), 0.125);
}
