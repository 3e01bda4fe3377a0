/*
 * Tracks a search level per strategy and decides, when a strategy is chosen, whether its raised
 * level survives or falls back to base. ChoisirStrategie comes first: it sets the strategy that
 * MonterNiveau then raises and dates. Levels are zero at construction, so a strategy's first
 * choice brings it to base.
 */
#include "engine/search/NiveauxResolution.h"

#include <cmath>

#include "netbase/ContexteApplication.h"

namespace brevanor {

namespace {
constexpr std::int64_t niveauxSecondesParJour = 86400;
constexpr std::int64_t niveauxDureeConservation = 7 * niveauxSecondesParJour;
}  // namespace

double THorlogeContexte::Maintenant() const { return Contexte.Maintenant(); }

std::uint32_t TNiveauDeResolutionOptimisation::ChoisirStrategie(std::uint8_t strategie, bool abaisser) {
  if (strategie >= NombreStrategies) return 0;
  StrategieCourante = strategie;
  if (NiveauConserve(strategie))
    Usages[strategie] = Horloge->Maintenant();
  else
    Reinitialiser(strategie);
  // Measured before the lowering: strategy 1 kept at 4 (base 2) answers 2 and leaves 3.
  const std::uint32_t auDessus = NiveauxAuDessusDeBase(strategie);
  if (abaisser && Niveaux[strategie] > 0) --Niveaux[strategie];
  return auDessus;
}

std::uint32_t TNiveauDeResolutionOptimisation::NiveauxAuDessusDeBase(std::uint8_t strategie) const {
  if (strategie >= NombreStrategies) return 0;
  const std::uint32_t n = Niveaux[strategie], base = NiveauxDeBase[strategie];
  // A level lowered below its base gives 0, where the unsigned subtraction would wrap.
  return n > base ? n - base : 0;
}

void TNiveauDeResolutionOptimisation::Reinitialiser(std::uint8_t strategie) {
  if (strategie >= NombreStrategies) return;
  Niveaux[strategie] = NiveauxDeBase[strategie];
  Usages[strategie] = 0;
}

void TNiveauDeResolutionOptimisation::ReinitialiserTout() {
  for (std::uint8_t s = 0; s < NombreStrategies; ++s) Reinitialiser(s);
}

bool TNiveauDeResolutionOptimisation::NiveauConserve(std::uint8_t strategie) const {
  // This list also bounds the index for the array reads below.
  if (strategie != 1 && strategie != 2 && strategie != 3 && strategie != 14) return false;
  if (Niveaux[strategie] <= NiveauxDeBase[strategie]) return false;
  // Whole seconds, so that a level raised exactly seven days ago is not kept whatever the
  // rounding of the two dates.
  const std::int64_t ecoule = std::llround((Horloge->Maintenant() - Usages[strategie]) * niveauxSecondesParJour);
  // A clock set back gives a negative elapsed time, which keeps the level.
  return ecoule < niveauxDureeConservation;
}

void TNiveauDeResolutionOptimisation::MonterNiveau() {
  // No upper limit applies here.
  ++Niveaux[StrategieCourante];
  Usages[StrategieCourante] = Horloge->Maintenant();
}

}  // namespace brevanor
