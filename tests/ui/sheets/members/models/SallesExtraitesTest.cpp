// The extracted rooms window's rules: the buttons' states by the counts, the layout, the counter.
#include <gtest/gtest.h>

#include "ui/sheets/members/models/SallesExtraites.h"

namespace brevanor::test {
namespace {

TEST(SallesExtraitesModele, ButtonsStatesLayoutAndCounter) {
  EXPECT_EQ(TexteCompteurSalles(0, 0, 0), "0 / 0 / 0");
  EXPECT_EQ(TexteCompteurSalles(3, 2, 7), "3 / 2 / 6");
  EXPECT_EQ(EtatBoutonsSallesExtraites(4, 4, 0), (TEtatBoutonsSallesExtraites{false, false, false}));
  EXPECT_EQ(EtatBoutonsSallesExtraites(4, 3, 0), (TEtatBoutonsSallesExtraites{true, false, false}));
  EXPECT_EQ(EtatBoutonsSallesExtraites(4, 4, 2), (TEtatBoutonsSallesExtraites{false, true, true}));
  const TDispositionSallesExtraites d = DisposerSallesExtraites(460, 31);
  EXPECT_EQ(d.Liste, (TRect{0, 0, 460, 300}));
  EXPECT_EQ(d.Boutons, (TRect{0, 310, 460, 341}));
  EXPECT_EQ(d.HauteurClient, 341);
}

}  // namespace
}  // namespace brevanor::test
