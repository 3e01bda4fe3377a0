// The program's entry: starts every module in order, runs the main job, stops the modules.
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/ModulesDuProgramme.h"
#include "app/application/Application.h"
#include "app/application/TachePrincipale.h"
#include "core/objects/Version.h"
#include "kernel/ModuleDeRessources.h"

namespace {

// The version record of this build.
brevanor::TVersionLogiciel VersionDuProgramme() {
  return brevanor::TVersionLogiciel::Nouvelle("Brevanor", BREVANOR_VERSION_MAJEURE, BREVANOR_VERSION_MINEURE,
                                              BREVANOR_VERSION_RELEASE, BREVANOR_VERSION_BUILD);
}

}  // namespace

int main(int argc, char** argv) {
  brevanor::DemarrerModulesDuProgramme();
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
    std::vector<std::string> arguments(argv + 1, argv + argc);
    // Without a service name the service switch does nothing: the normal program runs.
    if (!application->ServiceNT().ModeService()) arguments = brevanor::SansCommutateur(arguments, "svc");
    if (!arguments.empty()) {
      code = brevanor::ExecuterTachePrincipale(arguments, std::cout, std::cerr);
    } else {
      const brevanor::TVersionLogiciel version = VersionDuProgramme();
      std::printf("%s %s\n", version.Produit().c_str(),
                  brevanor::TVersionLogiciel::EnTexte(version, false, 4, "").c_str());
    }
    application->Terminer();
  }
  brevanor::ArreterModulesDuProgramme();
  return code;
}
