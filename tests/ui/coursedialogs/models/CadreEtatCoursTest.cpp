// The course state frame's model: the buttons each state offers and the action codes handed
// back.
#include <gtest/gtest.h>

#include "model/courses/Cours.h"
#include "ui/coursedialogs/models/CadreEtatCours.h"

using namespace brevanor;

namespace {

using M = TModeleCadreEtatCours;

// Each row gives a state, the button checked at first, its action code, the enabled buttons and
// the code after a click on RadioDepositionner. EC_Impose starts at 6 and that click turns it into
// 10. Action 0 comes with validation enabled, so it is a real code and not a sign of nothing to
// do.
TEST(CadreEtatCours, ButtonsAndActionsByState) {
  struct Cas {
    std::uint8_t Etat;
    int Cochee;
    std::int32_t Action;
    std::array<bool, 4> Actives;
    std::int32_t ActionDepositionner;
  };
  const Cas cas[] = {
      {EC_EnEchec, M::RadioDepositionner, 0, {true, false, false, false}, 0},
      {EC_Impose, M::RadioDeverrouiller, 6, {true, true, false, true}, 10},
      {EC_ToujoursPose, M::RadioDeverrouiller, 3, {true, false, true, true}, 9},
      {EC_Pose, M::RadioDepositionner, 0, {true, true, true, false}, 0},
  };
  for (const Cas& c : cas) {
    M m;
    m.Initialiser(true, c.Etat, false, false);
    EXPECT_EQ(m.Cochee, c.Cochee) << int(c.Etat);
    EXPECT_EQ(m.Action, c.Action) << int(c.Etat);
    EXPECT_EQ(m.Actives, c.Actives) << int(c.Etat);
    EXPECT_TRUE(m.ValidationActive);
    m.RadioClick(M::RadioDepositionner);
    EXPECT_EQ(m.Action, c.ActionDepositionner) << int(c.Etat);
  }
  M m;
  m.Initialiser(true, EC_Pose, false, false);
  // From EC_Pose the two locks give 2, then 1. The later click on the disabled button must leave
  // both the code and the checked button of the last accepted click.
  m.RadioClick(M::RadioVerrouilleTP);
  EXPECT_EQ(m.Action, 2);
  m.RadioClick(M::RadioVerrouillerMP);
  EXPECT_EQ(m.Action, 1);
  m.RadioClick(M::RadioDeverrouiller);  // disabled: nothing
  EXPECT_EQ(m.Action, 1);
  EXPECT_EQ(m.Cochee, M::RadioVerrouillerMP);
}

TEST(CadreEtatCours, NothingOfferedForACourseNotPlacedMissingOrInConsultation) {
  // Each tuple breaks just one condition of an ordinary placed course, so each must disable
  // everything by itself.
  for (const auto& [existe, etat, consultation] :
       {std::tuple(true, EC_NonPlace, false), std::tuple(false, EC_Pose, false), std::tuple(true, EC_Pose, true)}) {
    M m;
    m.Initialiser(existe, etat, false, consultation);
    EXPECT_EQ(m.Actives, (std::array<bool, 4>{}));
    EXPECT_FALSE(m.ValidationActive);
    m.RadioClick(M::RadioVerrouilleTP);
    EXPECT_FALSE(m.ValidationActive);
    // A missing course reads as EC_NonPlace although EC_Pose was passed in; consultation keeps the
    // real state.
    EXPECT_EQ(m.EtatCours, consultation ? EC_Pose : EC_NonPlace);
  }
}

TEST(CadreEtatCours, ACourseClosedInTheActivePeriodCannotBeUnplaced) {
  M m;
  m.Initialiser(true, EC_Pose, true, false);
  EXPECT_FALSE(m.Actives[M::RadioDepositionner]);
  EXPECT_EQ(m.Cochee, -1);  // un-placing is not checked, so validating cannot un-place
  EXPECT_FALSE(m.ValidationActive);
  m.RadioClick(M::RadioDepositionner);
  EXPECT_FALSE(m.ValidationActive);
  m.RadioClick(M::RadioVerrouilleTP);
  EXPECT_TRUE(m.ValidationActive);
  EXPECT_EQ(m.Action, 2);
  // The same model is initialised again, so the earlier click's code 2 must give way to 6.
  m.Initialiser(true, EC_Impose, true, false);
  EXPECT_EQ(m.Action, 6);
  EXPECT_FALSE(m.Actives[M::RadioDepositionner]);
}

}  // namespace
