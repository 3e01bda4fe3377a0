#include "core/objects/AppelRoutine.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TAppelRoutine, TObject)

TMethodeBooleenne TAppelRoutine::CommeMethode() {
  return {[](void* objet, void* argument) { return static_cast<TAppelRoutine*>(objet)->Appeler(argument); }, this};
}

bool AppelerRoutine(void* appel) {
  const auto* a = static_cast<const TypeAppelRoutine*>(appel);
  return a->Routine(a->Argument1, a->Argument2);
}

}  // namespace brevanor
