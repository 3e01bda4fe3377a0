#pragma once
// Every module of the program, in layer order. The program's entry and the tests' main
// both start them through this one list.
#include <array>
#include <span>

#include "app/persistence/BasePersistanteZOK.h"
#include "containers/ModulesContainers.h"
#include "core/objects/Modules.h"
#include "core/services/ModulesServices.h"
#include "engine/ModulesEngine.h"
#include "kernel/ModulesKernel.h"
#include "model/orders/ModulesModel.h"
#include "netbase/ModulesNetbase.h"

namespace brevanor {

inline void DemarrerModulesDuProgramme() {
  const std::array<std::span<const TModule>, 8> couches{ModulesObjets(),  ModulesContainers(), ModulesServices(),
                                                       ModulesKernel(),  ModulesNetbase(),    ModulesModel(),
                                                       ModulesEngine(),  ModulesPersistance()};
  TModules::Demarrer(couches);
}

inline void ArreterModulesDuProgramme() { TModules::Arreter(); }

}  // namespace brevanor
