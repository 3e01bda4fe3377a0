#pragma once
// Every module of the program's data layers, in layer order. The program's entry and the
// tests' main both start them through this one list; no Qt here (the windows' list adds the
// kit's modules: app/windows/ModulesDuProgrammeGraphique.h).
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

// The module lists of the data layers, lowest first.
inline std::array<std::span<const TModule>, 8> ModulesDuProgramme() {
  return {ModulesObjets(), ModulesContainers(), ModulesServices(), ModulesKernel(),
          ModulesNetbase(), ModulesModel(),      ModulesEngine(),   ModulesPersistance()};
}

inline void DemarrerModulesDuProgramme() {
  const auto couches = ModulesDuProgramme();
  TModules::Demarrer(couches);
}

inline void ArreterModulesDuProgramme() { TModules::Arreter(); }

}  // namespace brevanor
