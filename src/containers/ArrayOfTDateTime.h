#pragma once
// Arrays of dates with their time of day (days since 1899-12-30, the time as the
// fraction), compared exactly.
#include <cstdint>
#include <string>

#include "containers/ArrayTemplate.h"
#include "containers/LectureElements.h"
#include "platform/DatesHeures.h"

namespace brevanor {

class TArrayOfTDateTime;

struct TMethodesTDateTime : TMethodesDonnees<double, TArrayOfTDateTime> {
  static std::int8_t Comparer(double a, double b, std::int32_t, TObject*) { return a < b ? -1 : (a > b ? 1 : 0); }
  static void Ecrire(double e, IFormatter* f, const TClasseFormatSerialisationMeta*) { f->EcrireDouble(e); }
  static double Lire(IFormatter* f, const TClasseFormatSerialisationMeta*) { return detail::LireDoubleEntier(f); }
  static std::string Tracer(double e, bool, TCustomTraceur* traceur) {
    return TracerValeurElement(traceur, "TDateTime", platform::DateHeureEnTexte(e));
  }
};

BV_DECLARER_TABLEAUX(TDateTime, TMethodesTDateTime)

// Registers the module's array classes by name.
void InitialiserArrayOfTDateTime();

}  // namespace brevanor
