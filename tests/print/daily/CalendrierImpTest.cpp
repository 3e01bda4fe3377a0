// The school calendar's options and record on a school year from September to July: the run of
// months kept within the year and its last month kept when the first moves, bag indexes out of
// their lists, the public holidays by weekday and week, and the column layout's day lines with
// their fortnights.
#include "print/daily/CalendrierImp.h"

#include <gtest/gtest.h>

#include "ui/kit/models/Proprietes.h"

namespace brevanor {
namespace {

// September 2026 to July 2027, the school week from Monday, Monday to Friday open; fortnight 1 the
// even weeks, 2 the odd ones; Easter Monday (week 30) a public holiday.
TDonneesCalendrier AnneeEssai() {
  TDonneesCalendrier d;
  d.DebutAnnee = platform::EncoderDate(2026, 9, 1);
  d.FinAnnee = platform::EncoderDate(2027, 7, 3);
  d.PremierJourSemaine = 2;
  for (std::int32_t w = 1; w <= 44; ++w) (w % 2 == 0 ? d.Quinzaine1 : d.Quinzaine2).Inclure(w);
  d.NomsQuinzaines = {"Q1", "Q2"};
  d.CouleursQuinzaines = {0x38BEEA, 0xFFC999};
  d.JoursFeries = {{platform::EncoderDate(2027, 3, 29), platform::EncoderDate(2027, 3, 29)}};
  return d;
}

platform::TParametresRegionaux RegionauxEssai() {
  platform::TParametresRegionaux r;
  r.MoisLongs = {"janvier", "février", "mars", "avril", "mai", "juin", "juillet", "août", "septembre", "octobre",
                 "novembre", "décembre"};
  r.JoursCourts = {"dim.", "lun.", "mar.", "mer.", "jeu.", "ven.", "sam."};
  return r;
}

TEST(CalendrierImp, TheRunOfMonthsStaysWithinTheYearAndKeepsItsLastMonth) {
  TOptionsCalendrier o;
  auto sac = CreerPossede<TProprietes>();
  o.MoisDebut = 3;
  o.Ecrire(*sac);
  TOptionsCalendrier lu;
  lu.Lire(*sac);
  EXPECT_EQ(lu.MoisDebut, 3);
  EXPECT_EQ(lu.DeltaMoisDebutFin, 8) << "12 - 3 months left";
  // Two months earlier: the same last month.
  lu.ChoisirMoisDebut(1);
  EXPECT_EQ(lu.DeltaMoisDebutFin, 10);
  lu.ChoisirMoisDebut(4);
  EXPECT_EQ(lu.DeltaMoisDebutFin, 7);
  // Indexes out of their lists read 0; the run of months comes back within the year.
  sac->Modifier("IComboBoxMoisDebut", ValeurPropEntier(12));
  sac->Modifier("IComboBoxCalParPge", ValeurPropEntier(-1));
  sac->Modifier("IDeltaMoisDebutFin", ValeurPropEntier(40));
  sac->Modifier("BUneColParMois", ValeurPropChaine("oui"));
  TOptionsCalendrier borne;
  borne.Lire(*sac);
  EXPECT_TRUE(borne.UneColParMois) << "a flag of another kind keeps its default";
  EXPECT_EQ(borne.MoisDebut, 0);
  EXPECT_EQ(borne.CalParPage, 0);
  EXPECT_EQ(borne.DeltaMoisDebutFin, 11) << "brought back within the year";
}

TEST(CalendrierImp, HolidaysByWeekdayAndTheColumnLinesWithTheirFortnights) {
  const TDonneesCalendrier d = AnneeEssai();
  TOptionsCalendrier o;
  o.DeltaMoisDebutFin = 10;
  const std::vector<std::pair<int, int>> mois = MoisCalendrier(d, o);
  ASSERT_EQ(mois.size(), 11u);
  EXPECT_EQ(mois.front(), std::make_pair(2026, 9));
  EXPECT_EQ(mois.back(), std::make_pair(2027, 7));
  const double paques = platform::EncoderDate(2027, 3, 29);
  ASSERT_EQ(d.Semaine(paques), 30);
  ASSERT_EQ(d.Quinzaine(30), 1);

  const TEnregistrementCalendrier e = ConstruireCalendrier(d, o, RegionauxEssai());
  EXPECT_TRUE(e.Feries[1].test(30)) << "a Monday of week 30";
  EXPECT_EQ(e.Feries[1].count(), 1u);
  EXPECT_TRUE(e.SansQuinzaine.Contient(45));
  EXPECT_FALSE(e.SansQuinzaine.Contient(30));
  // The month names, then 31 rows of 11 months.
  ASSERT_EQ(e.Lignes.size(), 11u + 31u * 11u);
  EXPECT_EQ(e.Lignes[0], "septembre");
  const auto ligne = [&](int jour, std::size_t mois) { return e.Lignes[11 + (jour - 1) * 11 + mois]; };
  EXPECT_EQ(ligne(29, 6), "lun. 29") << "the holiday has no fortnight";
  EXPECT_EQ(ligne(23, 6), "mar. 23$#$Q1");
  EXPECT_EQ(ligne(22, 6), "lun. 22$#$Q2");
  EXPECT_EQ(ligne(27, 6), "sam. 27") << "not an open day";
  EXPECT_EQ(ligne(31, 1), "sam. 31");
  EXPECT_EQ(ligne(31, 2), "") << "November has no 31st";
  EXPECT_EQ(ligne(31, 10), "sam. 31") << "July lies after the year's last day";
  // The table layout keeps no lines.
  o.UneColParMois = false;
  EXPECT_TRUE(ConstruireCalendrier(d, o, RegionauxEssai()).Lignes.empty());
}

}  // namespace
}  // namespace brevanor
