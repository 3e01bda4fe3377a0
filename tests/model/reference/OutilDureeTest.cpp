// The duration toolbox: texts by display mode, readings, steps of a base's grid and their
// rounding.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/services/FormateurDuree.h"
#include "model/OutilsGrille.h"
#include "model/reference/OutilDuree.h"
#include "netbase/ContexteApplication.h"
#include "platform/Nombres.h"

namespace brevanor::test {
namespace {

// Checks the duration helpers, in which a TDuree is built as a fraction of a day and read back in
// minutes with EnUnites(1440). The first tests call the static helpers directly or through a bare
// context, whose display mode selects both the text written and the text accepted. The fixture
// adds step grids to the context for the conversions that depend on a base. Expected decimal texts
// are built with the platform's separator, so the same tables hold under any regional setting.
TDuree dureeMinutes(double minutes) { return TDuree(minutes / 1440); }

std::string dureeDecimal(const char* entier, const char* decimales) {
  return std::string(entier) + platform::SeparateurDecimal() + decimales;
}

// A context whose base 0 has steps of `minutes` minutes.
class OutilDureeEssai : public ::testing::Test {
 protected:
  // The context receives the address of an element of the fixture's own array, so base must be 0
  // or 1 and the pointer is valid only while the fixture lives.
  void Installer(std::uint32_t minutes, std::int32_t base = 0) {
    auto& g = grilles[base];
    g.Valeur = GrilleEssai(minutes, 20, {0, 1, 2, 3, 4});
    ServicesParametres(contexte, base).Grille = &g;
  }
  TContexteApplication contexte;
  TGrilleFixe grilles[2];
};

TEST(OutilDuree, TextesEnHeuresEtMinutesEtEnCentiemes) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // The three texts differ in more than their unit: thousands are grouped in hours and minutes (1
  // 083h20) but not in hundredths (1083 then 33), and the minimised form drops trailing zeros, so
  // 1.50 becomes 1.5 and 2.00 becomes 2. Five minutes are 0.083 hour, hence 08.
  struct {
    double minutes;
    std::string heuresMinutes, centiemes, minimise;
  } const cas[] = {
      {90, "1h30", dureeDecimal("1", "50"), dureeDecimal("1", "5")},
      {5, "0h05", dureeDecimal("0", "08"), dureeDecimal("0", "08")},
      {65000, "1 083h20", dureeDecimal("1083", "33"), dureeDecimal("1083", "33")},
      {0, "0h00", dureeDecimal("0", "00"), "0"},
      {-30, "- 0h30", dureeDecimal("-0", "50"), dureeDecimal("-0", "5")},
      {20, "0h20", dureeDecimal("0", "33"), dureeDecimal("0", "33")},
      {120, "2h00", dureeDecimal("2", "00"), "2"},
      {nan, "", "", ""},
      {inf, "", "", ""},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.minutes);
    // The starting text makes the NaN and infinity rows meaningful: the formatter has to empty the
    // string, not merely leave it alone.
    std::string t = "x";
    TOutilDuree::FormaterEnHeuresEtMinutes(dureeMinutes(c.minutes), t);
    EXPECT_EQ(t, c.heuresMinutes);
    TOutilDuree::FormaterEnHeuresEtCentiemes(dureeMinutes(c.minutes), t);
    EXPECT_EQ(t, c.centiemes);
    TOutilDuree::FormaterEnHeuresEtCentiemesMinimise(dureeMinutes(c.minutes), t);
    EXPECT_EQ(t, c.minimise);
  }
  std::string t;
  // 3725 seconds are 3600 + 2 x 60 + 5, and dividing by 86400 gives the fraction of a day.
  TOutilDuree::FormaterEnHeuresMinutesEtSecondes(TDuree(3725.0 / 86400), t);
  EXPECT_EQ(t, "1h 02mn 05s");
  TOutilDuree::FormaterMinutesEnHeuresEtMinutes(65, t);
  EXPECT_EQ(t, "1h05");
}

