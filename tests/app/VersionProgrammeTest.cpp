// The program's version record, its reading from text and its text forms.
#include "app/application/VersionProgramme.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "app/application/Application.h"
#include "common/ReglagesTemporaires.h"
#include "netbase/ControleBase.h"

namespace brevanor::test {
namespace {

// The product is fixed to "ZOK", so cases built with this helper differ only in their four
// numbers; a test that needs another product calls Nouvelle itself.
TVersionLogiciel Numeros(std::uint32_t majeure, std::uint32_t mineure, std::uint32_t release, std::uint32_t build) {
  return TVersionLogiciel::Nouvelle("ZOK", majeure, mineure, release, build);
}

TEST(VersionProgramme, DefaultsClearEveryByteAndGiveZok14031) {
  TVersionLogiciel v;
  // Filling the record with 0xAB first makes any byte that InitialiserVersion leaves untouched
  // show up as non-zero in the checks below.
  std::memset(static_cast<void*>(&v), 0xAB, sizeof v);
  InitialiserVersion(v);
  unsigned char octets[TVersionLogiciel::Taille];
  std::memcpy(octets, &v, sizeof octets);
  // The product is stored as a length byte followed by its characters: 3, then Z, O, K. The rest
  // of the first 256 bytes must be zero.
  EXPECT_EQ(octets[0], 3);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(octets + 1), 3), "ZOK");
  for (std::size_t i = 4; i < 256; ++i) ASSERT_EQ(octets[i], 0) << "byte " << i;
  // The four numbers follow from offset 256, each on four bytes with the low byte first: 14, 0, 3,
  // 1.
  const unsigned char nombres[16] = {14, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 1, 0, 0, 0};
  EXPECT_EQ(std::memcmp(octets + 256, nombres, sizeof nombres), 0);
  EXPECT_EQ(TexteVersionNumerique(v), "14.0.3.1");
  EXPECT_EQ(TexteVersionCourante(), "14.0.3.1");
}

// Avant is the record before the reading. It matters because a number missing from Texte keeps its
// earlier value, while an empty or unreadable one takes this build's default.
struct CasLecture {
  const char* Texte;
  TVersionLogiciel Avant;
  const char* Attendu;
};

TEST(VersionProgramme, ReadingFillsTheGivenNumbersAndDefaultsTheBadOnes) {
  const CasLecture cas[] = {
      {"15.2", Numeros(1, 2, 3, 4), "15.2.3.4"},         // release and build kept
      {"a.b.c.d", Numeros(1, 2, 3, 4), "14.0.3.1"},      // not numbers: this build's
      {"..", Numeros(1, 2, 3, 4), "14.0.3.4"},           // empty parts take the defaults
      {"", Numeros(1, 2, 3, 4), "1.2.3.4"},              // nothing given, nothing changes
      {"7.", Numeros(1, 2, 3, 4), "7.2.3.4"},            // a final point opens no part
      {"9.8.7.6.5", Numeros(1, 2, 3, 4), "9.8.7.6"},     // parts past the fourth ignored
      {"2.x.5", Numeros(1, 2, 3, 4), "2.0.5.4"},         // one bad part, the others read
      {"3 .4", Numeros(1, 2, 3, 4), "14.4.3.4"},         // a blank makes it no number
      {"99999999999.1", Numeros(1, 2, 3, 4), "14.1.3.4"},  // beyond 32 bits
      {"-1.2", Numeros(1, 2, 3, 4), "-1.2.3.4"},         // the numbers are signed
  };
  for (const CasLecture& c : cas) {
    // LireVersion changes the record in place, so each case works on its own copy.
    TVersionLogiciel v = c.Avant;
    LireVersion(c.Texte, v);
    EXPECT_EQ(TexteVersionNumerique(v), c.Attendu) << '"' << c.Texte << '"';
  }
}

TEST(VersionProgramme, ReadingSetsTheProductAndClearsTheRestOfItsBytes) {
  // The earlier product is longer than "ZOK", so characters left behind its new end would make the
  // byte comparison fail.
  TVersionLogiciel v = TVersionLogiciel::Nouvelle("AUTREPRODUIT", 1, 2, 3, 4);
  LireVersion("15.2", v);
  TVersionLogiciel attendu = Numeros(15, 2, 3, 4);
  EXPECT_EQ(std::memcmp(&v, &attendu, sizeof v), 0);
}

struct CasProduit {
  TVersionLogiciel Version;
  int Nombres;
  const char* Nom;
  const char* Attendu;
};

