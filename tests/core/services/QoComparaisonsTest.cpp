/*
 * Checks a family of record comparers that take two raw pointers and a number, and answer -1, 0 or
 * 1. For numbers, week sets and zero-terminated texts that number bounds the bytes read;
 * length-prefixed texts carry their own length, so it is 0 there or, in the limited form, a cap.
 * The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "core/services/QoComparaisons.h"

using namespace brevanor;

namespace {

// A length-prefixed text of Windows-1252 bytes.
std::string Court(const std::string& octets) { return std::string(1, static_cast<char>(octets.size())) + octets; }

}  // namespace

TEST(QoComparaisons, NumbersAnswerSignsInTheirOwnOrder) {
  const std::uint8_t cinq = 5, un = 1;
  EXPECT_EQ(ComparerOctet(&cinq, &un, 1), 1);
  EXPECT_EQ(ComparerOctetDecroissant(&cinq, &un, 1), -1);
  // The same four bytes serve both readings: 0xFFFFFFFF is the largest unsigned value but -1 when
  // signed, so its order against 1 flips.
  const std::uint32_t grand = 0xFFFFFFFFu, petit = 1;
  EXPECT_EQ(ComparerCardinal(&grand, &petit, 4), 1);
  EXPECT_EQ(ComparerCardinalDecroissant(&grand, &petit, 4), -1);
  EXPECT_EQ(ComparerEntierSigne(&grand, &petit, 4), -1);
  EXPECT_EQ(ComparerEntierSigneDecroissant(&grand, &petit, 4), 1);
  EXPECT_EQ(ComparerCardinal(&petit, &petit, 4), 0);
  // The second byte decides: 0x80 beats 0x7F only if bytes are unsigned, and the later 3 against 9
  // must not count.
  const std::uint8_t a[3] = {1, 0x80, 3}, b[3] = {1, 0x7F, 9};
  EXPECT_EQ(ComparerOctets(a, b, 3), 1);
  EXPECT_EQ(ComparerOctetsDecroissant(a, b, 3), -1);
  EXPECT_EQ(ComparerOctets(a, b, 0), 0);
  EXPECT_EQ(ComparerOctets(a, b, 1), 0);
}

TEST(QoComparaisons, RealsMonthsAndWeekSets) {
  // The size covers one or two doubles. The first pair ties within the tolerance, so with 16 bytes
  // 5.0 against 4.0 decides.
  const double x[2] = {1.0, 5.0}, y[2] = {1.0 + 1e-15, 4.0};
  EXPECT_EQ(ComparerReels(x, y, 8), 0);
  EXPECT_EQ(ComparerReels(x, y, 16), 1);
  EXPECT_EQ(ComparerReelsDecroissant(x, y, 16), -1);
  const double grands[1] = {1e6}, voisins[1] = {1e6 + 1e-7};  // within 1e-12 x magnitude
  EXPECT_EQ(ComparerReels(grands, voisins, 8), 0);

  const double premier = 45292.0;  // 2024-01-01
  // Day 45322.75 is still 31 January, at 18:00, so it ties with the 1st; 45323 opens February.
  const double trenteEtUn = 45322.75, fevrier = 45323.0;
  EXPECT_EQ(ComparerMois(&premier, &trenteEtUn, 8), 0);
  EXPECT_EQ(ComparerMois(&trenteEtUn, &fevrier, 8), -1);
  const double avant1900 = -400.0;
  EXPECT_EQ(ComparerMois(&avant1900, &premier, 8), -1);

  std::uint8_t deux[7] = {}, trois[7] = {}, deuxEtHors[7] = {};
  deux[0] = 1 << 2;
  trois[0] = 1 << 3;
  deuxEtHors[0] = (1 << 2) | 1;  // bit 0 lies outside the weeks
  EXPECT_EQ(ComparerDomaine(deux, trois, 7), -1);
  EXPECT_EQ(ComparerDomaine(trois, deux, 7), 1);
  EXPECT_EQ(ComparerDomaine(deux, deuxEtHors, 7), 0);
  std::uint8_t semaine52[7] = {};
  // Bit n stands for week n, counted from the low bit of byte 0: 6 x 8 + 4 = 52.
  semaine52[6] = 1 << 4;
  EXPECT_EQ(ComparerDomaine(semaine52, trois, 7), 1);
}

TEST(QoComparaisons, ZeroTerminatedTexts) {
  char a[8] = "abcX", b[8] = "abcY";
  EXPECT_EQ(ComparerChaineZ(a, b, 3), 0);
  EXPECT_EQ(ComparerChaineZ(a, b, 4), -1);
  char c[8] = "ab", d[8] = "ab\0z";
  EXPECT_EQ(ComparerChaineZ(c, d, 8), 0);  // both end at the same zero
  char e[8] = "\xE9t\xE9", f[8] = "\xC9T\xC9";  // "été" / "ÉTÉ" in Windows-1252
  EXPECT_EQ(ComparerChaineZ(e, f, 8), 1);
  EXPECT_EQ(ComparerChaineZSansCasse(e, f, 8), 0);
  EXPECT_EQ(std::string(e), "\xE9t\xE9");  // the records are not changed
  char g[8] = "abc", h[8] = "ABD";
  // Raw bytes would answer 1, as 'a' is above 'A'; after folding, c against d decides.
  EXPECT_EQ(ComparerChaineZSansCasse(g, h, 8), -1);
}

TEST(QoComparaisons, LengthPrefixedTexts) {
  // Locale order: case ignored, accents kept.
  EXPECT_EQ(ComparerTexteCourt(Court("salle").data(), Court("SALLE").data(), 0), 0);
  EXPECT_EQ(ComparerTexteCourt(Court("cote").data(), Court("c\xF4t\xE9").data(), 0), -1);
  // Raw bytes would put 0xE9 after 'f' (0x66); locale order files the accented e before it.
  EXPECT_EQ(ComparerTexteCourt(Court("\xE9t\xE9").data(), Court("f").data(), 0), -1);
  EXPECT_EQ(ComparerTexteCourt(Court("").data(), Court("a").data(), 0), -1);
  // No pair answers anything but -1, 0 or 1 (never the free-slot mark -2), whatever the
  // bytes, the unassigned ones included.
  const std::string textes[] = {"", "a", "\x81", "\x8D\x8F", "A\x90", std::string("z\0y", 3), "\xFF\xFE"};
  for (const std::string& x : textes)
    for (const std::string& y : textes) {
      const int r = ComparerTexteCourt(Court(x).data(), Court(y).data(), 0);
      EXPECT_TRUE(r >= -1 && r <= 1) << r;
      // Swapping the arguments must flip the sign. When x and y are the same text, this also
      // forces 0, the only value equal to its own negation.
      EXPECT_EQ(r, -ComparerTexteCourt(Court(y).data(), Court(x).data(), 0));
    }

  EXPECT_EQ(ComparerTexteCourtLimite(Court("abcX").data(), Court("ABCy").data(), 3), 0);
  EXPECT_EQ(ComparerTexteCourtLimite(Court("abcX").data(), Court("ABCy").data(), 4), -1);
  // A limit beyond both lengths must not read past either text; the shorter one sorts first when
  // it is a prefix of the other.
  EXPECT_EQ(ComparerTexteCourtLimite(Court("ab").data(), Court("abc").data(), 10), -1);
  EXPECT_EQ(ComparerTexteCourtLimite(Court("\xE9").data(), Court("\xC9").data(), 10), 1);  // only ASCII folds
}
