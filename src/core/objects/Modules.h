#pragma once
// Explicit module start-up: nothing runs in static initialisers. Each library lists its
// modules in order; the program's entry and the tests' main start them all in layer order
// and stop them in the reverse order.
#include <span>
#include <string>
#include <vector>

namespace brevanor {

struct TModule {
  const char* nom;
  void (*initialiser)();
  void (*finaliser)();  // may be nil
};

class TModules {
 public:
  // Starts every module of the lists, in order; each is announced through TracerModule.
  static void Demarrer(std::span<const std::span<const TModule>> couches);
  // Stops the started modules in the reverse order.
  static void Arreter();
  static bool Demarres();
};

// The modules of the object layer, in their order of start-up.
std::span<const TModule> ModulesObjets();

}  // namespace brevanor
