#pragma once
// Columns of 32-bit reals, equal within an absolute 1e-9; the text shows the value
// widened to extended precision, 15 significant digits.
#include <array>
#include <cstdint>
#include <string>

#include "containers/ArrayOfSingle.h"
#include "platform/Nombres.h"
#include "kernel/ChampTemplate.h"

namespace brevanor {

struct TTraitsChampSingle {
  using TMethodes = TMethodesSingle;
  using TParametre = TParametreSingle;
  static constexpr std::array Mots{"Single"};
  static std::string Texte(float v) { return platform::FormaterReelGeneral(static_cast<long double>(v)); }
};

BV_DECLARER_CHAMP(TChampSingle, TTraitsChampSingle)

}  // namespace brevanor
