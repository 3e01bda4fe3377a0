/*
 * Checks the conversions between UTF-8, UTF-16, UTF-32 and code pages, with what stands in for
 * characters that cannot be converted. An unknown code page gives no value at all, while a bad
 * character costs only itself: "?" in 8-bit text, U+FFFD in Unicode.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Texte.h"

using namespace platform;

TEST(PagesDeCode, ConvertsThroughInstalledCodePages) {
  EXPECT_EQ(PageDeCodeVersUtf16("\x82\x80", 850), std::u16string(u"éÇ"));
  EXPECT_EQ(Utf16VersPageDeCode(u"é€", 1252), std::string("\xE9\x80"));
  EXPECT_EQ(Utf16VersPageDeCode(u"é", 0), std::string("\xE9"));  // Windows-1252
  // Ж exists in this Cyrillic page as C6; é does not and becomes "?".
  EXPECT_EQ(Utf16VersPageDeCode(u"Жé", 1251), std::string("\xC6?"));
  EXPECT_EQ(Utf16VersPageDeCode(u"\U0001F600a", 1252), std::string("?a"));
  EXPECT_EQ(Utf16VersPageDeCode(u"\U0001F600a", 850), std::string("?a"));  // one "?" for a surrogate pair
  const std::u16string japonais = u"日本";
  // There and back through a double-byte page must give the same text.
  EXPECT_EQ(PageDeCodeVersUtf16(*Utf16VersPageDeCode(japonais, 932), 932), japonais);
  // An incomplete double-byte sequence at the end.
  EXPECT_EQ(PageDeCodeVersUtf16("a\x93", 932), std::u16string(u"a\uFFFD"));
  // Page 12345 is unknown, so both directions return an empty optional instead of a guess.
  EXPECT_FALSE(PageDeCodeVersUtf16("a", 12345).has_value());
  EXPECT_FALSE(Utf16VersPageDeCode(u"a", 12345).has_value());
}

TEST(PagesDeCode, UsAsciiBestFit) {
  EXPECT_EQ(OctetUsAscii(u'A'), 'A');
  EXPECT_EQ(OctetUsAscii(u'é'), 'e');
  EXPECT_EQ(OctetUsAscii(u'Ç'), 'C');
  EXPECT_EQ(OctetUsAscii(0x00A0), ' ');
  EXPECT_EQ(OctetUsAscii(0xFF21), 'A');  // fullwidth A
  // One byte is all this function can return, so the ligature keeps its first letter only.
  EXPECT_EQ(OctetUsAscii(0x0153), 'o');  // œ
  EXPECT_EQ(OctetUsAscii(0x20AC), '?');
  // Half of a surrogate pair is no character by itself.
  EXPECT_EQ(OctetUsAscii(0xD800), '?');
}

TEST(Texte, CapitalInitial) {
  EXPECT_EQ(MajusculeInitiale("août"), "Août");
  // The initial is a whole character, here two bytes, not the first byte.
  EXPECT_EQ(MajusculeInitiale("été"), "Été");
  EXPECT_EQ(MajusculeInitiale(""), "");
}

// Decoding is strict: each ill-formed part becomes one U+FFFD (overlong forms once read
// C0 AF as "/", surrogates and values above U+10FFFF came through).
TEST(Texte, StrictUtf8Decoding) {
  struct Cas {
    const char* defaut;
    std::string octets;
    std::u32string attendu;
  };
  // C0 and F5 can never open a sequence, so each byte counts as its own error. E2 82 is the valid
  // start of a longer sequence and counts as one.
  const std::vector<Cas> cas = {
      {"overlong slash", "a\xC0\xAF" "b", U"a\uFFFD\uFFFDb"},
      {"overlong three bytes", "\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD"},
      {"overlong four bytes", "\xF0\x80\x80\xAF", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
      {"above U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"F5 lead", "\xF5\x80", U"\uFFFD\uFFFD"},
      {"cut sequence", "\xE2\x82", U"\uFFFD"},
      {"stray continuation", "\x80" "a", U"\uFFFDa"},
      {"well formed", "é€\U0010FFFF", U"é€\U0010FFFF"},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(VersUtf32(c.octets), c.attendu) << c.defaut;
    // The count must agree with the decoding, ill-formed parts included.
    EXPECT_EQ(NombreCaracteres(c.octets), c.attendu.size()) << c.defaut;
  }
  EXPECT_EQ(VersUtf16("\xC0\xAF"), std::u16string(u"\uFFFD\uFFFD"));
  // Each U+FFFD has no place in the 8-bit page and becomes "?".
  EXPECT_EQ(VersAnsi("\xC0\xAF"), "??");
  // Code points with no UTF-8 form are written as U+FFFD.
  EXPECT_EQ(DepuisUtf32(std::u32string{0xD800, 0x110000, U'a'}), "\uFFFD\uFFFDa");
}
