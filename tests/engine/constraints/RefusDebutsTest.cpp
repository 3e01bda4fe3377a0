#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/OutilsRegles.h"
#include "engine/constraints/Contraintes.h"
#include "engine/constraints/EtatEvaluation.h"
#include "engine/constraints/OutilsRefus.h"
#include "engine/constraints/ValeursPlaces.h"

using namespace brevanor;

using essai::TValeursPlacesTemoin;

// The walks of the starts (over a few starts or the whole grid, with the filter suspended or
// not) and the one-place refusals, with filters that leave some starts no week, weeks outside
// 1 to 52, courses in the way alone and together, causes past 63, and the
// resets that refuse the starts running off the day: the same sets, causes, steps and courses
// in the way as the refusal called start by start, and the same answers.
TEST(RefusDebuts, CommeLeRefusDeChaqueDebut) {
  const TDimensionsGrille grille = essai::ParametresRegles(2, 10).Dimensions;
  TEtatEvaluation etat;
  TContexteContraintes contexte{grille};
  TValeursPlaces directes(etat, grille);
  TValeursPlacesTemoin temoin(etat, grille);
  std::mt19937 alea(67);
  auto semainesAuHasard = [&] {
    switch (alea() % 4) {
      case 0: return MotAnnee;
      case 1: return TMotSemaines{alea()} << (alea() % 24);
      case 2: return MotDomaineComplet;  // week 0 and the weeks past 52 too
      default: return MotSemaine(static_cast<std::int32_t>(1 + alea() % 52));
    }
  };
  const std::uint32_t un[] = {11}, deux[] = {4, 11};
  for (int tour = 0; tour < 3000; ++tour) {
    const std::uint32_t cause = alea() % 8 == 0 ? 64 + alea() % 3 : 1 + alea() % 60;
    const TMotSemaines semaines = semainesAuHasard();
    std::span<const std::uint32_t> cours;
    if (alea() % 3 == 1) cours = un;
    if (alea() % 4 == 1) cours = deux;
    const std::uint32_t p = alea() % grille.NombrePlaces;
    const std::uint32_t q =
        std::min<std::uint32_t>(grille.NombrePlaces - 1, p + (alea() % 6 == 0 ? grille.NombrePlaces : alea() % 4));
    const std::uint32_t duree = alea() % 4;
    const bool reinitialiser = alea() % 2 == 0;
    std::vector<TMotSemaines> filtre;
    if (alea() % 3 == 0)
      for (std::uint32_t i = 0; i < grille.PlacesParJour; ++i) filtre.push_back(alea() % 3 == 0 ? MotAnnee : semainesAuHasard());
    const std::uint32_t a1 = alea() % 5, a2 = alea() % 5;
    switch (alea() % 8) {
      case 0: {
        contexte.Duree = alea() % 4;
        const bool suspension = alea() % 2 == 0, sansFiltre = alea() % 2 == 0;
        directes.Reinitialiser(&contexte, nullptr, suspension, semaines);
        temoin.Reinitialiser(&contexte, nullptr, suspension, semaines);
        directes.DefinirSansFiltreDomaines(sansFiltre);
        temoin.DefinirSansFiltreDomaines(sansFiltre);
        break;
      }
      case 1:
      case 2: {
        const std::uint32_t place = alea() % (grille.NombrePlaces + 2);  // past the grid too
        ASSERT_EQ(directes.InterdireUnePlaceSurSemaines(semaines, place, cause, 1, reinitialiser, cours, a1, a2),
                  temoin.InterdireUnePlaceSurSemaines(semaines, place, cause, 1, reinitialiser, cours, a1, a2));
        break;
      }
      default:
        ASSERT_EQ(directes.InterdireDebutsSurSemaines(semaines, p, q, duree, nullptr, filtre, cause, 1, reinitialiser,
                                                      cours, a1, a2),
                  temoin.InterdireDebutsSurSemaines(semaines, p, q, duree, nullptr, filtre, cause, 1, reinitialiser,
                                                    cours, a1, a2))
            << tour;
    }
    if (tour % 50 == 0) essai::RefusComparer(directes, temoin, std::to_string(tour));
  }
  essai::RefusComparer(directes, temoin, "end");
  EXPECT_GT(temoin.Appels, 1000);
}

