#include "core/objects/Modules.h"

#include "core/objects/Comparaison.h"

namespace brevanor {
namespace {
std::vector<const TModule*> demarres;
bool enMarche = false;
}  // namespace

void TModules::Demarrer(std::span<const std::span<const TModule>> couches) {
  for (const auto& couche : couches)
    for (const TModule& m : couche) {
      TracerModule(std::string("Initialisation du module ") + m.nom + ".");
      if (m.initialiser != nullptr) m.initialiser();
      demarres.push_back(&m);
    }
  enMarche = true;
}

void TModules::Arreter() {
  while (!demarres.empty()) {
    const TModule* m = demarres.back();
    demarres.pop_back();
    if (m->finaliser != nullptr) m->finaliser();
    TracerModule(std::string("Finalisation du module ") + m->nom + ".");
  }
  enMarche = false;
}

bool TModules::Demarres() { return enMarche; }

}  // namespace brevanor
