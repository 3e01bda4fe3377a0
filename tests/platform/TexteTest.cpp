#include <gtest/gtest.h>

#include "platform/Texte.h"

using namespace platform;

TEST(PagesDeCode, ConvertsThroughInstalledCodePages) {
  EXPECT_EQ(PageDeCodeVersUtf16("\x82\x80", 850), std::u16string(u"éÇ"));
  EXPECT_EQ(Utf16VersPageDeCode(u"é€", 1252), std::string("\xE9\x80"));
  EXPECT_EQ(Utf16VersPageDeCode(u"é", 0), std::string("\xE9"));  // Windows-1252
  EXPECT_EQ(Utf16VersPageDeCode(u"Жé", 1251), std::string("\xC6?"));
  EXPECT_EQ(Utf16VersPageDeCode(u"\U0001F600a", 1252), std::string("?a"));
  EXPECT_EQ(Utf16VersPageDeCode(u"\U0001F600a", 850), std::string("?a"));  // one "?" for a surrogate pair
  const std::u16string japonais = u"日本";
  EXPECT_EQ(PageDeCodeVersUtf16(*Utf16VersPageDeCode(japonais, 932), 932), japonais);
  // An incomplete double-byte sequence at the end.
  EXPECT_EQ(PageDeCodeVersUtf16("a\x93", 932), std::u16string(u"a\uFFFD"));
  EXPECT_FALSE(PageDeCodeVersUtf16("a", 12345).has_value());
  EXPECT_FALSE(Utf16VersPageDeCode(u"a", 12345).has_value());
}

TEST(PagesDeCode, UsAsciiBestFit) {
  EXPECT_EQ(OctetUsAscii(u'A'), 'A');
  EXPECT_EQ(OctetUsAscii(u'é'), 'e');
  EXPECT_EQ(OctetUsAscii(u'Ç'), 'C');
  EXPECT_EQ(OctetUsAscii(0x00A0), ' ');
  EXPECT_EQ(OctetUsAscii(0xFF21), 'A');  // fullwidth A
  EXPECT_EQ(OctetUsAscii(0x0153), 'o');  // œ
  EXPECT_EQ(OctetUsAscii(0x20AC), '?');
  EXPECT_EQ(OctetUsAscii(0xD800), '?');
}

TEST(Texte, CapitalInitial) {
  EXPECT_EQ(MajusculeInitiale("août"), "Août");
  EXPECT_EQ(MajusculeInitiale("été"), "Été");
  EXPECT_EQ(MajusculeInitiale(""), "");
}
