// The kit's modules start with the program's (the tests' entry starts both lists): a second
// start of the kit's list works no more, and its shutdown steps do nothing while the first
// start holds the modules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/objects/Comparaison.h"
#include "ui/kit/Images.h"
#include "ui/kit/ModulesKit.h"

namespace brevanor {
namespace {

std::vector<std::string>& annoncesDemarrageKit() {
  static std::vector<std::string> a;
  return a;
}

TEST(DemarrageKit, ASecondStartOfTheKitWorksNoMoreAndItsShutdownLeavesTheKitRunning) {
  for (const TModule& m : ModulesKit()) EXPECT_EQ(TModules::Compteur(m), -1) << m.nom;
  annoncesDemarrageKit().clear();
  FixerCrochetTracerModule([](const std::string& m) { annoncesDemarrageKit().push_back(m); });
  const std::size_t avant = TModules::Atteints();
  const std::span<const TModule> kit[] = {ModulesKit()};
  TModules::Demarrer(kit);
  for (const TModule& m : ModulesKit()) EXPECT_EQ(TModules::Compteur(m), -2) << m.nom;
  TModules::ArreterJusqua(avant);
  FixerCrochetTracerModule(nullptr);
  EXPECT_EQ(annoncesDemarrageKit(), std::vector<std::string>{});
  for (const TModule& m : ModulesKit()) EXPECT_EQ(TModules::Compteur(m), -1) << m.nom;
  EXPECT_FALSE(ImagePatience2().isNull());  // the waiting window's picture is still there
}

}  // namespace
}  // namespace brevanor
