// The room-group display: reasons text and the orders after moving rooms or priorities.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/rooms/GestionGroupeSalles.h"
#include "kernel/Traduire.h"

using namespace brevanor;
using TInfos = TInfosAffichageSalleGestionGroupe;
using TOrdre = std::vector<std::uint32_t>;

namespace {

std::string gestionTraduit(const char* cle) {
  std::string t;
  TraduireCle(cle, t);
  return t;
}

}  // namespace

TEST(GestionGroupeSalles, ReasonsTextJoinsTheKeysInBitOrder) {
  const std::string site = gestionTraduit("InfoSalleGroupeIncompatibleSite");
  const std::string capacite = gestionTraduit("InfoSalleGroupeIncompatibleCapacite");
  const std::string occupation = gestionTraduit("InfoSalleGroupeIncompatibleOccupation");
  ASSERT_FALSE(site.empty());
  ASSERT_FALSE(occupation.empty());
  EXPECT_EQ(TInfos::TexteIndisponibilite(0), "");
  EXPECT_EQ(TInfos::TexteIndisponibilite(2), site);  // no separator before the first
  EXPECT_EQ(TInfos::TexteIndisponibilite(0x200 | 4 | 2), site + "\r\n" + capacite + "\r\n" + occupation);
  EXPECT_EQ(TInfos::TexteIndisponibilite(0xFC00), "");  // bits past the tenth name nothing
}

TEST(GestionGroupeSalles, MovesOfASelection) {
  const TOrdre ordre = {1, 2, 3, 4, 5};
  struct Cas {
    TOrdre selection;
    std::uint8_t direction;
    std::optional<std::int32_t> cible;
    TOrdre attendu;
  };
  const Cas cas[] = {
      {{2, 3}, DGS_Descendre, {}, {1, 4, 2, 3, 5}},
      {{1, 3}, DGS_Descendre, {}, {2, 1, 4, 3, 5}},
      {{4, 5}, DGS_Descendre, {}, {1, 2, 3, 4, 5}},  // already at the end
      {{3, 5}, DGS_Descendre, {}, {1, 2, 4, 3, 5}},  // the last stays, the other moves
      {{3, 4}, DGS_Monter, {}, {1, 3, 4, 2, 5}},
      {{1, 4}, DGS_Monter, {}, {1, 2, 4, 3, 5}},
      {{1, 2}, DGS_Monter, {}, {1, 2, 3, 4, 5}},     // already at the start
      {{4, 2}, DGS_VersLaCible, 0, {2, 4, 1, 3, 5}},  // in their own order, before row 0
      {{5}, DGS_VersLaCible, 1, {1, 5, 2, 3, 4}},
      {{2, 3}, DGS_VersLaCible, 2, {1, 2, 3, 4, 5}},  // target row selected: before the next
      {{1}, DGS_VersLaCible, {}, {2, 3, 4, 5, 1}},     // no target: at the end
      {{1}, DGS_VersLaCible, 9, {2, 3, 4, 5, 1}},
      {{3}, DGS_VersLaCible, -2, {3, 1, 2, 4, 5}},    // at least the first row
  };
  for (const Cas& c : cas)
    EXPECT_EQ(TInfos::OrdreDeplace(ordre, c.selection, c.direction, c.cible), c.attendu)
        << "direction " << int(c.direction) << " first selected " << c.selection.front();
}

TEST(GestionGroupeSalles, PrioritiesOfTheNewOrderNeverGoToAPlaceholder) {
  // Two placeholder rows (room 0) first, then rooms 11, 12, 13 at priorities 1, 2, 4.
  const std::vector<std::pair<std::uint32_t, std::uint32_t>> lignes = {{0, 0}, {0, 0}, {11, 1}, {12, 2}, {13, 4}};
  const TOrdre nouvel = {0, 0, 13, 11, 12};
  const auto changements = TInfos::PrioritesAChanger(lignes, nouvel, 0u);
  EXPECT_EQ(changements, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{13, 1}, {11, 2}, {12, 3}}));
  // Unchanged positions are not rewritten; a gap is closed.
  EXPECT_EQ(TInfos::PrioritesAChanger(lignes, {0, 0, 11, 12, 13}, 0u),
            (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{13, 3}}));
}

TEST(GestionGroupeSalles, HiddenPriorityResourcesKeepTheirPlaces) {
  // Resources 20 and 40 are not shown; 10, 30, 50 are shown and reordered 50, 10, 30.
  EXPECT_EQ(TInfos::OrdreComplet({10, 20, 30, 40, 50}, {50, 10, 30}), (TOrdre{50, 20, 10, 40, 30}));
  EXPECT_EQ(TInfos::OrdreComplet({10, 20}, {}), (TOrdre{10, 20}));
}
