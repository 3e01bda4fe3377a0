// The daily maximum's grouped consumption of uniform days (and of days reached apart) whose
// starts come in runs of the same capacities, broken in every way a start can stop repeating the
// one consumed before it (a line changed at one week, a new line, a filter that takes weeks of
// the set off a start, the end of the day's starts, a part of the day for a longer course):
// every start ends with the capacities, refusals, causes and courses in the way of the
// week-by-week consumption, and place values that refuse one start at a time end as the plain
// ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/OutilsRegles.h"
#include "engine/constraints/EtatEvaluation.h"
#include "engine/constraints/OutilsConsommation.h"
#include "engine/constraints/OutilsRefus.h"
#include "engine/constraints/ValeursIntermediaires.h"
#include "engine/constraints/ValeursPlaces.h"

using namespace brevanor;

namespace {
constexpr std::uint32_t joursUniformes = 3, pasUniformes = 12;

// One case: the cumul (days uniform but one, which no course reaches), each start's capacities,
// and for each day the weeks, the filter and the part of the day consumed.
struct TCasUniforme {
  struct TJour {
    TMotSemaines Semaines = 0;
    std::array<TMotSemaines, pasUniformes> Filtre{};
    std::uint32_t P = 0, Q = 0, Duree = 0;
  };
  std::vector<std::array<std::int32_t, 52>> Lignes;  // by place
  std::array<TJour, joursUniformes> Jours;
  std::uint32_t JourSansCours = 0;
  // A day also cumulated at one step on some weeks (reached apart: its places hold one line
  // or another, in runs), or none.
  std::uint32_t JourMele = joursUniformes;
  std::size_t Repetitions = 0;  // starts whose capacities and weeks are those of the start before

  explicit TCasUniforme(std::uint64_t graine) : Lignes(joursUniformes * pasUniformes) {
    essai::TTirageConsommation t{graine};
    JourSansCours = t.Sous(joursUniformes + 1);  // none on one case in four
    if (graine % 2 == 0) JourMele = (JourSansCours + 1 + t.Sous(joursUniformes - 1)) % joursUniformes;
    std::array<std::int32_t, 52> ligne;
    const auto nouvelle = [&] {
      for (std::int32_t& v : ligne) v = t.Sous(14) == 0 ? ValeurFigee : static_cast<std::int32_t>(t.Sous(5));
    };
    for (std::uint32_t jour = 0; jour < joursUniformes; ++jour) {
      TJour& j = Jours[jour];
      j.Semaines = t.Semaines(7);
      // Runs of alike lines, broken by a week changed (often at an edge of a group of four or
      // sixteen weeks) or by a new line.
      nouvelle();
      for (std::uint32_t s = 0; s < pasUniformes; ++s) {
        const std::uint32_t changement = s == 0 ? 0 : t.Sous(9);
        if (changement == 1) {
          constexpr std::int32_t bords[] = {1, 4, 5, 16, 17, 32, 33, 48, 49, 52};
          const std::int32_t w = t.Sous(2) == 0 ? bords[t.Sous(10)] : static_cast<std::int32_t>(1 + t.Sous(52));
          ligne[static_cast<std::size_t>(w - 1)] = ligne[static_cast<std::size_t>(w - 1)] > 0 ? 0 : 2;
        } else if (changement == 2) {
          nouvelle();
        }
        Lignes[jour * pasUniformes + s] = ligne;
      }
      // A filter at a few steps: weeks of the set (the start's weeks change) or weeks outside
      // it (they do not).
      for (TMotSemaines& f : j.Filtre) {
        const std::uint32_t genre = t.Sous(8);
        f = genre == 0 ? t.Semaines(2) & j.Semaines : genre == 1 ? t.Semaines(3) & ~j.Semaines : 0;
      }
      // The whole day with no length, or a part of it for a course of 1 to 3 steps.
      const std::uint32_t d0 = jour * pasUniformes;
      if (t.Sous(3) == 0) {
        j.P = d0 + t.Sous(3);
        j.Q = d0 + pasUniformes - 1 - t.Sous(3);
        j.Duree = 1 + t.Sous(3);
      } else {
        j.P = d0;
        j.Q = d0 + pasUniformes - 1;
      }
      for (std::uint32_t s = 1; s < pasUniformes; ++s) {
        const std::uint32_t place = d0 + s;
        if (Lignes[place] == Lignes[place - 1] &&
            (j.Semaines & ~j.Filtre[s]) == (j.Semaines & ~j.Filtre[s - 1]))
          ++Repetitions;
      }
    }
  }