TEST(OutilDuree, LeModeDAffichageEstCeluiDuContexte) {
  TContexteApplication a, b;
  EXPECT_EQ(ModeAffichageDurees(a), 0);
  std::string t;
  TOutilDuree::FormaterDuree(a, dureeMinutes(90), t);
  EXPECT_EQ(t, "1h30");
  ChoisirModeAffichageDurees(a, 1);
  ChoisirModeAffichageDurees(a, 1);  // the same value again changes nothing
  EXPECT_EQ(ModeAffichageDurees(a), 1);
  TOutilDuree::FormaterDuree(a, dureeMinutes(20), t);
  EXPECT_EQ(t, dureeDecimal("0", "33"));
  TOutilDuree::FormaterMinutes(a, 90, t);
  EXPECT_EQ(t, dureeDecimal("1", "50"));
  TOutilDuree::FormaterDuree(b, dureeMinutes(20), t);  // another context keeps its mode
  EXPECT_EQ(t, "0h20");

  // Another mode leaves the text and the duration as they were, and reads as no error.
  ChoisirModeAffichageDurees(b, 7);
  t = "avant";
  TOutilDuree::FormaterDuree(b, dureeMinutes(20), t);
  EXPECT_EQ(t, "avant");
  TDuree d = dureeMinutes(5);
  // A null error does not prove that something was read: in this mode the text is ignored, d keeps
  // its 5 minutes, and the reading in minutes returns 0.
  EXPECT_EQ(TOutilDuree::ChaineEnDuree(b, "1h30", d), nullptr);
  EXPECT_EQ(d.EnUnites(1440), 5);
  EXPECT_EQ(TOutilDuree::ChaineEnMinutes(b, "1h30"), 0);
}

TEST(OutilDuree, LecturesSelonLeMode) {
  TContexteApplication contexte;
  EXPECT_EQ(TOutilDuree::ChaineEnMinutes(contexte, "1h30"), 90);
  EXPECT_EQ(TOutilDuree::ChaineEnMinutes(contexte, "abc"), 0);
  TDuree d;
  TErreurChaineEnDuree* e = TOutilDuree::ChaineEnDuree(contexte, "abc", d);
  ASSERT_NE(e, nullptr);
  EXPECT_NE(e->Message().find("abc"), std::string::npos);
  EXPECT_TRUE(d.EstIndefinie());
  ChoisirModeAffichageDurees(contexte, 1);
  EXPECT_EQ(TOutilDuree::ChaineEnMinutes(contexte, dureeDecimal("1", "50")), 90);
  // The reading in minutes reports a text of the wrong form as 0, which a caller cannot tell from
  // a real zero duration; ChaineEnDuree is the one that returns an error.
  EXPECT_EQ(TOutilDuree::ChaineEnMinutes(contexte, "1h30"), 0);
  // The fixed readings whatever the mode.
  EXPECT_EQ(TOutilDuree::ChaineEnHeuresEtMinutes("2h05", d), nullptr);
  EXPECT_EQ(d.EnUnites(1440), 125);
  // 0.33 hour is 19.8 minutes, which comes back as 20 whole minutes.
  EXPECT_EQ(TOutilDuree::ChaineEnHeuresEtCentiemes(dureeDecimal("0", "33"), d), nullptr);
  EXPECT_EQ(d.EnUnites(1440), 20);
}

