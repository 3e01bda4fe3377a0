// The planning's rules: room titles spanning their teachers, the red line closing each clock
// hour, the row titles and the cell colours.
#include <gtest/gtest.h>

#include "meetings/ui/meetings/models/GrilleRencontreModele.h"
#include "meetings/ui/meetings/models/PlanningRencontre.h"

namespace brevanor::test {
namespace {

TEST(PlanningRencontre, RoomTitlesSpanTheirTeachersAndTheHourLineSkipsTheSessionsLastMinute) {
  EXPECT_EQ(TitresSallesPlanning({7, 7, 9}), (std::vector<TTitreSallePlanning>{{0, 2, 7}, {2, 1, 9}}));
  EXPECT_EQ(TitresSallesPlanning({7, 9, 7}).size(), 3u);
  EXPECT_TRUE(TitresSallesPlanning({}).empty());
  // A session from 16:50 to 18:00: a line under 16:59, none under 17:59, its last minute.
  struct Cas {
    std::uint32_t minute;
    bool ligne;
  } cas[] = {{1010, false}, {1019, true}, {1020, false}, {1078, false}, {1079, false}};
  for (const Cas& c : cas) EXPECT_EQ(LigneHeurePlanning(c.minute, 1010, 70), c.ligne) << c.minute;
  EXPECT_TRUE(LigneHeurePlanning(1079, 1010, 71));
  EXPECT_EQ(TitreLignePlanning(0, 1010), "16h50");
  EXPECT_EQ(TitreLignePlanning(5, 1010), "16h55");
  EXPECT_EQ(TitreLignePlanning(6, 1010), "");
}

TEST(PlanningRencontre, ACellShowsThePauseTheUnavailabilityOrBothHatched) {
  EXPECT_EQ(CasePlanning(false, false, false), (TCasePlanning{clGray, false}));
  EXPECT_EQ(CasePlanning(true, false, false), (TCasePlanning{CouleurPauseRencontre, false}));
  EXPECT_EQ(CasePlanning(false, true, false), (TCasePlanning{CouleurIndisponibleRencontre, false}));
  EXPECT_TRUE(CasePlanning(true, true, false).Hachure);
  EXPECT_EQ(CasePlanning(false, false, true), (TCasePlanning{CouleurLibreDeplacement, false}));
}

}  // namespace
}  // namespace brevanor::test
