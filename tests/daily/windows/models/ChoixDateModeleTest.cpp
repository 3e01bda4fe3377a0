// The date chooser's periods, bounds and user changes, on a year starting Monday 31 August 2026.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "daily/windows/models/ChoixDateModele.h"
#include "platform/Dates.h"

namespace brevanor {
namespace {

// Whole-day date values, so adding 7 moves one week on. Week w of this year runs from debutAnnee +
// 7 * (w - 1) to six days later: week 3 covers +14 to +20.
const double debutAnnee = platform::EncoderDate(2026, 8, 31);
// Inclusive last day: 52 full weeks less one day gives +363, Sunday 29 August 2027.
const double finAnnee = debutAnnee + 52 * 7 - 1;
// A Wednesday of week 10.
const double aujourdhui = debutAnnee + 7 * 9 + 2;

TypeDomaineHebdomadaire semaines(std::initializer_list<int> liste) {
  TypeDomaineHebdomadaire d{};
  for (int s : liste) d.Inclure(s);
  return d;
}

// The chooser with a fixed clock and a counter of its change signals, so that the tests depend
// neither on the real date nor on a window.
struct TChoix : TChoixDatesModele {
  int Signaux = 0;
  TChoix() {
    // Noon, not midnight: the tests look for today's entry at the whole-day value, so it is found
    // only if the time of day has been dropped.
    Aujourdhui = [] { return aujourdhui + 0.5; };
    SurChangement = [this](double, double) { ++Signaux; };
  }
  // The index of the entry with those dates; -1 when none.
  int Entree(double debut, double fin) const {
    // Exact comparison is enough because the dates are whole days. When two entries share their
    // dates, the first one in the list is returned.
    for (std::size_t i = 0; i < Periodes().size(); ++i)
      if (Periodes()[i].DateDebut == debut && Periodes()[i].DateFin == fin) return static_cast<int>(i);
    return -1;
  }
  std::vector<std::string> Noms() const {
    std::vector<std::string> noms;
    for (const auto& p : Periodes()) noms.push_back(p.Nom);
    return noms;
  }
};

TEST(ChoixDateModele, UnePeriodeEnPlusieursSuitesDonneUneEntreeNumeroteeParSuite) {
  TChoix c;
  // Weeks 3, 4, 5 and 10 form two runs, +14 to +34 and +63 to +69, hence two numbered entries.
  // "Stage" has a single run and keeps its bare name.
  c.Initialiser(debutAnnee, finAnnee, debutAnnee, finAnnee, debutAnnee, finAnnee,
                {{"Trimestre", semaines({3, 4, 5, 10})}, {"Stage", semaines({3, 4, 5})},
                 {"Annee", TypeDomaineHebdomadaire::AnneeEntiere()}});
  const auto noms = c.Noms();
  // Whole year, today, current week, then the calendars' periods (the whole year adds none).
  ASSERT_GE(noms.size(), 6u);
  EXPECT_EQ(noms[3], "Trimestre (1)");
  EXPECT_EQ(noms[4], "Trimestre (2)");
  EXPECT_EQ(noms[5], "Stage");
  EXPECT_EQ(c.Periodes()[3].DateDebut, debutAnnee + 14);
  EXPECT_EQ(c.Periodes()[3].DateFin, debutAnnee + 34);
  EXPECT_EQ(c.Periodes()[4].DateDebut, debutAnnee + 63);
  EXPECT_EQ(c.Periodes()[4].DateFin, debutAnnee + 69);
  EXPECT_EQ(c.Periodes()[5].DateFin, debutAnnee + 34);
  // The whole year is chosen: its entry is selected, the months follow the calendars'.
  EXPECT_EQ(c.PeriodeSelectionnee(), 0);
  EXPECT_EQ(c.Periodes()[6].DateDebut, debutAnnee);
  // The year starts on the last day of August, so the first month's entry is that single day.
  EXPECT_EQ(c.Periodes()[6].DateFin, platform::EncoderDate(2026, 8, 31));
  EXPECT_EQ(c.Periodes().back().DateDebut, platform::EncoderDate(2027, 8, 1));
  EXPECT_EQ(c.Periodes().back().DateFin, finAnnee);
  // Three general entries and three from the calendars, then 13 months, as August appears at both
  // ends of the year.
  EXPECT_EQ(c.Periodes().size(), 6u + 13u);
  EXPECT_EQ(c.Signaux, 0);
}

TEST(ChoixDateModele, LesBornesRetirentLesEntreesHorsDuChampMaisPasLesPeriodesDesCalendriers) {
  TChoix c;
  // The lower bound is the day after today, which shuts out today, the current week that began two
  // days before it, and the whole year.
  const double min = aujourdhui + 1, max = finAnnee - 30;
  c.Initialiser(debutAnnee, finAnnee, min, max, min, max, {{"Stage", semaines({1, 2})}});
  EXPECT_EQ(c.Entree(debutAnnee, finAnnee), -1);
  EXPECT_EQ(c.Entree(aujourdhui, aujourdhui), -1);
  EXPECT_EQ(c.Entree(debutAnnee + 63, debutAnnee + 69), -1);
  EXPECT_EQ(c.Periodes().front().Nom, "Stage");
  // Weeks 1 and 2 end long before the lower bound, yet the entry keeps its full dates.
  EXPECT_EQ(c.Periodes().front().DateDebut, debutAnnee);
  // The first month starts on the lower bound, the last ends on the upper one.
  EXPECT_EQ(c.Periodes()[1].DateDebut, min);
  EXPECT_EQ(c.Periodes().back().DateFin, max);

  TChoix d;
  d.Initialiser(debutAnnee, finAnnee, debutAnnee, finAnnee, debutAnnee, finAnnee, {});
  EXPECT_EQ(d.Entree(aujourdhui, aujourdhui), 1);
  EXPECT_EQ(d.Entree(debutAnnee + 63, debutAnnee + 69), 2);
}

TEST(ChoixDateModele, LesDatesHorsDesBornesPrennentLesBornesEtLeDernierJourResteUnChamp) {
  struct Cas {
    double debut, fin, attenduDebut, attenduFin;
  };
  const double min = debutAnnee + 10, max = debutAnnee + 100;
  // A range wholly outside falls back to the whole allowed range, not to the nearest bound: 101 to
  // 105 against bounds 10 and 100 gives 10 to 100. The first case shows that the upper bound
  // itself is still accepted.
  for (const Cas& k : {Cas{max, max, max, max}, Cas{max + 1, max + 5, min, max}, Cas{min - 1, min - 1, min, max},
                       Cas{min + 3, min + 4, min + 3, min + 4}}) {
    TChoix c;
    c.Initialiser(debutAnnee, finAnnee, min, max, k.debut, k.fin, {});
    EXPECT_EQ(c.DateDebut(), k.attenduDebut) << k.debut;
    EXPECT_EQ(c.DateFin(), k.attenduFin) << k.fin;
    EXPECT_EQ(c.Signaux, 0);
  }
}

TEST(ChoixDateModele, ChaqueChangementDeLUtilisateurEstSignaleUneFoisEtReselectionneLEntree) {
  TChoix c;
  c.Initialiser(debutAnnee, finAnnee, debutAnnee, finAnnee, debutAnnee, debutAnnee + 6, {});
  const int semaine = c.Entree(aujourdhui - 2, aujourdhui + 4);
  ASSERT_GE(semaine, 0);
  c.ChoisirPeriode(semaine);
  EXPECT_EQ(c.DateDebut(), aujourdhui - 2);
  EXPECT_EQ(c.PeriodeSelectionnee(), semaine);
  EXPECT_EQ(c.Signaux, 1);
  // Choosing no entry leaves the count at 1.
  c.ChoisirPeriode(-1);
  EXPECT_EQ(c.Signaux, 1);
  // A start after the end moves the end to it: today's entry matches.
  c.ChangerDebut(aujourdhui + 7);
  // The end is already on that day after the previous call, but this call still counts as a change
  // in the final total.
  c.ChangerFin(aujourdhui + 7);
  c.ChangerDebut(aujourdhui);
  EXPECT_EQ(c.DateFin(), aujourdhui + 7);
  // The end falls to Tuesday, before the Wednesday start, and pulls the start back with it. No
  // entry covers that single Tuesday, so the selection becomes -1.
  c.ChangerFin(aujourdhui - 1);
  EXPECT_EQ(c.DateDebut(), aujourdhui - 1);
  EXPECT_EQ(c.PeriodeSelectionnee(), -1);
  c.ChangerDebut(aujourdhui);
  EXPECT_EQ(c.DateFin(), aujourdhui);
  EXPECT_EQ(c.NomPeriodeSelectionnee(), c.Periodes()[static_cast<std::size_t>(c.Entree(aujourdhui, aujourdhui))].Nom);
  // One signal for the chosen week and one for each of the five date changes; moving the opposite
  // date along adds none.
  EXPECT_EQ(c.Signaux, 6);
}

}  // namespace
}  // namespace brevanor