// The bounds of a walk refused in one run (no mask, no filter): every first place and last place
// of a three-day grid, the last on the first's day, on a later day or before the first, and
// every length from none to past a day, with the step reset or added to: the starts refused are
// those from the first start of the first place's day that reaches it to the last start of the
// last place's day that fits, as the start-by-start walk refuses them.
TEST(RefusDebuts, BornesDUneSuiteSurLesJours) {
  TDimensionsGrille grille;
  ASSERT_TRUE(DimensionsGrille(3, 5, 1, grille));
  TEtatEvaluation etat;
  TContexteContraintes contexte{grille};
  contexte.Duree = 1;
  TValeursPlaces suites(etat, grille);
  TValeursPlacesTemoin temoin(etat, grille);
  const std::uint32_t sept[] = {7};
  const TMotSemaines semaines = MotSemaine(3) | MotSemaine(40);
  for (std::uint32_t p = 0; p < grille.NombrePlaces; ++p)
    for (std::uint32_t q = p >= 3 ? p - 3 : 0; q < grille.NombrePlaces && q <= p + 7; ++q)
      for (std::uint32_t duree = 0; duree <= 6; ++duree) {
        const std::string quoi = std::to_string(p) + ".." + std::to_string(q) + " D " + std::to_string(duree);
        suites.Reinitialiser(&contexte, nullptr, false, MotAnnee);
        temoin.Reinitialiser(&contexte, nullptr, false, MotAnnee);
        // A step under way first, then the walk, once on it and once on a new step.
        for (const bool nouvelle : {false, true}) {
          ASSERT_EQ(suites.InterdireDebutsSurSemaines(semaines, p, q, duree, nullptr, {}, 9, 1, nouvelle, sept),
                    temoin.InterdireDebutsSurSemaines(semaines, p, q, duree, nullptr, {}, 9, 1, nouvelle, sept))
              << quoi;
          RefusComparer(suites, temoin, quoi);
          if (::testing::Test::HasFatalFailure()) return;
        }
        // The starts refused, counted out: from the later of p's day start and p - D + 1 to
        // the earlier of q and q's day end minus D.
        const std::uint32_t bp = p / 5 * 5, bq = q / 5 * 5;
        const std::int64_t premier = duree == 0 ? p : std::max<std::int64_t>(bp, std::int64_t{p} - duree + 1);
        const std::int64_t dernier = std::min<std::int64_t>(q, std::int64_t{bq} + 5 - duree);
        for (std::uint32_t s = 0; s < grille.NombrePlaces; ++s)
          ASSERT_EQ(suites.SemainesRefusees(s), s >= premier && s <= dernier ? semaines : 0) << quoi << " start " << s;
      }
}

