/*
 * Checks the version record, the sets of bits held in 32-bit words and the checked text formatter,
 * largely from tables of inputs and expected results. Each version row is tried record against
 * record and again with the second record's numbers passed loose, and both forms must agree. The
 * word array test carries one array from call to call, so its order matters: the later counts
 * depend on bits set and cleared earlier. Formatter cases expect either the exact text or
 * EErreurFormat.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <limits>
#include <span>
#include <vector>

#include "core/objects/BitSet.h"
#include "core/objects/Format.h"
#include "core/objects/Version.h"

using namespace brevanor;

namespace {

TVersionLogiciel V(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  return TVersionLogiciel::Nouvelle("Brevanor", a, b, c, d);
}

}  // namespace

// --- Version records ---

struct CasVersion {
  TVersionLogiciel a;
  TVersionLogiciel b;
  // How many leading numbers count. Values 1 to 4 are taken as they stand, a value above 4 acts as
  // 3, and zero or less makes all three results false, even for identical records.
  int n;
  bool inferieure;
  bool inferieureOuEgale;
  bool egales;
};

TEST(Version, ComparesOverTheFirstNumbers) {
  const std::vector<CasVersion> cas = {
      {V(14, 0, 2, 0), V(14, 0, 3, 0), 2, false, true, true},
      {V(14, 0, 2, 0), V(14, 0, 3, 0), 3, true, true, false},
      {V(14, 0, 2, 0), V(14, 0, 3, 0), 4, true, true, false},
      {V(14, 0, 3, 5), V(14, 0, 3, 2), 3, false, true, true},
      {V(14, 0, 3, 5), V(14, 0, 3, 2), 4, false, false, false},
      {V(14, 0, 3, 5), V(14, 0, 3, 2), 5, false, true, true},  // above 4: as 3
      {V(14, 0, 3, 2), V(14, 0, 3, 5), 4, true, true, false},
      {V(13, 9, 9, 9), V(14, 0, 0, 0), 1, true, true, false},
      {V(14, 9, 9, 9), V(14, 0, 0, 0), 1, false, true, true},
      {V(15, 0, 0, 0), V(14, 9, 9, 9), 4, false, false, false},
      {V(0x80000000u, 0, 0, 0), V(1, 0, 0, 0), 1, false, false, false},  // unsigned
      {V(13, 0, 0, 0), V(14, 0, 0, 0), 0, false, false, false},
      {V(14, 0, 3, 1), V(14, 0, 3, 1), 0, false, false, false},
      {V(14, 0, 3, 1), V(14, 0, 3, 1), -1, false, false, false},
  };
  for (const CasVersion& c : cas) {
    SCOPED_TRACE(TVersionLogiciel::EnTexte(c.a, false, 4, "") + " / " + TVersionLogiciel::EnTexte(c.b, false, 4, "") +
                 " sur " + std::to_string(c.n));
    EXPECT_EQ(TVersionLogiciel::Inferieure(c.a, c.b, c.n), c.inferieure);
    EXPECT_EQ(TVersionLogiciel::InferieureA(c.a, c.b.Majeure, c.b.Mineure, c.b.Release, c.b.Build, c.n), c.inferieure);
    EXPECT_EQ(TVersionLogiciel::InferieureOuEgale(c.a, c.b, c.n), c.inferieureOuEgale);
    EXPECT_EQ(TVersionLogiciel::InferieureOuEgaleA(c.a, c.b.Majeure, c.b.Mineure, c.b.Release, c.b.Build, c.n),
              c.inferieureOuEgale);
    EXPECT_EQ(TVersionLogiciel::Egales(c.a, c.b, c.n), c.egales);
    EXPECT_EQ(TVersionLogiciel::EgaleA(c.a, c.b.Majeure, c.b.Mineure, c.b.Release, c.b.Build, c.n), c.egales);
  }
}

// The array's length plays the part of n. {14, 0, 3, 2} gives false because build 5 is above 2,
// but a fifth element brings the comparison back to three numbers, so the same 2 is ignored and
// 14.0.3 counts as equal.
TEST(Version, OlderOrSameThanAnArrayComparesOverItsLength) {
  const TVersionLogiciel v = V(14, 0, 3, 5);
  EXPECT_FALSE(TVersionLogiciel::InferieureOuEgaleTableau(v, {}));
  EXPECT_TRUE(TVersionLogiciel::InferieureOuEgaleTableau(v, std::array<std::uint32_t, 1>{14}));
  EXPECT_FALSE(TVersionLogiciel::InferieureOuEgaleTableau(v, std::array<std::uint32_t, 2>{13, 9}));
  EXPECT_TRUE(TVersionLogiciel::InferieureOuEgaleTableau(v, std::array<std::uint32_t, 3>{14, 0, 3}));
  EXPECT_FALSE(TVersionLogiciel::InferieureOuEgaleTableau(v, std::array<std::uint32_t, 4>{14, 0, 3, 2}));
  EXPECT_TRUE(TVersionLogiciel::InferieureOuEgaleTableau(v, std::array<std::uint32_t, 5>{14, 0, 3, 2, 0}));
}

TEST(Version, TextOverNNumbers) {
  const TVersionLogiciel v = V(14, 0, 3, 1);
  EXPECT_EQ(TVersionLogiciel::EnTexte(v, false, 2, "version"), "14.0");
  EXPECT_EQ(TVersionLogiciel::EnTexte(v, false, 4, ""), "14.0.3.1");
  EXPECT_EQ(TVersionLogiciel::EnTexte(v, false, 5, ""), "14.0.3");
  EXPECT_EQ(TVersionLogiciel::EnTexte(v, false, 0, ""), "");
  EXPECT_EQ(TVersionLogiciel::EnTexte(v, true, 1, "version"), "Brevanor version 14");
  EXPECT_EQ(TVersionLogiciel::EnTexte(TVersionLogiciel::Nouvelle("", 14, 0, 3, 1), true, 3, "version"), "14.0.3");
}

TEST(Version, RecordIsItsOwnFixedBytes) {
  const TVersionLogiciel v = TVersionLogiciel::Nouvelle("Éole", 14, 0x01020304u, 3, 1);
  // The name takes 256 bytes, its length first, and the four 32-bit numbers follow: 256 + 4 * 4 =
  // 272. The raw copies in both directions rely on the record being one plain block of that size.
  std::array<std::uint8_t, 272> octets{};
  std::memcpy(octets.data(), &v, sizeof v);
  EXPECT_EQ(octets[0], 4);
  EXPECT_EQ(octets[1], 0xC9);  // Windows-1252
  EXPECT_EQ(octets[4], 'e');
  // The unused part of the name must be zero, so that records with equal contents also have equal
  // bytes.
  for (std::size_t k = 5; k < 256; ++k) ASSERT_EQ(octets[k], 0) << k;
  EXPECT_EQ(octets[256], 14);
  EXPECT_EQ((std::array<std::uint8_t, 4>{octets[260], octets[261], octets[262], octets[263]}),
            (std::array<std::uint8_t, 4>{4, 3, 2, 1}));
  EXPECT_EQ(octets[268], 1);

  TVersionLogiciel relue;
  std::memcpy(&relue, octets.data(), sizeof relue);
  EXPECT_EQ(relue.Produit(), "Éole");
  EXPECT_TRUE(TVersionLogiciel::Egales(relue, v, 4));

  // A product name longer than the record holds is cut to 255 bytes.
  const TVersionLogiciel longue = TVersionLogiciel::Nouvelle(std::string(300, 'x'), 1, 0, 0, 0);
  EXPECT_EQ(longue.LongueurProduit, 255);
  EXPECT_EQ(longue.Produit(), std::string(255, 'x'));
  // The first number starts right after the name, at byte 256, so a name written past its room
  // would show here.
  EXPECT_EQ(longue.Majeure, 1u);
}

// --- Bit sets ---

TEST(BitSet, WordArrays) {
  std::array<std::uint32_t, 3> bits{0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu};
  TMethodesBitSet::Vider(bits, 33);  // two words
  EXPECT_EQ(bits, (std::array<std::uint32_t, 3>{0, 0, 0xFFFFFFFFu}));
  // Bit 33 lies in word 33 / 32 = 1 at position 33 % 32 = 1, hence the value 2. Bit 1 has the same
  // position in word 0 and must still read as absent.
  TMethodesBitSet::Inclure(bits, 33);
  EXPECT_EQ(bits[1], 2u);
  EXPECT_TRUE(TMethodesBitSet::Contient(bits, 33));
  EXPECT_FALSE(TMethodesBitSet::Contient(bits, 1));
  TMethodesBitSet::Inclure(bits, 0);
  TMethodesBitSet::Inclure(bits, 31);
  EXPECT_EQ(bits[0], 0x80000001u);
  TMethodesBitSet::Exclure(bits, 0);
  EXPECT_EQ(bits[0], 0x80000000u);
  // Every bit of each counted word counts, not only the first N.
  EXPECT_EQ(TMethodesBitSet::Compter(bits, 33), 2u);
  // 65 bits reach into the third word, still full from the start: 1 + 1 + 32 = 34.
  EXPECT_EQ(TMethodesBitSet::Compter(bits, 65), 34u);

  const std::array<std::uint32_t, 2> a{0x0Fu, 0x100u};
  const std::array<std::uint32_t, 2> b{0xF0u, 0x001u};
  // The 7s show what Union leaves alone: 32 bits write one word, 0x0F | 0xF0 = 0xFF, and the
  // second keeps its 7.
  std::array<std::uint32_t, 2> c{7, 7};
  TMethodesBitSet::Union(a, b, c, 32);
  EXPECT_EQ(c, (std::array<std::uint32_t, 2>{0xFFu, 7}));
  TMethodesBitSet::Union(a, b, c, 64);
  EXPECT_EQ(c, (std::array<std::uint32_t, 2>{0xFFu, 0x101u}));
}

TEST(BitSet, NoBitsTouchesNothingAndShortArraysAreRefused) {
  std::span<std::uint32_t> rien;
  TMethodesBitSet::Vider(rien, 0);
  EXPECT_EQ(TMethodesBitSet::Compter(rien, 0), 0u);

  std::array<std::uint32_t, 1> un{5};
  EXPECT_THROW(TMethodesBitSet::Vider(un, 33), std::out_of_range);
  EXPECT_THROW(TMethodesBitSet::Inclure(un, 32), std::out_of_range);
  EXPECT_THROW(TMethodesBitSet::Contient(un, 40), std::out_of_range);
  EXPECT_THROW(TMethodesBitSet::Union(un, un, un, 64), std::out_of_range);
  // Vider was asked for 33 bits while the array has 32. The size has to be checked before the
  // first write, or this word would already be cleared.
  EXPECT_EQ(un[0], 5u);
}

// Neighbouring bits join into a range, even when there are just two. 0b101110 holds bits 1, 2, 3
// and 5, which gives [1..3,5]. A run that reaches bit 31 must be closed without a clear bit after
// it.
TEST(BitSet, TextOfASmallSet) {
  const std::vector<std::pair<std::uint32_t, std::string>> cas = {
      {0, "[]"},
      {0b101110, "[1..3,5]"},
      {0xFFFFFFFFu, "[0..31]"},
      {1, "[0]"},
      {0x80000000u, "[31]"},
      {0b1011, "[0..1,3]"},
      {0xC0000003u, "[0..1,30..31]"},
      {0b10101, "[0,2,4]"},
  };
  for (const auto& [v, texte] : cas) {
    const BitSet s = TMethodesBitSet::DepuisCardinal(v);
    EXPECT_EQ(TMethodesBitSet::EnTexte(s), texte);
    EXPECT_EQ(TMethodesBitSet::EnCardinal(s), v);
  }
}

// --- Checked formatter ---

TEST(Format, DirectivesAndTheirChecks) {
  EXPECT_EQ(Formater("[ %5d ] ", {1}), "[     1 ] ");
  EXPECT_EQ(Formater("%.2d/%.2d/%.4d", {5, 12, 2024}), "05/12/2024");
  EXPECT_EQ(Formater("%s : %s%s\r\n", {"date", "  ", "message"}), "date :   message\r\n");
  // The smallest 64-bit value has no positive counterpart in a signed 64-bit integer, so negating
  // it is no way to get its digits.
  EXPECT_EQ(Formater("%d %d", {-7, std::numeric_limits<std::int64_t>::min()}), "-7 -9223372036854775808");
  EXPECT_EQ(Formater("%.3d|%5.3d", {-7, 4}), "-007|  004");
  // Width and precision count characters, not UTF-8 bytes: "é" is two bytes long and still gets
  // four spaces.
  EXPECT_EQ(Formater("%-5s|%5s|%.3s", {"é", "ab", "éléphant"}), "é    |   ab|élé");
  EXPECT_EQ(Formater("100%% %s", {"sûr", 3}), "100% sûr");
  // Indexes, and the directives that go on after them.
  EXPECT_EQ(Formater("\"%1:s\" après \"%0:s\" puis %s", {"a", "b", "c"}), "\"b\" après \"a\" puis b");
  EXPECT_EQ(Formater("%1:-3s|%0:4d|%s", {7, "é"}), "é  |   7|é");
  // Negative numbers print at the width of their argument's type: the int -1 gives 8 digits, the
  // 64-bit value gives 16. After %2:x the plain %.4x reads argument 3, the zero, and pads it to
  // four digits.
  EXPECT_EQ(Formater("%x %2:x %.4x %1:x", {255, -1, std::int64_t{-4294967297}, 0}), "FF FFFFFFFEFFFFFFFF 0000 FFFFFFFF");

  for (const char* f : {"%d", "%s", "%x", "%", "abc %", "%5", "%.d"}) {
    SCOPED_TRACE(f);
    EXPECT_THROW(Formater(f, {}), EErreurFormat);
  }
  EXPECT_THROW(Formater("%d", {"texte"}), EErreurFormat);
  EXPECT_THROW(Formater("%s", {12}), EErreurFormat);
  EXPECT_THROW(Formater("%s %s", {"un"}), EErreurFormat);
  EXPECT_THROW(Formater("%999999d", {1}), EErreurFormat);
  EXPECT_THROW(Formater("%2:s", {"un", "deux"}), EErreurFormat);
  EXPECT_THROW(Formater("%x", {"texte"}), EErreurFormat);
}

// Each directive's width is capped, but a pattern repeating wide directives once made
// hundreds of megabytes: the whole text is capped at 1 MiB with a clear error.
TEST(Format, TotalOutputIsCapped) {
  std::string motif;
  for (int i = 0; i < 4000; ++i) motif += "%0:60000s";  // 27 KB of pattern, 240 MB of text
  try {
    Formater(motif, {"x"});
    FAIL();
  } catch (const EErreurFormat& e) {
    EXPECT_NE(std::string(e.what()).find("1048576"), std::string::npos) << e.what();
  }
  // Literal text counts toward the bound too: one character over is refused, exactly 1 << 20 is
  // accepted.
  EXPECT_THROW(Formater(std::string((1u << 20) + 1, 'a'), {}), EErreurFormat);
  // Up to the bound the text is made.
  EXPECT_EQ(Formater("%0:65535s%0:65535s", {"x"}).size(), 2u * 65535u);
  EXPECT_EQ(Formater(std::string(1u << 20, 'a'), {}).size(), 1u << 20);
}

TEST(Format, IndexedDirectives) {
  EXPECT_EQ(Formater("'%0:s' position %1:d", {"a & b", 3}), "'a & b' position 3");
  EXPECT_EQ(Formater("%1:s %0:s %s", {"un", "deux"}), "deux un deux");
  EXPECT_EQ(Formater("%1:-4d|%0:5s|%0:.1s", {"ab", 7}), "7   |   ab|a");
  EXPECT_EQ(Formater("%0:s%0:s", {"x"}), "xx");

  EXPECT_THROW(Formater("%0:s %1:d", {"seul"}), EErreurFormat);
  EXPECT_THROW(Formater("%2:s", {"a", "b"}), EErreurFormat);
  // After index 1 the plain directive asks for argument 2, and two arguments end at index 1.
  EXPECT_THROW(Formater("%1:s %s", {"a", "b"}), EErreurFormat);
  EXPECT_THROW(Formater("%0:d", {"texte"}), EErreurFormat);
  EXPECT_THROW(Formater("%-0:s", {"a"}), EErreurFormat);
  EXPECT_THROW(Formater("%0:", {"a"}), EErreurFormat);
}
