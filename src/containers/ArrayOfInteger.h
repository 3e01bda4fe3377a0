/*
 * Supplies the hooks that let the array templates order, stream and trace signed 32-bit integers.
 */
#pragma once
// Arrays of signed 32-bit integers.
#include <cstdint>
#include <string>

#include "containers/ArrayTemplate.h"

namespace brevanor {

class TArrayOfInteger;

struct TMethodesInteger : TMethodesDonnees<std::int32_t, TArrayOfInteger> {
  static std::int8_t Comparer(std::int32_t a, std::int32_t b, std::int32_t, TObject*) {
    // The sign is found by tests because a - b can overflow: INT32_MIN against 1 must give -1.
    return a < b ? -1 : (a > b ? 1 : 0);
  }
  static void Ecrire(std::int32_t e, IFormatter* f, const TClasseFormatSerialisationMeta*) { f->EcrireEntier(e); }
  static std::int32_t Lire(IFormatter* f, const TClasseFormatSerialisationMeta*) {
    // The starting value is what comes back if the formatter stores nothing.
    std::int32_t v = 0;
    f->LireEntier(v);
    return v;
  }
  static std::string Tracer(std::int32_t e, bool, TCustomTraceur* traceur) {
    return TracerValeurElement(traceur, "INTEGER", std::to_string(e));
  }
};

BV_DECLARER_TABLEAUX(Integer, TMethodesInteger)

// Registers the module's array classes by name.
void InitialiserArrayOfInteger();

}  // namespace brevanor
