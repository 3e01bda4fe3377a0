// The program's entry: a headless job of the command line runs without windows; otherwise
// the single-user application opens its main window on the Qt framework and runs its loop.
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QPixmap>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/application/Application.h"
#include "app/application/InstanceApplication.h"
#include "app/application/LigneCommande.h"
#include "app/application/TachePrincipale.h"
#include "app/composition/Composition.h"
#include "app/windows/ApplicationZOK.h"
#include "app/windows/FenetrePrincipale.h"
#include "app/windows/FicheGlobale.h"
#include "app/windows/FicheMenus.h"
#include "kernel/ModuleDeRessources.h"
#include "ui/kit/Kit.h"

namespace {

// The smoke switch: the folder where the program, once the base named on its command line is
// open, writes the picture of its main window before it quits.
constexpr const char* VariableEssaiFumee = "BREVANOR_ESSAI_FUMEE";
constexpr const char* ImageEssaiFumee = "fenetre-principale.png";

int ExecuterSansFenetre(const std::vector<std::string>& arguments) {
  brevanor::DemarrerProgrammeSansFenetre();
  if (!brevanor::VerifierModuleDeRessources()) {
    std::fprintf(stderr, "Installation incorrecte : impossible de charger le module de ressources.\n");
    brevanor::ArreterProgramme();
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
  brevanor::ArreterProgramme();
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
  brevanor::DemarrerProgrammeAvecFenetres();
  int code = 1;
  if (!brevanor::VerifierModuleDeRessources()) {
    std::fprintf(stderr, "Installation incorrecte : impossible de charger le module de ressources.\n");
  } else {
    brevanor::DefinirApplicationAvecFenetres();
    // With windows, the period timer is the kit's.
    auto application = brevanor::CreerPossede<brevanor::TApplicationVedaderirZOK>(brevanor::CreerMinuterieKitZOK());
    std::function<void()> apresOuverture;
    if (const char* dossier = std::getenv(VariableEssaiFumee); dossier != nullptr && *dossier != '\0') {
      // Once the start-up is over and the window painted.
      apresOuverture = [dossier = std::string(dossier)] {
        QTimer::singleShot(0, [dossier] { brevanor::ProtegerGestionnaire([&] { TerminerEssaiFumee(dossier); }); });
      };
    }
    brevanor::ComposerApplicationAvecFenetres(*application, arguments, std::move(apresOuverture));
    code = application->Executer();
    if (code == 0 && EchecEssaiFumee) code = 1;
  }
  brevanor::ArreterProgramme();
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (brevanor::EstTacheSansFenetre(brevanor::TCmdLine(brevanor::SansCommutateur(arguments, "svc"))))
    return ExecuterSansFenetre(arguments);
  return ExecuterAvecFenetres(argc, argv, brevanor::SansCommutateur(arguments, "svc"));
}
