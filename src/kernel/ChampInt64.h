/*
 * Binds the field template to signed 64-bit elements by way of a traits structure.
 */
#pragma once
// Columns of signed 64-bit integers.
#include <array>
#include <cstdint>
#include <string>

#include "containers/ArrayOfInt64.h"
#include "kernel/ChampTemplate.h"

namespace brevanor {

struct TTraitsChampInt64 {
  using TMethodes = TMethodesInt64;
  using TParametre = TParametreInt64;
  static constexpr std::array Mots{"Int64"};
  static std::string Texte(std::int64_t v) { return std::to_string(v); }
};

// Declares the instance extern: ChampInt64.cpp must compile it, or linking fails.
BV_DECLARER_CHAMP(TChampInt64, TTraitsChampInt64)

}  // namespace brevanor
