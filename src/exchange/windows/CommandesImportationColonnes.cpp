#include "exchange/windows/CommandesImportationColonnes.h"

#include <algorithm>
#include <vector>

#include "app/application/ApplicationClientServeur.h"
#include "app/application/menus/CommandesMenus.h"
#include "app/windows/ApplicationZOK.h"
#include "core/objects/Modules.h"
#include "exchange/windows/CommandesExportSconet.h"
#include "exchange/windows/FicheImportationEnColonnes.h"
#include "netbase/ContexteApplication.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor {

namespace {
// The application objects whose slot is this module's (each slot leaves the list when freed).
std::vector<TApplicationClientServeur*>& cicInstallees() {
  static std::vector<TApplicationClientServeur*> installees;
  return installees;
}
}  // namespace

TCommandesColonnesProgramme::TCommandesColonnesProgramme(TApplicationClientServeur& application,
                                                         std::unique_ptr<ICommandesColonnes> installe)
    : Installe(installe ? std::move(installe) : std::make_unique<ICommandesColonnes>()),
      Application(application),
      options_(CreerPossede<TProprietes>()) {
  cicInstallees().push_back(&application);
}

TCommandesColonnesProgramme::~TCommandesColonnesProgramme() {
  std::vector<TApplicationClientServeur*>& installees = cicInstallees();
  installees.erase(std::remove(installees.begin(), installees.end(), &Application), installees.end());
}

bool TCommandesColonnesProgramme::ImporterEnColonnes(const TCommandeMenu& c) {
  TNetBase* base = Application.Contexte().BaseCourante();
  if (base == nullptr || (c.Mode != 1 && c.Mode != 2)) return NonDisponible(c);
  TApplicationImportationColonnesKit services;
  if (auto* zok = dynamic_cast<TApplicationClientServeurGraphiqueZOK*>(&Application); zok && zok->FonctionnalitesBase)
    services.Fonctionnalite = zok->FonctionnalitesBase;
  TApplicationClientServeur& application = Application;
  // The data folder: the current base's.
  services.Dossier = [&application] { return application.DossierBase(application.Contexte().NumeroBaseCourante()); };
  services.EnConsultation = [&application] { return application.EnConsultation(); };
  services.Suspendre = [&application](bool suspendre) { application.SuspendreTachesAutomatiques(suspendre); };
  return brevanor::ImporterEnColonnes(base, services, c.Mode == 2, options_.get());
}

void InstallerCommandesColonnesProgramme(TApplicationClientServeur& application) {
  std::unique_ptr<ICommandesColonnes>& slot = CommandesApplication(application).Colonnes;
  if (dynamic_cast<TCommandesColonnesProgramme*>(slot.get()) != nullptr) return;
  slot = std::make_unique<TCommandesColonnesProgramme>(application, std::move(slot));
}

void RetirerCommandesColonnesProgramme(TApplicationClientServeur& application) {
  std::unique_ptr<ICommandesColonnes>& slot = CommandesApplication(application).Colonnes;
  if (auto* programme = dynamic_cast<TCommandesColonnesProgramme*>(slot.get())) slot = std::move(programme->Installe);
}

namespace {

void cicInstaller(TApplicationClientServeur& application, TCommandesMenus&) {
  InstallerCommandesColonnesProgramme(application);
}

// The running application, none before the kit has one (the module may start first).
TApplicationClientServeur* cicApplication() {
  try {
    return dynamic_cast<TApplicationClientServeur*>(&ApplicationKit());
  } catch (const std::exception&) {
    return nullptr;
  }
}

void cicDemarrer() {
  if (TApplicationClientServeur* application = cicApplication()) cicInstaller(*application, CommandesMenus(*application));
  AjouterInstallateurSlotsMenus(&cicInstaller);
}

void cicArreter() {
  RetirerInstallateurSlotsMenus(&cicInstaller);
  const std::vector<TApplicationClientServeur*> installees = cicInstallees();
  for (TApplicationClientServeur* application : installees) RetirerCommandesColonnesProgramme(*application);
}

constexpr TModule cicModules[] = {{"ModuleImportationColonnesUI", &cicDemarrer, &cicArreter},
                                  {"ModuleExportElevesSconetUI", &DemarrerCommandesEchangesSconet,
                                   &ArreterCommandesEchangesSconet}};

}  // namespace

std::span<const TModule> ModulesExchangeUI() { return cicModules; }

}  // namespace brevanor