  // The same cumul and capacities into a walk's objects.
  void Preparer(TCumulParPlace& cumul, TValeursIntermediaires& vi, std::uint64_t graine) const {
    essai::TTirageConsommation t{graine * 131};
    for (std::uint32_t jour = 0; jour < joursUniformes; ++jour) {
      if (jour == JourSansCours) continue;
      for (std::uint32_t i = 0, n = 1 + t.Sous(3); i < n; ++i)
        cumul.CumulerSurSemaines(t.Semaines(5), jour, {}, static_cast<std::int32_t>(1 + t.Sous(3)), 40 + t.Sous(5));
      if (jour == JourMele) {
        std::array<TMotSemaines, pasUniformes> filtre;
        filtre.fill(MotAnnee);
        filtre[t.Sous(pasUniformes)] = 0;
        cumul.CumulerSurSemaines(t.Semaines(4), jour, filtre, 1, 46);
      }
    }
    for (std::uint32_t p = 0; p < Lignes.size(); ++p)
      for (std::int32_t w = 1; w <= 52; ++w) vi.SetValeur(w, p, Lignes[p][static_cast<std::size_t>(w - 1)]);
  }
};
// Each place's week values and courses in the way against those expected, case by case.
void VerifierCumulSemaineParSemaine(const TCumulParPlace& cumul, std::uint32_t places, const std::vector<std::int32_t>& attendu,
                                    const std::vector<std::vector<std::uint32_t>>& cours, std::uint64_t graine) {
  std::vector<std::uint32_t> notes;
  for (std::uint32_t p = 0; p < places; ++p)
    for (std::int32_t w = 1; w <= 52; ++w) {
      const std::size_t k = std::size_t{p} * 52 + static_cast<std::size_t>(w - 1);
      ASSERT_EQ(cumul.Valeur(w, p), attendu[k]) << "case " << graine << " place " << p << " week " << w;
      const std::span<const std::uint32_t> g = cumul.GenantsDe(p, w);
      notes.assign(g.begin(), g.end());
      std::vector<std::uint32_t> voulus = cours[k];
      std::ranges::sort(notes);
      std::ranges::sort(voulus);
      voulus.erase(std::unique(voulus.begin(), voulus.end()), voulus.end());
      ASSERT_EQ(notes, voulus) << "case " << graine << " place " << p << " week " << w;
    }
}
}  // namespace

TEST(ConsommationSuitesJourUniforme, ChaqueDebutCommeSemaineParSemaine) {
  TDimensionsGrille grille;
  ASSERT_TRUE(DimensionsGrille(joursUniformes, pasUniformes, 2, grille));
  std::size_t repetitions = 0, refus = 0, libres = 0, meles = 0;
  for (std::uint64_t graine = 1; graine <= 64; ++graine) {
    const TCasUniforme cas(graine);
    repetitions += cas.Repetitions;
    TEtatEvaluation etat;
    TValeursPlaces semaineParSemaine(etat, grille), groupee(etat, grille);
    essai::TValeursPlacesTemoin uneParUne(etat, grille);
    TCumulParPlace* cumuls[3] = {etat.Cumuls.Obtenir(grille), etat.Cumuls.Obtenir(grille), etat.Cumuls.Obtenir(grille)};
    // Each place values' intermediate values, taken once (each taking binds another object).
    TValeursIntermediaires* vis[3] = {semaineParSemaine.ValeursIntermediaires(), groupee.ValeursIntermediaires(),
                                      uneParUne.ValeursIntermediaires()};
    for (std::size_t k = 0; k < 3; ++k) cas.Preparer(*cumuls[k], *vis[k], graine);
    for (std::uint32_t jour = 0; jour < joursUniformes; ++jour) {
      ASSERT_EQ(cumuls[1]->JourUniforme(jour), jour != cas.JourMele) << "case " << graine;
      meles += jour == cas.JourMele;
    }
    ASSERT_TRUE(vis[1]->ConsommationGroupeePermise());
    ASSERT_FALSE(vis[2]->ConsommationGroupeePermise());
    for (const TCasUniforme::TJour& j : cas.Jours) {
      PourChaqueSemaine(j.Semaines, [&](std::int32_t w) {
        vis[0]->ConsommerCumulPourDebuts(
            w, j.P, j.Q, j.Duree, nullptr, *cumuls[0], j.Filtre, DiagMaximumHoraireRessourceJourneeQ, 1, true, 7, 8);
      });
      for (std::size_t k = 1; k < 3; ++k)
        vis[k]->ConsommerCumulPourDebutsSurSemaines(
            j.Semaines, j.P, j.Q, j.Duree, *cumuls[k], j.Filtre, DiagMaximumHoraireRessourceJourneeQ, 1, 7, 8);
    }
    const essai::TEtatLaisse attendu = essai::EtatLaisse(semaineParSemaine, *vis[0]);
    ASSERT_TRUE(essai::EtatLaisse(groupee, *vis[1]) == attendu) << "case " << graine;
    ASSERT_TRUE(essai::EtatLaisse(uneParUne, *vis[2]) == attendu) << "case " << graine;
    essai::RefusComparer(groupee, uneParUne, "case " + std::to_string(graine));
    for (std::uint32_t p = 0; p < grille.NombrePlaces; ++p)
      for (std::int32_t w = 1; w <= 52; ++w) (semaineParSemaine.EstLibre(w, p) ? libres : refus) += 1;
    for (TCumulParPlace*& c : cumuls) etat.Cumuls.Rendre(c);
  }
  // The cases hold long runs, and refuse as well as leave free.
  EXPECT_GT(repetitions, 800u);
  EXPECT_GT(meles, 25u);
  EXPECT_GT(refus, 5000u);
  EXPECT_GT(libres, 5000u);
}

