#pragma once
// Arrays of binary64 reals, equal within 1e-12 times the smaller magnitude (at least 1e-12).
#include <cstdint>
#include <string>

#include "containers/ArrayTemplate.h"
#include "core/objets/Mathematique.h"
#include "platform/Nombres.h"

namespace brevanor {

class TArrayOfReal;

struct TMethodesReal : TMethodesDonnees<double, TArrayOfReal> {
  static std::int8_t Comparer(double a, double b, std::int32_t, TObject*) { return static_cast<std::int8_t>(ComparerReels(a, b)); }
  static void Ecrire(double e, IFormatter* f, const TClasseFormatSerialisationMeta*) { f->EcrireDouble(e); }
  static double Lire(IFormatter* f, const TClasseFormatSerialisationMeta*) {
    double v = 0;
    f->LireDouble(v);
    return v;
  }
  static std::string Tracer(double e, bool, TCustomTraceur* traceur) {
    return TracerValeurElement(traceur, "Real", platform::FormaterReelGeneral(e));
  }
};

BV_DECLARER_TABLEAUX(Real, TMethodesReal)

// Registers the module's array classes by name.
void InitialiserArrayOfReal();

}  // namespace brevanor
