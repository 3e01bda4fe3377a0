// The distributor's contact record: its data file, the section of each country code, the
// faults of a file, and the order-form address.
#include "app/application/InfosBrevanor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/application/ApplicationClientServeur.h"
#include "app/application/VersionProgramme.h"
#include "app/application/BasesVedaderir.h"
#include "OutilsApplication.h"

namespace brevanor::test {
namespace {

// The sample mixes the forms the reader has to accept: a comment line, spaces around "=", an empty
// value, a CRLF ending and a blank line. The test below expects exact values, so a stray space or
// "\r" left in a field fails it.
constexpr const char* FichierExemple =
    "# two variants\n"
    "[0]\n"
    "Societe = Maison\n"
    "Adresse2=\n"
    "SiteWeb=https://maison.example\r\n"
    "PageTelechargement=https://maison.example/dl\n"
    "SuffixeCommandeSMS=?sms=1\n"
    "\n"
    "[1]\n"
    "Societe=Bureau\n"
    "EMail=a=b@bureau.example\n"  // the first "=" ends the key
    "PageTelechargement=https://bureau.example/dl\n"
    "SuffixeCommandeSMS=?sms=101\n"
    "[autre]\n"
    "PageTelechargement=https://maison.example/dl\n";

// Each row gives the fields expected for one code. Code 5 has no section, yet the read succeeds
// and leaves every checked field empty, whereas 8 and -1 fall back to [autre].
TEST(InfosBrevanor, EachCodeReadsItsOwnSection) {
  const struct {
    int Code;
    std::string Societe, EMail, SiteWeb, Commande;
  } cas[] = {
      {0, "Maison", "", "https://maison.example", "https://maison.example/dl?sms=1"},
      {1, "Bureau", "a=b@bureau.example", "", "https://bureau.example/dl?sms=101"},
      {5, "", "", "", ""},                                  // a section absent from the file
      {8, "", "", "", "https://maison.example/dl"},         // any other code: [autre]
      {-1, "", "", "", "https://maison.example/dl"},
  };
  for (const auto& c : cas) {
    TypeInfosBrevanor infos;
    // No section of the sample sets Fax, so it comes back empty only if the read clears what the
    // record held before.
    infos.Fax = "left over";
    std::string erreur;
    ASSERT_TRUE(LireInfosBrevanor(FichierExemple, c.Code, infos, erreur)) << erreur;
    EXPECT_EQ(infos.Societe, c.Societe) << c.Code;
    EXPECT_EQ(infos.EMail, c.EMail) << c.Code;
    EXPECT_EQ(infos.SiteWeb, c.SiteWeb) << c.Code;
    EXPECT_EQ(infos.Fax, "") << c.Code;
    EXPECT_EQ(AdresseCommandeSMS(infos), c.Commande) << c.Code;
  }
}

TEST(InfosBrevanor, AFaultyFileGivesAnEmptyRecordAndItsLine) {
  const struct {
    std::string Contenu, Erreur;
  } cas[] = {
      {"Societe=X\n", "ligne 1 : clé hors d'une section"},
      {"[0]\nSociete X\n", "ligne 2 : ligne sans \"=\""},
      {"[0]\nPays=X\n", "ligne 2 : clé inconnue"},
      {"[0]\nSociete=X\nSociete=Y\n", "ligne 3 : clé donnée deux fois"},
      {"[0]\n[0]\n", "ligne 2 : section donnée deux fois"},
      {"[9]\n", "ligne 1 : section inconnue"},
      {"[0\n", "ligne 1 : section mal fermée"},
      {"[0]\nSociete=\xC3\x28\n", "ligne 2 : texte hors UTF-8"},
      {"[0]\nSociete=" + std::string(LongueurMaxLigneContact, 'x') + "\n", "ligne 2 : ligne trop longue"},
      {std::string(TailleMaxFichierContact + 1, '#'), "fichier trop grand"},
  };
  for (const auto& c : cas) {
    TypeInfosBrevanor infos;
    std::string erreur;
    // A good read fills the record first; otherwise the final comparison would pass even if a
    // failed read left the record untouched.
    ASSERT_TRUE(LireInfosBrevanor("[0]\nSociete=Avant\n", 0, infos, erreur));
    EXPECT_FALSE(LireInfosBrevanor(c.Contenu, 0, infos, erreur)) << c.Erreur;
    EXPECT_EQ(erreur, c.Erreur);
    EXPECT_EQ(infos, TypeInfosBrevanor{}) << c.Erreur;
  }
}

TEST(InfosBrevanor, TheDistributionsFileGivesEveryCodeItsDownloadPage) {
  const TypeInfosBrevanor propre = InfosBrevanor();
  EXPECT_EQ(propre, InfosBrevanor(CodePaysProgramme));
  EXPECT_FALSE(propre.Societe.empty());
  EXPECT_EQ(propre.SuffixeCommandeSMS, "?sms=1");
  EXPECT_EQ(InfosBrevanor(1).SuffixeCommandeSMS, "?sms=101");
  // Codes 0 to 7 each need a site of their own record, while the download page is the same for all
  // of them.
  for (int code = 0; code <= 7; ++code) {
    EXPECT_FALSE(InfosBrevanor(code).SiteWeb.empty()) << code;
    EXPECT_EQ(InfosBrevanor(code).PageTelechargement, propre.PageTelechargement) << code;
  }
  // Beyond 7 only the download page: the callers show empty details.
  const TypeInfosBrevanor autre = InfosBrevanor(8);
  EXPECT_EQ(autre.Societe, "");
  EXPECT_EQ(autre.SiteWeb, "");
  EXPECT_EQ(autre.PageTelechargement, propre.PageTelechargement);
  EXPECT_EQ(AdresseCommandeSMS(propre), propre.PageTelechargement + "?sms=1");
}

// The message of a base written by a newer version sends the user to the distributor's site.
TEST(InfosBrevanor, TheApplicationsSupportContactIsTheSite) {
  TApplicationEssai application(::testing::TempDir());
  const std::string site = InfosBrevanor().SiteWeb;
  EXPECT_EQ(application.TexteContactAssistance(), site);
  TMessageAbandonLecture message;
  TVersionLogiciel version;
  InitialiserVersion(version);
  ASSERT_TRUE(MessageAbandonLecture(3, version, false, false, application.TexteContactAssistance(), message));
  // Only the site in parentheses is searched for, so the rest of the message can be reworded
  // without breaking this test.
  EXPECT_NE(message.Texte.find(" (" + site + ")"), std::string::npos) << message.Texte;
}

}  // namespace
}  // namespace brevanor::test
