#pragma once
// Columns of texts, compared by the user's locale with case ignored (the comparison never
// fails: byte order decides what the collator cannot).
#include <array>
#include <string>

#include "containers/ArrayOfString.h"
#include "kernel/ChampTemplate.h"

namespace brevanor {

struct TTraitsChampString {
  using TMethodes = TMethodesString;
  using TParametre = TParametreString;
  static constexpr std::array Mots{"STRING"};
  static std::string Texte(const std::string& v) { return v; }
};

BV_DECLARER_CHAMP(TChampString, TTraitsChampString)

}  // namespace brevanor
