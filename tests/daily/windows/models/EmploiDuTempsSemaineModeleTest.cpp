// The week timetable's course menu by the course's state, its column titles over a week with a
// public holiday, and the weeks given back when the window is left.
#include <gtest/gtest.h>

#include "daily/windows/models/EmploiDuTempsSemaineModele.h"
#include "platform/Dates.h"

namespace brevanor::test {
namespace {

TEST(EmploiDuTempsSemaineModele, TheCourseMenuFollowsTheCoursesStateOnTheWeek) {
  struct Cas {
    const char* nom;
    TEtatCoursSemaine etat;
    std::vector<std::pair<bool, bool>> items;  // visible, enabled
  };
  // Builds an existing course with its status left at the default; the replacement, the cancelled
  // substitute and the consultation case are derived from it below.
  const auto normal = [](bool modifie, bool parMain, bool permanence) {
    TEtatCoursSemaine e;
    e.Existe = true;
    e.Modifie = modifie;
    e.AnnuleSeulementParMain = parMain;
    e.EnPermanence = permanence;
    return e;
  };
  // The copy into annule is taken before any status is set, so the two states differ only by the
  // status assigned next.
  TEtatCoursSemaine substitut = normal(false, false, false), annule = substitut, consultation = normal(false, false, false);
  substitut.Statut = 2;
  annule.Statut = 3;
  consultation.Consultation = true;
  // Pairs are in menu order. Among ordinary courses, a modification disables the first item, the
  // second is enabled only when the modification is by hand alone, and study hall disables the
  // third. A hidden item is also expected to be disabled.
  for (const Cas& c : std::vector<Cas>{
           {"plain", normal(false, false, false), {{true, true}, {true, false}, {true, true}, {true, true}}},
           {"substitute or cancellation", normal(true, false, false), {{true, false}, {true, false}, {true, true}, {true, true}}},
           {"by hand only", normal(true, true, false), {{true, false}, {true, true}, {true, true}, {true, true}}},
           {"in study hall", normal(true, false, true), {{true, false}, {true, false}, {true, false}, {true, true}}},
           {"replacement", substitut, {{true, true}, {false, false}, {true, true}, {true, true}}},
           {"cancelled substitute", annule, {{true, true}, {false, false}, {false, false}, {true, true}}},
           {"consultation", consultation, {{false, false}, {false, false}, {false, false}, {false, false}}},
           {"no course", TEtatCoursSemaine{}, {{false, false}, {false, false}, {false, false}, {false, false}}}}) {
    const std::vector<TItemMenuCours> items = MenuCoursSemaine(c.etat);
    // Must stop the test on a wrong size, since the loop below indexes four items.
    ASSERT_EQ(items.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(items[i].Visible, c.items[i].first) << c.nom << " item " << i + 1;
      EXPECT_EQ(items[i].Actif, c.items[i].second) << c.nom << " item " << i + 1;
    }
  }
  // The table expects the same first pair for a replacement as for a plain course, so only the key
  // shows that the item's action differs.
  EXPECT_EQ(MenuCoursSemaine(substitut)[0].Cle, "FicGrilleAbsenceClasseSupprimer");
}

TEST(EmploiDuTempsSemaineModele, AWednesdayHolidayTitlesItsColumnAndAPeriodDeletedGivesTheWholeYear) {
  const double lundi = platform::EncoderDate(2026, 8, 31);  // the year's first day, a Monday
  const double mercredi = lundi + 7 + 2;                    // week 2
  // Indexed from Monday; the two closed weekend days get no column, which leaves five titles.
  const std::vector<bool> ouverts{true, true, true, true, true, false, false};
  const auto ferie = [&](double d) { return d == mercredi; };
  const auto nom = [](int j) { return std::string("J") + std::to_string(j); };
  std::vector<TTitreJourSemaine> t =
      TitresJoursSemaine(TypeDomaineHebdomadaire::Intervalle(2, 2), lundi, ouverts, ferie, nom, "Férié");
  ASSERT_EQ(t.size(), 5u);
  // Over a single week the title carries the date: Monday of week 2 is 31 August plus 7 days.
  EXPECT_EQ(t[0].Texte, "J0 07/09");
  EXPECT_EQ(t[2].Texte, "Férié");
  EXPECT_TRUE(t[2].Ferie);
  // Over weeks 2 and 3 the Wednesday column stands for both 9 and 16 September, so it shows
  // neither a date nor the holiday that falls on just one of them.
  t = TitresJoursSemaine(TypeDomaineHebdomadaire::Intervalle(2, 3), lundi, ouverts, ferie, nom, "Férié");
  EXPECT_EQ(t[2].Texte, "J2");
  EXPECT_FALSE(t[2].Ferie);

  // The first argument decides the outcome: true gives back period 3 with its weeks 5 to 9, while
  // false discards both for period 1 over weeks 1 to 52.
  const TPeriodeAffichee gardee = PeriodeAuDepart(true, TypeDomaineHebdomadaire::Intervalle(5, 9), 3);
  EXPECT_EQ(gardee.Numero, 3u);
  EXPECT_EQ(gardee.Semaines, TypeDomaineHebdomadaire::Intervalle(5, 9));
  const TPeriodeAffichee perdue = PeriodeAuDepart(false, TypeDomaineHebdomadaire::Intervalle(5, 9), 3);
  EXPECT_EQ(perdue.Numero, 1u);
  EXPECT_EQ(perdue.Semaines, TypeDomaineHebdomadaire::Intervalle(1, 52));
}

}  // namespace
}  // namespace brevanor::test
