// The daily maximum's consumption of a cumul over a set of weeks at once, on days of every
// kind a cumul makes (no place reached, the same courses at every place, kept at the day's
// first place, places reached apart, values written otherwise), against the same consumption
// made one week after the other: the same capacities left, refusals, causes and courses in
// the way at every place and week.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/OutilsRegles.h"
#include "engine/constraints/EtatEvaluation.h"
#include "engine/constraints/OutilsConsommation.h"
#include "engine/constraints/ValeursIntermediaires.h"
#include "engine/constraints/ValeursPlaces.h"

using namespace brevanor;

namespace {
constexpr std::uint32_t joursDebuts = 3, pasDebuts = 10;

TDimensionsGrille grilleDebuts() {
  TDimensionsGrille d;
  EXPECT_TRUE(DimensionsGrille(joursDebuts, pasDebuts, 2, d));
  return d;
}

struct TCasDebuts : essai::TCasCumul {
  using TCasCumul::TCasCumul;

  essai::TEtatLaisse Laisse() const { return essai::EtatLaisse(Valeurs, *Vi); }
};

// What one case writes into the cumul and the capacities, the same into both walks.
void preparerCas(TCasDebuts& c, std::uint64_t graine, const std::array<std::uint32_t, joursDebuts>& genres,
                 bool ecritAutrement) {
  essai::TTirageConsommation t{graine};
  for (std::uint32_t jour = 0; jour < joursDebuts; ++jour) {
    // 0: no place reached; 1: every cumulation at all the day's places on the same weeks (the
    // day kept at its first place); 2: as 1, then one at a step that a filter leaves out on
    // some weeks (places reached apart); 3: a few places reached alone.
    const std::uint32_t genre = genres[jour];
    const std::uint32_t cumulations = genre == 0 ? 0 : 1 + t.Sous(4);
    for (std::uint32_t i = 0; i < cumulations; ++i) {
      const TMotSemaines semaines = t.Semaines(6);
      const std::int32_t montant = static_cast<std::int32_t>(1 + t.Sous(3));
      const std::uint32_t cours = 40 + t.Sous(6);
      if (genre == 3) {
        std::array<TMotSemaines, pasDebuts> filtre;
        for (std::uint32_t k = 0; k < pasDebuts; ++k) filtre[k] = t.Sous(3) == 0 ? 0 : MotAnnee;
        c.Cumul->CumulerSurSemaines(semaines, jour, filtre, montant, cours);
      } else {
        c.Cumul->CumulerSurSemaines(semaines, jour, {}, montant, cours);
      }
    }
    if (genre == 2) {
      std::array<TMotSemaines, pasDebuts> filtre{};
      filtre[t.Sous(pasDebuts)] = t.Semaines(4);
      c.Cumul->CumulerSurSemaines(t.Semaines(5), jour, filtre, 1, 46);
    }
    // Capacities: runs of starts with the same line, broken by a line that differs on one week
    // (at the edges of the sets of sixteen weeks among others) or a new line; values around 1,
    // the frozen one among them.
    std::array<std::int32_t, 52> ligne;
    const auto nouvelle = [&] {
      for (std::int32_t& v : ligne) v = t.Sous(12) == 0 ? ValeurFigee : static_cast<std::int32_t>(t.Sous(6)) - 1;
    };
    nouvelle();
    for (std::uint32_t s = 0; s < pasDebuts; ++s) {
      const std::uint32_t changement = s == 0 ? 0 : t.Sous(6);
      if (changement == 1) {
        constexpr std::int32_t bords[] = {1, 16, 17, 32, 33, 48, 49, 52};
        const std::int32_t w = t.Sous(2) == 0 ? bords[t.Sous(8)] : static_cast<std::int32_t>(1 + t.Sous(52));
        ligne[static_cast<std::size_t>(w - 1)] = ligne[static_cast<std::size_t>(w - 1)] > 0 ? 0 : 3;
      } else if (changement == 2) {
        nouvelle();
      }
      for (std::int32_t w = 1; w <= 52; ++w) c.Vi->SetValeur(w, jour * pasDebuts + s, ligne[static_cast<std::size_t>(w - 1)]);
    }
  }
  if (ecritAutrement) c.Cumul->SetValeur(1 + static_cast<std::int32_t>(t.Sous(52)), t.Sous(pasDebuts * joursDebuts), 2);
}
}  // namespace

