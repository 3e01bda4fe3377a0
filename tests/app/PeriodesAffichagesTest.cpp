#include <gtest/gtest.h>

#include "app/OutilsPeriodes.h"
#include "app/application/PeriodesAffichages.h"

namespace brevanor::test {
namespace {

using TDomaine = TypeDomaineHebdomadaire;

TEST(PeriodesAffichages, LaBarreSeulementQuandLesPeriodesComptent) {
  struct TCas {
    std::uint32_t Calendriers, Periodes;
    std::uint8_t AvecPeriodes;
    bool FenetreAccepte, Voulue;
  };
  const TCas cas[] = {
      {1, 1, 1, true, false},  {1, 2, 1, true, true},  {2, 1, 1, true, true},  {3, 3, 1, false, true},
      {3, 3, 0, true, false},  {3, 3, 2, false, false}, {3, 3, 2, true, true}, {0, 4, 1, true, false},
  };
  for (const TCas& c : cas) {
    TPeriodesEssai p;
    p.Calendriers = c.Calendriers;
    p.Liste.clear();
    for (std::uint32_t i = 1; i <= c.Periodes; ++i) p.Liste[i] = {};
    EXPECT_EQ(BarrePeriodesVoulue(p, c.AvecPeriodes, c.FenetreAccepte), c.Voulue)
        << c.Calendriers << " calendars, " << c.Periodes << " periods, P" << int(c.AvecPeriodes);
  }
  EXPECT_EQ(PlacerBarrePeriodes(3, 800, 500), (TPlacementBarrePeriodes{3, 500 - 75 - 3, 794, 75}));
  EXPECT_EQ(PlacerBarrePeriodes(1, 600, 300), (TPlacementBarrePeriodes{3, 300 - 25 - 3, 594, 25}));
}

TEST(PeriodesAffichages, LeChoixRecoitLaPeriodeCouranteSurSesCalendriers) {
  TPeriodesEssai p;
  p.TroisCalendriers();
  p.Courante = 2;
  EXPECT_EQ(EntreesChoixPeriodes(p), (std::vector<TDomaine>{{}, TPeriodesEssai::Semaines1A12(), {}, {}}));
  p.Courante = 3;
  EXPECT_EQ(EntreesChoixPeriodes(p), (std::vector<TDomaine>{{}, {}, TDomaine::Intervalle(1, 26), TDomaine::Intervalle(1, 26)}));
  p.Liste[4] = {TDomaine::Intervalle(30, 40), {0}};
  p.Courante = 4;
  EXPECT_EQ(EntreesChoixPeriodes(p), (std::vector<TDomaine>{TDomaine::Intervalle(30, 40), {}, {}, {}}));
}

TEST(PeriodesAffichages, LaPeriodeSuitLUtilisateurEntreLesAffichages) {
  TPeriodesEssai p;
  p.TroisCalendriers();
  p.Courante = 2;
  p.Semaines = TPeriodesEssai::Semaines1A12();
  std::uint32_t memorisee = 0;
  // Leaving the periods: period 1, the whole year, the calendars' sets too.
  ChangerPeriodeEntreAffichages(p, true, false, false, memorisee);
  EXPECT_EQ(memorisee, 2u);
  EXPECT_EQ(p.Courante, 1u);
  EXPECT_EQ(p.Semaines, TDomaine::AnneeEntiere());
  EXPECT_TRUE(p.Auxiliaires);
  EXPECT_EQ(p.Recalculs, 0);
  // From one display without periods to another: nothing.
  p.Courante = 3;
  ChangerPeriodeEntreAffichages(p, false, false, false, memorisee);
  EXPECT_EQ(memorisee, 2u);
  EXPECT_EQ(p.Courante, 3u);
  // The same display without periods again: the period is kept again.
  ChangerPeriodeEntreAffichages(p, false, false, true, memorisee);
  EXPECT_EQ(memorisee, 3u);
  EXPECT_EQ(p.Courante, 1u);
  // Coming back: the kept period and its weeks, the calendars recomputed.
  ChangerPeriodeEntreAffichages(p, false, true, false, memorisee);
  EXPECT_EQ(p.Courante, 3u);
  EXPECT_EQ(p.Semaines, TDomaine::Intervalle(1, 26));
  EXPECT_FALSE(p.Auxiliaires);
  EXPECT_EQ(p.Recalculs, 1);
  // From periods to periods: nothing.
  ChangerPeriodeEntreAffichages(p, true, true, false, memorisee);
  EXPECT_EQ(p.Courante, 3u);
  EXPECT_EQ(p.Recalculs, 1);
  // The kept period deleted meanwhile: the whole-year period.
  ChangerPeriodeEntreAffichages(p, true, false, false, memorisee);
  p.Liste.erase(3);
  p.Annee = 7;
  ChangerPeriodeEntreAffichages(p, false, true, false, memorisee);
  EXPECT_EQ(p.Courante, 7u);
  EXPECT_EQ(p.Semaines, TDomaine::AnneeEntiere());
  EXPECT_EQ(p.Recalculs, 2);
}

}  // namespace
}  // namespace brevanor::test
