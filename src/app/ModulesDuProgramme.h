#pragma once
// Every module of the program, in layer order. The program's entry and the tests' main
// both start them through this one list.
#include <array>
#include <span>

#include "containers/ModulesContainers.h"
#include "core/Modules.h"
#include "kernel/ModulesKernel.h"

namespace brevanor {

inline void DemarrerModulesDuProgramme() {
  const std::array<std::span<const TModule>, 3> couches{ModulesCore(), ModulesContainers(), ModulesKernel()};
  TModules::Demarrer(couches);
}

inline void ArreterModulesDuProgramme() { TModules::Arreter(); }

}  // namespace brevanor
