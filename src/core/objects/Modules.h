#pragma once
// Explicit module start-up: nothing runs in static initialisers. Each library lists its
// modules in order; the program's entry and the tests' main start them all in layer order
// and stop them in the reverse order.
//
// Every module has a start-up counter, 0 at load: its start-up step subtracts 1 and works
// only when the counter was 0 before, its shutdown step adds 1 and works only when the
// counter comes back to 0 (a shutdown step reached while the counter is not negative does
// nothing). A module started twice (the same name and steps reached again, from the same
// list or another) therefore works once, and is stopped by its last shutdown step.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace brevanor {

struct TModule {
  const char* nom;
  void (*initialiser)();
  void (*finaliser)();  // may be nil
  // A module that announces itself passes "Initialisation du module X." and "Finalisation
  // du module X." to TracerModule when its step works.
  bool annonce = true;
};

class TModules {
 public:
  // Runs the start-up step of every module of the lists, in order.
  static void Demarrer(std::span<const std::span<const TModule>> couches);
  // Runs the shutdown step of every module whose start-up step ran, in the exact reverse.
  static void Arreter();
  // How many start-up steps Demarrer has reached so far; ArreterJusqua(n) runs the shutdown
  // steps of those reached after the first n, in the reverse (what a later Demarrer added).
  static std::size_t Atteints();
  static void ArreterJusqua(std::size_t nombre);
  static bool Demarres();

  // One module's steps; true when the step did its work.
  static bool DemarrerModule(const TModule& module);
  static bool ArreterModule(const TModule& module);
  // The module's start-up counter (0 at load, -1 started).
  static std::int32_t Compteur(const TModule& module);
};

// The modules of the object layer, in their order of start-up.
std::span<const TModule> ModulesObjets();

}  // namespace brevanor