// Days of each kind side by side, whole days and parts of days, starts filtered on some weeks,
// over sets of weeks that leave some out.
TEST(ConsommationDebutsGroupes, ChaqueJourCommeSemaineParSemaine) {
  const TDimensionsGrille grille = grilleDebuts();
  const std::array<std::array<std::uint32_t, joursDebuts>, 6> jours = {{
      {0, 1, 2}, {1, 1, 0}, {3, 0, 1}, {2, 3, 0}, {0, 0, 3}, {1, 2, 3}}};
  std::size_t refus = 0, libres = 0, cumulees = 0, nonCumulees = 0;
  for (std::uint64_t graine = 1; graine <= 48; ++graine) {
    const std::array<std::uint32_t, joursDebuts>& genres = jours[graine % jours.size()];
    const bool ecritAutrement = graine % 11 == 0;
    TCasDebuts un(grille), groupe(grille);
    preparerCas(un, graine, genres, ecritAutrement);
    preparerCas(groupe, graine, genres, ecritAutrement);
    ASSERT_TRUE(groupe.Vi->ConsommationGroupeePermise());
    for (std::uint32_t p = 0; p < grille.NombrePlaces; ++p) (groupe.Cumul->PlaceEcrite(p) ? cumulees : nonCumulees) += 1;
    essai::TTirageConsommation t{graine * 977};
    for (std::uint32_t jour = 0; jour < joursDebuts; ++jour) {
      const TMotSemaines semaines = t.Semaines(7);
      std::array<TMotSemaines, pasDebuts> filtre{};
      for (TMotSemaines& f : filtre) f = t.Sous(4) == 0 ? t.Semaines(2) : 0;
      // The whole day with no length, or steps 2 to 7 for a course of 2 steps or with no length
      // (a walk that ends at q, before the day's end).
      const bool entier = t.Sous(2) == 0;
      const std::uint32_t d0 = jour * pasDebuts, p = entier ? d0 : d0 + 2, q = entier ? d0 + pasDebuts - 1 : d0 + 7;
      const std::uint32_t duree = entier || (graine + jour) % 3 == 0 ? 0 : 2;
      PourChaqueSemaine(semaines, [&](std::int32_t w) {
        un.Vi->ConsommerCumulPourDebuts(w, p, q, duree, nullptr, *un.Cumul, filtre, DiagMaximumHoraireRessourceJourneeQ,
                                        1, true, 7, 8);
      });
      groupe.Vi->ConsommerCumulPourDebutsSurSemaines(semaines, p, q, duree, *groupe.Cumul, filtre,
                                                     DiagMaximumHoraireRessourceJourneeQ, 1, 7, 8);
    }
    const essai::TEtatLaisse attendu = un.Laisse();
    ASSERT_TRUE(groupe.Laisse() == attendu) << "case " << graine;
    for (std::uint32_t p = 0; p < grille.NombrePlaces; ++p)
      for (std::int32_t w = 1; w <= 52; ++w) (un.Valeurs.EstLibre(w, p) ? libres : refus) += 1;
  }
  // The cases refuse and leave free, on places the cumul reached and on others.
  EXPECT_GT(refus, 1000u);
  EXPECT_GT(libres, 1000u);
  EXPECT_GT(cumulees, 200u);
  EXPECT_GT(nonCumulees, 200u);
}

