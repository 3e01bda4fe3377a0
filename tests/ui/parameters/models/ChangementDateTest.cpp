// The date change dialog's model: the request's defaults, the month arithmetic and the
// calendar's bounds in months and in weeks, and the date returned never outside them.
#include <gtest/gtest.h>

#include "platform/Dates.h"
#include "ui/parameters/models/ChangementDate.h"

using namespace brevanor;

namespace {

double cdJour(int a, int m, int j) { return platform::EncoderDate(a, m, j); }

}  // namespace

TEST(ChangementDate, RequestDefaultsAndCalendarFirstWeekday) {
  TypeChangementDate d;
  d.Titre = "x";
  d.Mode = 0;
  InitialiserChangementDate(d, 40000.25, 4);
  EXPECT_EQ(d.Titre, " ");
  EXPECT_EQ(d.DateInitiale, 40000.25);
  EXPECT_EQ(d.DateChoisie, 40000.25);
  EXPECT_EQ(d.DateMinimale, 0);
  EXPECT_EQ(d.DateMaximale, 0);
  EXPECT_EQ(d.Mode, 1);
  EXPECT_EQ(d.Avant, 52);
  EXPECT_EQ(d.Apres, 52);
  EXPECT_EQ(d.PremierJourSemaine, 4);
  // The calendar counts from 0 Sunday: the request's day less one, Monday for 0.
  TModeleChangementDate m(0);
  for (const auto& [demande, calendrier] : {std::pair{0, 1}, {1, 0}, {2, 1}, {4, 3}, {7, 6}, {9, 1}}) {
    m.SetPremierJourSemaine(demande);
    EXPECT_EQ(m.PremierJourCalendrier(), calendrier) << demande;
  }
}

TEST(ChangementDate, MonthsKeepTheDayNumberBroughtToTheMonthsLength) {
  struct Cas {
    double date;
    int mois;
    double attendue;
  } cas[] = {{cdJour(2010, 3, 31), -120, cdJour(2000, 3, 31)}, {cdJour(2010, 3, 31), 120, cdJour(2020, 3, 31)},
             {cdJour(2011, 1, 31), 1, cdJour(2011, 2, 28)},    {cdJour(2012, 1, 31), 1, cdJour(2012, 2, 29)},
             {cdJour(2010, 3, 15), -3, cdJour(2009, 12, 15)},  {cdJour(2010, 3, 15), -15, cdJour(2008, 12, 15)},
             {cdJour(2010, 11, 30), 3, cdJour(2011, 2, 28)},   {cdJour(2010, 5, 31), -1, cdJour(2010, 4, 30)}};
  for (const Cas& c : cas) EXPECT_EQ(DecalerMois(c.date, c.mois), c.attendue) << c.mois;

  // At creation the months mode with 120 months either way.
  TModeleChangementDate m(cdJour(2010, 3, 31));
  m.SetDateInitiale(cdJour(2010, 3, 31));
  EXPECT_EQ(m.Mode(), 0);
  EXPECT_EQ(m.BorneMinimale(), cdJour(2000, 3, 31));
  EXPECT_EQ(m.BorneMaximale(), cdJour(2020, 3, 31));
  TModeleChangementDate janvier(0);
  janvier.SetDateInitiale(cdJour(2011, 1, 31));
  janvier.SetMoisApres(1);
  EXPECT_EQ(janvier.BorneMaximale(), cdJour(2011, 2, 28));
}

TEST(ChangementDate, WeeksAndTheRequestsDatesBoundWhatIsReturned) {
  // Wednesday 10 March 2010, weeks starting on Monday: 2 weeks before from the Monday.
  TypeChangementDate d;
  InitialiserChangementDate(d, cdJour(2010, 3, 10), 2);
  d.Avant = 2;
  d.Apres = 3;
  TModeleChangementDate m(cdJour(2010, 3, 10));
  m.Appliquer(d);
  EXPECT_EQ(m.Mode(), 1);
  EXPECT_EQ(m.BorneMinimale(), cdJour(2010, 2, 22));
  EXPECT_EQ(m.BorneMaximale(), cdJour(2010, 3, 31));
  // A latest date before the week bound is the upper bound; an earliest date after the lower one.
  d.DateMaximale = cdJour(2010, 3, 20);
  d.DateMinimale = cdJour(2010, 3, 1);
  TModeleChangementDate n(cdJour(2010, 3, 10));
  n.Appliquer(d);
  EXPECT_EQ(n.BorneMaximale(), cdJour(2010, 3, 20));
  EXPECT_EQ(n.BorneMinimale(), cdJour(2010, 3, 1));
  for (const double jour : {cdJour(2009, 1, 1), cdJour(2010, 3, 1), cdJour(2010, 3, 15), cdJour(2010, 3, 20),
                            cdJour(2012, 1, 1)}) {
    n.ChoisirJour(jour);
    EXPECT_GE(n.DateChoisie(), n.BorneMinimale());
    EXPECT_LE(n.DateChoisie(), n.BorneMaximale());
  }
  n.ChoisirJour(cdJour(2010, 3, 15));
  EXPECT_EQ(n.DateChoisie(), cdJour(2010, 3, 15));
  // An initial date past the latest date comes back as the latest date.
  d.DateInitiale = cdJour(2010, 3, 22);
  TModeleChangementDate o(cdJour(2010, 3, 10));
  o.Appliquer(d);
  EXPECT_EQ(o.DateChoisie(), cdJour(2010, 3, 20));
  // A range whose value stays but whose mode changes is recomputed in the new mode.
  TModeleChangementDate p(cdJour(2010, 3, 10));
  p.SetDateInitiale(cdJour(2010, 3, 10));
  p.SetSemainesAvant(0);
  p.SetSemainesApres(0);
  EXPECT_EQ(p.BorneMinimale(), cdJour(2010, 3, 8));
  EXPECT_EQ(p.BorneMaximale(), cdJour(2010, 3, 10));
  p.SetMoisAvant(120);
  EXPECT_EQ(p.BorneMinimale(), cdJour(2000, 3, 10));
}
