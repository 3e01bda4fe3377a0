#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/constraints/ValeursPlaces.h"

using namespace brevanor;

namespace {
// A value of a line: mostly ordinary, often one of the reserved values or next to one.
std::int32_t hasardValeur(std::mt19937& alea) {
  constexpr std::int32_t bords[] = {ValeurFigee,        ValeurFigee + 1, ValeurMinimale, -2147483647 - 1,
                                    ValeurMaximale,     ValeurMaximale - 1, 0,           1};
  if (alea() % 5 == 0) return bords[alea() % 8];
  return static_cast<std::int32_t>(alea() % 201) - 100;
}

// A set of weeks: the whole year, whole groups of four weeks in or out, a single week, none,
// any bits (week 0 and the bits past 52 too).
TMotSemaines hasardSemaines(std::mt19937& alea) {
  switch (alea() % 6) {
    case 0: return MotAnnee;
    case 1: {
      TMotSemaines w = 0;
      for (int k = 0; k < 13; ++k)
        if (alea() % 2 == 0) w |= TMotSemaines{15} << (4 * k + 1);
      return w;
    }
    case 2: return MotSemaine(static_cast<std::int32_t>(1 + alea() % 52));
    case 3: return 0;
    case 4: return MotAnnee & ~MotSemaine(static_cast<std::int32_t>(1 + alea() % 52));
    default: return (TMotSemaines{alea()} << 32) | alea();
  }
}

std::int32_t minimumSemaineParSemaine(const std::int32_t* ligne, TMotSemaines semaines) {
  std::int32_t m = ValeurMaximale;
  for (std::int32_t w = 1; w <= 52; ++w) {
    if (!MotContient(semaines, w)) continue;
    if (ligne[w - 1] <= ValeurFigee) return ligne[w - 1];
    m = std::min(m, ligne[w - 1]);
  }
  return m;
}
}  // namespace

// Lines of ordinary and reserved values over sets of weeks of every shape: the minimum is the
// one the weeks walked in order give (a frozen week or below answered as met), and an amount
// added gives each week of the set its saturating sum and leaves the other weeks and places.
TEST(LignesValeurs, MinimumEtAdditionCommeSemaineParSemaineAuHasard) {
  TValeursHebdoParPlace valeurs(3);
  std::mt19937 alea(50);
  const std::int32_t montants[] = {1, -1, 7, -100, 2147483647, -2147483647, -2147483647 - 1, 2147483646};
  for (int tour = 0; tour < 20000; ++tour) {
    std::array<std::int32_t, 52> ligne{}, voisine{};
    const bool ordinaire = alea() % 3 == 0;  // some lines with no reserved value at all
    for (std::size_t i = 0; i < 52; ++i) {
      ligne[i] = ordinaire ? static_cast<std::int32_t>(alea() % 201) - 100 : hasardValeur(alea);
      voisine[i] = static_cast<std::int32_t>(i % 7);
    }
    for (const std::uint32_t p : {0u, 2u}) valeurs.SetValeursLigne(MotAnnee, p, voisine.data());
    valeurs.SetValeursLigne(MotAnnee, 1, ligne.data());
    const TMotSemaines semaines = hasardSemaines(alea);
    ASSERT_EQ(valeurs.MinimumSurSemaines(semaines, 1), minimumSemaineParSemaine(ligne.data(), semaines))
        << tour << " set " << semaines;
    const std::int32_t montant = alea() % 2 == 0 ? montants[alea() % 8] : static_cast<std::int32_t>(alea() % 21) - 10;
    std::array<std::int32_t, 52> attendu = ligne, obtenu{};
    for (std::int32_t w = 1; w <= 52; ++w)
      if (MotContient(semaines, w)) attendu[w - 1] = AjouterSature(ligne[w - 1], montant);
    valeurs.AjouterValeurSurSemaines(semaines, 1, montant);
    std::copy_n(valeurs.Ligne(1), 52, obtenu.begin());
    ASSERT_EQ(obtenu, attendu) << tour << " amount " << montant << " set " << semaines;
    for (const std::uint32_t p : {0u, 2u}) {
      std::copy_n(valeurs.Ligne(p), 52, obtenu.begin());
      ASSERT_EQ(obtenu, voisine) << tour << " place " << p;
    }
  }
}

