// The revalidation of temporary cancellations outside an update bracket: it gives back the
// weeks of a cancelled course that no course stands in the way of any more, on the weeks asked
// only; cancellations of another cause and weeks not asked are left as they are.
#include <gtest/gtest.h>

#include "model/OutilsParSemaine.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {
TypeDomaineHebdomadaire semainesRV(std::int32_t a, std::int32_t b) { return TypeDomaineHebdomadaire::Intervalle(a, b); }
}  // namespace

class RevalidationParSemaineTest : public BaseParSemaineEssai {};

TEST_F(RevalidationParSemaineTest, OnlyTheTemporaryCancellationsOnTheWeeksAskedComeBack) {
  const std::uint32_t normal = CoursA(12, 2, semainesRV(1, 52));
  const std::uint32_t substitut = CoursA(12, 2, semainesRV(10, 11), SC_Remplacement);
  Edt().PlacerEnFaisantPlace(substitut, semainesRV(10, 11), 12, false, {}, 0, true, 2);
  ASSERT_EQ(absences.Domaine(normal, CauseAnnulationTemporaire), semainesRV(10, 11));
  // A cancellation of another cause on week 30.
  (void)absences.AnnulerCours(normal, 3, semainesRV(30, 30));
  // The substitute keeps week 10 only: week 11 is free again.
  TypeCours c = Lire(substitut);
  c.DomaineCours = semainesRV(10, 10);
  ASSERT_EQ(TableCours()->Modifier(substitut, &c), nullptr);

  struct Cas {
    const char* quoi;
    TypeDomaineHebdomadaire semaines;
    TypeDomaineHebdomadaire temporaire;  // after the revalidation
  };
  const Cas cas[] = {
      {"no week asked", {}, semainesRV(10, 11)},
      {"weeks without a temporary cancellation", semainesRV(20, 30), semainesRV(10, 11)},
      {"the week still taken", semainesRV(10, 10), semainesRV(10, 11)},
      {"the freed week among others", semainesRV(11, 40), semainesRV(10, 10)},
  };
  for (const Cas& k : cas) {
    Edt().RevaliderAnnulationsTemporaires(k.semaines);
    EXPECT_EQ(absences.Domaine(normal, CauseAnnulationTemporaire), k.temporaire) << k.quoi;
    EXPECT_EQ(absences.Domaine(normal, 3), semainesRV(30, 30)) << k.quoi;
    EXPECT_EQ(Edt().GetNiveauModification(), 0) << k.quoi;
  }
  // The substitute leaves its place: the last week comes back and the cancellation goes.
  c = Lire(substitut);
  c.Place = 42;
  ASSERT_EQ(TableCours()->Modifier(substitut, &c), nullptr);
  Edt().RevaliderAnnulationsTemporaires(semainesRV(20, 30));
  EXPECT_EQ(absences.Domaine(normal, CauseAnnulationTemporaire), semainesRV(10, 10));
  Edt().RevaliderAnnulationsTemporaires(semainesRV(1, 52));
  EXPECT_TRUE(absences.Domaine(normal, CauseAnnulationTemporaire).EstVide());
  EXPECT_EQ(absences.Domaine(normal, 3), semainesRV(30, 30));
}