// The day's consumption given its two lines unwritten (the starts' line before the end of the
// starts, the other places' line from it): the same capacities, refusals, causes, courses in the
// way and step at every place and week as the lines written first and the day consumed, and the
// same as the weeks consumed one after the other. Days of every kind (a uniform day takes the
// lines as known, the others have them written), the two lines the same, apart on one week at
// the edges of the sets of sixteen weeks or wholly apart, the end of the starts at the day's
// first place, inside it or at its end, the day's places holding other values before.
TEST(ConsommationDebutsGroupes, JourAuxLignesNonEcritesCommeEcrites) {
  const TDimensionsGrille grille = grilleDebuts();
  const std::array<std::array<std::uint32_t, joursDebuts>, 4> jours = {{{1, 1, 0}, {1, 2, 3}, {0, 1, 1}, {3, 1, 2}}};
  std::size_t refus = 0, libres = 0, uniformes = 0, coupes = 0;
  for (std::uint64_t graine = 1; graine <= 96; ++graine) {
    const std::array<std::uint32_t, joursDebuts>& genres = jours[graine % jours.size()];
    const bool ecritAutrement = graine % 13 == 0;
    TCasDebuts un(grille), ecrites(grille), connues(grille);
    preparerCas(un, graine, genres, ecritAutrement);
    preparerCas(ecrites, graine, genres, ecritAutrement);
    preparerCas(connues, graine, genres, ecritAutrement);
    essai::TTirageConsommation t{graine * 613};
    for (std::uint32_t jour = 0; jour < joursDebuts; ++jour) {
      if (connues.Cumul->JourUniforme(jour)) ++uniformes;
      const TMotSemaines semaines = t.Semaines(7);
      std::array<TMotSemaines, pasDebuts> filtre{};
      for (TMotSemaines& f : filtre) f = t.Sous(4) == 0 ? t.Semaines(2) : 0;
      // The starts' line and the other places' line.
      std::array<std::int32_t, 52> debuts, autres;
      for (std::int32_t& v : debuts) v = t.Sous(12) == 0 ? ValeurFigee : static_cast<std::int32_t>(t.Sous(5)) - 1;
      autres = debuts;
      switch (t.Sous(4)) {
        case 0:
          break;
        case 1: {
          constexpr std::size_t bords[] = {0, 15, 16, 31, 32, 47, 48, 51};
          std::int32_t& v = autres[bords[t.Sous(8)]];
          v = v > 0 ? 0 : 3;
          break;
        }
        case 2:
          autres.fill(1);
          break;
        default:
          for (std::int32_t& v : autres) v = static_cast<std::int32_t>(t.Sous(5)) - 1;
      }
      const std::uint32_t d0 = jour * pasDebuts, d1 = d0 + pasDebuts - 1;
      constexpr std::uint32_t finsDebuts[] = {0, 1, 5, 9, 10};
      const std::uint32_t finDebuts = d0 + finsDebuts[t.Sous(5)];
      if (finDebuts != d0 && finDebuts != d0 + pasDebuts) ++coupes;
      for (TCasDebuts* c : {&un, &ecrites})
        for (std::uint32_t x = d0; x <= d1; ++x)
          for (std::int32_t w = 1; w <= 52; ++w)
            c->Vi->SetValeur(w, x, (x < finDebuts ? debuts : autres)[static_cast<std::size_t>(w - 1)]);
      // Values the walk must not read.
      for (std::uint32_t x = d0; x <= d1; ++x)
        for (std::int32_t w = 1; w <= 52; ++w) connues.Vi->SetValeur(w, x, 7 + static_cast<std::int32_t>(t.Sous(3)));
      PourChaqueSemaine(semaines, [&](std::int32_t w) {
        un.Vi->ConsommerCumulPourDebuts(w, d0, d1, 0, nullptr, *un.Cumul, filtre, DiagMaximumHoraireRessourceJourneeQ,
                                        1, true, 7, 8);
      });
      ecrites.Vi->ConsommerCumulPourDebutsSurSemaines(semaines, d0, d1, 0, *ecrites.Cumul, filtre,
                                                      DiagMaximumHoraireRessourceJourneeQ, 1, 7, 8);
      connues.Vi->ConsommerCumulJourSurSemaines(semaines, d0, d1, finDebuts, debuts, autres, *connues.Cumul, filtre,
                                                DiagMaximumHoraireRessourceJourneeQ, 1, 7, 8);
      for (std::uint32_t x = 0; x < grille.NombrePlaces; ++x)
        ASSERT_EQ(connues.Valeurs.SemainesInterditesEtape(x), ecrites.Valeurs.SemainesInterditesEtape(x))
            << "case " << graine << " day " << jour << " at " << x;
    }
    ASSERT_TRUE(connues.Laisse() == ecrites.Laisse()) << "case " << graine;
    ASSERT_TRUE(connues.Laisse() == un.Laisse()) << "case " << graine;
    for (std::uint32_t p = 0; p < grille.NombrePlaces; ++p)
      for (std::int32_t w = 1; w <= 52; ++w) (un.Valeurs.EstLibre(w, p) ? libres : refus) += 1;
  }
  // The cases refuse and leave free, on uniform days and others, the starts' line cut inside
  // the day.
  EXPECT_GT(refus, 1000u);
  EXPECT_GT(libres, 1000u);
  EXPECT_GT(uniformes, 100u);
  EXPECT_GT(coupes, 100u);
}

