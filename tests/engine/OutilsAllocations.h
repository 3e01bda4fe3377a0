#pragma once
// The allocations one call makes: the engine tests' program counts every operator new while
// a call is measured (its allocator is replaced in AllocationsEvaluationTest.cpp).
#include <atomic>

namespace brevanor::essai {

extern std::atomic<bool> AllocationsComptees;
extern std::atomic<long> AllocationsNombre;

template <class F>
long AllocationsDe(F&& appel) {
  AllocationsNombre = 0;
  AllocationsComptees = true;
  appel();
  AllocationsComptees = false;
  return AllocationsNombre.load();
}

}  // namespace brevanor::essai
