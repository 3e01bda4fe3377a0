/*
 * Checks a string object that holds a text in a code page, in UTF-8 or in both, and converts
 * between them only on request. A derived class counts the conversions made through the two
 * virtual methods, so the tests can tell a kept form from one made again. The state shows which
 * forms are current after each call. The static conversions that fill an output string are tested
 * directly.
 */
#include <gtest/gtest.h>

#include "core/services/ChaineUnicode.h"
#include "platform/Texte.h"

using namespace brevanor;

namespace {

// Counts the conversions the instance asks for.
class TChaineComptee : public TChaineUnicode {
 public:
  std::string VersUTF8(std::string_view texte, std::int32_t page) override {
    ++versUtf8;
    return TChaineUnicode::VersUTF8(texte, page);
  }
  std::string DepuisUTF8(std::string_view texte, std::int32_t page) override {
    ++depuisUtf8;
    return TChaineUnicode::DepuisUTF8(texte, page);
  }
  int versUtf8 = 0;
  int depuisUtf8 = 0;
};

}  // namespace

TEST(ChaineUnicode, FormsAreMadeOnceAndOnlyWhenAsked) {
  TChaineComptee c;
  EXPECT_EQ(c.GetEtat(), TChaineUnicode::EtatLesDeux);
  EXPECT_EQ(c.GetPageDeCode(), 0);
  c.SetChaine(1252, "Salle \xE9");
  EXPECT_EQ(c.GetEtat(), TChaineUnicode::EtatChaine);
  EXPECT_EQ(c.GetChaineUTF8(), "Salle é");
  EXPECT_EQ(c.GetChaineUTF8(), "Salle é");
  EXPECT_EQ(c.versUtf8, 1);
  // The same text again keeps the UTF-8 form.
  c.SetChaine(1252, "Salle \xE9");
  EXPECT_EQ(c.GetEtat(), TChaineUnicode::EtatLesDeux);
  EXPECT_EQ(c.GetChaine(1252), "Salle \xE9");
  // Setting the same text brought back the UTF-8 form already made, so the one conversion so far
  // is still the only one.
  EXPECT_EQ(c.versUtf8 + c.depuisUtf8, 1);
}

TEST(ChaineUnicode, AnotherCodePageIsMadeFromTheUtf8Form) {
  TChaineComptee c;
  c.SetChaineUTF8("é");
  EXPECT_EQ(c.GetEtat(), TChaineUnicode::EtatUTF8);
  EXPECT_EQ(c.GetChaine(1252), "\xE9");
  EXPECT_EQ(c.GetChaine(850), "\x82");
  EXPECT_EQ(c.versUtf8, 0);
  // One conversion for each code page: asking for 850 replaces the 1252 form, while the UTF-8 text
  // stays the source of both.
  EXPECT_EQ(c.depuisUtf8, 2);
  EXPECT_EQ(c.GetEtat(), TChaineUnicode::EtatLesDeux);
  // A text held only in a code page goes through UTF-8 when the code page changes.
  c.SetChaine(850, "\x82t\x82");
  EXPECT_EQ(c.GetChaine(1252), "\xE9t\xE9");
  EXPECT_EQ(c.versUtf8, 1);
  EXPECT_EQ(c.GetChaineUTF8(), "été");
}

TEST(ChaineUnicode, UninstalledCodePageRaisesAndChangesNothing) {
  TChaineUnicode c;
  c.SetChaine(1252, "abc");
  try {
    c.GetChaine(12345);
    FAIL();
  } catch (const platform::EConvertError& e) {
    EXPECT_STREQ(e.what(), "La page de code 12345 n'est pas installée");
  }
  // The failed request must leave the page, the state and the text as they were, so the UTF-8 form
  // can still be made from 1252.
  EXPECT_EQ(c.GetPageDeCode(), 1252);
  EXPECT_EQ(c.GetEtat(), TChaineUnicode::EtatChaine);
  EXPECT_EQ(c.GetChaineUTF8(), "abc");
  std::u16string u;
  EXPECT_THROW(TChaineUnicode::VersUnicode("x", 7, u), platform::EConvertError);
  TChaineUnicode::VersUnicode("", 7, u);  // empty text: nothing to convert
  EXPECT_TRUE(u.empty());
}

TEST(ChaineUnicode, UsAsciiUsesTheBestFitTable) {
  std::string s;
  // Accented letters lose their accent and the curly apostrophe becomes a plain one; the last two
  // characters have no near match and become "?".
  TChaineUnicode::DepuisUnicode(u"\u00E9t\u00C9 \u2019\u20AC\u4E2D", CP_USASCII, s);
  EXPECT_EQ(s, "etE '??");
  std::u16string u;
  TChaineUnicode::VersUnicode("a\xE9", CP_USASCII, u);
  EXPECT_EQ(u, u"a?");
  TChaineUnicode::DepuisUTF8("Noël", CP_USASCII, s);
  EXPECT_EQ(s, "Noel");
}

TEST(ChaineUnicode, Utf8CodePageIsTheTextItself) {
  std::string s;
  TChaineUnicode::VersUTF8("\xE9", CP_UTF8, s);  // not even checked
  EXPECT_EQ(s, "\xE9");
  TChaineUnicode::DepuisUTF8("été", CP_UTF8, s);
  EXPECT_EQ(s, "été");
  std::u16string u;
  TChaineUnicode::VersUnicode("été", CP_UTF8, u);
  EXPECT_EQ(u, u"été");
}

TEST(ChaineUnicode, LineEndsOfEveryCurrentForm) {
  TChaineUnicode c;
  c.SetChaine(1252, "a\r\nb\rc");
  // "\r\n" counts as one line end, so this text gets two marks, not three.
  c.ConvertirFinsDeLigne(3);
  EXPECT_EQ(c.GetEtat(), TChaineUnicode::EtatChaine);
  EXPECT_EQ(c.GetChaine(1252), "a<BR/>b<BR/>c");
  c.SetChaineUTF8("x\ny");
  c.ConvertirFinsDeLigne(0);
  EXPECT_EQ(c.GetChaineUTF8(), "x\r\ny");
  EXPECT_EQ(c.GetChaine(1252), "x\r\ny");
  c.ConvertirFinsDeLigne(2);  // both forms current
  EXPECT_EQ(c.GetChaineUTF8(), "x\ry");
  EXPECT_EQ(c.GetChaine(1252), "x\ry");
  c.ConvertirFinsDeLigne(9);  // no such kind: unchanged
  EXPECT_EQ(c.GetChaineUTF8(), "x\ry");
}
