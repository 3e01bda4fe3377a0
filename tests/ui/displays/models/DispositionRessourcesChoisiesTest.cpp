// The chosen-resources layout shared by the planning and the subject-pole planning, and the
// day layout's sizes: columns over a range of days, visible days, the day name in the middle
// column of each day, visible rows and the minimum sizes by steps per hour.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "ui/displays/models/DispositionRessourcesChoisies.h"

namespace brevanor {
namespace {

TEST(DispositionRessourcesChoisies, TwoStepsPerHourAndEightADayPutEachDayNameInColumnFour) {
  const TJoursRessourcesChoisies jours{1, 3, 7, 8};
  std::vector<int> titres;
  for (int c = 0; c < 24; ++c)
    if (const std::optional<int> j = JourTitreColonneRessourcesChoisies(c, jours)) {
      EXPECT_EQ(c % 8, 4) << c;
      titres.push_back(*j);
    }
  // Days 1, 2 and 3 of the open days, once each, in their order.
  EXPECT_EQ(titres, (std::vector<int>{1, 2, 3}));
  // One step a day: every column names its day.
  const TJoursRessourcesChoisies unPas{0, 2, 3, 1};
  EXPECT_EQ(JourTitreColonneRessourcesChoisies(2, unPas), 2);
  EXPECT_FALSE(JourTitreColonneRessourcesChoisies(-1, unPas).has_value());
}

TEST(DispositionRessourcesChoisies, ARangeOfSevenDaysWithSixOnScreenShowsSix) {
  const TDispositionRessourcesChoisies d = DispositionRessourcesChoisies({0, 6, 6, 10}, 3, 400);
  EXPECT_EQ(d.Colonnes, 70);
  EXPECT_EQ(d.ColonnesVisibles, 60);
  EXPECT_EQ(d.PremierePlace, 0);
  // A range shorter than the days on screen shows the range, starting at its first day.
  const TDispositionRessourcesChoisies court = DispositionRessourcesChoisies({2, 3, 6, 10}, 3, 400);
  EXPECT_EQ(court.Colonnes, 20);
  EXPECT_EQ(court.ColonnesVisibles, 20);
  EXPECT_EQ(court.PremierePlace, 20);
  // A range kept from a longer week stops at the last open day.
  const TDispositionRessourcesChoisies borne = DispositionRessourcesChoisies({0, 6, 7, 10, 5}, 3, 400);
  EXPECT_EQ(borne.Colonnes, 50);
  EXPECT_EQ(borne.ColonnesVisibles, 50);
  EXPECT_EQ(DispositionRessourcesChoisies({6, 6, 7, 10, 5}, 3, 400).PremierePlace, 40);
  EXPECT_FALSE(JourTitreColonneRessourcesChoisies(55, {0, 6, 7, 10, 5}).has_value());
}

TEST(DispositionRessourcesChoisies, AnEmptyPlanningHidesTheGridAndVisibleRowsFollowTheHeight) {
  EXPECT_FALSE(DispositionRessourcesChoisies({0, 4, 5, 8}, 0, 400).GrilleVisible);
  EXPECT_TRUE(DispositionRessourcesChoisies({0, 4, 5, 8}, 1, 400).GrilleVisible);
  struct TCas {
    int Lignes, Hauteur, Visibles;
  };
  for (const TCas& c : {TCas{0, 400, 12}, TCas{11, 100, 12}, TCas{12, 400, 12}, TCas{20, 400, 16},
                        TCas{14, 400, 14}, TCas{30, 10, 1}}) {
    EXPECT_EQ(LignesVisiblesRessourcesChoisies(c.Lignes, c.Hauteur), c.Visibles) << c.Lignes << " " << c.Hauteur;
  }
}

TEST(DispositionRessourcesChoisies, MinimumSizesByStepsPerHourAndSizeClass) {
  struct TCas {
    int Classe, Pas;
    TTaillesMinimalesPlanning Choisies, ParJour;
  };
  for (const TCas& c : {TCas{1, 1, {10, 38}, {10, 38}}, TCas{1, 2, {5, 19}, {5, 19}}, TCas{1, 4, {2, 5}, {5, 10}},
                        TCas{1, 6, {2, 5}, {5, 8}}, TCas{3, 1, {30, 10}, {10, 30}}, TCas{3, 2, {5, 5}, {5, 15}},
                        TCas{3, 4, {8, 5}, {5, 8}}, TCas{3, 6, {5, 5}, {5, 5}}}) {
    EXPECT_EQ(TaillesMinimalesRessourcesChoisies(c.Classe, c.Pas), c.Choisies) << c.Classe << " " << c.Pas;
    EXPECT_EQ(TaillesMinimalesPlanningParJour(c.Classe, c.Pas), c.ParJour) << c.Classe << " " << c.Pas;
  }
  // Another count of steps leaves the sizes as they are.
  EXPECT_FALSE(TaillesMinimalesRessourcesChoisies(1, 3).has_value());
  EXPECT_FALSE(TaillesMinimalesPlanningParJour(2, 5).has_value());
}

TEST(DispositionRessourcesChoisies, TheDayLayoutShowsSixColumnsUpToFiveElseWhatTheWidthHolds) {
  EXPECT_EQ(ColonnesVisiblesPlanningParJour(3, 100), 6);
  EXPECT_EQ(ColonnesVisiblesPlanningParJour(5, 100), 6);
  EXPECT_EQ(ColonnesVisiblesPlanningParJour(20, 600), 10);
  EXPECT_EQ(ColonnesVisiblesPlanningParJour(8, 600), 8);
  EXPECT_EQ(ColonnesVisiblesPlanningParJour(8, 30), 1);
}

}  // namespace
}  // namespace brevanor
