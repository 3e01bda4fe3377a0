// Whether a change on a week set would cut a course: its possible weeks inside and outside
// the set, the holiday weeks left out, the statuses and missing courses that never are.
#include <gtest/gtest.h>

#include "model/OutilsCours.h"
#include "model/OutilsGrille.h"
#include "model/timetable/CoursFractionne.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

using TDH = TypeDomaineHebdomadaire;

class CoursFractionne : public BaseCoursEssai {
 protected:
  void SetUp() override {
    BaseCoursEssai::SetUp();
    grille.Valeur = GrilleDeBase(base);
    grille.Valeur.SemainesFeriees = TDH::Intervalle(11, 20);
    ServicesParametres(contexte, 0).Grille = &grille;
  }
  void TearDown() override {
    ServicesParametres(contexte, 0).Grille = nullptr;
    BaseCoursEssai::TearDown();
  }
  std::uint32_t Cours(const TDH& potentiel, std::uint8_t statut = SC_EnseignementNormal) {
    TypeCours m = Modele();
    m.DomainePotentiel = potentiel;
    m.DomaineCours = potentiel;
    m.StatutCours = statut;
    return CreerCours(m);
  }
  TGrilleFixe grille;
};

TEST_F(CoursFractionne, ACourseIsCutWhenItKeepsWorkingWeeksOnBothSides) {
  struct Cas {
    TDH potentiel, semaines;
    bool coupe;
  };
  const Cas cas[] = {
      {TDH::Intervalle(1, 30), TDH::Intervalle(1, 5), true},     // weeks 6-10 and 21-30 stay outside
      {TDH::Intervalle(1, 30), TDH::Intervalle(1, 30), false},   // all inside
      {TDH::Intervalle(1, 30), TDH::Intervalle(31, 52), false},  // none inside
      {TDH::Intervalle(1, 20), TDH::Intervalle(1, 10), false},   // outside only holiday weeks
      {TDH::Intervalle(1, 21), TDH::Intervalle(1, 10), true},    // week 21 is a working week
      {TDH::Intervalle(11, 30), TDH::Intervalle(21, 30), false}, // the rest is holidays
      {TDH::Intervalle(11, 30), TDH::Intervalle(11, 20), true},  // holidays inside, working weeks out
  };
  for (std::size_t i = 0; i < std::size(cas); ++i) {
    const std::uint32_t c = Cours(cas[i].potentiel);
    ASSERT_NE(c, 0u);
    EXPECT_EQ(SeraitFractionne(base, c, cas[i].semaines), cas[i].coupe) << "case " << i;
  }
}

TEST_F(CoursFractionne, OnlyAnExistingNormalTeachingCourseIsEverCut) {
  const TDH semaines = TDH::Intervalle(1, 5);
  const std::uint32_t conseil = Cours(TDH::Intervalle(1, 30), SC_ConseilDeClasse);
  ASSERT_NE(conseil, 0u);
  EXPECT_FALSE(SeraitFractionne(base, conseil, semaines));
  EXPECT_FALSE(SeraitFractionne(base, 9999, semaines));
  EXPECT_FALSE(SeraitFractionne(nullptr, 1, semaines));
}

}  // namespace
