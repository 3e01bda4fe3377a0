// The kit's modules started and stopped alone (this program's entry starts nothing itself).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/objects/Comparaison.h"
#include "ui/kit/Images.h"
#include "ui/kit/ModulesKit.h"

namespace brevanor {
namespace {

std::vector<std::string>& tracesModules() {
  static std::vector<std::string> t;
  return t;
}

TEST(ModulesKit, EachUnitAnnouncesItsStartAndStopAndTheWaitingUnitHoldsItsPictureBetween) {
  FixerCrochetTracerModule([](const std::string& m) { tracesModules().push_back(m); });
  const std::span<const TModule> kit[] = {ModulesKit()};
  TModules::Demarrer(kit);
  EXPECT_FALSE(ImagePatience2().isNull());
  EXPECT_GT(ImagePatience2().width(), 2);  // the real picture, not the 2 x 2 of a missing one
  TModules::Arreter();
  FixerCrochetTracerModule(nullptr);
  EXPECT_TRUE(ImagePatience2().isNull());
  EXPECT_EQ(tracesModules(),
            (std::vector<std::string>{"Initialisation du module Ressources.", "Initialisation du module Patienc2.",
                                      "Finalisation du module Patienc2.", "Finalisation du module Ressources."}));
}

}  // namespace
}  // namespace brevanor
