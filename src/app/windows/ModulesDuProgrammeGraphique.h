#pragma once
// The program's modules with windows: those of the data layers, then the kit's (its pictures
// and resources), started in that order and stopped in the reverse.
#include <array>
#include <span>

#include "app/persistence/ModulesDuProgramme.h"
#include "ui/kit/ModulesKit.h"

namespace brevanor {

inline std::array<std::span<const TModule>, 9> ModulesDuProgrammeGraphique() {
  const auto donnees = ModulesDuProgramme();
  std::array<std::span<const TModule>, 9> couches{};
  for (std::size_t i = 0; i < donnees.size(); ++i) couches[i] = donnees[i];
  couches[donnees.size()] = ModulesKit();
  return couches;
}

inline void DemarrerModulesDuProgrammeGraphique() {
  const auto couches = ModulesDuProgrammeGraphique();
  TModules::Demarrer(couches);
}

}  // namespace brevanor
