#pragma once
// Columns of unsigned 32-bit integers, in unsigned order.
#include <array>
#include <cstdint>
#include <string>

#include "containers/ArrayOfCardinal.h"
#include "kernel/ChampTemplate.h"

namespace brevanor {

struct TTraitsChampCardinal {
  using TMethodes = TMethodesCardinal;
  using TParametre = TParametreCardinal;
  static constexpr std::array Mots{"CARDINAL", "LONGCARD", "UINT32"};
  static std::string Texte(std::uint32_t v) { return std::to_string(v); }
};

BV_DECLARER_CHAMP(TChampCardinal, TTraitsChampCardinal)

}  // namespace brevanor
