#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>

#include "engine/constraints/Contraintes.h"
#include "engine/constraints/EtatEvaluation.h"
#include "engine/constraints/ValeursPlaces.h"

using namespace brevanor;

namespace {

// An amount: small, large enough to reach the saturations in a few additions, or one of the
// extremes.
std::int32_t bornesMontant(std::mt19937& alea) {
  constexpr std::int32_t grands[] = {1000000000, -1000000000, 2147483646, -2147483646, ValeurMaximale,
                                     ValeurFigee, -2147483647 - 1, 1073741824};
  if (alea() % 4 == 0) return grands[alea() % 8];
  return static_cast<std::int32_t>(alea() % 41) - 20;
}

std::int32_t bornesValeur(std::mt19937& alea) {
  constexpr std::int32_t bords[] = {ValeurFigee, ValeurFigee + 1, ValeurMinimale, -2147483647 - 1,
                                    ValeurMaximale, ValeurMaximale - 1, 0, 1500000000};
  if (alea() % 3 == 0) return bords[alea() % 8];
  return static_cast<std::int32_t>(alea() % 201) - 100;
}

TMotSemaines bornesSemaines(std::mt19937& alea) {
  switch (alea() % 5) {
    case 0: return MotAnnee;
    case 1: return MotSemaine(static_cast<std::int32_t>(1 + alea() % 52));
    case 2: return MotAnnee & ~MotSemaine(static_cast<std::int32_t>(1 + alea() % 52));
    case 3: return 0;
    default: return (TMotSemaines{alea()} << 32) | alea();
  }
}

}  // namespace

// Every writer of the place values (additions of small, large and extreme amounts on one week
// or many, lines written from outside, values and lines set, the whole grid set, the values
// emptied, reset, copied from other values, a place copied) over and over on a few places, and
// beside them plain weekly values given the same writes: after each, the same values at every
// place and week, whatever the additions met (exact sums, saturations, frozen values).
TEST(LignesValeursBornes, CommeLesValeursSansBornes) {
  TDimensionsGrille grille;
  ASSERT_TRUE(DimensionsGrille(1, 4, 2, grille));
  TEtatEvaluation etat;
  TValeursPlaces valeurs(etat, grille), autres(etat, grille);
  TValeursHebdoParPlace temoin(grille.NombrePlaces), temoinAutres(grille.NombrePlaces);
  std::mt19937 alea(6262);
  int additions = 0;
  for (int tour = 0; tour < 30000; ++tour) {
    const std::uint32_t place = alea() % grille.NombrePlaces;
    const TMotSemaines semaines = bornesSemaines(alea);
    switch (alea() % 24) {
      case 0: {
        const std::int32_t v = bornesValeur(alea);
        valeurs.ValeurSurSemaines(v, semaines);
        temoin.ValeurSurSemaines(v, semaines);
        break;
      }
      case 1:
        if (alea() % 2 == 0) {
          valeurs.Vider();
        } else {
          TContexteContraintes contexte{grille};
          valeurs.Reinitialiser(&contexte, nullptr, false, MotAnnee);
        }
        temoin.Vider();
        break;
      case 2: {
        const std::int32_t v = bornesValeur(alea);
        valeurs.Initialiser(semaines, place, v);
        temoin.Initialiser(semaines & MotAnnee, place, v);
        break;
      }
      case 3: {
        const auto w = static_cast<std::int32_t>(alea() % 54);  // weeks 0 and 53 too
        const std::int32_t v = bornesValeur(alea);
        valeurs.SetValeur(w, place, v);
        temoin.SetValeur(w, place, v);
        break;
      }
      case 4: {
        std::array<std::int32_t, 52> ligne{};
        for (std::int32_t& v : ligne) v = bornesValeur(alea);
        valeurs.SetValeursLigne(semaines, place, ligne.data());
        temoin.SetValeursLigne(semaines & MotAnnee, place, ligne.data());
        break;
      }
      case 5: {
        const auto w = static_cast<std::size_t>(alea() % 52);
        const std::int32_t v = bornesValeur(alea);
        valeurs.Ligne(place)[w] = v;
        temoin.Ligne(place)[w] = v;
        break;
      }
      case 6: {
        // Other values, written, then copied whole or at one place.
        const std::int32_t v = bornesValeur(alea);
        autres.Initialiser(semaines, place, v);
        temoinAutres.Initialiser(semaines & MotAnnee, place, v);
        autres.AjouterValeurSurSemaines(MotAnnee, place, 7);
        temoinAutres.AjouterValeurSurSemaines(MotAnnee, place, 7);
        if (alea() % 2 == 0) {
          valeurs.Assigner(autres);
          for (std::uint32_t p = 0; p < grille.NombrePlaces; ++p) temoin.SetValeursLigne(MotAnnee, p, temoinAutres.Ligne(p));
        } else {
          valeurs.CopierPlace(autres, semaines, place);
          temoin.Initialiser(semaines & MotAnnee, place, temoinAutres.MinimumSurSemaines(semaines, place));
        }
        break;
      }
      case 7: {
        const auto w = static_cast<std::int32_t>(1 + alea() % 52);
        const std::int32_t m = bornesMontant(alea);
        valeurs.AjouterValeur(w, place, m);
        temoin.AjouterValeur(w, place, m);
        break;
      }
      default: {
        const std::int32_t m = bornesMontant(alea);
        valeurs.AjouterValeurSurSemaines(semaines, place, m);
        temoin.AjouterValeurSurSemaines(semaines, place, m);
        ++additions;
      }
    }
    for (std::uint32_t p = 0; p < grille.NombrePlaces; ++p)
      for (std::int32_t w = 1; w <= 52; ++w)
        ASSERT_EQ(valeurs.Valeur(w, p), temoin.Valeur(w, p)) << tour << " place " << p << " week " << w;
  }
  EXPECT_GT(additions, 10000);
}
