#include "ui/resources/ModulesRessourcesUI.h"

#include "app/application/ApplicationClientServeur.h"
#include "ui/kit/Kit.h"
#include "ui/resources/DialoguesImpressionListes.h"
#include "ui/resources/FicheListeMatieres.h"
#include "ui/resources/ListeProfesseurs.h"
#include "ui/resources/ListeResponsables.h"
#include "ui/resources/ModuleListes.h"
#include "ui/resources/courses/NotifiableCours.h"

namespace brevanor {

namespace {

TCrochetsNotifiableCours* crochetsRessourcesUI = nullptr;

void ressourcesUIDemarrer() {
  crochetsRessourcesUI = new TCrochetsNotifiableCours();
  InscrireCrochetsAffichagesModule(crochetsRessourcesUI);
}

// The subject list: the subjects' entry of the selections gets its conversions (when the kit
// runs; a subject list window gives them again when it is made).
void matieresDemarrer() {
  if (ContexteKit() != nullptr) InscrireConversionsListeMatieres();
}

// The teacher lists: the teachers' entry of the selections gets its conversions, as for the
// subjects.
void professeursDemarrer() {
  if (ContexteKit() != nullptr) InscrireConversionsListeProfesseurs();
}

// The guardian lists, as the teachers'.
void responsablesDemarrer() {
  if (ContexteKit() != nullptr) InscrireConversionsListeResponsables();
}

// The list module: an application object made while it runs makes its list-module context at
// its start-up.
void listesDemarrer() { InscrireFabriqueModuleListes(&CreerModuleListesApplication); }
void listesArreter() { InscrireFabriqueModuleListes(nullptr); }

// The subject and teacher print dialogs made by class name (they print once the printing
// layer's module installed its maker).
void impressionsListesDemarrer() { EnregistrerDialoguesImpressionListes(); }
void impressionsListesArreter() { RetirerDialoguesImpressionListes(); }

void ressourcesUIArreter() {
  InscrireCrochetsAffichagesModule(nullptr);
  delete crochetsRessourcesUI;
  crochetsRessourcesUI = nullptr;
}

constexpr TModule ressourcesUIModules[] = {{"NotifiableCours", &ressourcesUIDemarrer, &ressourcesUIArreter},
                                           {"WinAffMatiere", &matieresDemarrer, nullptr},
                                           {"WinAffProfesseur", &professeursDemarrer, nullptr},
                                           {"WinAffResponsable", &responsablesDemarrer, nullptr},
                                           {"ModuleListes", &listesDemarrer, &listesArreter},
                                           {"FicImpStructureListes", &impressionsListesDemarrer,
                                            &impressionsListesArreter}};

}  // namespace

std::span<const TModule> ModulesRessourcesUI() { return ressourcesUIModules; }

}  // namespace brevanor
