#pragma once
// Mappings whose values are sets of cardinals: by resource kind and by text. Two sets
// compare by their count first (fewer first), then element by element (unsigned).
#include <cstdint>
#include <string>

#include "containers/EnsembleCardinal.h"
#include "containers/Mapping.h"

namespace brevanor {

inline int ComparerEnsemblesCardinaux(const TEnsembleCardinal& a, const TEnsembleCardinal& b) {
  if (a.Nombre() != b.Nombre()) return a.Nombre() < b.Nombre() ? -1 : 1;
  for (std::int32_t i = 0; i < a.Nombre(); ++i)
    if (a.Element(i) != b.Element(i)) return a.Element(i) < b.Element(i) ? -1 : 1;
  return 0;
}

struct TTraitsMappingGenreRessourceEnsembleCardinal {
  using TEnsemble = TEnsembleCardinal;
  static int CompareCle(std::uint8_t a, std::uint8_t b) { return ComparerNombres(a, b); }
  static int CompareValeur(const TEnsembleCardinal& a, const TEnsembleCardinal& b) { return ComparerEnsemblesCardinaux(a, b); }
  static TEnsembleCardinal ValeurParDefaut() { return {}; }
};

// Resource kind (8-bit) to a set of cardinals.
using TMappingGenreRessourceEnsembleCardinal = TMappingEnsemble<std::uint8_t, TTraitsMappingGenreRessourceEnsembleCardinal>;

struct TTraitsMappingStringEnsembleCardinal {
  using TEnsemble = TEnsembleCardinal;
  // Texts in byte order, case-sensitive, a proper prefix first.
  static int CompareCle(const std::string& a, const std::string& b) {
    const int r = a.compare(b);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
  }
  static int CompareValeur(const TEnsembleCardinal& a, const TEnsembleCardinal& b) { return ComparerEnsemblesCardinaux(a, b); }
  static TEnsembleCardinal ValeurParDefaut() { return {}; }
};

// Text to a set of cardinals; an absent text reads as the empty set.
using TMappingStringEnsembleCardinal = TMappingEnsemble<std::string, TTraitsMappingStringEnsembleCardinal>;

}  // namespace brevanor
