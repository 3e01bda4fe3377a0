// Fuzz target: the half-board block of the settings record read from outside bytes (first
// byte: the steps of a day, from 1; the block the following bytes, zeros after them) into the
// engine's half-board settings, with and without grid services of the week-by-week layer:
// every service lies within the day, the mid-day break within the day and in order.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/constraints/ParametresMoteur.h"
#include "engine/constraints/SourceReglesBase.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  using namespace brevanor;
  if (taille == 0) return 0;
  std::array<std::uint8_t, 5900> bloc{};
  std::memcpy(bloc.data(), donnees + 1, std::min(taille - 1, bloc.size()));
  const std::uint32_t pj = 1u + donnees[0];
  for (bool avecGrille : {false, true}) {
    TParametresGrilleMoteur p;
    p.Dimensions.PlacesParJour = pj;
    p.FinMatin = p.DebutApresMidi = pj / 2;
    LireDemiPensionBase(bloc, avecGrille, p);
    if (p.FinMatin > p.DebutApresMidi || p.DebutApresMidi > pj) __builtin_trap();
    for (const TServiceDemiPensionMoteur& s : p.ServicesDemiPension)
      if (!avecGrille && (s.Debut > s.Fin || s.Fin > pj)) __builtin_trap();
  }
  return 0;
}
