// The parameters of a SCONET export base and the establishment code's check.
#include <gtest/gtest.h>

#include "exchange/xmlexport/BaseExportXML.h"

namespace brevanor {
namespace {

// Counts the calls that reach DeclarerTables. A virtual call made inside the base class
// constructor would not reach this override, so a count of 1 shows that creation declares the
// tables once the derived part exists.
class TBaseExportEssai : public TBaseExportSCONET {
  BV_CLASSE(TBaseExportEssai)

 public:
  using TBaseExportSCONET::TBaseExportSCONET;
  int TablesDeclarees = 0;
  void DeclarerTables() override { ++TablesDeclarees; }
};
BV_DEFINIR_CLASSE(TBaseExportEssai, TBaseExportSCONET)

TBaseExportEssai* NouvelleBase() {
  // The clock is passed in and fixed, with a non-zero hour, minute and second, so that a time left
  // in the import date would show.
  return Creer<TBaseExportEssai>("TBaseExportEssai", "ZOK",
                                 [] { return platform::TDateHeure{2009, 3, 14, 15, 7, 9}; });
}

TEST(VerifierRNE, SeptChiffresPuisUneLettre) {
  EXPECT_EQ(VerifierRNE("1234567A"), "1234567A");
  EXPECT_EQ(VerifierRNE("0000000z"), "0000000z");
  // Each value breaks one rule: no letter, a digit in its place, a letter among the digits, a
  // non-ASCII letter, a character too many, nothing at all, a leading space. '[' follows 'Z' in
  // ASCII and catches a range check one too wide.
  for (const char* faux : {"1234567", "12345678", "12A4567B", "1234567é", "1234567AB", "", " 234567A", "1234567["}) {
    try {
      (void)VerifierRNE(faux);
      ADD_FAILURE() << faux;
    } catch (const ExceptionTypeRNE& e) {
      EXPECT_EQ(std::string(e.what()), std::string("Erreur de format TypeRNE : ") + faux);
    }
  }
}

TEST(BaseExportSCONET, CreationDateDuJourSansHeureEtTablesDeclarees) {
  TPossede<TBaseExportEssai> base(NouvelleBase());
  EXPECT_EQ(base->TablesDeclarees, 1);
  EXPECT_EQ(base->GetNom(), "TBaseExportEssai");
  EXPECT_EQ(base->GetLogiciel(), "ZOK");
  EXPECT_EQ(base->GetNumeroEnvoi(), 0u);
  const platform::TDateHeure d = base->GetDateImport();
  EXPECT_EQ((std::array<int, 6>{d.Annee, d.Mois, d.Jour, d.Heure, d.Minute, d.Seconde}),
            (std::array<int, 6>{2009, 3, 14, 0, 0, 0}));
}

TEST(BaseExportSCONET, UnParametreRefuseNommeSonChampEtLaissePasserLAncien) {
  TPossede<TBaseExportEssai> base(NouvelleBase());
  base->SetUAJ("1234567A");
  base->SetAnneeScolaire(2008);
  // 9999 and 1 are the accepted bounds, next to the refused 10000 and 0. The year 1, set last, is
  // the value the refusals must leave in place.
  base->SetAnneeScolaire(9999);
  base->SetAnneeScolaire(1);
  const struct {
    std::function<void()> appel;
    std::int32_t champ;
  } cas[] = {
      {[&] { base->SetUAJ("1234567"); }, 50},   {[&] { base->SetUAJ("12A4567B"); }, 50},
      {[&] { base->SetAnneeScolaire(0); }, 51}, {[&] { base->SetAnneeScolaire(10000); }, 51},
      {[&] { base->SetAnneeScolaire(-2008); }, 51},
  };
  for (const auto& c : cas) {
    try {
      c.appel();
      ADD_FAILURE() << c.champ;
    } catch (const TExceptionParametresBaseExportSCONET& e) {
      EXPECT_STREQ(e.what(), "Erreur de format");
      // The message is the same for both setters, so only the field number, 50 or 51, tells which
      // parameter was refused.
      EXPECT_EQ(e.NumeroChamp, c.champ);
    }
  }
  EXPECT_EQ(base->GetUAJ(), "1234567A");
  EXPECT_EQ(base->GetAnneeScolaire(), 1);
}

}  // namespace
}  // namespace brevanor
