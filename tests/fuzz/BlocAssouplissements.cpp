// Fuzz target: the softening block of the settings record read from outside bytes (first
// byte: the layout, 0 the current one, 1 that of bases 11.x, 2 that of bases 10.x) into the
// standard softening set; a block read is written back, read again and written the same.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/constraints/softenings/Assouplissements.h"
#include "platform/Flux.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  using namespace brevanor;
  if (taille == 0) return 0;
  const std::span<const std::uint8_t> bloc(donnees + 1, taille - 1);
  std::unique_ptr<TJeuDAssouplissements> jeu = TJeuDAssouplissements::CreerStandard();
  try {
    switch (donnees[0] % 3) {
      case 0: jeu->LireBloc(bloc); break;
      case 1: jeu->LireBlocAvant1200(bloc); break;
      default: jeu->LireBlocAvant1100(bloc); break;
    }
  } catch (const platform::EErreurFlux&) {
    return 0;
  }
  if (jeu->NbMaxContraintesAssoupliesParRessource() == 0) __builtin_trap();
  std::array<std::uint8_t, TailleBlocAssouplissements> ecrit{}, encore{};
  jeu->EcrireBloc(ecrit);
  std::unique_ptr<TJeuDAssouplissements> relu = TJeuDAssouplissements::CreerStandard();
  relu->LireBloc(ecrit);
  relu->EcrireBloc(encore);
  if (ecrit != encore) __builtin_trap();
  return 0;
}