// The cumulation of courses in the way into days whose places are reached apart (filters of runs
// of alike entries, weeks left out, amounts up to the saturation, values written otherwise): each
// place and week holds the saturated sum of the amounts its week admitted, the courses noted where
// they were admitted, whatever the places before it held.
TEST(CumulSommesRepetees, ChaquePlaceCommeLaSommeDeSesSemaines) {
  TDimensionsGrille grille;
  ASSERT_TRUE(DimensionsGrille(joursUniformes, pasUniformes, 2, grille));
  const std::uint32_t places = grille.NombrePlaces;
  std::size_t repetees = 0, saturees = 0;
  for (std::uint64_t graine = 1; graine <= 48; ++graine) {
    essai::TTirageConsommation t{graine * 7919};
    TPoolCumuls pool;
    TCumulParPlace* cumul = pool.Obtenir(grille);
    std::vector<std::int32_t> attendu(std::size_t{places} * 52, 0);
    std::vector<std::vector<std::uint32_t>> cours(std::size_t{places} * 52);
    const auto case_ = [&](std::uint32_t p, std::int32_t w) { return std::size_t{p} * 52 + static_cast<std::size_t>(w - 1); };
    for (std::uint32_t k = 0, n = 4 + t.Sous(10); k < n; ++k) {
      const std::uint32_t jour = t.Sous(joursUniformes);
      const TMotSemaines semaines = t.Semaines(t.Sous(2) == 0 ? 8 : 5);
      const std::int32_t montant =
          t.Sous(6) == 0 ? ValeurMaximale - static_cast<std::int32_t>(t.Sous(3)) : static_cast<std::int32_t>(1 + t.Sous(3));
      const std::uint32_t c = 40 + t.Sous(6);
      // Runs of alike entries: none, all weeks, or one drawn set, changing now and then.
      std::array<TMotSemaines, pasUniformes> filtre{};
      TMotSemaines entree = 0;
      for (TMotSemaines& f : filtre) {
        if (t.Sous(4) == 0) {
          const std::uint32_t genre = t.Sous(3);
          entree = genre == 0 ? 0 : genre == 1 ? MotAnnee : t.Semaines(3);
        }
        f = entree;
      }
      const bool sansFiltre = t.Sous(5) == 0;
      cumul->CumulerSurSemaines(semaines, jour, sansFiltre ? std::span<const TMotSemaines>{} : filtre, montant, c);
      for (std::uint32_t i = 0; i < pasUniformes; ++i) {
        const std::uint32_t p = jour * pasUniformes + i;
        PourChaqueSemaine(semaines & ~(sansFiltre ? 0 : filtre[i]), [&](std::int32_t w) {
          attendu[case_(p, w)] = AjouterSature(attendu[case_(p, w)], montant);
          saturees += attendu[case_(p, w)] == ValeurMaximale;
          cours[case_(p, w)].push_back(c);
        });
        repetees += i > 0 && filtre[i] == filtre[i - 1];
      }
      // Now and then a value written otherwise.
      if (t.Sous(9) == 0) {
        const std::uint32_t p = t.Sous(places);
        const auto w = static_cast<std::int32_t>(1 + t.Sous(52));
        const auto v = static_cast<std::int32_t>(t.Sous(4));
        cumul->SetValeur(w, p, v);
        attendu[case_(p, w)] = v;
      }
    }
    VerifierCumulSemaineParSemaine(*cumul, places, attendu, cours, graine);
    if (testing::Test::HasFatalFailure()) return;
    pool.Rendre(cumul);
  }
  EXPECT_GT(repetees, 1500u);
  EXPECT_GT(saturees, 100u);
}

