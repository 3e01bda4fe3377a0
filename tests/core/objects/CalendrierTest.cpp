/*
 * Checks calendar arithmetic on dates held as a number of days, sets of school weeks, text helpers
 * and routine calls. Weeks and months are mostly counted from a start date passed to each call,
 * here S, so week 1 begins on S and month 1 is September. The week sets hold weeks 0 to 55, of
 * which 1 to 52 form the whole year, and several functions stop at 52 while others go on. Months
 * travel as bit masks in which bit n is the month of rank n.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "core/objects/AppelRoutine.h"
#include "core/objects/Calendrier.h"
#include "core/objects/DomaineHebdomadaire.h"
#include "core/objects/MethodesChaine.h"
#include "platform/Dates.h"

using namespace brevanor;

namespace {

using C = TMethodesCalendrier;
using D = TMethodesDomaine;

// Dates are doubles counted in days, so S + 7 is a week later and a fraction is a time of day.
double Date(int a, int m, int j) { return platform::EncoderDate(a, m, j); }

TypeDomaineHebdomadaire Semaines(std::initializer_list<int> l) {
  TypeDomaineHebdomadaire d;
  for (int s : l) d.Inclure(s);
  return d;
}

// A school year that starts on Monday 1 September 2025.
const double S = Date(2025, 9, 1);

}  // namespace

TEST(Calendrier, WeekNumberFromStartCountsWholeDaysAndGoesBelowOne) {
  const double midi = 0.5;
  // Both dates lose their time before the subtraction: S against a start at noon is 0 days, not
  // -0.5, hence week 1. The division by 7 rounds down, so S - 7 gives -1 + 1 = 0 and S - 8 gives
  // -2 + 1 = -1.
  struct Cas { double date; int semaine; } cas[] = {
      {S, 1}, {S + 6 + midi, 1}, {S + 7, 2}, {S - 1, 0}, {S - 7, 0}, {S - 8, -1}, {S + 363, 52}};
  for (const Cas& c : cas) EXPECT_EQ(C::NumeroSemaine(false, c.date, S + midi), c.semaine) << c.date - S;
}

TEST(Calendrier, CalendarWeekIsIso) {
  EXPECT_EQ(C::NumeroSemaine(true, S, 0), 36);
  EXPECT_EQ(C::NumeroSemaine(true, Date(2021, 1, 3), 0), 53);  // a Sunday still in 2020's last week
  // This Monday opens the week whose Thursday is 2 January 2025, and an ISO week belongs to the
  // year of its Thursday.
  EXPECT_EQ(C::NumeroSemaine(true, Date(2024, 12, 30), 0), 1);
  // Week 2 from S starts on 8 September 2025, which lies in calendar week 37.
  EXPECT_EQ(C::SemaineEnTexte(2, true, S), "37");
  EXPECT_EQ(C::SemaineEnTexte(2, false, S), "2");
}

TEST(Calendrier, NearestWeekDay) {
  const double vendredi = Date(2025, 9, 5);
  // Week days run from 1 for Sunday to 7 for Saturday, so 6 is Friday; the time of day is dropped
  // from the result.
  EXPECT_EQ(C::JourProche(6, vendredi + 0.75), vendredi);       // its own week day: the day itself
  EXPECT_EQ(C::JourProche(2, vendredi), Date(2025, 9, 8));      // Monday three days after
  EXPECT_EQ(C::JourProche(3, vendredi), Date(2025, 9, 2));      // Tuesday three days before
  // The shifted form uses a number one higher for the same day: its 3 is Monday, which JourProche
  // calls 2.
  EXPECT_EQ(C::JourProcheDecale(3, vendredi), C::JourProche(2, vendredi));
}

TEST(Calendrier, MonthsAndDays) {
  EXPECT_EQ(C::NombreJoursDuMois(2024, 2), 29);
  EXPECT_EQ(C::NombreJoursDuMois(1900, 2), 28);
  EXPECT_EQ(C::NombreJoursDuMois(2000, 2), 29);
  EXPECT_EQ(C::NombreJoursDuMois(2025, 4), 30);
  // Rank 1 is the month of the start. From September, rank 4 is December, rank 5 wraps to January
  // and rank 13 is September again.
  EXPECT_EQ(C::MoisDeRang(4, S), 12);
  EXPECT_EQ(C::MoisDeRang(5, S), 1);
  EXPECT_EQ(C::MoisDeRang(13, S), 9);
  EXPECT_EQ(C::DebutDeMois(2, false, S), Date(2025, 10, 1));
  EXPECT_EQ(C::DebutDeMois(5, false, S), Date(2026, 1, 1));
  // The flag moves the date back to the Monday of the week holding the first of the month, so the
  // result may lie in the previous month.
  EXPECT_EQ(C::DebutDeMois(5, true, S), Date(2025, 12, 29));  // 1 January 2026 is a Thursday
  EXPECT_EQ(C::DebutDeMois(13, false, S), Date(2026, 9, 1));
  EXPECT_EQ(C::DateDansSemaine(2, 4, S), Date(2025, 9, 10));   // Wednesday of week 2
  // Day 1 is Sunday, yet it closes a week that starts on Monday: the result is S + 6, not the day
  // before S.
  EXPECT_EQ(C::DateDansSemaine(1, 1, S), Date(2025, 9, 7));    // Sunday of week 1
}

TEST(Calendrier, TextsFollowTheFrenchSettings) {
  EXPECT_EQ(C::NomDuMois(8, true, true), "Août");
  EXPECT_EQ(C::NomDuMois(8, true, false), "août");
  EXPECT_EQ(C::NomDuMois(2, false, false), "févr.");
  // The week is counted from 0 here, unlike the other functions: 1 gives the Monday of the second
  // week.
  EXPECT_EQ(C::DebutSemaineEnTexte(1, S), "08/09/2025");
}

TEST(Calendrier, WeeksOfAMonth) {
  EXPECT_EQ(C::SemainesDuMois(1, S, true), (TypeIntervalleSemaines{1, 5}));
  // Week 5 runs from 29 September to 5 October, so it belongs to both this range and the one of
  // September.
  EXPECT_EQ(C::SemainesDuMois(2, S, true), (TypeIntervalleSemaines{5, 9}));
  EXPECT_EQ(C::SemainesDuMois(13, S, false), (TypeIntervalleSemaines{53, 57}));
  // 1 September 2026 is S + 365, in week 53. Holding the last week to 52 leaves a first week above
  // the last, which a caller must take as an empty range.
  EXPECT_EQ(C::SemainesDuMois(13, S, true), (TypeIntervalleSemaines{53, 52}));
  // A start in mid-month: the first week is at least 1.
  EXPECT_EQ(C::SemainesDuMois(1, Date(2025, 9, 15), true).Premiere, 1);
}

TEST(Calendrier, WeekBelongsToTheMonthHoldingFourOfItsDays) {
  // The expected values are the rank of the month from the start, the calendar month, then its
  // first and last weeks. Week 18 from S runs from 29 December to 4 January: four days fall in
  // January, hence rank 5 and month 1.
  struct Cas { double debut; int semaine; TypeMoisDeSemaine attendu; } cas[] = {
      // Week of Monday 1 September: September ends on a Tuesday, so week 5 counts for October.
      {S, 1, {1, 9, 1, 4}},
      {S, 5, {2, 10, 5, 9}},
      // From Tuesday 29 October to Monday 4 November 2024: November.
      {Date(2024, 9, 3), 9, {3, 11, 10, 13}},
      // From Monday 28 October to Sunday 3 November 2024: October.
      {Date(2024, 9, 2), 9, {2, 10, 5, 9}},
      // A week of the next year.
      {S, 18, {5, 1, 18, 22}},
  };
  for (const Cas& c : cas) {
    const TypeMoisDeSemaine m = C::MoisDeSemaine(c.semaine, c.debut);
    EXPECT_EQ(m.Rang, c.attendu.Rang) << c.semaine;
    EXPECT_EQ(m.Mois, c.attendu.Mois) << c.semaine;
    EXPECT_EQ(m.PremiereSemaine, c.attendu.PremiereSemaine) << c.semaine;
    EXPECT_EQ(m.DerniereSemaine, c.attendu.DerniereSemaine) << c.semaine;
  }
}

TEST(DomaineHebdomadaire, FirstLastAndCountReadTheirOwnRanges) {
  const auto d = Semaines({53, 55});
  EXPECT_EQ(D::PremiereSemaine(d), 53);
  // The search for the last week stops at 52, while the first week and the count also see 53 to
  // 55. A result of 0 therefore does not prove that the set is empty.
  EXPECT_EQ(D::DerniereSemaine(d), 0);
  EXPECT_EQ(D::NombreSemaines(d), 2);
  EXPECT_EQ(D::PremiereSemaine(Semaines({0})), 0);
  EXPECT_EQ(D::PremiereSemaine(Semaines({4, 9})), 4);
  EXPECT_EQ(D::DerniereSemaine(Semaines({4, 9})), 9);
}

TEST(DomaineHebdomadaire, RunsAndBounds) {
  const auto d = Semaines({3, 4, 9});
  EXPECT_EQ(D::PremierIntervalle(d), (TypeIntervalleSemaines{3, 4}));
  EXPECT_FALSE(D::EstIntervalle(d));
  EXPECT_TRUE(D::EstIntervalle(Semaines({3, 4})));
  // An empty set is not an interval, although its first run is given as 0 to 0 rather than as an
  // error.
  EXPECT_FALSE(D::EstIntervalle({}));
  EXPECT_EQ(D::PremierIntervalle({}), (TypeIntervalleSemaines{0, 0}));
  EXPECT_EQ(D::PremierIntervalle(TypeDomaineHebdomadaire::AnneeEntiere()), (TypeIntervalleSemaines{1, 52}));
  auto b = d;
  // Works in place and fills the gaps between the first and last weeks: 3, 4, 9 becomes 3 to 9.
  // The copy keeps d as it was.
  D::Bornes(b);
  EXPECT_EQ(b, TypeDomaineHebdomadaire::Intervalle(3, 9));
  TypeDomaineHebdomadaire vide;
  D::Bornes(vide);
  EXPECT_TRUE(vide.EstVide());
}

TEST(DomaineHebdomadaire, TextOfRuns) {
  EXPECT_EQ(D::EnTexte(Semaines({1, 2, 3, 5}), 52), "[1..3,5]");
  // The limit cuts inside a run: 1..3 becomes 1..2, and week 5 beyond it disappears.
  EXPECT_EQ(D::EnTexte(Semaines({1, 2, 3, 5}), 2), "[1..2]");
  EXPECT_EQ(D::EnTexte(Semaines({7, 8, 52}), 52), "[7..8,52]");
  EXPECT_EQ(D::EnTexte({}, 52), "[]");
}

TEST(DomaineHebdomadaire, RankCompareAndMonths) {
  // The rank is one more than the number of weeks of the set before the one asked, which need not
  // be in the set: 1 and 3 precede 5, so 3.
  EXPECT_EQ(D::RangDeSemaine(Semaines({1, 3}), 5), 3);
  EXPECT_EQ(D::RangDeSemaine(Semaines({1, 3}), 3), 2);
  EXPECT_EQ(D::ComparerDomaines(Semaines({5}), Semaines({5})), 0);
  // The sign is the reverse of the usual one: 1 means that the first domain begins earlier.
  EXPECT_EQ(D::ComparerDomaines(Semaines({5}), Semaines({6})), 1);
  EXPECT_EQ(D::ComparerDomaines(Semaines({6, 1}), Semaines({5, 6})), 1);
  EXPECT_EQ(D::ComparerDomaines(Semaines({6}), Semaines({5})), -1);
  EXPECT_EQ(D::ComparerDomaines({}, Semaines({0})), 1);
  EXPECT_EQ(D::ComparerDomaines(Semaines({53}), {}), 0);  // beyond week 52
  // The bits set are 10 and 13, the lowest and highest ranks expected.
  EXPECT_EQ(D::PremierMois(0b0010'0100'0000'0000), 10);
  EXPECT_EQ(D::DernierMois(0b0010'0100'0000'0000), 13);
  EXPECT_EQ(D::PremierMois(1), 0);  // bit 0 is no month
}

TEST(DomaineHebdomadaire, Alternation) {
  auto d = TypeDomaineHebdomadaire::Intervalle(1, 10);
  D::AppliquerAlternance(false, false, d, 2, 1);  // a cycle of 3: keeps the first week of every 2
  EXPECT_EQ(d, Semaines({1, 3, 5, 7, 9}));
  auto e = Semaines({1, 10});
  D::AppliquerAlternance(true, true, e, 3, 2);
  // Weeks 4 and 7 were not in the set: with both flags on, the alternation covers the whole span
  // from 1 to 10 and keeps one week in three.
  EXPECT_EQ(e, Semaines({1, 4, 7, 10}));
  TypeDomaineHebdomadaire vide;
  D::AppliquerAlternance(true, false, vide, 2, 2);
  EXPECT_TRUE(vide.EstVide());
}

TEST(DomaineHebdomadaire, DomainsFromDates) {
  // 15 days after the start is 15 / 7 = 2 whole weeks, so week 3. The first flag takes in the
  // weeks before it, the second the week itself.
  const double semaine3 = S + 15;
  EXPECT_EQ(D::DomaineJusquA(true, true, semaine3, S), TypeDomaineHebdomadaire::Intervalle(1, 3));
  EXPECT_EQ(D::DomaineJusquA(true, false, semaine3, S), TypeDomaineHebdomadaire::Intervalle(1, 2));
  EXPECT_EQ(D::DomaineJusquA(false, true, semaine3, S), Semaines({3}));
  EXPECT_TRUE(D::DomaineJusquA(true, true, S - 1, S).EstVide());
  // The date falls in week 61, and the domain is cut at week 52.
  EXPECT_EQ(D::DomaineJusquA(true, false, S + 7 * 60, S), TypeDomaineHebdomadaire::AnneeEntiere());
  EXPECT_TRUE(D::DomaineJusquA(false, false, S + 7 * 60, S).EstVide());
  // The dates may come in either order: S + 30 is in week 5 and S + 8 in week 2. A date before the
  // start empties the result instead of being raised to week 1.
  EXPECT_EQ(D::DomaineEntreDates(S + 30, S + 8, S), TypeDomaineHebdomadaire::Intervalle(2, 5));
  EXPECT_TRUE(D::DomaineEntreDates(S - 1, S + 8, S).EstVide());
}

TEST(DomaineHebdomadaire, MonthsCoveredAndBack) {
  const auto septembre = TypeDomaineHebdomadaire::Intervalle(1, 4);
  // A month's bit is set only when the domain holds all the weeks of that month. With the majority
  // rule September is weeks 1 to 4, as week 5 goes to October.
  EXPECT_EQ(D::MoisCouverts(septembre, true, S), 1 << 1);
  EXPECT_EQ(D::MoisCouverts(septembre, false, S), 0);  // without the majority rule September runs to week 5
  EXPECT_EQ(D::MoisCouverts(TypeDomaineHebdomadaire::Intervalle(1, 5), false, S), 1 << 1);
  EXPECT_EQ(D::MoisCouverts(TypeDomaineHebdomadaire::Intervalle(1, 9), true, S), (1 << 1) | (1 << 2));
  // 0x1FFE is bits 1 to 12, the twelve months from the start; the mask leaves bit 13 and above
  // unchecked.
  EXPECT_EQ(D::MoisCouverts(TypeDomaineHebdomadaire::AnneeEntiere(), true, S) & 0x1FFE, 0x1FFE);
  EXPECT_EQ(D::MoisCouverts({}, true, S), 0);
  EXPECT_EQ(D::DomaineDesMois((1 << 1) | (1 << 2), S), TypeDomaineHebdomadaire::Intervalle(1, 9));
  // A start that is not a Monday still ends the walk.
  EXPECT_NE(D::MoisCouverts(TypeDomaineHebdomadaire::AnneeEntiere(), true, Date(2025, 9, 4)), 0);
}

TEST(DomaineHebdomadaire, Int64IsTheSevenBytesLittleEndian) {
  const auto d = Semaines({1, 8, 55});
  EXPECT_EQ(D::VersInt64(d), (1LL << 1) | (1LL << 8) | (1LL << 55));
  EXPECT_EQ(D::DepuisInt64(D::VersInt64(d)), d);
  // -1 has all 64 bits set, but seven bytes hold only bits 0 to 55, so the top byte is dropped.
  EXPECT_EQ(D::DepuisInt64(-1), Semaines({}) | TypeDomaineHebdomadaire::Intervalle(0, 55));
}

TEST(DomaineHebdomadaire, PeriodText) {
  // The two numbers are days added to the Monday of the first week and of the last: 0 and 4 give
  // Monday to Friday, so weeks 1 to 3 end on S + 14 + 4, 19 September. The style is a linking word
  // and a date format, with case and outer spaces ignored. Apart from tiret, parts common to both
  // dates are written once, and two equal dates become a single one. In ddmmfyy the year appears
  // only when the years differ.
  struct Cas { TypeDomaineHebdomadaire d; int o1; int o2; const char* style; const char* attendu; } cas[] = {
      {TypeDomaineHebdomadaire::Intervalle(1, 3), 0, 4, "DuAu ddmmmmyyyy", "du 01 au 19 septembre 2025"},
      {TypeDomaineHebdomadaire::Intervalle(1, 3), 0, 4, "au ddmmfyy", "01/09 au 19/09"},
      {TypeDomaineHebdomadaire::Intervalle(1, 3), 0, 4, "entrele jjjjddmmmm", "entre le lundi 01 et le vendredi 19 septembre"},
      {TypeDomaineHebdomadaire::Intervalle(1, 9), 0, 4, " duau dmmmmyyyy ", "du 1 septembre au 31 octobre 2025"},
      {TypeDomaineHebdomadaire::Intervalle(17, 18), 0, 4, "duau ddmmmmyyyy", "du 22 décembre 2025 au 02 janvier 2026"},
      {TypeDomaineHebdomadaire::Intervalle(17, 18), 0, 4, "tiret ddmmfyy", "22/12/25 - 02/01/26"},
      {TypeDomaineHebdomadaire::Intervalle(1, 3), 0, 4, "tiret ddmmmmyyyy", "01 septembre 2025 - 19 septembre 2025"},
      {Semaines({2}), 2, 2, "entrele ddmmmmyyyy", "le 10 septembre 2025"},
      {Semaines({2}), 2, 2, "duau jjjddmm", "le mer. 10/09"},
      {{}, 0, 4, "duau ddmm", "?"},
  };
  for (const Cas& c : cas) EXPECT_EQ(D::PeriodeEnTexte(c.d, c.o1, S, c.o2, c.style), c.attendu) << c.style;
}

TEST(MethodesChaine, PaddingAndBlanks) {
  // The width counts characters, not bytes: é takes two bytes in UTF-8 and still gets two spaces.
  // A text already longer than the width is not cut.
  EXPECT_EQ(TMethodesChaine::CompleterAvecEspaces("é", 3), "é  ");
  EXPECT_EQ(TMethodesChaine::CompleterAvecEspaces("abcd", 2), "abcd");
  std::string t = " \t ab c\t ";
  // The return value is the number of blanks removed, spaces and tabs alike; the space inside the
  // text stays.
  EXPECT_EQ(TMethodesChaine::SupprimerBlancsDebut(t), 3);
  EXPECT_EQ(TMethodesChaine::SupprimerBlancsFin(t), 2);
  EXPECT_EQ(t, "ab c");
  t = "\t x \n";
  // The final line feed also shields the space before it, so only the two leading blanks go.
  EXPECT_EQ(TMethodesChaine::SupprimerBlancs(t), 2);  // a line feed is no blank
  EXPECT_EQ(t, "x \n");
}

TEST(MethodesChaine, RemovesCharactersOfTheCodePageSet) {
  TypeEnsembleCaracteres jeu;
  jeu.set('-');
  jeu.set(';');
  // The set is indexed by one-byte codes while the text is UTF-8, so characters have to be
  // converted before the lookup. è shares its first byte with é and must survive.
  jeu.set(0xE9);  // é
  std::string t = "a-b é;cè€";
  TMethodesChaine::SupprimerCaracteres(t, jeu);
  EXPECT_EQ(t, "ab cè€");
}

TEST(MethodesChaine, ExtractHead) {
  std::string t = "a;b;c";
  // Returns the head and removes it from the text together with the separator. Without a separator
  // the whole text is the head and nothing remains.
  EXPECT_EQ(TMethodesChaine::ExtraireJusquACaractere(t, ';'), "a");
  EXPECT_EQ(t, "b;c");
  t = "abc";
  EXPECT_EQ(TMethodesChaine::ExtraireJusquACaractere(t, ';'), "abc");
  EXPECT_EQ(t, "");
  EXPECT_EQ(TMethodesChaine::ExtraireJusquACaractere(t, ';'), "");
  t = "x§y";
  EXPECT_EQ(TMethodesChaine::ExtraireJusquACaractere(t, U'§'), "x");
  EXPECT_EQ(t, "y");
  t = "un<>deux<>trois";
  EXPECT_EQ(TMethodesChaine::ExtraireJusquAChaine(t, "<>"), "un");
  EXPECT_EQ(t, "deux<>trois");
}

TEST(AppelRoutine, RoutineAsMethodAndTwoArgumentCall) {
  auto* appel = Creer<TAppelRoutine>([](void* a) { return *static_cast<int*>(a) > 2; });
  int trois = 3;
  int un = 1;
  const TMethodeBooleenne m = appel->CommeMethode();
  EXPECT_FALSE(m.EstNil());
  EXPECT_TRUE(m(&trois));
  EXPECT_FALSE(m(&un));
  appel->Free();
  EXPECT_TRUE(TMethodeBooleenne{}.EstNil());

  TypeAppelRoutine deux{[](void* a, void* b) { return *static_cast<int*>(a) < *static_cast<int*>(b); }, &un, &trois};
  EXPECT_TRUE(AppelerRoutine(&deux));
  // Exchanging the arguments turns 1 < 3 into 3 < 1, which shows that Argument1 is passed first.
  std::swap(deux.Argument1, deux.Argument2);
  EXPECT_FALSE(AppelerRoutine(&deux));
}

TEST(Calendrier, IsATracableClassNeverInstantiated) {
  EXPECT_TRUE(TMethodesCalendrier::ClasseStatique().HeriteDe(TCustomTracable::ClasseStatique()));
  EXPECT_FALSE(TMethodesCalendrier::ClasseStatique().PeutCreerVierge());
}

// A start date read from outside may be any number: day counts are held within the years
// 1 to 9999 instead of overflowing.
TEST(Calendrier, DatesBeyondTheRangeDoNotOverflow) {
  // NaN compares false with every number, so a clamp made of plain < and > tests would let it
  // through to the integer conversion.
  for (double debut : {-1e300, 1e300, -2147483648.0 * 4, std::nan("")}) {
    const TypeIntervalleSemaines w = TMethodesCalendrier::SemainesDuMois(1, debut, true);
    EXPECT_GE(w.Premiere, 1);
    EXPECT_LE(w.Derniere, DerniereSemaineAnnee);
    // The result is not examined; the call only has to return for the last week of the year.
    TMethodesCalendrier::MoisDeSemaine(52, debut);
  }
}

TEST(Calendrier, AlternationTakesAnyPeriodAndNumber) {
  TypeDomaineHebdomadaire d = TypeDomaineHebdomadaire::Intervalle(1, 4);
  // INT32_MIN - 1 does not fit in 32 bits, and signed overflow is undefined, so the subtraction
  // needs a wider type.
  TMethodesDomaine::AppliquerAlternance(false, false, d, INT32_MIN, 1);  // every week: counter > period - 1
  EXPECT_EQ(TMethodesDomaine::NombreSemaines(d), 0);
  d = TypeDomaineHebdomadaire::Intervalle(1, 4);
  TMethodesDomaine::AppliquerAlternance(false, false, d, INT32_MAX, INT32_MIN);  // no week
  EXPECT_EQ(TMethodesDomaine::NombreSemaines(d), 4);
}
