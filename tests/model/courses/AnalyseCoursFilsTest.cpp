// The analysis of the current course for the course sheet's buttons: the state and place of
// simple, child and unplaced courses, and the flags the installed records' check completes.
#include <gtest/gtest.h>

#include "model/OutilsCours.h"
#include "model/courses/AnalyseCoursFils.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

class TAnalyseFils : public IAnalyseCoursFils {
 public:
  std::uint32_t Vu = 0;
  void Completer(std::uint32_t cours, TypeAnalyseCoursFils& analyse) override {
    Vu = cours;
    analyse.Drapeau2 = true;
    analyse.SuppressionRefusee = analyse.Place == 12;
  }
};

class AnalyseCoursFils : public BaseCoursEssai {};

TEST_F(AnalyseCoursFils, TheStateAndPlaceOfTheCurrentCourse) {
  const std::uint32_t nonPlace = TCours::NonPlace(base);
  TypeCours p = Modele(10, 3);
  p.Parente = PC_CoursPere;
  p.Etat = EC_Impose;
  const std::uint32_t pere = CreerCours(p);
  const std::uint32_t fils = CreerFils(pere, 2);
  TypeCours e = Modele(5, 2);
  e.Etat = EC_EnEchec;  // a failed course keeps its record's place but has none
  const std::uint32_t echec = CreerCours(e);
  struct Cas {
    std::uint32_t cours;
    std::uint8_t etat;
    std::uint32_t place;
  };
  for (const Cas k : {Cas{pere, EC_Impose, 10}, Cas{fils, EC_Impose, 12}, Cas{echec, EC_EnEchec, nonPlace}}) {
    ASSERT_TRUE(TCours::Table(base)->AllerA(k.cours));
    TypeAnalyseCoursFils a;
    a.Drapeau1 = true;  // reset by the analysis
    EXPECT_TRUE(AnalyserCoursFils(base, a)) << k.cours;
    EXPECT_EQ(a.Etat, k.etat) << k.cours;
    EXPECT_EQ(a.Place, k.place) << k.cours;
    EXPECT_FALSE(a.Drapeau1 || a.Drapeau2 || a.SuppressionRefusee) << k.cours;
  }

  // The installed check completes the flags of the course analysed.
  TAnalyseFils analyse;
  InstallerAnalyseCoursFils(contexte, 0, &analyse);
  ASSERT_TRUE(TCours::Table(base)->AllerA(fils));
  TypeAnalyseCoursFils a;
  EXPECT_TRUE(AnalyserCoursFils(base, a));
  EXPECT_EQ(analyse.Vu, fils);
  EXPECT_TRUE(a.Drapeau2);
  EXPECT_TRUE(a.SuppressionRefusee);
  InstallerAnalyseCoursFils(contexte, 0, nullptr);
  EXPECT_EQ(ServicesAnalyseCoursFils(contexte, 0), nullptr);
}

TEST_F(AnalyseCoursFils, WithoutCurrentCourseTheCourseHasNoPlace) {
  TypeAnalyseCoursFils a;
  a.Etat = EC_Pose;
  a.Place = 3;
  EXPECT_FALSE(AnalyserCoursFils(nullptr, a));
  EXPECT_EQ(a.Etat, EC_NonPlace);
  EXPECT_FALSE(AnalyserCoursFils(base, a));  // an empty table has no current course
  EXPECT_EQ(a.Place, TCours::NonPlace(base));
}

}  // namespace
