// The benchmark's meetings: two schools of one small seed, placed by the scheduler with the same
// case, give the same placements, and some meetings are placed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "BancRencontres.h"

namespace brevanor::test {

TEST(BancRencontres, TwoRunsOfOneSeedGiveTheSamePlacements) {
  const std::filesystem::path dossier =
      std::filesystem::path(::testing::TempDir()) / ("brevanor-banc-rencontres-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dossier);
  std::string csv[2];
  for (int i = 0; i < 2; ++i) {
    banc::TEcoleRencontres e(dossier / ("ecole" + std::to_string(i) + ".ZOK"), 7, 4, true);
    ASSERT_TRUE(e.Construite) << e.Ecole.Erreur;
    ASSERT_GT(e.Rencontres().size(), 20u);
    e.Preparer({.Rencontres = 200, .DureeSession = 60, .DureeRencontre = 10, .Pause = 5, .Compacter = true});
    e.Calculateur->PlacerRencontres(e.Session, nullptr);
    EXPECT_GT(e.Placees(), 0u);
    csv[i] = e.Csv();
  }
  EXPECT_EQ(csv[0], csv[1]);
  std::error_code ec;
  std::filesystem::remove_all(dossier, ec);
}

}  // namespace brevanor::test
