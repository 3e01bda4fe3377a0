#pragma once
// Columns of object references (shared, never duplicated by a copy), compared through
// IComparable when both objects offer it, else by address; every value reads "objet".
#include <array>
#include <cstdint>
#include <string>

#include "containers/ArrayOfObject.h"
#include "kernel/ChampTemplate.h"

namespace brevanor {

struct TTraitsChampObject {
  using TMethodes = TMethodesTObject;
  using TParametre = TParametreObject;
  static constexpr std::array Mots{"TOBJECT"};
  static std::string Texte(TObject*) { return "objet"; }
};

BV_DECLARER_CHAMP(TChampObject, TTraitsChampObject)

}  // namespace brevanor
