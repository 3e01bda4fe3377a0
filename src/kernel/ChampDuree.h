#pragma once
// Columns of stored durations, equal within the tolerance of durations; the text is the
// debugging text of the duration formatter.
#include <array>
#include <string>

#include "containers/ArrayOfDuree.h"
#include "kernel/ChampTemplate.h"

namespace brevanor {

struct TTraitsChampDuree {
  using TMethodes = TMethodesDuree;
  using TParametre = TParametreDuree;
  static constexpr std::array Mots{"TypeDureeStockee"};
  static std::string Texte(const TypeDureeStockee& v) { return TMethodesDuree::EnTexte(v); }
};

BV_DECLARER_CHAMP(TChampDuree, TTraitsChampDuree)

}  // namespace brevanor
