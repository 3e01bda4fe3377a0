// The school-year rules without a base: the fortnight table and its frequency sets, the cut
// of an interval, the warning before a change of dates.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "kernel/Traduire.h"
#include "model/reference/year/ReglesAnneeScolaire.h"
#include "platform/Dates.h"

using namespace brevanor;

namespace {

using TDH = TypeDomaineHebdomadaire;

TDH RasSemaines(std::initializer_list<std::int32_t> semaines) {
  TDH d;
  for (const std::int32_t s : semaines) d.Inclure(s);
  return d;
}

double RasJour(int a, int m, int j) { return platform::EncoderDate(a, m, j); }

// --- Fortnights, without a base ---

TEST(ReglesAnneeQuinzaines, TableFromTheSetsContinuesTheAlternationThroughWeeksOfNeitherSet) {
  const TTableQuinzaines t = LireTableQuinzaines(RasSemaines({1, 3}), RasSemaines({2}));
  EXPECT_EQ(t[0], 1);
  EXPECT_EQ(t[1], 2);
  EXPECT_EQ(t[2], 1);
  EXPECT_EQ(t[3], 2);  // week 4 in neither set: the other fortnight than week 3
  EXPECT_EQ(t[4], 2);  // the last week seen stays week 3
  // Leading weeks in neither set are Q1 weeks.
  const TTableQuinzaines u = LireTableQuinzaines(RasSemaines({5}), RasSemaines({6}));
  EXPECT_EQ(u[0], 1);
  EXPECT_EQ(u[4], 1);
  EXPECT_EQ(u[5], 2);
}

TEST(ReglesAnneeQuinzaines, PlainAlternationGivesHolidayWeeksTheNextWorkingWeeksValue) {
  const TTableQuinzaines t = CalculerAlternance(2, RasSemaines({3, 4}));
  EXPECT_EQ((std::vector<std::int32_t>(t.begin(), t.begin() + 6)), (std::vector<std::int32_t>{1, 2, 1, 1, 1, 2}));
  const TTableQuinzaines sans = CalculerAlternance(2, {});
  for (std::int32_t n = 1; n <= 52; ++n) EXPECT_EQ(sans[n - 1], n % 2 == 1 ? 1 : 2) << n;
}

TEST(ReglesAnneeQuinzaines, AHolidayWeekIsInNoFrequencySet) {
  TTableQuinzaines t = CalculerAlternance(2, {});
  const TDH vacances = RasSemaines({3, 4, 40});
  const auto f = ConstruireDomainesFrequences(t, vacances);
  for (const std::int32_t s : {3, 4, 40}) {
    EXPECT_FALSE(f[0].Contient(s));
    EXPECT_FALSE(f[1].Contient(s));
    EXPECT_FALSE(f[2].Contient(s));
  }
  EXPECT_TRUE(f[0].Contient(5));
  EXPECT_TRUE(f[1].Contient(5));
  EXPECT_TRUE(f[2].Contient(6));
  EXPECT_EQ(f[1] | f[2], f[0]);
  EXPECT_TRUE((f[1] & f[2]).EstVide());
}

TEST(ReglesAnneeQuinzaines, InversionExchangesTheFortnightsOfTheWeeksAfterAUpToB) {
  TTableQuinzaines t = CalculerAlternance(2, {});
  const TTableQuinzaines avant = t;
  InverserQuinzaines(t, 10, 10, 2, 1);
  InverserQuinzaines(t, 10, 4, 2, 1);
  EXPECT_EQ(t, avant);
  InverserQuinzaines(t, 10, 12, 2, 1);
  EXPECT_EQ(t[9], avant[9]);
  EXPECT_EQ(t[10], 3 - avant[10]);
  EXPECT_EQ(t[11], 3 - avant[11]);
  EXPECT_EQ(t[12], avant[12]);
}

// The cut of an interval of places into a window, counted from the window's start.
TEST(ReglesAnneeRecadrage, IntervalCutIntoTheWindow) {
  struct Cas {
    std::int32_t s, e, ws, we;
    TIntervalleRecadre attendu;
  };
  for (const Cas& c : {Cas{2, 30, 5, 20, {0, 15, false}},   // past both ends: cut at both
                       Cas{6, 10, 5, 20, {1, 5, false}},    // inside
                       Cas{2, 8, 5, 20, {0, 3, false}},     // past the start
                       Cas{21, 30, 5, 20, {21, 30, true}},  // after the window
                       Cas{0, 4, 5, 20, {0, 4, true}}}) {   // before it
    const TIntervalleRecadre r = RecadrerIntervalle(c.s, c.e, c.ws, c.we);
    EXPECT_EQ(r.Debut, c.attendu.Debut) << c.s << ".." << c.e;
    EXPECT_EQ(r.Fin, c.attendu.Fin) << c.s << ".." << c.e;
    EXPECT_EQ(r.Dehors, c.attendu.Dehors) << c.s << ".." << c.e;
  }
}

// The warning names what the new dates cut, at which end.
TEST(ReglesAnneeAvertissement, WarningNamesWhatIsCutAndWhere) {
  const auto cle = [](const char* c) { return TraduireOuCle(c); };
  const auto date = [](double d) { return platform::FormaterDate("ddddd", d); };
  const double o1 = RasJour(2008, 9, 1), o2 = RasJour(2009, 6, 30);
  const double n1 = RasJour(2008, 9, 8), n2 = RasJour(2009, 6, 20);
  EXPECT_EQ(TexteAvertissementChangementDates({}, o1, n1, o2, n2), "");
  THorsDates feries;
  feries.JoursFeries = true;
  // A later first date alone cuts the start.
  EXPECT_EQ(TexteAvertissementChangementDates(feries, o1, n1, o2, o2),
            cle("WinParametreEtablissementAnneeScolaireJrFeries") + " " +
                cle("WinParametreEtablissementAnneeScolaireDu") + " " + date(o1) + " " + cle("FicEtatAu") + " " +
                date(n1) + ".\r\n" +
                cle("WinParametreEtablissementAnneeScolaireVoulezVousContinuer"));
  // Holidays, absences, periods and sessions, cut at both ends.
  THorsDates tout;
  tout.JoursFeries = tout.Absences = tout.Periodes = tout.Sessions = true;
  EXPECT_EQ(TexteAvertissementChangementDates(tout, o1, n1, o2, n2),
            cle("WinParametreEtablissementAnneeScolaireAbsencesEtJrFeries") + " " +
                cle("WinParametreEtablissementAnneeScolaireDu") + " " + date(o1) + " " + cle("FicEtatAu") + " " +
                date(n1) + " " + cle("WinParametreEtablissementAnneeScolaireEtDu") + " " + date(n2) + " " +
                cle("FicEtatAu") + " " + date(o2) + ".\r\n" + cle("WinParametreEtablissementAnneeScolaireLesPeriodes") +
                " " + cle("WinParametreEtablissementAnneeScolaireFinissantAvant") + " " + date(n1) + " " +
                cle("WinParametreEtablissementAnneeScolaireOuCommencantApres") + " " + date(n2) + ".\r\n" +
                cle("WinParametreEtablissementAnneeScolaireDePlusSessionsPartielles") + "\r\n" +
                cle("WinParametreEtablissementAnneeScolaireVoulezVousContinuer"));
  // Councils alone, cut at the end.
  THorsDates conseils;
  conseils.Conseils = true;
  EXPECT_EQ(TexteAvertissementChangementDates(conseils, o1, o1, o2, n2),
            cle("WinParametreEtablissementAnneeScolaireAttentionConseils") + " " +
                cle("WinParametreEtablissementAnneeScolaireCommencantApres") + " " + date(n2) + ".\r\n" +
                cle("WinParametreEtablissementAnneeScolaireVoulezVousContinuer"));
}

}  // namespace