// Cumulations of every kind into the days of a grid whose last day may be cut short (its last
// places beyond the grid): uniform days and days reached apart, filters none, shorter than the
// day, as long and longer, amounts small, next to the saturation or frozen, now and then a value
// written otherwise (frozen among them), so that sums exact and not meet on the same lines. Each
// place and week holds the saturated sum of the amounts its week admitted, the courses noted
// where they were admitted; a day is uniform while every cumulation into it admitted the set at
// all its places (within the grid) and nothing was written otherwise.
TEST(CumulSommesRepetees, MarcheCommeChaquePlaceSemaineParSemaine) {
  constexpr std::uint32_t jours = 3, pas = 12;
  for (const std::uint32_t coupe : {0u, 5u}) {  // places of the last day beyond the grid
    TDimensionsGrille grille;
    ASSERT_TRUE(DimensionsGrille(jours, pas, 2, grille));
    grille.NombrePlaces -= coupe;
    const std::uint32_t places = grille.NombrePlaces;
    std::size_t marches = 0, uniformes = 0, figees = 0, saturees = 0;
    for (std::uint64_t graine = 1; graine <= 40; ++graine) {
      essai::TTirageConsommation t{graine * 104729 + coupe};
      TPoolCumuls pool;
      TCumulParPlace* cumul = pool.Obtenir(grille);
      const auto case_ = [](std::uint32_t p, std::int32_t w) { return std::size_t{p} * 52 + static_cast<std::size_t>(w - 1); };
      std::vector<std::int32_t> attendu(std::size_t{places} * 52, 0);
      std::vector<std::vector<std::uint32_t>> cours(std::size_t{places} * 52);
      std::array<bool, jours> meles{};
      bool autrement = false;
      for (std::uint32_t k = 0, n = 3 + t.Sous(12); k < n; ++k) {
        const std::uint32_t jour = t.Sous(jours);
        const TMotSemaines semaines = t.Sous(3) == 0 ? MotAnnee : t.Semaines(1 + t.Sous(7));
        const std::uint32_t genreMontant = t.Sous(8);
        const std::int32_t montant = genreMontant == 0   ? ValeurFigee
                                     : genreMontant == 1 ? ValeurMaximale - static_cast<std::int32_t>(t.Sous(3))
                                                         : static_cast<std::int32_t>(1 + t.Sous(4));
        const std::uint32_t c = 60 + t.Sous(5);
        // The filter's length: none, shorter than the day, the day's, longer; its entries none
        // (a uniform day stays so), runs of a drawn set, or every week.
        const std::uint32_t longueurs[] = {0, 1 + t.Sous(pas - 1), pas, pas + 3};
        std::vector<TMotSemaines> filtre(longueurs[t.Sous(4)], 0);
        if (t.Sous(3) != 0) {
          TMotSemaines entree = 0;
          for (TMotSemaines& f : filtre) {
            if (t.Sous(3) == 0) entree = t.Sous(4) == 0 ? MotAnnee : t.Semaines(2);
            f = entree;
          }
        }
        cumul->CumulerSurSemaines(semaines, jour, filtre, montant, c);
        bool partout = true;
        for (std::uint32_t i = 0; i < pas; ++i) {
          const std::uint32_t p = jour * pas + i;
          const TMotSemaines admises = i < filtre.size() ? semaines & ~filtre[i] : semaines;
          if (p >= places || admises != semaines) partout = false;
          if (p >= places) continue;
          PourChaqueSemaine(admises, [&](std::int32_t w) {
            attendu[case_(p, w)] = AjouterSature(attendu[case_(p, w)], montant);
            saturees += attendu[case_(p, w)] == ValeurMaximale;
            cours[case_(p, w)].push_back(c);
          });
        }
        meles[jour] = meles[jour] || !partout;
        (partout ? uniformes : marches) += 1;
        figees += montant == ValeurFigee;
        if (t.Sous(12) == 0) {
          const std::uint32_t p = t.Sous(places);
          const auto w = static_cast<std::int32_t>(1 + t.Sous(52));
          const std::int32_t v = t.Sous(4) == 0 ? ValeurFigee : static_cast<std::int32_t>(t.Sous(4));
          cumul->SetValeur(w, p, v);
          attendu[case_(p, w)] = v;
          autrement = true;
        }
      }
      VerifierCumulSemaineParSemaine(*cumul, places, attendu, cours, graine);
      if (testing::Test::HasFatalFailure()) return;
      for (std::uint32_t jour = 0; jour < jours; ++jour)
        EXPECT_EQ(cumul->JourUniforme(jour), !autrement && !meles[jour]) << "case " << graine << " day " << jour;
      pool.Rendre(cumul);
    }
    EXPECT_GT(marches, 100u);
    EXPECT_GT(uniformes, 30u);
    EXPECT_GT(figees, 20u);
    EXPECT_GT(saturees, 50u);
  }
}

