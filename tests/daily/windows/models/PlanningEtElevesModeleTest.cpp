// The weekly planning's geometry and default weeks, and the students the daily student list
// takes from a display's selection.
#include <gtest/gtest.h>

#include "daily/windows/models/ListeElevesSelectionModele.h"
#include "daily/windows/models/PlanningHebdomadaireModele.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "platform/Dates.h"

namespace brevanor::test {
namespace {

// Checks plain functions over value types, with no database or window: the planning's sizes and
// default weeks, a change of resource or weeks on an open planning, and the turning of a selection
// into students. The planning state and the sort are passed in and changed in place. The student
// source is a pair of lookups scripted by the test.
TEST(PlanningHebdomadaireModele, RowsShownDefaultWeeksAndCellSizes) {
  EXPECT_EQ(LignesVisiblesPlanning(12, 150), 10);
  EXPECT_EQ(LignesVisiblesPlanning(8, 150), 12);
  EXPECT_EQ(LignesVisiblesPlanning(11, 30), 12);
  EXPECT_EQ(LignesVisiblesPlanning(20, 1000), 20);
  const double debut = platform::EncoderDate(2026, 9, 1), fin = platform::EncoderDate(2027, 7, 4);
  struct Cas {
    double aujourdhui;
    int premiere, derniere;
  };
  // The default is the current week and the two after it, cut to the year: 15 days in is week 3,
  // giving 3 to 5, and 8 days before the end is week 43, giving 43 to 44. A day before the year
  // counts as week 1, a day after it as the last week.
  for (const Cas& c : std::vector<Cas>{{debut - 10, 1, 3}, {debut + 15, 3, 5}, {fin + 30, 44, 44}, {fin - 8, 43, 44}})
    EXPECT_EQ(SemainesPlanningParDefaut(debut, fin, c.aujourdhui), TypeDomaineHebdomadaire::Intervalle(c.premiere, c.derniere))
        << c.aujourdhui - debut;
  EXPECT_EQ(TailleMinimaleCellulesPlanning(2, true).Hauteur, 19);
  EXPECT_EQ(TailleMinimaleCellulesPlanning(6, false).Largeur, 7);
  EXPECT_TRUE(SeparateurJourPlanning(1, true, 20, 10));
  EXPECT_FALSE(SeparateurJourPlanning(1, false, 20, 10));
  EXPECT_FALSE(SeparateurJourPlanning(2, false, 21, 10));
  EXPECT_EQ(LargeurNecessairePlanning(3, true), 485);
}

TEST(PlanningHebdomadaireModele, TheSameResourceOnTheSameWeeksChangesNothingOtherWeeksAreAdded) {
  TEtatPlanning e{GenreProfesseur, 4, TypeDomaineHebdomadaire::Intervalle(3, 5)};
  EXPECT_FALSE(AfficherRessourceSurSemaines(e, GenreProfesseur, 4, TypeDomaineHebdomadaire::Intervalle(3, 5)));
  EXPECT_TRUE(AfficherRessourceSurSemaines(e, GenreProfesseur, 7, TypeDomaineHebdomadaire::Intervalle(3, 5)));
  EXPECT_EQ(e.Ressource, 7u);
  // The same teacher on a new week adds to the weeks held, so 9 joins 3 to 5, and that counts as a
  // change.
  EXPECT_TRUE(AfficherRessourceSurSemaines(e, GenreProfesseur, 7, TypeDomaineHebdomadaire::Intervalle(9, 9)));
  EXPECT_EQ(e.Semaines, TypeDomaineHebdomadaire::Intervalle(3, 5) | TypeDomaineHebdomadaire::Intervalle(9, 9));
}

TEST(ListeElevesSelectionModele, AGroupListsItsClassesAndPartsAndAStudentOfTwoClassesTwice) {
  TSourceElevesSelection s;
  s.ElevesDe = [](std::uint8_t genre, std::uint32_t r) -> std::vector<std::uint32_t> {
    if (genre == GenreClasse && r == 1) return {10, 11};
    if (genre == GenreClasse && r == 2) return {11, 12};
    if (genre == GenrePartieDeClasse && r == 5) return {13};
    return {};
  };
  s.ComposantesDe = [](std::uint32_t g) -> std::vector<std::pair<std::uint8_t, std::uint32_t>> {
    if (g == 7) return {{GenreClasse, 2}, {GenrePartieDeClasse, 5}};
    return {};
  };
  // The group is resolved through its components, in their order: class 2 gives 11 and 12, then
  // part 5 gives 13.
  EXPECT_EQ(ElevesDeLaSelection(s, {{GenreGroupe, 7}}), (std::vector<std::uint32_t>{11, 12, 13}));
  EXPECT_EQ(ElevesDeLaSelection(s, {{GenreClasse, 1}, {GenreClasse, 2}}), (std::vector<std::uint32_t>{10, 11, 11, 12}));
  EXPECT_TRUE(ElevesDeLaSelection(s, {}).empty());
  TTriElevesSelection tri;
  ChangerTriElevesSelection(tri, 2 | 4, 3, 5);
  EXPECT_EQ(tri.Drapeaux, 6);
  EXPECT_EQ(tri.Colonne2, 5);
  // The new flags replace the old ones instead of joining them: 6 becomes 2.
  ChangerTriElevesSelection(tri, 2, 1, 0);
  EXPECT_EQ(tri.Drapeaux, 2);
  EXPECT_EQ(tri.Colonne1, 1);
}

}  // namespace
}  // namespace brevanor::test