// One start refused at a time with lists of courses in the way of one to seven (a course twice
// in a list, courses the start already holds, more than a start's room holds, a start refused
// again within the step), on noted causes and on causes past 63, with weeks outside 1 to 52 and
// none, and steps cleared now and then: the same sets, causes, steps and courses in the way, in
// the same order, as the virtual refusal, and a clearing of the step leaves no start's step
// sets behind.
TEST(RefusDebuts, UnDebutAvecSesCoursCommeLeRefusVirtuel) {
  const TDimensionsGrille grille = essai::ParametresRegles(2, 6).Dimensions;
  TEtatEvaluation etat;
  TValeursPlaces directes(etat, grille);
  TValeursPlacesTemoin temoin(etat, grille);
  std::mt19937 alea(2221);
  const std::uint32_t numeros[] = {3, 5, 8, 13, 21, 34, 55, 89};
  const TMotSemaines semaines[] = {MotAnnee, MotSemaine(1), MotSemaine(7) | MotSemaine(52), MotDomaineComplet, 0,
                                   TMotSemaines{0x0F0F0F0F0F0Fu} << 1};
  std::vector<std::uint32_t> cours;
  for (int tour = 0; tour < 4000; ++tour) {
    if (alea() % 40 == 0) {
      directes.ReinitialiserEtape();
      temoin.ReinitialiserEtape();
      for (std::uint32_t p = 0; p < grille.NombrePlaces; ++p) {
        ASSERT_EQ(directes.SemainesRefuseesEtape(p), 0u) << tour << " place " << p;
        ASSERT_EQ(directes.SemainesInterditesEtape(p), 0u) << tour << " place " << p;
      }
    }
    cours.clear();
    const std::size_t nombre = alea() % 8;
    for (std::size_t i = 0; i < nombre; ++i) cours.push_back(numeros[alea() % (tour % 3 == 0 ? 8 : 4)]);
    const std::uint32_t cause = alea() % 10 == 0 ? 64 + alea() % 3 : alea() % 64;
    const TMotSemaines w = semaines[alea() % std::size(semaines)];
    const std::uint32_t place = alea() % (grille.NombrePlaces + 1);  // past the grid too
    ASSERT_EQ(directes.InterdireUnePlaceSurSemaines(w, place, cause, 1, false, cours),
              temoin.InterdireUnePlaceSurSemaines(w, place, cause, 1, false, cours))
        << tour;
    if (tour % 25 == 0) essai::RefusComparer(directes, temoin, std::to_string(tour));
    if (::testing::Test::HasFatalFailure()) return;
  }
  essai::RefusComparer(directes, temoin, "end");
  EXPECT_GT(temoin.Appels, 2000);
}

// One start refused on one week at a time (weeks 1 to 52 and outside them, starts past the
// grid, noted causes, causes past 63 and none, lists of courses in the way of none to seven
// with a course twice and more than a start's room, the step cleared or added to), mixed with
// refusals over weeks at the same starts: the same answers, sets, causes, steps and courses in
// the way, in the same order, as the virtual one-week refusal.
TEST(RefusDebuts, UnDebutSurUneSemaineCommeLeRefusVirtuel) {
  const TDimensionsGrille grille = essai::ParametresRegles(2, 6).Dimensions;
  TEtatEvaluation etat;
  TValeursPlaces directes(etat, grille);
  TValeursPlacesTemoin temoin(etat, grille);
  std::mt19937 alea(238);
  const std::uint32_t numeros[] = {3, 5, 8, 13, 21, 34, 55, 89};
  const std::int32_t semaines[] = {1, 2, 7, 26, 51, 52, 0, 53, 55, 56, -1};
  std::vector<std::uint32_t> cours;
  for (int tour = 0; tour < 4000; ++tour) {
    cours.clear();
    const std::size_t nombre = alea() % 8;
    for (std::size_t i = 0; i < nombre; ++i) cours.push_back(numeros[alea() % (tour % 3 == 0 ? 8 : 4)]);
    const std::uint32_t cause = alea() % 10 == 0 ? 64 + alea() % 3 : alea() % 64;
    const std::int32_t w = alea() % 4 == 0 ? semaines[alea() % std::size(semaines)] : 1 + alea() % 52;
    const std::uint32_t place = alea() % (grille.NombrePlaces + 1);  // past the grid too
    const bool reinitialiser = alea() % 3 == 0;
    if (alea() % 5 == 0) {
      const TMotSemaines mot = MotSemaine(w) | MotSemaine(1 + alea() % 52);
      ASSERT_EQ(directes.InterdireUnePlaceSurSemaines(mot, place, cause, 1, reinitialiser, cours),
                temoin.InterdireUnePlaceSurSemaines(mot, place, cause, 1, reinitialiser, cours))
          << tour;
    } else {
      ASSERT_EQ(directes.InterdireUnePlace(w, place, cause, 1, reinitialiser, cours, 2, 3),
                temoin.InterdireUnePlace(w, place, cause, 1, reinitialiser, cours, 2, 3))
          << tour;
    }
    if (tour % 25 == 0) essai::RefusComparer(directes, temoin, std::to_string(tour));
    if (::testing::Test::HasFatalFailure()) return;
  }
  essai::RefusComparer(directes, temoin, "end");
  EXPECT_GT(temoin.AppelsSemaine, 2000);
}
