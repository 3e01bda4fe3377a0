/*
 * Checks the comparison functions used for sorting. Each one writes -1, 0 or 1 into its last
 * argument and returns whether the values differ, so several can be joined with || and stop at the
 * first key that decides. Tables of cases go through VerifierCas, which checks both results
 * together. Durations also have an integer sort key, because their comparison has a tolerance, and
 * the last test sorts records by chained keys.
 */
#include "core/objects/Comparateurs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

namespace brevanor {
namespace {

// One comparison and what it must give.
template <class T>
struct TCasComparaison {
  T A, B;
  int Attendu;
};

template <class T, class F>
void VerifierCas(const std::vector<TCasComparaison<T>>& cas, F comparer) {
  for (const auto& c : cas) {
    // Starts at a value that no comparison gives, so a function that leaves its output untouched
    // fails, above all on equal values, where 0 must be written.
    int r = 42;
    const bool differents = comparer(c.A, c.B, r);
    EXPECT_EQ(r, c.Attendu) << ::testing::PrintToString(c.A) << " / " << ::testing::PrintToString(c.B);
    EXPECT_EQ(differents, c.Attendu != 0) << ::testing::PrintToString(c.A) << " / " << ::testing::PrintToString(c.B);
  }
}

TEST(Comparateurs, TextsCompareByteByByteCaseCountingAndAPrefixFirst) {
  // The first different byte decides, and length counts only when one text is a prefix of the
  // other: abd follows abcd because d is above c. Bytes must be compared as unsigned, otherwise
  // 0xC3 would be negative and come before z.
  VerifierCas<std::string>({{"abc", "abd", -1},
                            {"abc", "abcd", -1},
                            {"abcd", "abc", 1},
                            {"abd", "abcd", 1},
                            {"B", "a", -1},
                            {"a", "B", 1},
                            {"abc", "abc", 0},
                            {"", "", 0},
                            {"", "a", -1},
                            // accented letters are bytes above every ASCII letter
                            {"\xC3\xA9t\xC3\xA9", "zoo", 1}},
                           [](const std::string& a, const std::string& b, int& r) { return ComparerChaines(a, b, r); });
}

TEST(Comparateurs, NumbersCompareByValueInTheirOwnType) {
  // Read as a signed byte, 200 would be -56 and sort before 3.
  VerifierCas<std::uint8_t>({{3, 200, -1}, {200, 3, 1}, {0, 0, 0}, {255, 255, 0}},
                            [](std::uint8_t a, std::uint8_t b, int& r) { return ComparerOctets(a, b, r); });
  // 0x80000000 would be negative in a signed 32-bit type, which would reverse this case.
  VerifierCas<std::uint32_t>({{1, 0xFFFFFFFFu, -1}, {0x80000000u, 0x7FFFFFFFu, 1}, {7, 7, 0}},
                             [](std::uint32_t a, std::uint32_t b, int& r) { return ComparerCardinaux(a, b, r); });
  // The smallest against the largest value rules out a comparison by subtraction, whose result
  // would overflow.
  VerifierCas<std::int32_t>({{-1, 1, -1},
                             {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(), -1},
                             {5, -5, 1},
                             {-7, -7, 0}},
                            [](std::int32_t a, std::int32_t b, int& r) { return ComparerEntiers(a, b, r); });
}

TEST(Comparateurs, RealsAreEqualOnlyWhenExactlyEqual) {
  const double ulp = std::nextafter(1.0, 2.0);
  // There is no tolerance: the very next double after 1.0 is already greater. The two zeros are
  // equal although their bits differ, so a comparison of raw bytes would fail.
  VerifierCas<double>({{1.0, 1.0, 0}, {0.5, 2.5, -1}, {2.5, 0.5, 1}, {1.0, ulp, -1}, {-0.0, 0.0, 0}, {-3.0, -2.0, -1}},
                      [](double a, double b, int& r) { return ComparerReels(a, b, r); });
}

TEST(Comparateurs, DurationsAreEqualWithinTheirToleranceAndOtherwiseByValue) {
  const auto d = [](double jours) { return TypeDureeStockee{jours, nullptr}; };
  const double heure = 1.0 / 24.0;
  // Durations are in days, so 1e-15 is far below a nanosecond and counts as equal, while a whole
  // hour does not.
  VerifierCas<TypeDureeStockee>({{d(heure), d(heure), 0},
                                 {d(heure), d(heure + 1e-15), 0},
                                 {d(heure), d(2 * heure), -1},
                                 {d(2 * heure), d(heure), 1},
                                 {d(0.0), d(-heure), 1}},
                                [](const TypeDureeStockee& a, const TypeDureeStockee& b, int& r) {
                                  return ComparerDurees(a, b, r);
                                });
}

// Equality within a tolerance is not transitive: a may equal b and b equal c while a is less than
// c. A sort needs a consistent order, which a rounded integer key gives.
TEST(Comparateurs, TheDurationSortKeyIsATotalOrderRoundedToTheSecond) {
  const auto d = [](double jours) { return TypeDureeStockee{jours, nullptr}; };
  // One hour is 1/24 of a day, and 1/24 * 86400 = 3600 seconds.
  EXPECT_EQ(CleTriDuree(d(1.0 / 24.0)), 3600);
  EXPECT_EQ(CleTriDuree(d(1.0 / 24.0 + 1e-12)), 3600);  // equal within the tolerance: the same key
  EXPECT_EQ(CleTriDuree(d(-1.0 / 86400.0)), -1);
  // NaN has no order of its own, so its key puts it after even a huge duration.
  EXPECT_LT(CleTriDuree(d(1e30)), CleTriDuree(d(std::nan(""))));
  // -1e30 days is far outside 64 bits, where a direct conversion would be undefined; the key is
  // held at the lowest value.
  EXPECT_EQ(CleTriDuree(d(-1e30)), std::numeric_limits<std::int64_t>::min());
  EXPECT_LT(CleTriDuree(d(1.0)), CleTriDuree(d(std::numeric_limits<double>::infinity())));
}

// Components sorted by class, then partition, then part, chaining the text comparisons; a key
// in descending order passes B before A.
TEST(Comparateurs, ChainedKeysSortByTheFirstThatDiffers) {
  using TComposante = std::tuple<std::string, std::string, std::string>;
  std::vector<TComposante> v = {{"C2", "Demi", "C2a"}, {"C1", "Langue", "C1b"}, {"C1", "Demi", "C1b"},
                                {"C1", "Demi", "C1a"}, {"C2", "", ""},          {"C1", "Demi", "C1a"}};
  // The || stops at the first comparison that returns true, leaving its sign in r. When all three
  // keys are equal, the last one has written 0.
  const auto comparer = [](const TComposante& a, const TComposante& b) {
    int r = 0;
    (void)(ComparerChaines(std::get<0>(a), std::get<0>(b), r) || ComparerChaines(std::get<1>(a), std::get<1>(b), r) ||
           ComparerChaines(std::get<2>(a), std::get<2>(b), r));
    return r;
  };
  // The test must be strictly below 0: a sort requires that equal elements are not less than each
  // other.
  std::stable_sort(v.begin(), v.end(), [&](const TComposante& a, const TComposante& b) { return comparer(a, b) < 0; });
  EXPECT_EQ(v, (std::vector<TComposante>{{"C1", "Demi", "C1a"},
                                         {"C1", "Demi", "C1a"},
                                         {"C1", "Demi", "C1b"},
                                         {"C1", "Langue", "C1b"},
                                         {"C2", "", ""},
                                         {"C2", "Demi", "C2a"}}));
  EXPECT_EQ(comparer(v[0], v[1]), 0);
  // Descending on the class, ascending on the part.
  std::vector<std::pair<std::string, std::int32_t>> w = {{"A", 2}, {"B", 1}, {"A", 1}};
  // Swapping a and b in the first call makes that key descending. For A and B it compares B with A
  // and gives 1, so A does not pass before B; the numbers decide only between equal texts.
  std::stable_sort(w.begin(), w.end(), [](const auto& a, const auto& b) {
    int r = 0;
    (void)(ComparerChaines(b.first, a.first, r) || ComparerEntiers(a.second, b.second, r));
    return r < 0;
  });
  EXPECT_EQ(w, (std::vector<std::pair<std::string, std::int32_t>>{{"B", 1}, {"A", 1}, {"A", 2}}));
}

}  // namespace
}  // namespace brevanor
