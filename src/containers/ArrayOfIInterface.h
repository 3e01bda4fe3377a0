#pragma once
// Arrays of counted interface references: each occupied slot holds one reference, given
// back when the slot is overwritten or freed, or the array cleared or destroyed. The
// references travel as nothing: an array read back holds nil in its occupied slots.
#include <cstdint>
#include <string>

#include "containers/ArrayTemplate.h"

namespace brevanor {

class TArrayOfIInterface;

struct TMethodesIInterface : TMethodesDonnees<TRef<IInterface>, TArrayOfIInterface> {
  // By address, as unsigned numbers.
  static std::int8_t Comparer(const TRef<IInterface>& a, const TRef<IInterface>& b, std::int32_t, TObject*) {
    const auto x = reinterpret_cast<std::uintptr_t>(a.Get());
    const auto y = reinterpret_cast<std::uintptr_t>(b.Get());
    return x < y ? -1 : (x > y ? 1 : 0);
  }
  static void Ecrire(const TRef<IInterface>&, IFormatter*, const TClasseFormatSerialisationMeta*) {}
  static TRef<IInterface> Lire(IFormatter*, const TClasseFormatSerialisationMeta*) { return nullptr; }
  static std::string Tracer(const TRef<IInterface>&, bool, TCustomTraceur* traceur) {
    return TracerBlocElement(traceur, "IInterface", [](TCustomTraceur*) { return std::string(); });
  }
};

BV_DECLARER_TABLEAU(IInterface, TMethodesIInterface)

}  // namespace brevanor
