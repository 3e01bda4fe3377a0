#pragma once
// Every module of the program, in layer order. The program's entry and the tests' main
// both start them through this one list.
#include <array>
#include <span>

#include "containers/ModulesContainers.h"
#include "core/objets/Modules.h"
#include "core/services/ModulesServices.h"
#include "kernel/ModulesKernel.h"

namespace brevanor {

inline void DemarrerModulesDuProgramme() {
  const std::array<std::span<const TModule>, 4> couches{ModulesObjets(), ModulesContainers(), ModulesServices(),
                                                       ModulesKernel()};
  TModules::Demarrer(couches);
}

inline void ArreterModulesDuProgramme() { TModules::Arreter(); }

}  // namespace brevanor
