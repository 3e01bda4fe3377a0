#include <gtest/gtest.h>

#include "model/FauxListes.h"
#include "model/OutilsParSemaine.h"
#include "model/timetable/ServicesListes.h"

namespace brevanor::test {
namespace {

class ServicesListesEssai : public BaseParSemaineEssai {
 protected:
  void SetUp() override {
    BaseParSemaineEssai::SetUp();
    listesFaux.Base = base;
    listesFaux.Absences = &absences;
  }
  TFauxListes listesFaux;
};

TEST_F(ServicesListesEssai, InstallesParNumeroDeBase) {
  EXPECT_EQ(ServicesListes(contexte, 0), nullptr);
  InstallerServicesListes(contexte, 0, &listesFaux);
  EXPECT_EQ(ServicesListes(contexte, 0), &listesFaux);
  EXPECT_EQ(ServicesListes(contexte, 1), nullptr);
  InstallerServicesListes(contexte, 0, nullptr);
  EXPECT_EQ(ServicesListes(contexte, 0), nullptr);
}

// The fake answers through the superposition fake: the current course is not in its own way,
// another course on the same steps and weeks is.
TEST_F(ServicesListesEssai, LeFauxRepondParLAnalyseurEtNoteLesAppels) {
  const auto s1_10 = TypeDomaineHebdomadaire::Intervalle(1, 10);
  const std::uint32_t a = CoursA(3, 2, s1_10);
  const std::uint32_t b = CoursA(13, 2, s1_10);
  ASSERT_TRUE(TableCours()->AllerA(a));
  struct {
    std::uint32_t place;
    TypeDomaineHebdomadaire semaines;
    bool libre;
  } const cas[] = {
      {3, s1_10, true},                                          // its own place
      {14, TypeDomaineHebdomadaire::Intervalle(5, 6), false},    // meets b
      {14, TypeDomaineHebdomadaire::Intervalle(20, 30), true},   // other weeks
      {15, s1_10, true},                                         // after b
  };
  for (const auto& c : cas) EXPECT_EQ(listesFaux.PlacementSansCollision(c.place, 2, 0, c.semaines), c.libre) << c.place;
  EXPECT_FALSE(listesFaux.AucuneSuperposition(3, 2, s1_10, 0));  // a itself is there
  EXPECT_TRUE(listesFaux.AucuneSuperposition(6, 2, s1_10, 0));
  listesFaux.ControlerCoursCourant();
  listesFaux.RafraichirListesCours();
  EXPECT_EQ(listesFaux.CoursControles, (std::vector<std::uint32_t>{a}));
  EXPECT_EQ(listesFaux.Rafraichissements, 1u);
  ASSERT_EQ(listesFaux.Appels.size(), 8u);
  EXPECT_EQ(listesFaux.Appels[0].substr(0, 6), "P3/2 0");
  EXPECT_EQ(listesFaux.Appels.back(), "R");
  EXPECT_EQ(absences.OptionsAnalyseurs.back(), MasqueGenesPlacementSansCollision);
  (void)b;
}

}  // namespace
}  // namespace brevanor::test
