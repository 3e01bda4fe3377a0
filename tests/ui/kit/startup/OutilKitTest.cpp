// A tool of the project that links the kit's library as a file, as a program built outside this
// build would (no resource object of Qt's build rules on its link line): once the kit's modules
// have started, it finds every named cursor and the pictures, and they are gone again once the
// kit has stopped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/kit/Images.h"
#include "ui/kit/ModulesKit.h"
#include "ui/kit/Ressources.h"

namespace brevanor {
namespace {

TEST(OutilKit, LeDemarrageDuKitDonneSesImagesEtSesCurseurs) {
  const std::span<const TModule> kit[] = {ModulesKit()};
  TModules::Demarrer(kit);
  std::vector<std::string> manquants;
  for (int i = 1; i <= NombreCurseursNommes; ++i)
    if (!RessourcePresente(CurseurNommeDef(i).Nom, TGenreRessource::Curseur)) manquants.push_back(CurseurNommeDef(i).Nom);
  EXPECT_EQ(manquants, std::vector<std::string>{});
  EXPECT_TRUE(RessourcePresente("PATIENCE2", TGenreRessource::Image));
  EXPECT_GT(ImagePatience2().width(), 2);  // the real picture, not the 2 x 2 of a missing one
  TModules::Arreter();
  EXPECT_FALSE(RessourcePresente("CurseurDoubleClic", TGenreRessource::Curseur));
  // A second start finds them again.
  TModules::Demarrer(kit);
  EXPECT_TRUE(RessourcePresente("CurseurDoubleClic", TGenreRessource::Curseur));
  TModules::Arreter();
}

}  // namespace
}  // namespace brevanor
