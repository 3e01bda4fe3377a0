// The rules of a course's period bar: its width, its colours and its cells.
#include "ui/resources/courses/models/BarrePeriodes.h"

#include <gtest/gtest.h>

namespace brevanor {
namespace {

TEST(BarrePeriodesRegles, LargeurBandePeriodes) {
  struct Cas {
    std::int32_t disponible, maximum, minimum, pas, largeur;
  };
  const Cas cas[] = {
      {100, 200, 20, 10, 100}, {30, 200, 20, 10, 70},  // at least five steps
      {500, 200, 20, 10, 200},                         // at most the maximum
      {100, 200, 20, 0, 20},                           // no step
      {10, 200, 20, 10, 70},                           // less than the minimum: still five steps
  };
  for (const Cas& c : cas)
    EXPECT_EQ(LargeurBandePeriodes(c.disponible, c.maximum, c.minimum, c.pas), c.largeur) << c.disponible;
}

std::vector<TPeriodeBarre> TroisPeriodes() {
  return {{TypeDomaineHebdomadaire::Intervalle(1, 12), 0x0000FF, false},
          {TypeDomaineHebdomadaire::Intervalle(13, 25), 0x00FF00, true},
          {TypeDomaineHebdomadaire::Intervalle(26, 52), 0xFF0000, false}};
}

TEST(BarrePeriodesRegles, CouleursDesPeriodesRencontrees) {
  std::int32_t nombre = 0;
  EXPECT_EQ(CouleursPeriodes(TroisPeriodes(), TypeDomaineHebdomadaire::Intervalle(14, 20), nombre),
            (std::vector<TColor>{BlancPeriode, 0x00FF00, BlancPeriode}));
  EXPECT_EQ(nombre, 1);
  std::vector<TColor> actives;
  nombre = 0;
  const auto couleurs = CouleursPeriodesEtActive(TroisPeriodes(), TypeDomaineHebdomadaire::Intervalle(10, 30),
                                                 TypeDomaineHebdomadaire::Intervalle(20, 22), actives, nombre);
  EXPECT_EQ(couleurs, (std::vector<TColor>{0x0000FF, 0x00FF00, 0xFF0000}));
  EXPECT_EQ(actives, (std::vector<TColor>{BlancPeriode, 0x00FF00, BlancPeriode}));
  EXPECT_EQ(nombre, 3);
  EXPECT_EQ(PeriodesCloturees(TroisPeriodes()), (std::vector<bool>{false, true, false}));
}

TEST(BarrePeriodesRegles, GeometrieDesCellules) {
  const TRect r{10, 5, 41, 15};  // 31 wide
  EXPECT_EQ(CellulePeriode(r, 3, 0, 0), (TRect{10, 5, 20, 15}));
  EXPECT_EQ(CellulePeriode(r, 3, 0, 2), (TRect{30, 5, 40, 15}));
  EXPECT_EQ(CellulePeriode(r, 3, 1, 1), (TRect{21, 6, 30, 14}));
  EXPECT_EQ(CellulePeriodeRelevee(r, 3, 1, 1), (TRect{21, 7, 30, 15}));
  EXPECT_EQ(CellulePeriodeHachuree(r, 3, 0), (TRect{13, 8, 19, 12}));
  EXPECT_TRUE(CellulePeriode(r, 0, 0, 0).Vide());
}

}  // namespace
}  // namespace brevanor
