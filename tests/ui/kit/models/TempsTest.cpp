/*
 * Checks the conversions between minutes, hundredths of an hour, day fractions and their texts,
 * then the typing rules for decimal numbers and durations. The typing tests start from a
 * TEtatSaisie made of text, cursor and selection length, send keys through Taper, and compare the
 * state that comes back. The fixture prepares the shared decimal separator before each test,
 * because the expected texts contain a comma.
 */
#include <gtest/gtest.h>

#include "platform/Texte.h"
#include "ui/kit/models/Temps.h"

namespace brevanor {
namespace {

class Temps : public ::testing::Test {
 protected:
  void SetUp() override {
    InitialiserTemps();
    // Assigned after InitialiserTemps so that the comma is what holds during the test.
    SeparateurDecimal = ',';
  }
};

TEST_F(Temps, TextsAndUnits) {
  using T = TCustomTime;
  EXPECT_EQ(T::MinutesEnTexte(0), "0h00");
  // The sign must survive even though the hours part is zero.
  EXPECT_EQ(T::MinutesEnTexte(-5), "-0h05");
  EXPECT_EQ(T::MinutesEnTexte(90), "1h30");
  // 99 hundredths are 59.4 minutes and give 59. The other way, 1 minute is 1.67 hundredths and
  // gives 2, so a round trip need not return the starting value.
  EXPECT_EQ(T::CentiemesEnMinutes(99), 59);
  EXPECT_EQ(T::CentiemesEnMinutes(-150), -90);
  EXPECT_EQ(T::MinutesEnCentiemes(1), 2);
  EXPECT_EQ(T::MinutesEnCentiemes(59), 98);
  EXPECT_EQ(T::CentiemesEnTexte(1250, true, true, ""), "12,50");
  EXPECT_EQ(T::CentiemesEnTexte(150, false, true, ""), "1h30");
  EXPECT_EQ(T::CentiemesEnTexteDecimal(-1250), "-12,50");
  // Minutes above 59 carry over (60 + 75 = 135), the sign covers the whole duration, a dot
  // separates hours from minutes, a lone number is minutes, and missing hours count as zero.
  for (auto [texte, minutes] : std::initializer_list<std::pair<const char*, int>>{
           {"1h75", 135}, {"-1h30", -90}, {"1.30", 90}, {"45", 45}, {"h30", 30}})
    EXPECT_EQ(T::TexteEnMinutes(texte), minutes) << texte;
  EXPECT_THROW(T::TexteEnMinutes("1hxx"), platform::EConvertError);
}

TEST_F(Temps, DecimalTextReadsTenthsAndRefusesThreeDecimals) {
  using T = TCustomTime;
  EXPECT_EQ(T::TexteDecimalEnCentiemes("12,50"), 1250);
  EXPECT_EQ(T::TexteDecimalEnCentiemes("12,5"), 1250);
  EXPECT_EQ(T::TexteDecimalEnCentiemes("-0,05"), -5);
  EXPECT_THROW(T::TexteDecimalEnCentiemes("12,505"), platform::EConvertError);
  EXPECT_THROW(T::TexteDecimalEnCentiemes(""), platform::EConvertError);
}

TEST_F(Temps, TimesOfDay) {
  using T = TCustomTime;
  EXPECT_EQ(T::MinutesEnTemps(1440), 1.0);
  // A day is 1.0 and longer durations are capped there: 1500 minutes do not give more than 1440.
  EXPECT_EQ(T::MinutesEnTemps(1500), 1.0);
  EXPECT_EQ(T::HeureEnTemps(24, 0), 1.0);
  EXPECT_EQ(T::TempsEnMinutes(T::HeureEnTemps(13, 45)), 825);
  EXPECT_THROW(T::HeureEnTemps(10, 60), platform::EConvertError);
  EXPECT_EQ(T::EcartEnMinutes(2.5, 1.0), 2160);
  EXPECT_EQ(T::EcartEnCentiemesDeSeconde(0, 1.0 / 86400), 100);
}

// Types keys into a state; "<" is Backspace, ">" Delete.
TEtatSaisie Taper(const TReglesChiffres& r, TEtatSaisie e, const std::string& touches) {
  // The state is a copy, so several cases can start from the same one without disturbing it.
  for (char c : touches) {
    if (c == '<') r.Frappe(e, 8);
    else if (c == '>') e.LongueurSelection ? r.EffacerSelection(e) : void(r.SupprimerCaractere(e, 46));
    else r.Frappe(e, c);
  }
  return e;
}

TEST_F(Temps, FixedDecimalsTyping) {
  TReglesChiffres r;
  TEtatSaisie tout{"0,00", 0, 4};  // the whole text selected on entry
  TEtatSaisie e = Taper(r, tout, "53,78");
  EXPECT_EQ(e.Texte, "53,78");
  EXPECT_EQ(Taper(r, e, "9").Texte, "53,78");  // decimals complete
  e.Curseur = 3;  // after the comma
  // Backspace only steps over the comma, from 3 to 2, because the separator cannot be removed.
  TEtatSaisie b = Taper(r, e, "<");
  EXPECT_EQ(b.Texte, "53,78");
  EXPECT_EQ(b.Curseur, 2);
  e.Curseur = 4;  // after the 7
  // The 7 goes, the 8 moves left and a 0 fills the end, keeping two decimals.
  EXPECT_EQ(Taper(r, e, "<").Texte, "53,80");
  EXPECT_EQ(Taper(r, {"5,00", 1, 0}, "<").Texte, "0,00");
  EXPECT_EQ(Taper(r, {"12,34", 0, 0}, "a-").Texte, "12,34");
  TReglesChiffres entier;
  entier.Decimales = 0;
  EXPECT_EQ(Taper(entier, {"0", 1, 0}, "7,2").Texte, "72");
}

TEST_F(Temps, DurationTyping) {
  TReglesDuree r;
  r.Decimal = false;
  r.ChiffresMax = 3;  // 100h00
  TEtatSaisie e{"10h00", 3, 0};  // at the tens of minutes
  // 7 is refused as a tens digit of minutes, while 5 overwrites the 0 in place.
  EXPECT_EQ(Taper(r, e, "7").Texte, "10h00");
  EXPECT_EQ(Taper(r, e, "5").Texte, "10h50");
  EXPECT_EQ(Taper(r, {"100h00", 0, 0}, "2").Texte, "200h00");  // a full hours part drops its first digit
  EXPECT_EQ(Taper(r, {"100h00", 3, 0}, "2").Texte, "002h00");
  EXPECT_EQ(Taper(r, {"1h00", 1, 0}, "-").Texte, "1h00");  // no negative entry
  r.NegatifPermis = true;
  r.ChiffresMin = 2;
  TEtatSaisie n = Taper(r, {"1h00", 0, 0}, "-");
  EXPECT_EQ(n.Texte, "-1h00");
  EXPECT_EQ(n.Curseur, 2);  // end of the hours
  // A second minus takes the sign away again.
  EXPECT_EQ(Taper(r, n, "-").Texte, "1h00");
  EXPECT_EQ(Taper(r, {"-1h30", 4, 0}, "<").Texte, "-1h00");
  EXPECT_EQ(Taper(r, {"2h30", 0, 0}, "h").Curseur, 2);
}

}  // namespace
}  // namespace brevanor
