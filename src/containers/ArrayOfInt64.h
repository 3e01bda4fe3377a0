/*
 * Supplies the hooks that let the array templates order, stream and trace signed 64-bit integers.
 */
#pragma once
// Arrays of signed 64-bit integers.
#include <cstdint>
#include <string>

#include "containers/ArrayTemplate.h"

namespace brevanor {

class TArrayOfInt64;

struct TMethodesInt64 : TMethodesDonnees<std::int64_t, TArrayOfInt64> {
  static std::int8_t Comparer(std::int64_t a, std::int64_t b, std::int32_t, TObject*) {
    // Tests instead of a subtraction, which could overflow and whose cut to 8 bits would make 256
    // and 0 look equal.
    return a < b ? -1 : (a > b ? 1 : 0);
  }
  static void Ecrire(std::int64_t e, IFormatter* f, const TClasseFormatSerialisationMeta*) { f->EcrireInt64(e); }
  static std::int64_t Lire(IFormatter* f, const TClasseFormatSerialisationMeta*) {
    // Set beforehand, so a read that stores nothing yields 0.
    std::int64_t v = 0;
    f->LireInt64(v);
    return v;
  }
  static std::string Tracer(std::int64_t e, bool, TCustomTraceur* traceur) {
    return TracerValeurElement(traceur, "INT64", std::to_string(e));
  }
};

BV_DECLARER_TABLEAUX(Int64, TMethodesInt64)

// Registers the module's array classes by name.
void InitialiserArrayOfInt64();

}  // namespace brevanor
