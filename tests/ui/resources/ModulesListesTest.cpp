// The lists' modules started as the program starts them: with the kit running, the teachers',
// the subjects' and the guardians' entries of the selections get their conversions between
// rows and elements.
#include <gtest/gtest.h>

#include <span>

#include "core/objects/Modules.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/displays/Composition.h"
#include "ui/resources/FicheListeMatieres.h"
#include "ui/resources/ListeResponsables.h"
#include "ui/resources/ModulesRessourcesUI.h"
#include "ui/resources/models/ListeProfesseurs.h"
#include "ui/kit/Commun.h"

namespace brevanor {
namespace {

using ModulesListes = KitTest;

TEST_F(ModulesListes, LeDemarrageDonneSesConversionsAuxProfesseursEtAuxMatieres) {
  for (std::uint8_t genre : {GenreAffichageProfesseurs, GenreAffichageMatieres, GenreSelectionResponsables}) {
    SelectionsParGenre()[genre].ElementDeRessource = nullptr;
    SelectionsParGenre()[genre].RessourceDElement = nullptr;
  }
  const std::size_t avant = TModules::Atteints();
  const std::span<const TModule> modules[] = {ModulesRessourcesUI()};
  TModules::Demarrer(modules);
  for (std::uint8_t genre : {GenreAffichageProfesseurs, GenreAffichageMatieres, GenreSelectionResponsables}) {
    EXPECT_TRUE(SelectionsParGenre()[genre].ElementDeRessource) << int(genre);
    EXPECT_TRUE(SelectionsParGenre()[genre].RessourceDElement) << int(genre);
  }
  // A teacher's row and its element are the same number, genre teacher.
  std::uint32_t element = 0;
  ASSERT_TRUE(SelectionsParGenre()[GenreAffichageProfesseurs].ElementDeRessource(7, 0, 7, element, 0));
  EXPECT_EQ(element, 7u);
  TModules::ArreterJusqua(avant);
}

}  // namespace
}  // namespace brevanor