// A capacity reached on one week only, at each week of the year in turn (every lane of every set
// of eight weeks, the two halves of the set of weeks): the day consumed with its two lines
// unwritten and with them written refuses that week alone, at each start the cumul reached on
// it, and leaves the capacities, refusals, causes and courses in the way that the weeks consumed
// one after the other leave. The cumul on every week or on odd weeks only (a fortnight), at all
// the day's places or at places reached apart; a frozen week beside the one reached (the sums
// then saturate); the week 32 apart from it cumulated but not consumed.
TEST(ConsommationDebutsGroupes, CapaciteAtteinteUneSemaineCommeSemaineParSemaine) {
  const TDimensionsGrille grille = grilleDebuts();
  struct TCas {
    const char* Nom;
    bool Quinzaine, Apart, Figee, Ecart;
  };
  constexpr TCas cas[] = {{"every week, every place", false, false, false, false},
                          {"odd weeks, every place", true, false, false, false},
                          {"every week, places apart", false, true, false, false},
                          {"odd weeks, a frozen week beside", true, false, true, false},
                          {"every week, places apart, a frozen week beside", false, true, true, false},
                          {"every week, the week 32 apart not consumed", false, false, false, true},
                          {"every week, places apart, the week 32 apart not consumed", false, true, false, true}};
  constexpr std::uint32_t jour = 1, d0 = jour * pasDebuts, d1 = d0 + pasDebuts - 1, finDebuts = d0 + 5;
  for (const TCas& c : cas) {
    TMotSemaines cumulees = 0;
    for (std::int32_t w = 1; w <= 52; ++w)
      if (!c.Quinzaine || w % 2 == 1) cumulees |= MotSemaine(w);
    for (std::int32_t w = 1; w <= 52; ++w) {
      const std::int32_t ecart = w > 32 ? w - 32 : w + 32;
      const TMotSemaines consommees = c.Ecart && ecart <= 52 ? MotAnnee & ~MotSemaine(ecart) : MotAnnee;
      // The starts' line reaches the capacity at w alone; the other places' line too, from other
      // values.
      std::array<std::int32_t, 52> debuts, autres;
      debuts.fill(2);
      autres.fill(3);
      debuts[static_cast<std::size_t>(w - 1)] = 1;
      autres[static_cast<std::size_t>(w - 1)] = 1;
      if (c.Figee) {
        const std::size_t voisine = static_cast<std::size_t>(w % 52);
        debuts[voisine] = ValeurFigee;
        autres[voisine] = ValeurFigee;
      }
      TCasDebuts un(grille), ecrites(grille), connues(grille);
      for (TCasDebuts* x : {&un, &ecrites, &connues}) {
        std::array<TMotSemaines, pasDebuts> filtre{};
        if (c.Apart) filtre[3] = MotSemaine(w);
        x->Cumul->CumulerSurSemaines(cumulees, jour, filtre, 1, 41);
        for (std::uint32_t p = d0; p <= d1; ++p)
          for (std::int32_t u = 1; u <= 52; ++u) {
            const std::int32_t ecrite = (p < finDebuts ? debuts : autres)[static_cast<std::size_t>(u - 1)];
            x->Vi->SetValeur(u, p, x == &connues ? 7 : ecrite);
          }
      }
      ASSERT_EQ(connues.Cumul->JourUniforme(jour), !c.Apart) << c.Nom;
      PourChaqueSemaine(consommees, [&](std::int32_t u) {
        un.Vi->ConsommerCumulPourDebuts(u, d0, d1, 0, nullptr, *un.Cumul, {}, DiagMaximumHoraireRessourceJourneeQ, 1,
                                        true, 7, 8);
      });
      ecrites.Vi->ConsommerCumulPourDebutsSurSemaines(consommees, d0, d1, 0, *ecrites.Cumul, {},
                                                      DiagMaximumHoraireRessourceJourneeQ, 1, 7, 8);
      connues.Vi->ConsommerCumulJourSurSemaines(consommees, d0, d1, finDebuts, debuts, autres, *connues.Cumul, {},
                                                DiagMaximumHoraireRessourceJourneeQ, 1, 7, 8);
      const essai::TEtatLaisse attendu = un.Laisse();
      ASSERT_TRUE(ecrites.Laisse() == attendu) << c.Nom << ", week " << w;
      ASSERT_TRUE(connues.Laisse() == attendu) << c.Nom << ", week " << w;
      // The week reached is refused where the cumul reached it, the frozen week everywhere, and
      // no other week.
      const TMotSemaines figee = c.Figee ? MotSemaine(w % 52 + 1) : 0;
      for (std::uint32_t p = d0; p <= d1; ++p) {
        const bool atteinte = MotContient(cumulees, w) && !(c.Apart && p == d0 + 3);
        ASSERT_EQ(un.Valeurs.SemainesInterdites(p) & MotAnnee, ((atteinte ? MotSemaine(w) : 0) | figee) & consommees)
            << c.Nom << ", week " << w << " at " << p;
      }
    }
  }
}

