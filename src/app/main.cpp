// The program's entry: a headless job of the command line runs without windows; otherwise
// the single-user application opens its main window on the Qt framework and runs its loop.
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QPixmap>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/ModulesDuProgramme.h"
#include "app/ModulesDuProgrammeGraphique.h"
#include "app/application/Application.h"
#include "app/application/InstanceApplication.h"
#include "app/application/LigneCommande.h"
#include "app/application/menus/CommandesMenus.h"
#include "app/application/TachePrincipale.h"
#include "app/windows/ApplicationZOK.h"
#include "app/windows/EcranPrincipal.h"
#include "app/windows/FenetrePrincipale.h"
#include "app/windows/FicheGlobale.h"
#include "app/windows/FicheMenus.h"
#include "app/windows/FicheMenusVedaderir.h"
#include "kernel/ModuleDeRessources.h"
#include "ui/kit/windows/MenuPrincipal.h"
#include "ui/kit/Kit.h"

namespace brevanor {
// The engine windows' module, of the user-interface layer above the shell and linked into the
// program (ui/engine/CommandesMoteur.h): it fills the menus' slot of the engine's windows.
std::span<const TModule> ModulesMoteurUI();
// The resource displays' module, of the same layer (ui/resources/ModulesRessourcesUI.h): while
// it runs, opening the main base makes its course change subscriber.
std::span<const TModule> ModulesRessourcesUI();
// The course dialogs' module, of the layer above the grids and the resource displays
// (ui/coursedialogs/ModulesDialoguesCours.h): while it runs, an opened base gets its resident
// course sheet, joined to the grids and the selection dialog.
std::span<const TModule> ModulesDialoguesCoursUI();
// The displays' module (ui/displays/ModuleAffichages.h): while it runs, an application object
// owns the constraints window's state, the planning display choices and the zoomed window's
// context, and the grids read the choices.
std::span<const TModule> ModulesAffichagesUI();
// The list forms' module (ui/sheets/ModuleFichesListes.cpp): while it runs, the displays build
// the program's list forms by class name.
std::span<const TModule> ModulesFichesListesUI();
// The print windows' module, of the printing layer (print/outputs/ModuleImpressionListes.h):
// while it runs, the list print dialogs print through the program's report and targets.
std::span<const TModule> ModulesImpressionUI();
// The exchanges' modules (exchange/ModulesExchange.h, a layer above the shell): the dBase files;
// the administration imports' SAX readers (exchange/administration/Sax.h).
std::span<const TModule> ModulesExchange();
std::span<const TModule> ModulesImportsAdministration();
// The GEP work group's lists and displays (exchange/windows/AffichagesGEP.h): while it runs,
// the work group's tabs build them by class name.
std::span<const TModule> ModulesAffichagesGEPUI();
// The exchanges' windows (exchange/windows/CommandesImportationColonnes.h): while it runs, the
// column import commands open the import dialog.
std::span<const TModule> ModulesExchangeUI();
// The users' windows (admin/windows/ConnexionProgramme.h, a layer above the shell): while it
// runs, the application object owns its user bases and asks its logins through them.
std::span<const TModule> ModulesAdminUI();
// The common commands of the File menu and the new school year's window
// (admin/grid/CommandesCommunesProgramme.h).
std::span<const TModule> ModulesCommandesCommunesUI();
// The parameters windows' module (ui/parameters/FicheConfigurerPlanning.h): while it runs, the
// planning window's configuration opens its dialog.
std::span<const TModule> ModulesParametresUI();
// The parameters window's page tree over the application (ui/parameters/FicheParametresPrincipale.h).
std::unique_ptr<TGroupesParametres> CreerGroupesParametresProgramme(TApplicationClientServeurGraphiqueZOK& application);
// The menus' course transformation (ui/parameters/CommandesTransformationCours.h).
void InstallerCommandesTransformationCours(TApplicationClientServeur& application, TCommandesMenus& commandes);
// The AHE hours editor of genre 0 and of genre 1 (ui/lists/FicheHeuresAHE.h).
struct TContexteModificationsListes;
bool EditerAHEGenreE(TNetBase* base, bool modeProfesseur, TContexteModificationsListes* affichages);
bool EditerAHEGenreA(TNetBase* base, bool modeProfesseur, TContexteModificationsListes* affichages);
}  // namespace brevanor

