/*
 * Puts this module's object in the application's slot of common commands, in front of the one
 * already there, so that a new school year and a new empty base run the program's own functions.
 * Starting the module serves the running application and registers an installer for others;
 * stopping it withdraws the installer, then gives each slot its former object back. A shared list
 * of served applications, kept up by the constructor and destructor, tells the stop which slots to
 * restore.
 */
#include "admin/grille/CommandesCommunesProgramme.h"

#include <algorithm>
#include <vector>

#include "admin/grille/FicheChangementAnnee.h"
#include "app/application/ApplicationClientServeur.h"
#include "app/application/menus/CommandesMenus.h"
#include "core/objects/Modules.h"
#include "netbase/ContexteApplication.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/parameters/models/PageAnneeScolaire.h"

namespace brevanor {

namespace {
// The application objects whose slot is this module's (each slot leaves the list when freed).
std::vector<TApplicationClientServeur*>& cccInstallees() {
  static std::vector<TApplicationClientServeur*> installees;
  return installees;
}
}  // namespace

// Takes ownership of the former slot object. A null one is replaced by a plain ICommandesCommunes,
// so Installe starts out holding an object.
TCommandesCommunesProgramme::TCommandesCommunesProgramme(TApplicationClientServeur& application,
                                                         std::unique_ptr<ICommandesCommunes> installe)
    : Installe(installe ? std::move(installe) : std::make_unique<ICommandesCommunes>()), Application(application) {
  cccInstallees().push_back(&application);
}

TCommandesCommunesProgramme::~TCommandesCommunesProgramme() {
  std::vector<TApplicationClientServeur*>& installees = cccInstallees();
  installees.erase(std::remove(installees.begin(), installees.end(), &Application), installees.end());
}

bool TCommandesCommunesProgramme::NouvelleAnneeScolaire(const TCommandeMenu&) {
  return NouvelleAnneeScolaireProgramme(Application);
}

bool TCommandesCommunesProgramme::CreerBaseVide(const TCommandeMenu&) { return NouvelleBaseVideProgramme(Application); }

void InstallerCommandesCommunesProgramme(TApplicationClientServeur& application) {
  std::unique_ptr<ICommandesCommunes>& slot = CommandesApplication(application).Communes;
  // Makes a repeated install harmless: without this test the object would wrap itself and the
  // application would be listed twice.
  if (dynamic_cast<TCommandesCommunesProgramme*>(slot.get()) != nullptr) return;
  slot = std::make_unique<TCommandesCommunesProgramme>(application, std::move(slot));
}

void RetirerCommandesCommunesProgramme(TApplicationClientServeur& application) {
  std::unique_ptr<ICommandesCommunes>& slot = CommandesApplication(application).Communes;
  if (auto* programme = dynamic_cast<TCommandesCommunesProgramme*>(slot.get())) {
    // Installe is emptied before the assignment destroys `programme`, so the former object
    // survives. `programme` must not be used after this line.
    slot = std::move(programme->Installe);
    DialoguesAnneeScolaire(application.Contexte()).ChangementAnnee = nullptr;
  }
}

namespace {

// The second parameter is there for the installer's signature; the slot is reached through the
// application.
void cccInstaller(TApplicationClientServeur& application, TCommandesMenus&) {
  InstallerCommandesCommunesProgramme(application);
  InstallerDialogueChangementAnnee(application.Contexte());
}

// The running application, none before the kit has one (the module may start first).
TApplicationClientServeur* cccApplication() {
  try {
    return dynamic_cast<TApplicationClientServeur*>(&ApplicationKit());
  } catch (const std::exception&) {
    return nullptr;
  }
}

void cccDemarrer() {
  if (TApplicationClientServeur* application = cccApplication()) cccInstaller(*application, CommandesMenus(*application));
  AjouterInstallateurSlotsMenus(&cccInstaller);
}

void cccArreter() {
  RetirerInstallateurSlotsMenus(&cccInstaller);
  // A copy is walked because each removal destroys a slot object, whose destructor erases its
  // entry from the shared list and would upset the loop.
  const std::vector<TApplicationClientServeur*> installees = cccInstallees();
  for (TApplicationClientServeur* application : installees) RetirerCommandesCommunesProgramme(*application);
}

constexpr TModule cccModules[] = {{"ModuleCommandesCommunes", &cccDemarrer, &cccArreter}};

}  // namespace

// The span points into a static array, so it stays valid for the whole run.
std::span<const TModule> ModulesCommandesCommunesUI() { return cccModules; }

}  // namespace brevanor
