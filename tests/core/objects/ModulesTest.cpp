// The start-up counter of a module: a step reached twice works once, shutdown in the exact
// reverse, and the announcements through TracerModule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/objects/Comparaison.h"
#include "core/objects/Modules.h"

namespace brevanor {
namespace {

std::vector<std::string>& journalModules() {
  static std::vector<std::string> j;
  return j;
}
void noterModule(const std::string& m) { journalModules().push_back(m); }

constexpr TModule moduleA{"EssaiA", [] { noterModule("travail A"); }, [] { noterModule("libère A"); }};
constexpr TModule moduleB{"EssaiB", [] { noterModule("travail B"); }, [] { noterModule("libère B"); }};
// A module that does not announce itself: only its work shows.
constexpr TModule moduleMuet{"EssaiMuet", [] { noterModule("travail muet"); }, [] { noterModule("libère muet"); },
                             false};

class ModulesCompteur : public ::testing::Test {
 protected:
  void SetUp() override {
    journalModules().clear();
    FixerCrochetTracerModule(&noterModule);
  }
  void TearDown() override { FixerCrochetTracerModule(nullptr); }
};

TEST_F(ModulesCompteur, AModuleReachedTwiceWorksOnceAndStopsOnItsLastShutdownStepInTheExactReverse) {
  const TModule premiers[] = {moduleA, moduleB};
  const TModule encore[] = {moduleMuet};
  const std::span<const TModule> couches[] = {premiers, encore};
  const std::size_t avant = TModules::Atteints();
  TModules::Demarrer(couches);
  // The same lists again (a second entry starting them): nothing works a second time.
  TModules::Demarrer(couches);
  EXPECT_EQ(TModules::Compteur(premiers[0]), -2);
  EXPECT_EQ(journalModules(), (std::vector<std::string>{"Initialisation du module EssaiA.", "travail A",
                                                        "Initialisation du module EssaiB.", "travail B",
                                                        "travail muet"}));
  journalModules().clear();
  TModules::ArreterJusqua(avant);
  EXPECT_EQ(journalModules(),
            (std::vector<std::string>{"libère muet", "Finalisation du module EssaiB.", "libère B",
                                      "Finalisation du module EssaiA.", "libère A"}));
  EXPECT_EQ(TModules::Compteur(premiers[0]), 0);
  EXPECT_EQ(TModules::Atteints(), avant);

  // Back at 0, the module starts again.
  journalModules().clear();
  EXPECT_TRUE(TModules::DemarrerModule(premiers[0]));
  EXPECT_TRUE(TModules::ArreterModule(premiers[0]));
  EXPECT_EQ(journalModules(), (std::vector<std::string>{"Initialisation du module EssaiA.", "travail A",
                                                        "Finalisation du module EssaiA.", "libère A"}));
}

TEST_F(ModulesCompteur, AShutdownStepReachedWhileTheCounterIsNotMinusOneDoesNothing) {
  const TModule m = moduleA;
  // Never started: nothing, and the module still starts afterwards.
  EXPECT_FALSE(TModules::ArreterModule(m));
  EXPECT_EQ(TModules::Compteur(m), 0);
  EXPECT_TRUE(TModules::DemarrerModule(m));
  EXPECT_FALSE(TModules::DemarrerModule(m));  // -2
  EXPECT_FALSE(TModules::ArreterModule(m));   // -1: not yet
  EXPECT_EQ(TModules::Compteur(m), -1);
  EXPECT_TRUE(TModules::ArreterModule(m));
  EXPECT_FALSE(TModules::ArreterModule(m));   // stopped already
  EXPECT_EQ(journalModules(), (std::vector<std::string>{"Initialisation du module EssaiA.", "travail A",
                                                        "Finalisation du module EssaiA.", "libère A"}));
}

}  // namespace
}  // namespace brevanor
