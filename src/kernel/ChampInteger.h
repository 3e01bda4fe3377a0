#pragma once
// Columns of signed 32-bit integers (also record numbers).
#include <array>
#include <cstdint>
#include <string>

#include "containers/ArrayOfInteger.h"
#include "kernel/ChampTemplate.h"

namespace brevanor {

struct TTraitsChampInteger {
  using TMethodes = TMethodesInteger;
  using TParametre = TParametreInteger;
  static constexpr std::array Mots{"INTEGER", "Int32", "TypeNumeroArticle"};
  static std::string Texte(std::int32_t v) { return std::to_string(v); }
};

BV_DECLARER_CHAMP(TChampInteger, TTraitsChampInteger)

}  // namespace brevanor