TEST(OutilDuree, NombreDePasArrondiSelonLesOptions) {
  const TDuree pas = dureeMinutes(30);
  // Option values combine as bits: 9 is 8 with 1, so 10 minutes round down to 0 steps and are then
  // raised to 1. Down means towards minus infinity: -10 minutes is -0.33 step and gives -1, not 0.
  struct {
    double minutes;
    std::uint8_t options;
    std::int32_t attendu;
  } const cas[] = {
      {60, 0, 2}, {60, 1, 2}, {60, 2, 2}, {60, 9, 2},  // a whole number of steps
      {50, 1, 1}, {50, 2, 2}, {50, 0, 1},              // down, up, down by default
      {10, 9, 1}, {10, 1, 0}, {10, 8, 1}, {10, 2, 1},  // at least one step
      {45, 2, 2}, {45, 1, 1},                          // a half step
      {0, 9, 0}, {-10, 8, -1},                         // at least one step only above zero
  };
  for (const auto& c : cas)
    EXPECT_EQ(TOutilDuree::NombreDePasArrondi(dureeMinutes(c.minutes), pas, c.options), c.attendu)
        << c.minutes << " " << int{c.options};
  // A step of zero gives 0 steps instead of a division by zero.
  EXPECT_EQ(TOutilDuree::NombreDePasArrondi(dureeMinutes(50), TDuree(0.0), 2), 0);
  EXPECT_EQ(TOutilDuree::ArrondirAuPas(dureeMinutes(50), pas, 2).EnUnites(1440), 60);
  // Steps of one grid as steps of another: 3 x 30 minutes is 4.5 steps of 20 minutes.
  EXPECT_EQ(TOutilDuree::ConvertirPasEntreGrilles(3, pas, 1, dureeMinutes(20)), 4);
  EXPECT_EQ(TOutilDuree::ConvertirPasEntreGrilles(3, pas, 2, dureeMinutes(20)), 5);
  EXPECT_EQ(TOutilDuree::NombreDePasGrille(dureeMinutes(55), pas), 1);
  EXPECT_EQ(TOutilDuree::NombreDePasGrille(dureeMinutes(55), TDuree(0.0)), 0);
}

TEST(OutilDuree, UnitesParHeure) {
  EXPECT_EQ(TOutilDuree::UnitesParHeureVersDuree(60, 90).EnUnites(1440), 90);
  EXPECT_EQ(TOutilDuree::UnitesParHeureVersDuree(1, 1.5).EnUnites(1440), 90);
  EXPECT_EQ(TOutilDuree::DureeVersUnitesParHeure(dureeMinutes(90), 4), 6);
  EXPECT_EQ(TOutilDuree::DureeVersUnitesParHeure(dureeMinutes(50), 1), 1);
}

TEST_F(OutilDureeEssai, PasDeLaBaseCourante) {
  Installer(30);
  EXPECT_EQ(TOutilDuree::DureeVersPas(contexte, dureeMinutes(55)), 1);
  EXPECT_EQ(TOutilDuree::PasVersDuree(contexte, 3).EnUnites(1440), 90);
  // The result is twice a whole number of steps. With 30-minute steps, 1.25 hours are 2.5 steps,
  // taken down to 2, hence 4; 0.25 hour is half a step but still counts as one, hence 2; zero
  // stays 0.
  struct {
    double heures;
    std::int32_t attendu;
  } const cas[] = {{1.5, 6}, {0.25, 2}, {1.25, 4}, {0, 0}, {2, 8}};
  for (const auto& c : cas) EXPECT_EQ(TOutilDuree::HeuresVersDoublePas(contexte, c.heures), c.attendu) << c.heures;
  std::string t;
  TOutilDuree::FormaterNombreDePas(contexte, 3, t);
  EXPECT_EQ(t, "1h30");
  TOutilDuree::FormaterPasDeGrille(contexte, dureeMinutes(20), 4, t);
  EXPECT_EQ(t, "1h20");

  // Another current base has its own steps.
  Installer(20, 1);
  contexte.DefinirNumeroBaseCourante(1);
  EXPECT_EQ(TOutilDuree::DureeVersPas(contexte, dureeMinutes(55)), 2);
  // Both bases are given explicitly, so the current one plays no part: 3 x 30 minutes hold 4 whole
  // steps of 20, and 3 x 20 minutes hold 2 steps of 30.
  EXPECT_EQ(TOutilDuree::ConvertirPasEntreBases(contexte, 3, 0, 1), 4);
  EXPECT_EQ(TOutilDuree::ConvertirPasEntreBases(contexte, 3, 1, 0), 2);
  // The grids are declared after the context and so are destroyed before it; clearing the pointers
  // keeps the context from holding addresses of dead objects.
  ServicesParametres(contexte, 0).Grille = nullptr;
  ServicesParametres(contexte, 1).Grille = nullptr;
}

}  // namespace
}  // namespace brevanor::test
