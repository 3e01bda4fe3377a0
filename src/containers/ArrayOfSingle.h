#pragma once
// Arrays of binary32 reals, equal within an absolute 1e-9; each travels widened to binary64.
#include <cstdint>
#include <string>

#include "containers/ArrayTemplate.h"
#include "core/objets/Mathematique.h"
#include "platform/Nombres.h"

namespace brevanor {

class TArrayOfSingle;

struct TMethodesSingle : TMethodesDonnees<float, TArrayOfSingle> {
  static std::int8_t Comparer(float a, float b, std::int32_t, TObject*) { return static_cast<std::int8_t>(ComparerReelsAbsolu(a, b)); }
  static void Ecrire(float e, IFormatter* f, const TClasseFormatSerialisationMeta*) {
    f->EcrireDouble(static_cast<double>(e));
  }
  static float Lire(IFormatter* f, const TClasseFormatSerialisationMeta*) {
    double v = 0;
    f->LireDouble(v);
    return static_cast<float>(v);
  }
  static std::string Tracer(float e, bool, TCustomTraceur* traceur) {
    return TracerValeurElement(traceur, "Single", platform::FormaterReelGeneral(e));
  }
};

BV_DECLARER_TABLEAUX(Single, TMethodesSingle)

// Registers the module's array classes by name.
void InitialiserArrayOfSingle();

}  // namespace brevanor