namespace {

// The smoke switch: the folder where the program, once the base named on its command line is
// open, writes the picture of its main window before it quits.
constexpr const char* VariableEssaiFumee = "BREVANOR_ESSAI_FUMEE";
constexpr const char* ImageEssaiFumee = "fenetre-principale.png";

int ExecuterSansFenetre(const std::vector<std::string>& arguments) {
  brevanor::DemarrerModulesDuProgramme();
  const std::span<const brevanor::TModule> echanges[] = {brevanor::ModulesExchange(),
                                                         brevanor::ModulesImportsAdministration()};
  brevanor::TModules::Demarrer(echanges);
  if (!brevanor::VerifierModuleDeRessources()) {
    std::fprintf(stderr, "Installation incorrecte : impossible de charger le module de ressources.\n");
    brevanor::ArreterModulesDuProgramme();
    return 1;
  }
  int code = 0;
  {
    // Without windows, the period timer ticks only when driven.
    auto application = brevanor::CreerPossede<brevanor::TApplicationBrevanor>(
        std::make_unique<brevanor::TMinuterieManuelle>());
    std::vector<std::string> parametres = arguments;
    // Without a service name the service switch does nothing: the normal program runs.
    if (!application->ServiceNT().ModeService()) parametres = brevanor::SansCommutateur(parametres, "svc");
    code = brevanor::ExecuterTachePrincipale(parametres, std::cout, std::cerr);
    application->Terminer();
  }
  brevanor::ArreterModulesDuProgramme();
  return code;
}

// Whether the smoke run went wrong (no window or no base open): the program then exits 1.
bool EchecEssaiFumee = false;

// Writes the main window's picture into the folder, then quits through the menu's item
// "CmdQuitter" (the window's close while the menu form has no handler for it).
void TerminerEssaiFumee(const std::string& dossier) {
  QWidget* fenetre = brevanor::FenetrePrincipaleProgramme();
  brevanor::TApplicationBrevanor* application = brevanor::ApplicationExistante();
  if (fenetre == nullptr || application == nullptr) {
    std::fprintf(stderr, "Essai de fumée : pas de fenêtre principale.\n");
    EchecEssaiFumee = true;
    if (application != nullptr && application->Cadre() != nullptr) application->Cadre()->DemanderTerminaison();
    return;
  }
  if (auto* graphique = dynamic_cast<brevanor::TApplicationClientServeur*>(application);
      graphique == nullptr || graphique->NumeroBasePrincipale() < 0) {
    std::fprintf(stderr, "Essai de fumée : aucune base ouverte.\n");
    EchecEssaiFumee = true;
  }
  QDir().mkpath(QString::fromStdString(dossier));
  const QString chemin = QDir(QString::fromStdString(dossier)).filePath(ImageEssaiFumee);
  if (!fenetre->grab().save(chemin, "PNG")) std::fprintf(stderr, "Image non écrite : %s\n", qPrintable(chemin));
  // The item "CmdQuitter" runs through its handler when the menu form has one.
  brevanor::IFicheMenus* menus = brevanor::FicheMenusProgramme();
  if (menus == nullptr || !menus->ExecuterGestionnaire("CmdQuitterClick", nullptr)) fenetre->close();
}

int ExecuterAvecFenetres(int argc, char** argv, const std::vector<std::string>& arguments) {
  if (!brevanor::AffichageGraphiqueDisponible()) {
    std::fputs(brevanor::TexteSansAffichage().c_str(), stderr);
    return 1;
  }
  QApplication qt(argc, argv);
  brevanor::DemarrerModulesDuProgrammeGraphique();
  const std::span<const brevanor::TModule> fenetresMoteur[] = {
      brevanor::ModulesMoteurUI(), brevanor::ModulesRessourcesUI(), brevanor::ModulesDialoguesCoursUI(),
      brevanor::ModulesAffichagesUI(), brevanor::ModulesParametresUI()};
  brevanor::TModules::Demarrer(fenetresMoteur);
  brevanor::AjouterInstallateurSlotsMenus(&brevanor::InstallerCommandesTransformationCours);
  const std::span<const brevanor::TModule> fichesListes[] = {brevanor::ModulesFichesListesUI(),
                                                             brevanor::ModulesImpressionUI()};
  brevanor::TModules::Demarrer(fichesListes);
  const std::span<const brevanor::TModule> echanges[] = {brevanor::ModulesExchange(),
                                                         brevanor::ModulesImportsAdministration(),
                                                         brevanor::ModulesAffichagesGEPUI(),
                                                         brevanor::ModulesExchangeUI()};
  brevanor::TModules::Demarrer(echanges);
  const std::span<const brevanor::TModule> utilisateurs[] = {brevanor::ModulesAdminUI(),
                                                              brevanor::ModulesCommandesCommunesUI()};
  brevanor::TModules::Demarrer(utilisateurs);
  int code = 1;
  if (!brevanor::VerifierModuleDeRessources()) {
    std::fprintf(stderr, "Installation incorrecte : impossible de charger le module de ressources.\n");
  } else {
    brevanor::DefinirClasseApplicationDuProgramme();
    // With windows, the period timer is the kit's.
    auto application = brevanor::CreerPossede<brevanor::TApplicationVedaderirZOK>(brevanor::CreerMinuterieKitZOK());
    brevanor::TServicesShell& shell = application->Shell();
    brevanor::InstallerEcranPrincipal(shell, arguments);
    brevanor::DeclarerFicheMenus(shell);
    shell.ClasseGroupesParametres = [zok = application.get()] { return brevanor::CreerGroupesParametresProgramme(*zok); };
    shell.EditerHeuresAHE = [zok = application.get()](std::uint8_t genre) {
      brevanor::TNetBase* base = zok->Contexte().BaseCourante();
      return genre == 0 ? brevanor::EditerAHEGenreE(base, true, nullptr) : brevanor::EditerAHEGenreA(base, true, nullptr);
    };
    if (const char* dossier = std::getenv(VariableEssaiFumee); dossier != nullptr && *dossier != '\0') {
      shell.OuvrirBaseLigneDeCommande = [ouvrir = shell.OuvrirBaseLigneDeCommande, dossier = std::string(dossier)] {
        if (ouvrir) ouvrir();
        // Once the start-up is over and the window painted.
        QTimer::singleShot(0, [dossier] { brevanor::ProtegerGestionnaire([&] { TerminerEssaiFumee(dossier); }); });
      };
    }
    code = application->Executer();
    if (code == 0 && EchecEssaiFumee) code = 1;
  }
  brevanor::RetirerInstallateurSlotsMenus(&brevanor::InstallerCommandesTransformationCours);
  brevanor::ArreterModulesDuProgramme();
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (brevanor::EstTacheSansFenetre(brevanor::TCmdLine(brevanor::SansCommutateur(arguments, "svc"))))
    return ExecuterSansFenetre(arguments);
  return ExecuterAvecFenetres(argc, argv, brevanor::SansCommutateur(arguments, "svc"));
}
