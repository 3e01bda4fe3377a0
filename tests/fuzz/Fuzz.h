#pragma once
// Shared by the fuzz targets: the program's modules are started once, before the first
// input, as the program starts them; temporary objects an input leaves are collected
// after it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/persistence/ModulesDuProgramme.h"
#include "core/services/RamasseMiettes.h"

namespace fuzz {

inline void Demarrer() {
  static const bool demarre = (brevanor::DemarrerModulesDuProgramme(), true);
  (void)demarre;
}

inline void Ramasser() { brevanor::TSingletonRamasseMiettes::ClasseStatique().Executer(); }

// The input cut into a choice (its first byte) and the rest.
struct TEntree {
  std::uint8_t Choix = 0;
  std::string_view Reste;
  TEntree(const std::uint8_t* donnees, std::size_t taille) {
    if (taille == 0) return;
    Choix = donnees[0];
    Reste = std::string_view(reinterpret_cast<const char*>(donnees) + 1, taille - 1);
  }
};

}  // namespace fuzz
