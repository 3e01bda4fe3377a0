#pragma once
// Mapping of cardinals to week sets (the empty set by default). The values have no order:
// the value comparison answers -1 for every pair, so this mapping is used without value
// index.
#include <cstdint>

#include "containers/Mapping.h"
#include "core/DomaineHebdomadaire.h"

namespace brevanor {

struct TTraitsMappingCardinalDomaine {
  static int CompareCle(std::uint32_t a, std::uint32_t b) { return ComparerNombres(a, b); }
  static int CompareValeur(const TypeDomaineHebdomadaire&, const TypeDomaineHebdomadaire&) { return -1; }
  static TypeDomaineHebdomadaire ValeurParDefaut() { return {}; }
};

using TMappingCardinalDomaine = TEMPLATE_MAPPING<std::uint32_t, TypeDomaineHebdomadaire, TTraitsMappingCardinalDomaine>;

}  // namespace brevanor
