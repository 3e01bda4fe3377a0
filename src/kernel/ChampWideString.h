#pragma once
// Columns of UTF-16 texts, compared as the text columns; the text of a value is what
// Windows-1252 can hold of it.
#include <array>
#include <string>

#include "containers/ArrayOfWideString.h"
#include "kernel/ChampTemplate.h"
#include "platform/Texte.h"

namespace brevanor {

struct TTraitsChampWideString {
  using TMethodes = TMethodesWideString;
  using TParametre = TParametreWideString;
  static constexpr std::array Mots{"WideString"};
  static std::string Texte(const std::u16string& v) {
    return platform::DepuisAnsi(platform::VersAnsi(platform::DepuisUtf16(v)));
  }
};

BV_DECLARER_CHAMP(TChampWideString, TTraitsChampWideString)

}  // namespace brevanor