// The first cumulation of places on weeks some place of the same cumulation already took (next to
// it or further on, places on other weeks or on none between them): each first cumulated place
// holds the amount on the weeks its filter admits and 0 on the others, is marked as cumulated and
// notes the course on those weeks alone; places written before keep their sums.
TEST(CumulSommesRepetees, PlacesPoseesSurLesMemesSemaines) {
  TDimensionsGrille grille;
  ASSERT_TRUE(DimensionsGrille(joursUniformes, pasUniformes, 2, grille));
  const TMotSemaines s = MotSemaine(1) | MotSemaine(9) | MotSemaine(17) | MotSemaine(33) | MotSemaine(48) |
                         MotSemaine(49) | MotSemaine(52);
  const TMotSemaines x = MotSemaine(9) | MotSemaine(52), y = MotSemaine(1) | MotSemaine(48);
  // Each step's filter as a letter: '.' none, 'x' or 'y' those weeks, '*' every week.
  struct TCas {
    const char* Filtre;
    std::int32_t Montant;
    bool EcritAvant;  // a place of the day cumulated once before, on all weeks, amount 5
  };
  const TCas cas[] = {
      {"...........*", 3, false},          {"x.x.x.x.x.x.", 2, false}, {"xy.xy.*x.y..", 7, false},
      {"*..*xx..yy*.", ValeurMaximale, false}, {".x.y.x.y.x.y", 1, true},  {"yyxx..**xxyy", 4, true},
  };
  for (const TCas& c : cas) {
    TPoolCumuls pool;
    TCumulParPlace* cumul = pool.Obtenir(grille);
    const std::uint32_t jour = 1, debut = jour * pasUniformes, avant = debut + 5;
    std::array<TMotSemaines, pasUniformes> filtre{};
    for (std::uint32_t i = 0; i < pasUniformes; ++i)
      filtre[i] = c.Filtre[i] == 'x' ? x : c.Filtre[i] == 'y' ? y : c.Filtre[i] == '*' ? MotAnnee : 0;
    std::array<TMotSemaines, pasUniformes> seule{};
    for (std::uint32_t i = 0; i < pasUniformes; ++i) seule[i] = debut + i == avant ? 0 : MotAnnee;
    if (c.EcritAvant) cumul->CumulerSurSemaines(MotAnnee, jour, seule, 5, 90);
    cumul->CumulerSurSemaines(s, jour, filtre, c.Montant, 41);
    for (std::uint32_t i = 0; i < pasUniformes; ++i) {
      const std::uint32_t p = debut + i;
      const TMotSemaines admises = s & ~filtre[i];
      const bool ecrite = c.EcritAvant && p == avant;
      for (std::int32_t w = 1; w <= 52; ++w) {
        const std::int32_t base = ecrite ? 5 : 0;
        const std::int32_t voulu = MotContient(admises, w) ? AjouterSature(base, c.Montant) : base;
        ASSERT_EQ(cumul->Valeur(w, p), voulu) << c.Filtre << " place " << i << " week " << w;
      }
      EXPECT_EQ(cumul->PlaceCumulee(p), admises != 0 || ecrite) << c.Filtre << " place " << i;
      std::vector<TGenantsPlaces::TGenant> voulus;
      if (ecrite) voulus.push_back({90, MotAnnee});
      if (admises != 0) voulus.push_back({41, admises});
      const std::span<const TGenantsPlaces::TGenant> notes = cumul->GenantsPlace(p);
      ASSERT_EQ(notes.size(), voulus.size()) << c.Filtre << " place " << i;
      for (std::size_t k = 0; k < voulus.size(); ++k) {
        EXPECT_EQ(notes[k].Cours, voulus[k].Cours) << c.Filtre << " place " << i;
        EXPECT_EQ(notes[k].Semaines, voulus[k].Semaines) << c.Filtre << " place " << i;
      }
    }
    // The other days hold nothing; the day is no longer uniform (its places took other weeks).
    for (std::uint32_t p = 0; p < grille.NombrePlaces; ++p)
      if (p / pasUniformes != jour) EXPECT_FALSE(cumul->PlaceCumulee(p)) << c.Filtre << " place " << p;
    EXPECT_FALSE(cumul->JourUniforme(jour)) << c.Filtre;
    pool.Rendre(cumul);
  }
}

