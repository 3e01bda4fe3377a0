// The table of the context menus: every entry names an item (a command or a sub-menu) of the
// main menu's model in a kind of context 0 to 31, and a set of kinds reads in increasing order.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/application/menus/MenusContextuels.h"
#include "app/application/menus/MenusModele.h"

namespace brevanor {
namespace {

TEST(MenusContextuelsTest, ChaqueEntreeNommeUnElementDuMenuCharge) {
  const TModeleMenus modele = CreerModeleMenus();
  std::map<std::string, std::set<std::string>> legendes;  // the captions of an item over its kinds
  for (const TEntreeMenuContextuel& e : EntreesMenusContextuels()) {
    SCOPED_TRACE(e.Element);
    EXPECT_LT(e.Genre, 32);
    const TElementMenu* element = modele.Element(e.Element);
    ASSERT_NE(element, nullptr);
    EXPECT_FALSE(element->Separateur);
    if (e.ImageDe != nullptr) {
      EXPECT_NE(modele.Element(e.ImageDe), nullptr) << e.ImageDe;
    }
    legendes[e.Element].insert(e.Legende.Vide() ? std::string() : e.Legende.Texte());
  }
  // The same item under several kinds with other captions; the course sheet's entries read
  // their resource strings.
  EXPECT_EQ(legendes["CmdVerrouillerSelection"].size(), 2u);
  EXPECT_EQ(legendes["CmdDesactiverFicheCours"], std::set<std::string>{"Désactiver la fiche cours"});
  EXPECT_EQ(legendes["CmdActiverFicheCours"], std::set<std::string>{"Réactiver la fiche cours"});
}

TEST(MenusContextuelsTest, UnEnsembleDeGenresSeLitDansLOrdreCroissant) {
  struct TCas {
    std::uint32_t Ensemble;
    std::vector<int> Genres;
  };
  for (const TCas& c : {TCas{0, {}}, TCas{(1u << 3) | (1u << 1), {1, 3}}, TCas{1u << 31, {31}},
                        TCas{0xFFFFFFFFu, {}}}) {
    std::vector<int> attendus = c.Genres;
    if (c.Ensemble == 0xFFFFFFFFu)
      for (int i = 0; i < 32; ++i) attendus.push_back(i);
    EXPECT_EQ(GenresMenuContextuel(c.Ensemble), attendus) << c.Ensemble;
  }
}

}  // namespace
}  // namespace brevanor
