#pragma once
// Columns of dates and times (days since 1899-12-30), compared exactly; the text is the
// short date of the user's settings and the time, left out at midnight.
#include <array>
#include <cstdint>
#include <string>

#include "containers/ArrayTemplate.h"
#include "kernel/ChampTemplate.h"

namespace brevanor {

// Element hooks of the value arrays of date columns.
struct TMethodesChampTDateTime : TMethodesDonnees<double, TPlainArrayOf<TMethodesChampTDateTime>> {
  static std::int8_t Comparer(double a, double b, std::int32_t, TObject*) { return a < b ? -1 : (a > b ? 1 : 0); }
  static void Ecrire(double e, IFormatter* f, const TClasseFormatSerialisationMeta*) { f->EcrireDouble(e); }
  static double Lire(IFormatter* f, const TClasseFormatSerialisationMeta*) {
    double v = 0;
    f->LireDouble(v);
    return v;
  }
  static std::string Tracer(double e, bool, TCustomTraceur* traceur);
};

struct TTraitsChampTDateTime {
  using TMethodes = TMethodesChampTDateTime;
  using TParametre = TParametreTDateTime;
  static constexpr std::array Mots{"TDateTime"};
  static std::string Texte(double v);
};

BV_DECLARER_CHAMP(TChampTDateTime, TTraitsChampTDateTime)

}  // namespace brevanor
