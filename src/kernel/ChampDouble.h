#pragma once
// Columns of 64-bit reals, equal within an absolute 1e-9.
#include <array>
#include <cstdint>
#include <string>

#include "containers/ArrayOfDouble.h"
#include "platform/Nombres.h"
#include "kernel/ChampTemplate.h"

namespace brevanor {

struct TTraitsChampDouble {
  using TMethodes = TMethodesDouble;
  using TParametre = TParametreDouble;
  static constexpr std::array Mots{"Double"};
  static std::string Texte(double v) { return platform::FormaterReelGeneral(v); }
};

BV_DECLARER_CHAMP(TChampDouble, TTraitsChampDouble)

}  // namespace brevanor
