// Shared by the tests of the daily maximum's grouped consumption: a small generator of the same
// cases on every run, and everything a consumption leaves at every place and week.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/constraints/ValeursIntermediaires.h"
#include "engine/constraints/ValeursPlaces.h"

namespace brevanor::essai {

struct TTirageConsommation {
  std::uint64_t Etat;
  std::uint32_t Sous(std::uint32_t n) {
    Etat = Etat * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<std::uint32_t>(Etat >> 33) % n;
  }
  // Each week 1 to 52 with a chance of surHuit in eight.
  TMotSemaines Semaines(std::uint32_t surHuit) {
    TMotSemaines m = 0;
    for (std::int32_t w = 1; w <= 52; ++w)
      if (Sous(8) < surHuit) m |= MotSemaine(w);
    return m;
  }
};

// Capacities, refused and forbidden weeks, causes and courses in the way.
struct TEtatLaisse {
  std::vector<std::int32_t> Capacites;
  std::vector<TMotSemaines> Interdites, Refusees;
  std::vector<std::uint64_t> Causes;
  std::vector<std::vector<std::uint32_t>> Seuls, Ensemble;
  bool operator==(const TEtatLaisse&) const = default;
};

inline TEtatLaisse EtatLaisse(const TValeursPlaces& valeurs, const TValeursIntermediaires& vi) {
  TEtatLaisse r;
  std::vector<std::uint32_t> cours;
  for (std::uint32_t p = 0; p < valeurs.NombrePlaces(); ++p) {
    r.Interdites.push_back(valeurs.SemainesInterdites(p));
    r.Refusees.push_back(valeurs.SemainesRefusees(p));
    for (std::int32_t w = 1; w <= 52; ++w) {
      r.Capacites.push_back(vi.Valeur(w, p));
      r.Causes.push_back(valeurs.Causes(w, p).Bits);
      valeurs.Genants().DeLaSemaine(p, w, cours);
      r.Seuls.push_back(cours);
      valeurs.GenantsCollectifs().DeLaSemaine(p, w, cours);
      r.Ensemble.push_back(cours);
    }
  }
  return r;
}

}  // namespace brevanor::essai
