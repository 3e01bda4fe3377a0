#include "core/objects/Modules.h"

#include <cstdint>
#include <map>
#include <tuple>

#include "core/objects/Comparaison.h"

namespace brevanor {
namespace {
// Every start-up step reached through Demarrer, in order: Arreter runs their shutdown steps
// in the reverse.
std::vector<const TModule*> modulesAtteints;
// A module is its name and its two steps: two entries of the lists that name the same
// module with the same steps are that module reached twice.
using TCleModule = std::tuple<std::string, std::uintptr_t, std::uintptr_t>;
TCleModule cleModule(const TModule& m) {
  return {m.nom, reinterpret_cast<std::uintptr_t>(m.initialiser), reinterpret_cast<std::uintptr_t>(m.finaliser)};
}
std::map<TCleModule, std::int32_t> compteursModules;
bool enMarche = false;
}  // namespace

bool TModules::DemarrerModule(const TModule& m) {
  std::int32_t& compteur = compteursModules[cleModule(m)];
  const std::int32_t avant = compteur--;
  if (avant != 0) return false;
  if (m.annonce) TracerModule(std::string("Initialisation du module ") + m.nom + ".");
  if (m.initialiser != nullptr) m.initialiser();
  return true;
}

bool TModules::ArreterModule(const TModule& m) {
  const auto it = compteursModules.find(cleModule(m));
  if (it == compteursModules.end() || it->second >= 0) return false;
  if (++it->second != 0) return false;
  compteursModules.erase(it);
  if (m.annonce) TracerModule(std::string("Finalisation du module ") + m.nom + ".");
  if (m.finaliser != nullptr) m.finaliser();
  return true;
}

std::int32_t TModules::Compteur(const TModule& m) {
  const auto it = compteursModules.find(cleModule(m));
  return it == compteursModules.end() ? 0 : it->second;
}

void TModules::Demarrer(std::span<const std::span<const TModule>> couches) {
  for (const auto& couche : couches)
    for (const TModule& m : couche) {
      modulesAtteints.push_back(&m);
      (void)DemarrerModule(m);  // a module reached again only counts
    }
  enMarche = true;
}

void TModules::Arreter() { ArreterJusqua(0); }

std::size_t TModules::Atteints() { return modulesAtteints.size(); }

void TModules::ArreterJusqua(std::size_t nombre) {
  while (modulesAtteints.size() > nombre) {
    const TModule* m = modulesAtteints.back();
    modulesAtteints.pop_back();
    (void)ArreterModule(*m);  // works on the module's last shutdown step only
  }
  if (modulesAtteints.empty()) enMarche = false;
}

bool TModules::Demarres() { return enMarche; }

}  // namespace brevanor
