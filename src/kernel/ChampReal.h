#pragma once
// Columns of reals equal within the larger of 1e-12 and 1e-12 times the smaller magnitude.
#include <array>
#include <cstdint>
#include <string>

#include "containers/ArrayOfReal.h"
#include "platform/Nombres.h"
#include "kernel/ChampTemplate.h"

namespace brevanor {

struct TTraitsChampReal {
  using TMethodes = TMethodesReal;
  using TParametre = TParametreReal;
  static constexpr std::array Mots{"Real"};
  static std::string Texte(double v) { return platform::FormaterReelGeneral(v); }
};

BV_DECLARER_CHAMP(TChampReal, TTraitsChampReal)

}  // namespace brevanor
