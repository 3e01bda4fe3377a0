// The mid-day break widened to the half-board services in use, through the setters on the
// current base.
#include <gtest/gtest.h>

#include <tuple>

#include "model/OutilsRelations.h"
#include "model/settings/DemiPension.h"

namespace brevanor::test {
namespace {

class MiJourneeServices : public BaseRelationsEssai {
 protected:
  TypeInfosBase& Infos() { return base->Infos(); }
  void Regler(const TResultatReglage& r) { ASSERT_TRUE(ReglageReussi(r)); }
};

// M goes to the earliest start of a service in use, A to the latest end (the place after the
// service's last place), never narrower.
TEST_F(MiJourneeServices, TheBreakIsWidenedToTheServicesInUse) {
  Regler(SetDebutApresMidi(contexte, Infos(), 0));
  Regler(SetFinMatinee(contexte, Infos(), 8));
  Regler(SetDebutApresMidi(contexte, Infos(), 10));
  for (auto [s, debut, fin] : {std::tuple{0u, 7, 9}, std::tuple{1u, 9, 12}, std::tuple{2u, 5, 14}}) {
    Regler(SetDebutServiceDemiPension(contexte, Infos(), s, debut));
    Regler(SetFinServiceDemiPension(contexte, Infos(), s, fin));
  }
  Regler(SetServiceDemiPensionActif(contexte, Infos(), 0, true));
  Regler(SetServiceDemiPensionActif(contexte, Infos(), 1, true));
  Regler(AjusterMiJourneeAuxServices(contexte));
  EXPECT_EQ(FinMatinee(Infos().DemiPension), 7);
  EXPECT_EQ(DebutApresMidi(Infos().DemiPension), 12);
  // A service within the break leaves it as it is; none in use changes nothing.
  Regler(SetServiceDemiPensionActif(contexte, Infos(), 0, false));
  EXPECT_EQ(AjusterMiJourneeAuxServices(contexte), nullptr);
  EXPECT_EQ(FinMatinee(Infos().DemiPension), 7);
  Regler(SetServiceDemiPensionActif(contexte, Infos(), 1, false));
  EXPECT_EQ(AjusterMiJourneeAuxServices(contexte), nullptr);
  EXPECT_EQ(DebutApresMidi(Infos().DemiPension), 12);
}

}  // namespace
}  // namespace brevanor::test