// The exact sums of an addition over weeks, on the widest vectors and on the portable ones:
// true with each week of the set given its sum and the others kept exactly where every value of
// the line lies above the frozen one and below the maximum by more than the amount, false with
// the line untouched otherwise; one value out of that range, at any week (the last four
// included), is enough for false.
TEST(LignesValeurs, SommesExactesSurLesDeuxVoiesCommeSemaineParSemaine) {
  std::mt19937 alea(191);
  const std::int32_t montants[] = {1, -1, 5, -5, 2147483646, -2147483646, 100, -100};
  for (int tour = 0; tour < 20000; ++tour) {
    std::array<std::int32_t, 52> ligne{};
    for (std::size_t i = 0; i < 52; ++i) ligne[i] = static_cast<std::int32_t>(alea() % 201) - 100;
    const std::int32_t montant = montants[alea() % 8];
    // Half the lines take one value at the edge of exactness (either side) at one week.
    if (alea() % 2 == 0) {
      const std::int32_t bas = montant > 0 ? ValeurFigee : ValeurFigee - montant;
      const std::int32_t haut = montant > 0 ? ValeurMaximale - montant : ValeurMaximale;
      const std::int32_t bords[] = {bas, bas + 1, haut - 1, haut, ValeurFigee, ValeurMaximale};
      ligne[alea() % 52] = bords[alea() % 6];
    }
    const TMotSemaines semaines = hasardSemaines(alea);
    bool exactes = true;
    std::array<std::int32_t, 52> attendu = ligne;
    for (std::int32_t w = 1; w <= 52; ++w) {
      const std::int64_t somme = std::int64_t{ligne[w - 1]} + montant;
      exactes = exactes && ligne[w - 1] > ValeurFigee && ligne[w - 1] < ValeurMaximale && somme > ValeurFigee &&
                somme < ValeurMaximale;
      if (MotContient(semaines, w)) attendu[w - 1] = AjouterSature(ligne[w - 1], montant);
    }
    for (const bool portable : {false, true}) {
      std::array<std::int32_t, 52> obtenu = ligne;
      ASSERT_EQ(AjouterSommesExactes(obtenu.data(), semaines, montant, portable), exactes)
          << tour << " portable " << portable << " amount " << montant << " set " << semaines;
      ASSERT_EQ(obtenu, exactes ? attendu : ligne)
          << tour << " portable " << portable << " amount " << montant << " set " << semaines;
    }
  }
}

// The clearing of listed lines on both ways (the widest vectors, the portable ones): lines of
// random values on a grid of 40 places, random places listed (none, one, the first and the
// last, up to the whole grid) in a random order: the listed places' 52 weeks, bounds and marks
// read 0 and every other place's line, bound and mark is left as it was.
TEST(LignesValeurs, EffacementDesLignesListeesSurLesDeuxVoies) {
  constexpr std::uint32_t places = 40;
  std::mt19937 alea(214);
  for (int tour = 0; tour < 300; ++tour) {
    std::vector<std::int32_t> valeurs(std::size_t{places} * 52);
    std::vector<std::uint32_t> bornes(places);
    std::vector<std::uint8_t> marques(places);
    for (std::int32_t& v : valeurs) v = hasardValeur(alea);
    for (std::uint32_t p = 0; p < places; ++p) {
      bornes[p] = 1 + alea() % 1000;
      marques[p] = 1;
    }
    std::vector<std::uint32_t> toutes(places);
    for (std::uint32_t p = 0; p < places; ++p) toutes[p] = p;
    std::shuffle(toutes.begin(), toutes.end(), alea);
    const std::size_t nombre = tour == 0 ? 0 : tour == 1 ? places : alea() % (places + 1);
    std::vector<std::uint32_t> listees(toutes.begin(), toutes.begin() + static_cast<std::ptrdiff_t>(nombre));
    if (tour == 2) listees = {0, places - 1};
    std::vector<bool> effacee(places, false);
    for (const std::uint32_t p : listees) effacee[p] = true;
    for (const bool portable : {false, true}) {
      std::vector<std::int32_t> v = valeurs;
      std::vector<std::uint32_t> b = bornes;
      std::vector<std::uint8_t> m = marques;
      EffacerLignesPlaces(v.data(), b.data(), m.data(), listees, portable);
      for (std::uint32_t p = 0; p < places; ++p) {
        const std::string quoi = "round " + std::to_string(tour) + " portable " + std::to_string(portable) +
                                 " place " + std::to_string(p);
        for (std::size_t k = 0; k < 52; ++k)
          ASSERT_EQ(v[std::size_t{p} * 52 + k], effacee[p] ? 0 : valeurs[std::size_t{p} * 52 + k]) << quoi << " " << k;
        ASSERT_EQ(b[p], effacee[p] ? 0u : bornes[p]) << quoi;
        ASSERT_EQ(m[p], effacee[p] ? 0 : 1) << quoi;
      }
    }
  }
}
