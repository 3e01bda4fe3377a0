#include "ui/resources/ModulesRessourcesUI.h"

#include "app/application/ApplicationClientServeur.h"
#include "ui/resources/courses/NotifiableCours.h"

namespace brevanor {

namespace {

TCrochetsNotifiableCours* crochetsRessourcesUI = nullptr;

void ressourcesUIDemarrer() {
  crochetsRessourcesUI = new TCrochetsNotifiableCours();
  InscrireCrochetsAffichagesModule(crochetsRessourcesUI);
}

// s79-a

// s79-b

void ressourcesUIArreter() {
  InscrireCrochetsAffichagesModule(nullptr);
  delete crochetsRessourcesUI;
  crochetsRessourcesUI = nullptr;
}

constexpr TModule ressourcesUIModules[] = {{"NotifiableCours", &ressourcesUIDemarrer, &ressourcesUIArreter}};

}  // namespace

std::span<const TModule> ModulesRessourcesUI() { return ressourcesUIModules; }

}  // namespace brevanor
