#pragma once
// A plain routine made usable where a method (code and object) is expected, and a
// routine of one argument that calls a routine of two.
#include "core/objects/Comparaison.h"

namespace brevanor {

// A plain routine taking one pointer-sized argument and answering a boolean.
using TRoutineBooleenne = bool (*)(void* argument);

// A method answering a boolean: its code called on its object. A method whose code is nil
// is absent.
struct TMethodeBooleenne {
  bool (*Code)(void* objet, void* argument) = nullptr;
  void* Objet = nullptr;

  bool EstNil() const { return Code == nullptr; }
  bool operator()(void* argument) const { return Code(Objet, argument); }
};

class TAppelRoutine : public TObject {
  BV_CLASSE(TAppelRoutine)

 public:
  explicit TAppelRoutine(TRoutineBooleenne routine) : Routine(routine) {}
  // The routine's answer for the argument.
  bool Appeler(void* argument) const { return Routine(argument); }
  // The method whose code is Appeler and whose object is this instance.
  TMethodeBooleenne CommeMethode();

 private:
  TRoutineBooleenne Routine;
};

// A routine of two arguments with the two arguments to give it.
struct TypeAppelRoutine {
  bool (*Routine)(void* argument1, void* argument2) = nullptr;
  void* Argument1 = nullptr;
  void* Argument2 = nullptr;
};

// The answer of the routine held by a TypeAppelRoutine (given by address) for its two
// arguments: a routine of one argument that reaches a routine of two.
bool AppelerRoutine(void* appel);

}  // namespace brevanor
