// The weighting entry dialog's rules without a window: the showing, the three fields' changes,
// the equivalence line, the validation's bounds and its answer.
#include <gtest/gtest.h>

#include <string>

#include "kernel/Traduire.h"
#include "ui/parameters/models/SaisiePonderation.h"

namespace brevanor {
namespace {

using Champ = TSaisiePonderation::Champ;

TEST(SaisiePonderation, ShowingACreationAWholeWeightingAndAFraction) {
  TSaisiePonderation s;
  s.Ouvrir(TSaisiePonderation::SansValeur, 1);
  EXPECT_EQ(s.TexteNumerateur, "");
  EXPECT_EQ(s.TexteDecimal, "");
  EXPECT_EQ(s.TexteDenominateur, "1");
  EXPECT_EQ(s.Focus, Champ::Numerateur);
  EXPECT_FALSE(s.ValidationPermise);
  EXPECT_EQ(s.Equivalence, "");

  s.Ouvrir(2, 1);
  EXPECT_EQ(s.TexteNumerateur, "2");
  EXPECT_EQ(s.TexteDecimal, "2");
  EXPECT_EQ(s.Focus, Champ::Decimal);
  EXPECT_TRUE(s.ValidationPermise);

  s.Ouvrir(3, 4);
  EXPECT_EQ(s.TexteDecimal, "0,75");
  EXPECT_EQ(s.Focus, Champ::Numerateur);
}

TEST(SaisiePonderation, FieldsFollowEachOther) {
  TSaisiePonderation s;
  s.Ouvrir(TSaisiePonderation::SansValeur, 1);
  // The decimal value becomes the fraction over 1, a point read as the separator too.
  for (const char* texte : {"0,5", "0.5"}) {
    s.DecimalSaisi(texte);
    EXPECT_EQ(s.Numerateur, 0.5) << texte;
    EXPECT_EQ(s.Denominateur, 1) << texte;
    EXPECT_EQ(s.TexteNumerateur, "0,5") << texte;
    EXPECT_EQ(s.TexteDenominateur, "1") << texte;
    EXPECT_TRUE(s.ValidationPermise) << texte;
  }
  // 3 over 4 shows 0,75 and an hour worth 45 minutes.
  s.NumerateurSaisi("3");
  s.DenominateurSaisi("4");
  EXPECT_EQ(s.TexteDecimal, "0,75");
  std::string attendu;
  TraduireFormat("FicSaisiePonderationValeurHMS", {std::string("0h 45mn 00s")}, attendu);
  EXPECT_EQ(s.Equivalence, attendu);
  EXPECT_NE(s.Equivalence.find("45"), std::string::npos);
  // A negative number is put back as its absolute value.
  s.NumerateurSaisi("-6");
  EXPECT_EQ(s.TexteNumerateur, "6");
  EXPECT_EQ(s.Numerateur, 6);
  EXPECT_EQ(s.TexteDecimal, "1,5");
}

TEST(SaisiePonderation, StepsOfTheFields) {
  TSaisiePonderation s;
  s.Ouvrir(TSaisiePonderation::SansValeur, 1);
  s.Avancer(Champ::Numerateur, 1);  // from the empty field
  EXPECT_EQ(s.TexteNumerateur, "1");
  s.Avancer(Champ::Denominateur, 1);
  EXPECT_EQ(s.TexteDecimal, "0,5");
  s.Avancer(Champ::Decimal, 1);
  EXPECT_EQ(s.TexteDecimal, "0,6");
  EXPECT_EQ(s.TexteNumerateur, "0,6");
  EXPECT_EQ(s.TexteDenominateur, "1");
  // Below 0 a step reads as its absolute value.
  s.Avancer(Champ::Denominateur, -1);
  s.Avancer(Champ::Denominateur, -1);
  EXPECT_EQ(s.TexteDenominateur, "1");
}

TEST(SaisiePonderation, ZeroDenominatorEmptyOrUnreadableFieldDisableValidation) {
  TSaisiePonderation s;
  s.Ouvrir(3, 4);
  s.DenominateurSaisi("0");
  EXPECT_FALSE(s.ValidationPermise);
  EXPECT_EQ(s.Equivalence, "");
  EXPECT_EQ(s.TexteDecimal, "0");
  for (const char* texte : {"", "1,2x", "1,,2", "e5", "NAN", "INF", "1e999"}) {
    s.Ouvrir(3, 4);
    s.NumerateurSaisi(texte);
    EXPECT_FALSE(s.ValidationPermise) << texte;
    EXPECT_EQ(s.Equivalence, "") << texte;
    EXPECT_EQ(s.Numerateur, 3) << texte;  // the working value is kept
  }
}

TEST(SaisiePonderation, ValidationBoundsAndAnswer) {
  struct Cas {
    double Num, Den;
    bool Acceptee;
  };
  for (const Cas& c : {Cas{10, 1, true}, Cas{0, 1, true}, Cas{21, 2, false}, Cas{10.5, 1, false}, Cas{1, 3, true}}) {
    TSaisiePonderation s;
    s.Ouvrir(TSaisiePonderation::SansValeur, 1);
    s.NumerateurSaisi(TSaisiePonderation::Texte(c.Num));
    s.DenominateurSaisi(TSaisiePonderation::Texte(c.Den));
    ASSERT_TRUE(s.ValidationPermise) << c.Num << "/" << c.Den;
    EXPECT_EQ(s.Refus(), c.Acceptee ? "" : "FicSaisiePonderationValeurTropGrande") << c.Num << "/" << c.Den;
  }
  // Validating the values passed in answers false and gives nothing back; a change gives both.
  TSaisiePonderation s;
  s.Ouvrir(3, 4);
  s.NumerateurSaisi("3");
  double n = 7, d = 8;
  EXPECT_FALSE(s.Resultat(n, d));
  EXPECT_EQ(n, 7);
  EXPECT_EQ(d, 8);
  s.DecimalSaisi("0,75");  // the same value, written 0,75 / 1
  EXPECT_TRUE(s.Resultat(n, d));
  EXPECT_EQ(n, 0.75);
  EXPECT_EQ(d, 1);
}

}  // namespace
}  // namespace brevanor
