// A course placed on one fortnight over that fortnight's weeks: it takes the other fortnight's
// weeks of its calendar with them, so that nothing of it is split off, and every week kind
// keeps its own weeks.
#include <gtest/gtest.h>

#include "engine/constraints/ContexteEvaluation.h"
#include "engine/placement/OutilsPlacement.h"

using namespace brevanor;
using namespace brevanor::test;

TEST_F(PlacementEssai, UnCoursDeQuinzaineSurSesSemainesNEstPasFractionne) {
  const auto& frequences = ContexteEvaluation(contexte, 0)->Parametres().Frequences;
  const TMotSemaines a = frequences[1], b = frequences[2];
  ASSERT_NE(a, 0u);
  ASSERT_NE(b, 0u);
  ASSERT_EQ(a & b, 0u);
  const auto nombre = [&] {
    std::uint32_t n = 0;
    TCours::PourChaque(base, 0, [&](std::uint32_t) { return ++n, false; });
    return n;
  };
  struct Cas {
    std::uint8_t periode;
    TMotSemaines siennes;
  };
  for (const Cas& k : {Cas{PS_SemaineA, a}, Cas{PS_SemaineB, b}}) {
    const std::uint32_t c = Cours(2, {{GenreProfesseur, prof}});
    const std::uint32_t avant = nombre();
    ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(c, 3, k.periode, DomaineDe(k.siennes)))) << int{k.periode};
    EXPECT_EQ(nombre(), avant) << int{k.periode};
    const TypeCours lu = Lire(c);
    EXPECT_EQ(lu.Etat, EC_Pose) << int{k.periode};
    EXPECT_EQ(lu.Periode, k.periode) << int{k.periode};
    EXPECT_EQ(lu.DomainePotentiel, TypeDomaineHebdomadaire::AnneeEntiere()) << int{k.periode};
    EXPECT_EQ(MotDe(lu.DomaineCours), k.siennes) << int{k.periode};
    Deposer(c);
  }
}
