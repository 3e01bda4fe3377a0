// Latin letters made US-ASCII and upper-cased ASCII labels.
#include <gtest/gtest.h>

#include <string>

#include "platform/LatinAscii.h"

namespace {

// The last text is cut into two literals because "b" is a hexadecimal digit and would otherwise
// join the escape before it. Its four bytes are one character and give one "?".
TEST(LatinAscii, AccentsDropLigaturesSpellOutTheRestBecomesAQuestionMark) {
  struct TCas {
    const char* Texte;
    const char* Ascii;
    const char* Majuscules;
  };
  const TCas cas[] = {
      {"", "", ""},
      {"Salle 12", "Salle 12", "SALLE 12"},
      {"Hélène Çà", "Helene Ca", "HELENE CA"},
      {"Œuvre cœur", "OEuvre coeur", "OEUVRE COEUR"},
      {"Straße", "Strasse", "STRASSE"},
      {"Zoë Ångström", "Zoe Angstrom", "ZOE ANGSTROM"},
      {"€ 5", "? 5", "? 5"},
      {"日本", "??", "??"},
      {"a\xF0\x9F\x98\x80" "b", "a?b", "A?B"},
  };
  for (const TCas& c : cas) {
    // Both functions start from the same text: "ß" gives "ss" in one and "SS" in the other.
    EXPECT_EQ(platform::LatinVersAscii(c.Texte), c.Ascii) << c.Texte;
    EXPECT_EQ(platform::MajusculesAscii(c.Texte), c.Majuscules) << c.Texte;
  }
}

TEST(LatinAscii, LongTextsAndComparisons) {
  std::string long_;
  // Each "æ" becomes two letters, so 500 of them give 1000.
  for (int i = 0; i < 500; ++i) long_ += "æ";
  const std::string ascii = platform::LatinVersAscii(long_);
  EXPECT_EQ(ascii.size(), 1000u);
  EXPECT_EQ(ascii.substr(0, 4), "aeae");
  EXPECT_TRUE(platform::EgauxSansAccent("Élève", "ELEVE"));
  EXPECT_TRUE(platform::EgauxSansAccent("crème brûlée", "CREME BRULEE"));
  // Dropping accents does not hide the extra final letter.
  EXPECT_FALSE(platform::EgauxSansAccent("Elève", "Eleves"));
}

}  // namespace