// Days reached apart after being kept at their first place or before, whose places come in runs
// that the walk gives the same sum (the same weeks admitted, cumulated before, the same values),
// the runs broken by every condition in turn (other weeks admitted, other values, a place not
// cumulated before, the day's end, the end of a last day cut short by the grid) and by steps
// that the filter closes: after every cumulation each place and week holds the saturated sum of
// the amounts its week admitted with the courses noted there, a day is uniform and kept at its
// first place exactly while every cumulation into it took all its places, and the places marked
// as cumulated are the first one of a day kept so, every place of a day reached apart after being
// kept so, and each place a walk admitted weeks at.
TEST(CumulSommesRepetees, SuitesDePlacesDeLaMemeSomme) {
  constexpr std::uint32_t jours = 3, pas = 6, coupe = 2;
  TDimensionsGrille grille;
  ASSERT_TRUE(DimensionsGrille(jours, pas, 2, grille));
  grille.NombrePlaces -= coupe;
  const std::uint32_t places = grille.NombrePlaces;
  TMotSemaines impaires = 0;
  for (std::int32_t w = 1; w <= 52; w += 2) impaires |= MotSemaine(w);
  const TMotSemaines quelques = MotSemaine(1) | MotSemaine(32) | MotSemaine(33) | MotSemaine(52);
  // Each step's filter as a letter: '.' none, 'i' the odd weeks, '*' every week; an empty
  // filter admits the set at every step.
  struct TCumulation {
    std::uint32_t Jour;
    TMotSemaines Semaines;
    const char* Filtre;
    std::int32_t Montant;
    std::uint32_t Cours;
  };
  const std::vector<std::vector<TCumulation>> suites{
      {{1, MotAnnee, "", 2, 40}, {1, impaires, "**..**", 3, 41}, {1, MotAnnee, "*.****", 1, 42},
       {1, quelques, "i*", 4, 40}, {1, impaires, "ii.i*.", 2, 41}},
      {{0, impaires, "iiii.i", 5, 43}, {0, quelques, "*****.*", ValeurMaximale - 2, 44}, {0, impaires, "", 3, 43},
       {0, MotAnnee, "i*i*i*", 1, 45}},
      {{2, MotAnnee, "*...**", 2, 46}, {2, quelques, "..****", 1, 47}, {2, impaires, "", 1, 49},
       {2, impaires, "i.", ValeurFigee, 48}, {1, MotAnnee, "", ValeurFigee, 49}, {1, impaires, "*****.", 6, 50},
       {1, MotAnnee, "", 2, 49}},
      // Places given the same sum in a row, the run broken by other weeks admitted, other values,
      // a place not cumulated before (an amount of 0 writes places without changing a value).
      {{1, MotAnnee, "", 2, 40}, {1, impaires, "*.....", 3, 41}, {1, MotAnnee, "..i...", 1, 42},
       {0, MotAnnee, "**..**", 0, 44}, {0, impaires, "*.....", 5, 45}, {0, MotAnnee, "", 1, 46}}};
  for (std::size_t n = 0; n < suites.size(); ++n) {
    TPoolCumuls pool;
    TCumulParPlace* cumul = pool.Obtenir(grille);
    const auto case_ = [](std::uint32_t p, std::int32_t w) { return std::size_t{p} * 52 + static_cast<std::size_t>(w - 1); };
    std::vector<std::int32_t> attendu(std::size_t{places} * 52, 0);
    std::vector<std::vector<std::uint32_t>> cours(std::size_t{places} * 52);
    std::array<bool, jours> meles{}, tenus{};
    std::vector<bool> cumulees(places, false);
    for (std::size_t k = 0; k < suites[n].size(); ++k) {
      const TCumulation& e = suites[n][k];
      std::vector<TMotSemaines> filtre;
      for (const char* f = e.Filtre; *f != '\0'; ++f)
        filtre.push_back(*f == 'i' ? impaires : *f == '*' ? MotAnnee : 0);
      cumul->CumulerSurSemaines(e.Semaines, e.Jour, filtre, e.Montant, e.Cours);
      const std::uint32_t debut = e.Jour * pas;
      bool partout = true;
      for (std::uint32_t i = 0; i < pas; ++i) {
        const TMotSemaines admises = i < filtre.size() ? e.Semaines & ~filtre[i] : e.Semaines;
        partout = partout && debut + i < places && admises == e.Semaines;
      }
      partout = partout && !meles[e.Jour];
      for (std::uint32_t i = 0; i < pas && debut + i < places; ++i) {
        const std::uint32_t p = debut + i;
        const TMotSemaines admises = i < filtre.size() ? e.Semaines & ~filtre[i] : e.Semaines;
        if (partout ? i == 0 : tenus[e.Jour] || admises != 0) cumulees[p] = true;
        PourChaqueSemaine(admises, [&](std::int32_t w) {
          attendu[case_(p, w)] = AjouterSature(attendu[case_(p, w)], e.Montant);
          cours[case_(p, w)].push_back(e.Cours);
        });
      }
      meles[e.Jour] = !partout;
      tenus[e.Jour] = partout;
      VerifierCumulSemaineParSemaine(*cumul, places, attendu, cours, n * 100 + k);
      if (testing::Test::HasFatalFailure()) return;
      for (std::uint32_t jour = 0; jour < jours; ++jour) {
        EXPECT_EQ(cumul->JourUniforme(jour), !meles[jour]) << n << " " << k << " day " << jour;
        EXPECT_EQ(cumul->LignesTenuesAuJour(jour), tenus[jour]) << n << " " << k << " day " << jour;
      }
      for (std::uint32_t p = 0; p < places; ++p)
        EXPECT_EQ(cumul->PlaceCumulee(p), cumulees[p]) << n << " " << k << " place " << p;
    }
    pool.Rendre(cumul);
  }
}