// A day's places read with the day found once (TCumulParPlace::LireJour), on days of every kind
// side by side: each place's line and courses as the cumul answers them for that place; then a
// single later day consumed alone, whose kind differs from the days before it, against its weeks
// consumed one after the other.
TEST(ConsommationDebutsGroupes, JourLuCommeChaquePlace) {
  const TDimensionsGrille grille = grilleDebuts();
  const std::array<std::array<std::uint32_t, joursDebuts>, 6> jours = {{
      {1, 2, 3}, {2, 1, 0}, {3, 1, 2}, {0, 3, 1}, {1, 0, 2}, {2, 3, 1}}};
  std::size_t tenus = 0, partages = 0, refus = 0;
  for (std::uint64_t graine = 1; graine <= 36; ++graine) {
    const std::array<std::uint32_t, joursDebuts>& genres = jours[graine % jours.size()];
    TCasDebuts un(grille), groupe(grille);
    preparerCas(un, graine, genres, false);
    preparerCas(groupe, graine, genres, false);
    const TCumulParPlace& cumul = *groupe.Cumul;
    for (std::uint32_t jour = 0; jour < joursDebuts; ++jour) {
      const TCumulParPlace::TJourLu lu = cumul.LireJour(jour);
      if (cumul.LignesTenuesAuJour(jour)) ++tenus;
      for (std::uint32_t x = jour * pasDebuts; x < (jour + 1) * pasDebuts; ++x) {
        for (std::int32_t w = 1; w <= 52; ++w)
          ASSERT_EQ(lu.Ligne(x)[w - 1], cumul.Valeur(w, x)) << "case " << graine << " at " << x << " week " << w;
        const std::span<const TGenantsPlaces::TGenant> a = lu.GenantsPlace(x), b = cumul.GenantsPlace(x);
        ASSERT_EQ(a.size(), b.size()) << "case " << graine << " at " << x;
        for (std::size_t i = 0; i < a.size(); ++i) {
          EXPECT_EQ(a[i].Cours, b[i].Cours) << "case " << graine << " at " << x;
          EXPECT_EQ(a[i].Semaines, b[i].Semaines) << "case " << graine << " at " << x;
        }
        if (x == jour * pasDebuts + 1 && !a.empty() && a.data() == cumul.GenantsPlace(jour * pasDebuts).data())
          ++partages;
      }
    }
    // One day alone, the last or the middle one, whole or from step 3 for a course of 2 steps.
    essai::TTirageConsommation t{graine * 331};
    const std::uint32_t jour = 1 + static_cast<std::uint32_t>(graine % 2), d0 = jour * pasDebuts;
    const bool entier = graine % 3 != 0;
    const std::uint32_t p = entier ? d0 : d0 + 3, q = d0 + pasDebuts - 1, duree = entier ? 0 : 2;
    const TMotSemaines semaines = t.Semaines(7);
    std::array<TMotSemaines, pasDebuts> filtre{};
    for (TMotSemaines& f : filtre) f = t.Sous(4) == 0 ? t.Semaines(2) : 0;
    PourChaqueSemaine(semaines, [&](std::int32_t w) {
      un.Vi->ConsommerCumulPourDebuts(w, p, q, duree, nullptr, *un.Cumul, filtre, DiagMaximumHoraireRessourceJourneeQ, 1,
                                      true, 7, 8);
    });
    groupe.Vi->ConsommerCumulPourDebutsSurSemaines(semaines, p, q, duree, *groupe.Cumul, filtre,
                                                   DiagMaximumHoraireRessourceJourneeQ, 1, 7, 8);
    ASSERT_TRUE(groupe.Laisse() == un.Laisse()) << "case " << graine;
    for (std::uint32_t x = d0; x <= q; ++x) refus += std::popcount(un.Valeurs.SemainesRefusees(x) & MotAnnee);
  }
  // Days kept at their first place and days whose places share their courses are read, and the
  // consumption refuses.
  EXPECT_GT(tenus, 10u);
  EXPECT_GT(partages, 10u);
  EXPECT_GT(refus, 100u);
}

