/*
 * Checks how a year of weeks is cut into periods and how the period strip, its labels and its
 * month band are laid out in pixels. A set of cut weeks gives the list of period starts, from
 * which come each period's weeks and the period under a given week. The layout functions take
 * sizes and return rectangles, so no window is needed.
 */
#include <gtest/gtest.h>

#include "platform/Dates.h"
#include "platform/Texte.h"
#include "ui/kit/models/ChoixPeriodes.h"

namespace brevanor {
namespace {

using namespace periodes;

// Builds a set of weeks from runs with both ends included; a single week is written {w, w}.
TDomaine plages(std::initializer_list<std::pair<int, int>> runs) {
  TDomaine d;
  for (auto [f, l] : runs)
    for (int w = f; w <= l; ++w) d.Inclure(w);
  return d;
}

TEST(ChoixPeriodes, DecouperSelonDomaineMakesEachRunAPeriod) {
  // The same set is passed to the three calls, so cuts add up: 1-9 cuts at 10, 10-20 cuts at 21,
  // and 21-52 asks for 21 again. Week 1 needs no cut since a period starts there anyway.
  TDomaine cuts;
  EXPECT_TRUE(DecouperSelonDomaine(cuts, plages({{1, 9}}), 52));
  EXPECT_TRUE(DecouperSelonDomaine(cuts, plages({{10, 20}}), 52));
  EXPECT_TRUE(DecouperSelonDomaine(cuts, plages({{21, 52}}), 52));  // ends the year: cut at its first week
  EXPECT_EQ(cuts, plages({{10, 10}, {21, 21}}));
  EXPECT_EQ(DebutsPeriodes(cuts, 52), (std::vector<int>{1, 10, 21}));

  TDomaine deux;
  EXPECT_TRUE(DecouperSelonDomaine(deux, plages({{3, 4}, {8, 9}}), 52));
  // The cut falls on the week after each run, 4 + 1 and 9 + 1; the runs' own first weeks 3 and 8
  // are not cut.
  EXPECT_EQ(deux, plages({{5, 5}, {10, 10}}));

  TDomaine inchange = plages({{7, 7}});
  EXPECT_FALSE(DecouperSelonDomaine(inchange, TDomaine{}, 52));
  EXPECT_EQ(inchange, plages({{7, 7}}));
  // A run past the weeks shown adds nothing; the answer is the last run's.
  EXPECT_FALSE(DecouperSelonDomaine(inchange, plages({{25, 40}}), 30));
  EXPECT_EQ(inchange, plages({{7, 7}}));
  // The run 2-3 does add a cut at 4, yet the answer is false because the last run adds none. False
  // therefore does not mean that the set is unchanged.
  EXPECT_FALSE(DecouperSelonDomaine(inchange, plages({{2, 3}, {25, 40}}), 30));
  EXPECT_EQ(inchange, plages({{4, 4}, {7, 7}}));
}

TEST(ChoixPeriodes, StartsDomainsAndTheWeekUnderThePointer) {
  const auto debuts = DebutsPeriodes(plages({{1, 1}, {5, 5}, {40, 40}}), 30);
  EXPECT_EQ(debuts, (std::vector<int>{1, 5}));  // week 1 once, no start past the weeks shown
  // A period ends the week before the next start, here 5 - 1 = 4, and the last one runs to the
  // final week shown.
  EXPECT_EQ(DomainePeriode(debuts, 0, 30), plages({{1, 4}}));
  EXPECT_EQ(DomainePeriode(debuts, 1, 30), plages({{5, 30}}));
  EXPECT_EQ(DomainePeriode({1, 52}, 1, 52), plages({{52, 52}}));
  EXPECT_EQ(PeriodeDeSemaine(debuts, 4), 0u);
  EXPECT_EQ(PeriodeDeSemaine(debuts, 5), 1u);
  // With no cuts the whole year is one period starting at week 1.
  EXPECT_EQ(DebutsPeriodes({}, 52), std::vector<int>{1});

  // 701 / 52 gives 13 whole pixels a week. The strip needs 13 x 52 + 1 = 677, so 24 are left over.
  const auto l = LargeurBande(701, 52);
  EXPECT_EQ(l.LargeurSemaine, 13);
  EXPECT_EQ(l.Reduction, 24);
  EXPECT_EQ(LargeurBande(677, 52).Reduction, 0);

  struct Cas {
    int x, semaine;
  } cas[] = {{-5, 1}, {0, 1}, {12, 1}, {13, 2}, {675, 52}, {5000, 52}};
  // The week is x / 13 + 1, kept within 1 to 52: 12 is still week 1, 13 is week 2, and 5000 stays
  // at 52.
  for (const Cas& c : cas) EXPECT_EQ(SemaineSousX(c.x, 13, 52), c.semaine) << c.x;
  // The zone goes one week beyond the last, up to x = 53 x 13 + 1 = 690, with both ends included.
  EXPECT_TRUE(DansZoneSemaines(1, 0, 13, 52, 20));
  EXPECT_TRUE(DansZoneSemaines(53 * 13 + 1, 20, 13, 52, 20));
  EXPECT_FALSE(DansZoneSemaines(0, 5, 13, 52, 20));
  EXPECT_FALSE(DansZoneSemaines(53 * 13 + 2, 5, 13, 52, 20));
  EXPECT_FALSE(DansZoneSemaines(5, 21, 13, 52, 20));
}

TEST(ChoixPeriodes, BoxesStatesAndColours) {
  EXPECT_EQ(BoitePeriode(1, 9, 13, false).Gauche, 1);
  EXPECT_EQ(BoitePeriode(1, 9, 13, false).Droite, 9 * 13);
  // The left edge is one pixel after the weeks before it, 9 x 13 + 1 = 118. The last argument,
  // when true, adds one pixel on the right.
  EXPECT_EQ(BoitePeriode(10, 52, 13, true).Gauche, 9 * 13 + 1);
  EXPECT_EQ(BoitePeriode(10, 52, 13, true).Droite, 52 * 13 + 1);

  const TDomaine p1 = plages({{1, 9}}), p2 = plages({{10, 52}});
  // A choice covering all the weeks singles out no period, so the state is plain even though the
  // period lies wholly inside it.
  EXPECT_EQ(EtatPeriode(Semaines(52), p1, 52), TEtatPeriode::Simple);
  EXPECT_EQ(EtatPeriode(Semaines(30), p1, 30), TEtatPeriode::Simple);
  EXPECT_EQ(EtatPeriode(p1, p1, 52), TEtatPeriode::Choisie);
  EXPECT_EQ(EtatPeriode(p1, p2, 52), TEtatPeriode::Grisee);
  EXPECT_EQ(EtatPeriode(plages({{1, 5}}), p1, 52), TEtatPeriode::Grisee);  // only wholly inside is chosen
  EXPECT_EQ(EtatPeriode(TDomaine{}, p1, 52), TEtatPeriode::Grisee);

  EXPECT_EQ(CouleurPeriodeDefaut(1), 0x800080u);
  EXPECT_EQ(CouleurPeriodeDefaut(9), 0x0000FFu);
  EXPECT_EQ(CouleurPeriodeDefaut(10), 0x008000u);
  // Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3; a zero divisor answers 0
  // instead of dividing.
  EXPECT_EQ(MulDivArrondi(5, 1, 2), 3);
  EXPECT_EQ(MulDivArrondi(-5, 1, 2), -3);
  EXPECT_EQ(MulDivArrondi(7, 1, 0), 0);
}

TEST(ChoixPeriodes, CalendarAndContainerLayouts) {
  // 400 x 40, border 4, one eighth for the label: S = 400 - 50 - (349 mod 52) = 313.
  auto d = DispositionCalendrier(400, 40, 4, 52, -1, false, false, 14);
  ASSERT_TRUE(d.Placee);
  EXPECT_TRUE(d.AvecLibelle);
  EXPECT_EQ(d.Libelle, (TZone{4, 4, 87, 32}));
  // 313 is 6 x 52 + 1, so the weeks get a whole number of pixels. The strip is set against the
  // right border: 400 - 4 - 313 = 83.
  EXPECT_EQ(d.Bande, (TZone{83, 4, 313, 32}));
  // With no month strip its rectangle is one pixel placed just outside the 400 x 40 area.
  EXPECT_EQ(d.Mois, (TZone{400, 40, 1, 1}));
  d = DispositionCalendrier(400, 40, 4, 52, -1, true, true, 14);
  EXPECT_EQ(d.Mois, (TZone{83, 4, 313, 14}));
  // With the months on top, the weeks start 14 lower, at 18, and keep 32 - 14 = 18 pixels of
  // height.
  EXPECT_EQ(d.Bande, (TZone{83, 18, 313, 18}));
  d = DispositionCalendrier(400, 40, 4, 52, -1, true, false, 14);
  EXPECT_EQ(d.Mois, (TZone{83, 21, 313, 14}));
  EXPECT_EQ(d.Bande, (TZone{83, 4, 313, 18}));
  d = DispositionCalendrier(400, 40, 0, 52, 0, false, false, 14);
  EXPECT_FALSE(d.AvecLibelle);
  EXPECT_EQ(d.Bande, (TZone{0, 0, 400, 40}));
  // A single week is too few to lay out, so Placee stays false.
  EXPECT_FALSE(DispositionCalendrier(400, 40, 4, 1, -1, false, false, 14).Placee);

  const auto c = DispositionConteneur(400, 60, 4, 52, -1, 2);
  ASSERT_EQ(c.Calendriers.size(), 2u);
  // Inside the borders 60 - 8 = 52 pixels remain, shared as 24 + 4 + 24, so the second calendar
  // starts at 4 + 24 + 4 = 32.
  EXPECT_EQ(c.Calendriers[0], (TZone{83, 4, 313, 24}));
  EXPECT_EQ(c.Calendriers[1], (TZone{83, 32, 313, 24}));
  EXPECT_EQ(c.Libelle, (TZone{4, 4, 79, 52}));
  EXPECT_EQ(DispositionConteneur(400, 60, 4, 52, -1, 7).Calendriers.size(), 2u);  // above 2 counts as 2
  EXPECT_TRUE(DispositionConteneur(400, 60, 4, 52, -1, 0).Calendriers.empty());
  EXPECT_EQ(NombreCalendriersBorne(3), 2);
}

TEST(ChoixPeriodes, MonthBand) {
  // 52 weeks of 13 pixels over 363 days: k = 676 000 / 363 = 1862 pixels per 1000 days.
  const double f = platform::EncoderDate(2026, 9, 1);
  auto b = BandeMois(f, 52, 13);
  EXPECT_EQ(b.K, 1862);
  ASSERT_EQ(b.Mois.size(), 12u);  // September to August
  // One line more than there are months, because the last month is closed by a line too.
  EXPECT_EQ(b.Traits.size(), 13u);
  EXPECT_EQ(b.Traits[0], 0);
  EXPECT_EQ(b.Mois[0].Mois, 9);
  // Names are inset from their lines: 3 pixels after the left one and 2 before the right one.
  EXPECT_EQ(b.Mois[0].Gauche, 3);
  EXPECT_EQ(b.Mois[0].Droite, 56 - 2);  // x(1 October) = 1862 x 30 / 1000 = 55.86
  EXPECT_EQ(b.Mois[4].Mois, 1);
  // A first day inside its month: the first line is left of the strip.
  b = BandeMois(platform::EncoderDate(2026, 9, 15), 52, 13);
  // 1 September is 14 days before the first day: 1862 x 14 / 1000 = 26 pixels to the left.
  EXPECT_EQ(b.Traits[0], -26);
  // 31 days take 58 pixels: short names when the long ninth month is wider than 50.
  EXPECT_FALSE(NomsMoisCourts(1862, 50));
  EXPECT_TRUE(NomsMoisCourts(1862, 51));
}

TEST(ChoixPeriodes, DaysAndWeeks) {
  const double f = platform::EncoderDate(2026, 8, 31);
  // 52 x 7 - 1, since the first day counts as one of the days.
  EXPECT_EQ(DernierJourDe(f, 52), f + 363);
  int n = 0;
  struct Cas {
    double dernier;
    int semaines;
  } cas[] = {{f, 1}, {f + 6, 1}, {f + 7, 2}, {f + 363, 52}, {f + 1000, 52}};
  // A week that has only begun counts as one: 6 days later is still the first week, 7 days later
  // is the second. Anything longer than a year is held at 52.
  for (const Cas& c : cas) {
    ASSERT_TRUE(SemainesEntre(f, c.dernier, n));
    EXPECT_EQ(n, c.semaines) << c.dernier - f;
  }
  // A value no case produced, to show that a refused call leaves the output alone.
  n = 17;
  EXPECT_FALSE(SemainesEntre(f, f - 1, n));  // a last day before the first is ignored
  EXPECT_EQ(n, 17);

  // The time of day, here three quarters of a day, is lost in the short text, so reading it back
  // gives midnight.
  EXPECT_EQ(LireDateCourte(TexteDateCourte(f + 0.75)), f);
  EXPECT_THROW(LireDateCourte("pas une date"), platform::EConvertError);
  EXPECT_THROW(LireDateCourte(""), platform::EConvertError);
  const std::string texte = TexteDateCourte(platform::EncoderDate(2026, 2, 28));
  // The text is made by the formatter and then altered, so the test does not depend on the order
  // or separators of the short date format.
  std::string faux = texte;
  faux.replace(faux.find("28"), 2, "30");  // 30 February
  EXPECT_THROW(LireDateCourte(faux), platform::EConvertError);
}

}  // namespace
}  // namespace brevanor
