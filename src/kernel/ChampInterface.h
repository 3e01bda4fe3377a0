#pragma once
// Columns of counted interface references, compared by address; every value reads
// "IInterface" as text.
#include <array>
#include <cstdint>
#include <string>

#include "containers/ArrayOfIInterface.h"
#include "kernel/ChampTemplate.h"

namespace brevanor {

struct TTraitsChampInterface {
  using TMethodes = TMethodesIInterface;
  using TParametre = TParametreInterface;
  static constexpr std::array Mots{"IInterface"};
  static std::string Texte(const TRef<IInterface>&) { return "IInterface"; }
};

BV_DECLARER_CHAMP(TChampInterface, TTraitsChampInterface)

}  // namespace brevanor