TEST(VersionProgramme, ProductFormShowsTheYearFromMajorElevenOn) {
  const CasProduit cas[] = {
      {Numeros(14, 0, 3, 1), 4, "", "ZOK 2008 - 0.3.1"},
      {Numeros(10, 2, 0, 5), 4, "", "10.2.0.5"},
      {TVersionLogiciel{}, 1, "", "0"},
      {Numeros(10, 2, 0, 5), 2, "", "10.2"},
      {Numeros(11, 1, 2, 3), 2, "Nom", "Nom 2005 - 1"},
      {Numeros(12, 1, 2, 3), 3, "", "ZOK 2006 - 1.2"},
      {Numeros(13, 1, 2, 3), 1, "", "ZOK 2007"},
      {Numeros(20, 1, 2, 3), 6, "X", "X 2008 - 1.2.3"},
  };
  for (const CasProduit& c : cas)
    EXPECT_EQ(VersionEnTexte(c.Version, c.Nombres, c.Nom), c.Attendu) << c.Attendu;
}

// Type sets how much follows "be": 0 nothing, 1 the year, 2 to 4 the year and then one to three
// numbers after the major. In these cases AvecMention does not alter the expected text.
struct CasTexte {
  bool NomLong;
  bool AvecMention;
  int Type;
  const char* Attendu;
};

TEST(VersionProgramme, WindowTextsOfThisBuild) {
  const CasTexte cas[] = {
      {true, false, 1, "ZOK Vedaderir - be 2008"},
      {true, true, 4, "ZOK Vedaderir - be 2008 - 0.3.1"},
      {false, false, 0, "ZOK - be"},
      {false, true, 2, "ZOK - be 2008 - 0"},
      {false, false, 3, "ZOK - be 2008 - 0.3"},
  };
  for (const CasTexte& c : cas) EXPECT_EQ(TexteVersion(c.NomLong, c.AvecMention, c.Type), c.Attendu) << c.Attendu;
  // The major number is never shown and the year is always the same.
  EXPECT_EQ(TexteVersionDe(Numeros(10, 7, 8, 9), false, false, 4), "ZOK - be 2008 - 7.8.9");
}

// Stands in for an application with its own names, to show that the short text takes CodeProduit
// and the long one NomProduit.
class TApplicationNommee : public TApplicationBrevanor {
 public:
  TApplicationNommee() : TApplicationBrevanor(std::make_unique<TMinuterieManuelle>()) {}
  std::string CodeProduit() const override { return "ABC"; }
  std::string NomProduit() const override { return "ABC Long"; }
};

TEST(VersionProgramme, TextsTakeTheApplicationsNames) {
  TApplicationNommee nommee;
  EXPECT_EQ(TexteVersion(false, false, 2, &nommee), "ABC - be 2008 - 0");
  EXPECT_EQ(TexteVersion(true, false, 0, &nommee), "ABC Long - be");
  // The root application has no names and no version: the blanks around are removed.
  TApplicationBrevanor racine(std::make_unique<TMinuterieManuelle>());
  EXPECT_EQ(TexteVersion(false, false, 0, &racine), "- be");
  // Starting from non-zero numbers proves that GetVersion clears the record rather than leaving it
  // alone.
  TVersionLogiciel v = Numeros(1, 2, 3, 4);
  racine.GetVersion(v);
  const TVersionLogiciel zero{};
  EXPECT_EQ(std::memcmp(&v, &zero, sizeof v), 0);
}

TEST(VersionProgramme, SessionValuesLiveUnderTheVersionsRootAndTheRecentCountIsWrittenBack) {
  TReglagesTemporaires reglages;
  TVersionLogiciel v;
  InitialiserVersion(v);
  InitialiserRegistre(v, 10);
  EXPECT_EQ(RegistreBase()->GetRacine(), "Software\\Brevanor\\ZOK\\14.0\\");
  // Nothing in the test wrote this value: InitialiserRegistre stored it.
  EXPECT_EQ(LireValeurSession("NombreBasesMemorisees"), "5");
  EcrireValeurSession("Version executable", TexteVersionCourante());
  // A second start reads the stored values back.
  InitialiserRegistre(v, 10);
  EXPECT_EQ(LireValeurSession("Version executable"), "14.0.3.1");
  // The argument differs from the stored 5, so getting 5 back shows that the stored count was
  // used.
  EXPECT_EQ(LireNombreBasesMemorisees(99), 5);
  // The registry is reached through free functions and outlives the local variables, so it is
  // released here before another test runs.
  LibererRegistre();
}

}  // namespace
}  // namespace brevanor::test