// A uniform day kept at its first place, consumed whole from its two known lines, whose starts
// repeat the start consumed before them in runs: a filter that takes none of the set's weeks (no
// filter, one of zeros, weeks outside the set at every step) leaves every start of a run the set's
// weeks, one that takes a week of the set at one step (the first, inside the day, the day's last,
// the last of a filter shorter than the day) gives that start other weeks and ends its run. The
// same capacities, refusals, causes, courses in the way and step as the lines written first and
// the day consumed, and as the weeks consumed one after the other.
TEST(ConsommationDebutsGroupes, JourUniformeSuitesSelonLeFiltre) {
  const TDimensionsGrille grille = grilleDebuts();
  const TMotSemaines semaines = MotSemaine(2) | MotSemaine(9) | MotSemaine(17) | MotSemaine(40);
  const TMotSemaines dehors = MotSemaine(3) | MotSemaine(33);
  struct TCas {
    std::string Nom;
    std::vector<TMotSemaines> Filtre;
  };
  std::vector<TCas> cas = {{"no filter", {}},
                           {"zeros", std::vector<TMotSemaines>(pasDebuts, 0)},
                           {"weeks outside the set", std::vector<TMotSemaines>(pasDebuts, dehors)}};
  for (const std::uint32_t k : {0u, 1u, 4u, pasDebuts - 1}) {
    std::vector<TMotSemaines> f(pasDebuts, dehors);
    f[k] |= MotSemaine(9);
    cas.push_back({"week 9 off step " + std::to_string(k), f});
  }
  std::vector<TMotSemaines> court(6, 0);
  court.back() = MotSemaine(17);
  cas.push_back({"week 17 off the last step of a short filter", court});
  const std::uint32_t jour = 1, d0 = jour * pasDebuts, d1 = d0 + pasDebuts - 1, finDebuts = d0 + 7;
  // Week 2 at 1 (refused where consumed), week 9 (cumulated twice) at 3 on the starts' line and
  // 2 on the other (refused there where consumed).
  std::array<std::int32_t, 52> debuts, autres;
  debuts.fill(3);
  debuts[1] = 1;
  autres = debuts;
  autres[8] = 2;
  for (const TCas& c : cas) {
    TCasDebuts un(grille), ecrites(grille), connues(grille);
    for (TCasDebuts* x : {&un, &ecrites, &connues}) {
      x->Cumul->CumulerSurSemaines(semaines | MotSemaine(41), jour, {}, 1, 42);
      x->Cumul->CumulerSurSemaines(MotSemaine(9) | MotSemaine(17), jour, {}, 1, 43);
    }
    ASSERT_TRUE(connues.Cumul->JourUniforme(jour)) << c.Nom;
    ASSERT_TRUE(connues.Cumul->LignesTenuesAuJour(jour)) << c.Nom;
    for (TCasDebuts* x : {&un, &ecrites})
      for (std::uint32_t s = d0; s <= d1; ++s)
        for (std::int32_t w = 1; w <= 52; ++w)
          x->Vi->SetValeur(w, s, (s < finDebuts ? debuts : autres)[static_cast<std::size_t>(w - 1)]);
    // Values the walk must not read.
    for (std::uint32_t s = d0; s <= d1; ++s)
      for (std::int32_t w = 1; w <= 52; ++w) connues.Vi->SetValeur(w, s, 7);
    PourChaqueSemaine(semaines, [&](std::int32_t w) {
      un.Vi->ConsommerCumulPourDebuts(w, d0, d1, 0, nullptr, *un.Cumul, c.Filtre, DiagMaximumHoraireRessourceJourneeQ,
                                      1, true, 7, 8);
    });
    ecrites.Vi->ConsommerCumulPourDebutsSurSemaines(semaines, d0, d1, 0, *ecrites.Cumul, c.Filtre,
                                                    DiagMaximumHoraireRessourceJourneeQ, 1, 7, 8);
    connues.Vi->ConsommerCumulJourSurSemaines(semaines, d0, d1, finDebuts, debuts, autres, *connues.Cumul, c.Filtre,
                                              DiagMaximumHoraireRessourceJourneeQ, 1, 7, 8);
    for (std::uint32_t s = 0; s < grille.NombrePlaces; ++s)
      EXPECT_EQ(connues.Valeurs.SemainesInterditesEtape(s), ecrites.Valeurs.SemainesInterditesEtape(s))
          << c.Nom << " at " << s;
    EXPECT_TRUE(connues.Laisse() == ecrites.Laisse()) << c.Nom;
    EXPECT_TRUE(connues.Laisse() == un.Laisse()) << c.Nom;
    // Week 2 is refused at every start, week 9 on the other line's starts where consumed, weeks
    // 17 and 40 nowhere.
    for (std::uint32_t s = d0; s <= d1; ++s) {
      const std::size_t k = s - d0;
      const bool neuf = k >= 7 && !(k < c.Filtre.size() && MotContient(c.Filtre[k], 9));
      EXPECT_EQ(un.Valeurs.SemainesRefusees(s), MotSemaine(2) | (neuf ? MotSemaine(9) : 0)) << c.Nom << " at " << s;
    }
  }
}
