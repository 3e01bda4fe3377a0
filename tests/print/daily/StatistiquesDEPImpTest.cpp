// The DEP statistics print's rows over DEP statistics of the tests: the school year's months
// in calendar order across the change of year and the total of their values, the days' text,
// and the number of worked half-days of the header.
#include <gtest/gtest.h>

#include "kernel/Traduire.h"
#include "platform/Dates.h"
#include "print/daily/FauxCalculDEP.h"

namespace brevanor::test {
namespace {

const std::array<std::string, 12> sdMois = {"janvier", "février", "mars",      "avril",   "mai",      "juin",
                                             "juillet", "août",    "septembre", "octobre", "novembre", "décembre"};

}  // namespace

TEST(StatistiquesDEPImp, ASeptemberToJulyYearHasElevenMonthsThenTheirTotal) {
  TFauxCalculDEP calcul;
  calcul.ParMois[{2025, 9}] = {2.5, {1, 0.5, 0}};  // five closed half-days
  calcul.ParMois[{2026, 2}] = {1, {0, 0, 3.5}};
  const auto lignes =
      ConstruireLignesDEP(platform::EncoderDate(2025, 9, 1), platform::EncoderDate(2026, 7, 4), calcul, sdMois);
  ASSERT_EQ(lignes.size(), 12u);
  const char* attendus[] = {"septembre", "octobre", "novembre", "décembre", "janvier", "février",
                            "mars",      "avril",   "mai",      "juin",     "juillet"};
  for (std::size_t i = 0; i < 11; ++i) {
    EXPECT_EQ(lignes[i].Genre, TGenreLigneDEP::Mois);
    EXPECT_EQ(lignes[i].Libelle, attendus[i]);
    EXPECT_EQ(lignes[i].Numero, static_cast<std::int32_t>(i) + 1);
  }
  EXPECT_EQ(TexteJoursDEP(lignes[0].Valeurs.Fermeture), "2,5");
  EXPECT_EQ(TexteJoursDEP(lignes[1].Valeurs.Fermeture), "0");
  const TLigneDEP& total = lignes.back();
  EXPECT_EQ(total.Genre, TGenreLigneDEP::Total);
  EXPECT_EQ(total.Libelle, TraduireOuCle("FicAffStatDEPTotal").substr(0, 20));
  EXPECT_DOUBLE_EQ(total.Valeurs.Fermeture, 3.5);
  EXPECT_EQ((std::vector<std::string>{TexteJoursDEP(total.Valeurs.Absences[0]), TexteJoursDEP(total.Valeurs.Absences[1]),
                                      TexteJoursDEP(total.Valeurs.Absences[2])}),
            (std::vector<std::string>{"1", "0,5", "3,5"}));
  // A year within one month, and dates the wrong way round: the total alone.
  EXPECT_EQ(ConstruireLignesDEP(platform::EncoderDate(2025, 9, 1), platform::EncoderDate(2025, 9, 30), calcul, sdMois).size(),
            2u);
  EXPECT_EQ(ConstruireLignesDEP(platform::EncoderDate(2026, 9, 1), platform::EncoderDate(2025, 9, 30), calcul, sdMois).size(),
            1u);
}

TEST(StatistiquesDEPImp, HalfDaysFromTheSettingOrTheGrid) {
  TGrilleSemaine grille;
  grille.NombreJours = 5;
  for (std::size_t j = 0; j < 5; ++j) grille.DemiJourneeOuvree[j] = {true, true};
  grille.DemiJourneeOuvree[2][1] = false;  // Wednesday afternoon free
  grille.DemiJourneeOuvree[5] = {true, true};  // a sixth day outside the week
  EXPECT_EQ(NombreDemiJourneesOuvrees(grille), 9);
  EXPECT_EQ(NombreDemiJourneesDEP(0, grille), 9);
  EXPECT_EQ(NombreDemiJourneesDEP(8, grille), 8);
}

}  // namespace brevanor::test
