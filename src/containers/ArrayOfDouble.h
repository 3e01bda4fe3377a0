/*
 * Supplies the element hooks of the arrays of reals: comparison with a tolerance, a read that goes
 * through the shared helper, and a general text form for traces.
 */
#pragma once
// Arrays of binary64 reals, equal within an absolute 1e-9.
#include <cstdint>
#include <string>

#include "containers/ArrayTemplate.h"
#include "containers/LectureElements.h"
#include "core/objets/Mathematique.h"
#include "platform/Nombres.h"

namespace brevanor {

class TArrayOfDouble;

struct TMethodesDouble : TMethodesDonnees<double, TArrayOfDouble> {
  // Equality within a tolerance does not chain: 0 equals 0.8e-9 and that equals 1.6e-9, yet 0
  // sorts before 1.6e-9.
  static std::int8_t Comparer(double a, double b, std::int32_t, TObject*) { return static_cast<std::int8_t>(ComparerReelsAbsolu(a, b)); }
  static void Ecrire(double e, IFormatter* f, const TClasseFormatSerialisationMeta*) { f->EcrireDouble(e); }
  static double Lire(IFormatter* f, const TClasseFormatSerialisationMeta*) { return detail::LireDoubleEntier(f); }
  static std::string Tracer(double e, bool, TCustomTraceur* traceur) {
    return TracerValeurElement(traceur, "Double", platform::FormaterReelGeneral(e));
  }
};

BV_DECLARER_TABLEAUX(Double, TMethodesDouble)

// Registers the module's array classes by name.
void InitialiserArrayOfDouble();

}  // namespace brevanor
