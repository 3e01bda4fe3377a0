// The daily maximum's consumption over a set of weeks of a uniform day, where runs of starts
// hold the same capacities and repeat the start consumed before them, and of a day no course
// reached: every start ends with the refusals, causes and courses in the way that the
// week-by-week consumption leaves, and the grouped walk's step holds each start's refused
// weeks of the set.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/OutilsRegles.h"
#include "engine/constraints/EtatEvaluation.h"
#include "engine/constraints/ValeursIntermediaires.h"
#include "engine/constraints/ValeursPlaces.h"

using namespace brevanor;

namespace {
constexpr std::uint32_t joursRepetes = 2, pasRepetes = 8;

// Day 0 uniform: two courses at every place on weeks that overlap (refusals in groups of
// different courses in the way). Capacities: starts 0 to 2 the same line, start 3 another,
// starts 4 to 7 the first line again (two runs that repeat, one broken by a start of its own).
// Day 1 reached by no course, its capacities 0 on weeks 3 and 41 (1 elsewhere).
void preparer(essai::TCasCumul& c) {
  const TMotSemaines a = MotSemaine(2) | MotSemaine(3) | MotSemaine(5) | MotSemaine(20);
  const TMotSemaines b = MotSemaine(3) | MotSemaine(5) | MotSemaine(7) | MotSemaine(40);
  c.Cumul->CumulerSurSemaines(a, 0, {}, 2, 41);
  c.Cumul->CumulerSurSemaines(b, 0, {}, 1, 42);
  ASSERT_TRUE(c.Cumul->JourUniforme(0));
  for (std::uint32_t s = 0; s < pasRepetes; ++s)
    for (std::int32_t w = 1; w <= 52; ++w) {
      std::int32_t v = w % 3 == 0 ? 1 : 2;
      if (s == 3) v = w == 5 ? 4 : 1;
      c.Vi->SetValeur(w, s, v);
      c.Vi->SetValeur(w, pasRepetes + s, w == 3 || w == 41 ? 0 : 1);
    }
}

struct TLaisse {
  std::vector<std::int32_t> Capacites;
  std::vector<TMotSemaines> Interdites;
  std::vector<std::uint64_t> Causes;
  std::vector<std::vector<std::uint32_t>> Seuls, Ensemble;
  bool operator==(const TLaisse&) const = default;
};

TLaisse laisse(const essai::TCasCumul& c) {
  TLaisse r;
  std::vector<std::uint32_t> cours;
  for (std::uint32_t p = 0; p < joursRepetes * pasRepetes; ++p) {
    r.Interdites.push_back(c.Valeurs.SemainesInterdites(p));
    for (std::int32_t w = 1; w <= 52; ++w) {
      r.Capacites.push_back(c.Vi->Valeur(w, p));
      r.Causes.push_back(c.Valeurs.Causes(w, p).Bits);
      c.Valeurs.Genants().DeLaSemaine(p, w, cours);
      r.Seuls.push_back(cours);
      c.Valeurs.GenantsCollectifs().DeLaSemaine(p, w, cours);
      r.Ensemble.push_back(cours);
    }
  }
  return r;
}
}  // namespace

TEST(ConsommationDebutsRepetes, ChaqueDebutDuJourUniformeCommeSemaineParSemaine) {
  TDimensionsGrille grille;
  ASSERT_TRUE(DimensionsGrille(joursRepetes, pasRepetes, 2, grille));
  const TMotSemaines semaines = MotSemaine(2) | MotSemaine(3) | MotSemaine(5) | MotSemaine(7) | MotSemaine(20) |
                                MotSemaine(40) | MotSemaine(41);
  essai::TCasCumul un(grille), groupe(grille);
  preparer(un);
  preparer(groupe);
  ASSERT_TRUE(groupe.Vi->ConsommationGroupeePermise());
  const auto consommer = [&](std::uint32_t jour) {
    const std::uint32_t p = jour * pasRepetes, q = p + pasRepetes - 1;
    PourChaqueSemaine(semaines, [&](std::int32_t w) {
      un.Vi->ConsommerCumulPourDebuts(w, p, q, 0, nullptr, *un.Cumul, {}, DiagMaximumHoraireRessourceJourneeQ, 1, true,
                                      7, 8);
    });
    groupe.Vi->ConsommerCumulPourDebutsSurSemaines(semaines, p, q, 0, *groupe.Cumul, {},
                                                   DiagMaximumHoraireRessourceJourneeQ, 1, 7, 8);
  };
  consommer(1);
  std::vector<std::uint32_t> cours;
  for (std::uint32_t s = pasRepetes; s < 2 * pasRepetes; ++s) {
    EXPECT_EQ(groupe.Valeurs.SemainesInterdites(s), MotSemaine(3) | MotSemaine(41)) << "start " << s;
    EXPECT_EQ(groupe.Valeurs.SemainesInterditesEtape(s), MotSemaine(3) | MotSemaine(41)) << "start " << s;
    EXPECT_TRUE(groupe.Valeurs.Causes(41, s).Contient(DiagMaximumHoraireRessourceJourneeQ)) << "start " << s;
    groupe.Valeurs.Genants().DeLaSemaine(s, 3, cours);
    EXPECT_TRUE(cours.empty()) << "start " << s;
  }
  consommer(0);
  EXPECT_TRUE(laisse(groupe) == laisse(un));
  // Outside start 3, weeks 2 and 20 are refused with course 41 alone in the way, weeks 3 and 5
  // with both courses (two groups of refusals at every start of the runs); weeks 7, 40 and 41
  // keep a capacity of 1 or more.
  const TMotSemaines refuseesRuns = MotSemaine(2) | MotSemaine(3) | MotSemaine(5) | MotSemaine(20);
  for (std::uint32_t s = 0; s < pasRepetes; ++s) {
    const TMotSemaines refusees = groupe.Valeurs.SemainesInterdites(s);
    EXPECT_EQ(groupe.Valeurs.SemainesInterditesEtape(s), refusees & semaines) << "start " << s;
    if (s == 3) continue;
    EXPECT_EQ(refusees & semaines, refuseesRuns) << "start " << s;
    groupe.Valeurs.GenantsCollectifs().DeLaSemaine(s, 5, cours);
    EXPECT_EQ(cours, (std::vector<std::uint32_t>{41, 42})) << "start " << s;
    groupe.Valeurs.Genants().DeLaSemaine(s, 20, cours);
    EXPECT_EQ(cours, (std::vector<std::uint32_t>{41})) << "start " << s;
  }
}
