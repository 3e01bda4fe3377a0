// The locale comparison of text keys (case ignored, accents and punctuation kept) and the
// upper-casing of 8-bit text that keeps its length.
#include <gtest/gtest.h>

#include "platform/Casse.h"
#include "platform/Collation.h"
#include "platform/Texte.h"

namespace {

TEST(Collation, CaseIsIgnoredAccentsHyphensAndApostrophesCount) {
  struct Cas {
    const char* A;
    const char* B;
    int Signe;
  };
  for (const Cas& c : {Cas{"salle", "SALLE", 0}, Cas{"Élève", "élève", 0}, Cas{"eleve", "élève", -1},
                       Cas{"cote", "côte", -1}, Cas{"Saint-Denis", "Saint Denis", 1},
                       Cas{"Saint-Denis", "SaintDenis", -1}, Cas{"l'école", "lecole", -1}, Cas{"B12", "b12", 0},
                       Cas{"a", "b", -1}, Cas{"", "a", -1}}) {
    EXPECT_EQ(platform::ComparerTexteLocale(c.A, c.B), c.Signe) << c.A << " / " << c.B;
    EXPECT_EQ(platform::ComparerTexteLocale(c.B, c.A), -c.Signe) << c.B << " / " << c.A;
  }
}

TEST(Collation, UpperCaseOf8BitTextKeepsItsLength) {
  struct Cas {
    const char* Texte;
    const char* Attendu;
  };
  // ÿ has its upper case in the code page; µ and ß have none there and stay.
  for (const Cas& c : {Cas{"2a", "2A"}, Cas{"éàç", "ÉÀÇ"}, Cas{"ÿ", "Ÿ"}, Cas{"µ", "µ"}, Cas{"ß", "ß"},
                       Cas{"œuvre", "ŒUVRE"}, Cas{"", ""}}) {
    const std::string r = platform::MajusculesAnsi(c.Texte);
    EXPECT_EQ(r, c.Attendu) << c.Texte;
    EXPECT_EQ(platform::VersAnsi(r).size(), platform::VersAnsi(c.Texte).size()) << c.Texte;
  }
}

}  // namespace
