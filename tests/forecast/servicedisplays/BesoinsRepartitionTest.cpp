// The teacher display's distribution needs over forecast structures built through the orders:
// each discipline's weighted hours, the empty discipline's links read for record 1, the needs
// the display's discipline rows show with their AHE, and when they can be shown at all.
#include <gtest/gtest.h>

#include "forecast/servicedisplays/models/AffichageListeServices.h"
#include "forecast/windows/models/EssaiBesoinsMoyens.h"

namespace brevanor::test {

TEST_F(EssaiBesoinsMoyens, DistributionNeedsAreTheWeightedHoursOfTheDisciplinesEntries) {
  EXPECT_FALSE(BesoinsRepartitionDisponibles(Base)) << "no forecast structure";
  const std::uint32_t math = Discipline("MATH"), phys = Discipline("PHYS");
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerPonderation(Base, 3, 2, false, &r)) << Texte(r);
  const std::uint32_t demi = TypeQo::ArticleCourant(TPonderation::Table(Base)->Curseur());
  const std::uint32_t vide = TDiscipline::NumeroVide(Base);
  // Only the empty discipline's entries: nothing to show yet.
  StructureMEF("EPS", 3 * Heure, {vide}, {});
  EXPECT_FALSE(BesoinsRepartitionDisponibles(Base));
  StructureMEF("MATHS", 4 * Heure, {math, math, phys}, {phys});
  StructureMEF("SVT", 2 * Heure, {phys}, {}, demi);
  EXPECT_TRUE(BesoinsRepartitionDisponibles(Base));
  const struct {
    std::uint32_t Discipline;
    double Heures;
  } cas[] = {
      {math, 8},         // two entries of 4h
      {phys, 4 + 4 + 3},  // a class and a group of 4h, 2h at 3/2
      {vide, 3},
      {1, 3},            // record 1 reads the empty discipline's links
      {99999, 0},        // no such discipline
      {0, 0},
  };
  for (const auto& c : cas)
    EXPECT_EQ(BesoinsRepartitionDiscipline(Base, c.Discipline), TDuree(c.Heures * Heure)) << c.Discipline;
}

}  // namespace brevanor::test
