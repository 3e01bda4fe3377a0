/*
 * Supplies the element hooks from which the array templates build the Boolean arrays; copying,
 * release and the empty value come from the inherited defaults.
 */
#pragma once
// Arrays of Booleans: false sorts before true.
#include <cstdint>
#include <string>

#include "containers/ArrayTemplate.h"

namespace brevanor {

class TArrayOfBooleen;

struct TMethodesBooleen : TMethodesDonnees<bool, TArrayOfBooleen> {
  // The criterion and the parameter object are ignored.
  static std::int8_t Comparer(bool a, bool b, std::int32_t, TObject*) { return a == b ? 0 : (a ? 1 : -1); }
  static void Ecrire(bool e, IFormatter* f, const TClasseFormatSerialisationMeta*) { f->EcrireBooleen(e); }
  static bool Lire(IFormatter* f, const TClasseFormatSerialisationMeta*) {
    // Set beforehand, so a read that stores nothing yields false.
    bool v = false;
    f->LireBooleen(v);
    return v;
  }
  static std::string Tracer(bool e, bool, TCustomTraceur* traceur) {
    return TracerValeurElement(traceur, "Booleen", e ? "True" : "False");
  }
};

BV_DECLARER_TABLEAUX(Booleen, TMethodesBooleen)

// Registers the module's array classes by name.
void InitialiserArrayOfBooleen();

}  // namespace brevanor
