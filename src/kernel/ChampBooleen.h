#pragma once
// Boolean columns: false before true; the text is "True" or "False".
#include <array>
#include <cstdint>
#include <string>

#include "containers/ArrayOfBooleen.h"
#include "kernel/ChampTemplate.h"

namespace brevanor {

struct TTraitsChampBooleen {
  using TMethodes = TMethodesBooleen;
  using TParametre = TParametreBooleen;
  static constexpr std::array Mots{"BOOLEAN"};
  static std::string Texte(bool v) { return v ? "True" : "False"; }
};

BV_DECLARER_CHAMP(TChampBooleen, TTraitsChampBooleen)

}  // namespace brevanor
