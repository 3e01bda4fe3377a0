// The teacher lists' conversions registered in the displays' selection record.
#include <gtest/gtest.h>

#include <vector>

#include "ui/kit/Commun.h"
#include "ui/kit/displays/Composition.h"
#include "ui/resources/ListeProfesseurs.h"
#include "ui/resources/models/ListeProfesseurs.h"

namespace brevanor {
namespace {

using ListeProfesseursAffichages = KitTest;

TEST_F(ListeProfesseursAffichages, TheTeachersEntryOfTheSelectionsGetsItsConversions) {
  InscrireConversionsListeProfesseurs();
  TypeInfosListe& infos = SelectionsParGenre()[GenreAffichageProfesseurs];
  ASSERT_TRUE(infos.ElementDeRessource);
  ASSERT_TRUE(infos.RessourceDElement);
  std::uint32_t element = 7;
  EXPECT_TRUE(infos.ElementDeRessource(12, 0, 12, element, 0));
  EXPECT_EQ(element, 12u);
  EXPECT_FALSE(infos.ElementDeRessource(12, 2, 12, element, 0));
  EXPECT_EQ(element, 0u);
  std::uint32_t n = 0, n2 = 0;
  std::uint8_t g = 9, g2 = 9;
  EXPECT_TRUE(infos.RessourceDElement(5, n, g, n2, g2));
  EXPECT_EQ(n, 5u);
  EXPECT_EQ(n2, 5u);
  EXPECT_EQ(g, 0);
  EXPECT_EQ(g2, 0);
}

// The entry is the one the displays read for the teachers (display genre 2, the display genre
// of resource genre 0), not the record of display genre 0: the teachers selected in a teacher
// display resolve to teachers.
TEST_F(ListeProfesseursAffichages, TheConversionsGoToTheTeachersDisplayGenre) {
  SelectionsParGenre()[0].RessourceDElement = nullptr;
  InscrireConversionsListeProfesseurs();
  EXPECT_EQ(GenreAffichageProfesseurs, GenreAffichageDeRessource(0));
  EXPECT_FALSE(SelectionsParGenre()[0].RessourceDElement) << "display genre 0 holds no teachers";
  TypeInfosListe& professeurs = SelectionsParGenre()[2];
  professeurs.Selection.Liberer();
  (void)professeurs.Selection.Ajouter(9);
  (void)professeurs.Selection.Ajouter(4);
  TypeTableauIndices ressources;
  ressources.Initialiser();
  ASSERT_TRUE(RessourcesSelectionnees(2, ressources));
  EXPECT_EQ(std::vector<std::uint32_t>(ressources.Elements(), ressources.Elements() + ressources.Nombre()),
            (std::vector<std::uint32_t>{4, 9}));
  professeurs.Selection.Liberer();
}

}  // namespace
}  // namespace brevanor
