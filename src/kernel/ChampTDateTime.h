#pragma once
// Columns of dates and times (days since 1899-12-30), compared exactly; the text is the
// short date of the user's settings and the time, left out at midnight.
#include <array>
#include <string>

#include "containers/ArrayOfTDateTime.h"
#include "kernel/ChampTemplate.h"
#include "platform/DatesHeures.h"

namespace brevanor {

struct TTraitsChampTDateTime {
  using TMethodes = TMethodesTDateTime;
  using TParametre = TParametreTDateTime;
  static constexpr std::array Mots{"TDateTime"};
  static std::string Texte(double v) { return platform::DateHeureEnTexte(v); }
};

BV_DECLARER_CHAMP(TChampTDateTime, TTraitsChampTDateTime)

}  // namespace brevanor