// The cumulation's two bodies, the one a processor with AVX2 runs and the portable one, given the
// same cumulations of every kind (uniform days and days reached apart, filters in runs, amounts
// small, next to the saturation or frozen, now and then a value written otherwise, on a grid whose
// last day is cut short): after each, both cumuls hold the same values, the same courses in the
// same order, the same marks of places and days, and the portable one the saturated sums of the
// amounts its weeks admitted.
TEST(CumulSommesRepetees, CorpsPortableCommeCorpsDuProcesseur) {
  constexpr std::uint32_t jours = 3, pas = 8, coupe = 3;
  TDimensionsGrille grille;
  ASSERT_TRUE(DimensionsGrille(jours, pas, 2, grille));
  grille.NombrePlaces -= coupe;
  const std::uint32_t places = grille.NombrePlaces;
  std::size_t repetees = 0, posees = 0;
  for (std::uint64_t graine = 1; graine <= 40; ++graine) {
    essai::TTirageConsommation t{graine * 6007};
    TPoolCumuls pool;
    TCumulParPlace* processeur = pool.Obtenir(grille);
    TCumulParPlace* portable = pool.Obtenir(grille);
    const auto case_ = [](std::uint32_t p, std::int32_t w) { return std::size_t{p} * 52 + static_cast<std::size_t>(w - 1); };
    std::vector<std::int32_t> attendu(std::size_t{places} * 52, 0);
    std::vector<std::vector<std::uint32_t>> cours(std::size_t{places} * 52);
    for (std::uint32_t k = 0, n = 4 + t.Sous(10); k < n; ++k) {
      const std::uint32_t jour = t.Sous(jours);
      const TMotSemaines semaines = t.Sous(3) == 0 ? MotAnnee : t.Semaines(1 + t.Sous(6));
      const std::uint32_t genre = t.Sous(8);
      const std::int32_t montant = genre == 0   ? ValeurFigee
                                   : genre == 1 ? ValeurMaximale - static_cast<std::int32_t>(t.Sous(3))
                                                : static_cast<std::int32_t>(1 + t.Sous(3));
      const std::uint32_t c = 70 + t.Sous(5);
      // Runs of alike entries (none, every week or a drawn set), or no filter (a uniform day).
      std::vector<TMotSemaines> filtre(t.Sous(4) == 0 ? 0 : pas, 0);
      TMotSemaines entree = 0;
      for (TMotSemaines& f : filtre) {
        if (t.Sous(3) == 0) entree = t.Sous(4) == 0 ? MotAnnee : t.Sous(3) == 0 ? 0 : t.Semaines(2);
        f = entree;
      }
      for (std::uint32_t i = 0; i < pas; ++i) {
        const std::uint32_t p = jour * pas + i;
        const TMotSemaines admises = i < filtre.size() ? semaines & ~filtre[i] : semaines;
        if (p >= places || admises == 0) continue;
        (portable->PlaceCumulee(p) ? repetees : posees) += i > 0 && i < filtre.size() && filtre[i] == filtre[i - 1];
        PourChaqueSemaine(admises, [&](std::int32_t w) {
          attendu[case_(p, w)] = AjouterSature(attendu[case_(p, w)], montant);
          cours[case_(p, w)].push_back(c);
        });
      }
      processeur->CumulerSurSemaines(semaines, jour, filtre, montant, c);
      portable->CumulerSurSemainesPortable(semaines, jour, filtre, montant, c);
      if (t.Sous(15) == 0) {
        const std::uint32_t p = t.Sous(places);
        const auto w = static_cast<std::int32_t>(1 + t.Sous(52));
        const auto v = static_cast<std::int32_t>(t.Sous(4));
        processeur->SetValeur(w, p, v);
        portable->SetValeur(w, p, v);
        attendu[case_(p, w)] = v;
      }
      const std::string ici = "case " + std::to_string(graine) + " cumulation " + std::to_string(k);
      for (std::uint32_t p = 0; p < places; ++p) {
        for (std::int32_t w = 1; w <= 52; ++w)
          ASSERT_EQ(portable->Valeur(w, p), processeur->Valeur(w, p)) << ici << " place " << p << " week " << w;
        const std::span<const TGenantsPlaces::TGenant> a = processeur->GenantsPlace(p), b = portable->GenantsPlace(p);
        ASSERT_EQ(b.size(), a.size()) << ici << " place " << p;
        for (std::size_t g = 0; g < a.size(); ++g) {
          EXPECT_EQ(b[g].Cours, a[g].Cours) << ici << " place " << p;
          EXPECT_EQ(b[g].Semaines, a[g].Semaines) << ici << " place " << p;
        }
        EXPECT_EQ(portable->PlaceCumulee(p), processeur->PlaceCumulee(p)) << ici << " place " << p;
        EXPECT_EQ(portable->PlaceEcrite(p), processeur->PlaceEcrite(p)) << ici << " place " << p;
      }
      for (std::uint32_t j = 0; j < jours; ++j) {
        EXPECT_EQ(portable->JourUniforme(j), processeur->JourUniforme(j)) << ici << " day " << j;
        EXPECT_EQ(portable->LignesTenuesAuJour(j), processeur->LignesTenuesAuJour(j)) << ici << " day " << j;
      }
    }
    VerifierCumulSemaineParSemaine(*portable, places, attendu, cours, graine);
    if (testing::Test::HasFatalFailure()) return;
    pool.Rendre(processeur);
    pool.Rendre(portable);
  }
  EXPECT_GT(repetees, 100u);
  EXPECT_GT(posees, 100u);
}
