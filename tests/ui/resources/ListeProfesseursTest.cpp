// The teacher lists' conversions registered in the displays' selection record.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace brevanor
