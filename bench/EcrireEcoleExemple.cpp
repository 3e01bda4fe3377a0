// Writes the sample school of the program's main job into a new base file through the
// product's orders (EcoleExemple.h), for `brevanor calculer` to run on.
// Usage: ecole_exemple FICHIER (exits 0 when written, 1 on a failure, 2 on a bad command line).
#include <cstdio>
#include <iostream>

#include "EcoleExemple.h"
#include "app/persistence/ModulesDuProgramme.h"
#include "kernel/ModuleDeRessources.h"

int main(int argc, char** argv) {
  if (argc != 2 || argv[1][0] == '\0') {
    std::cerr << "Usage : ecole_exemple FICHIER\n";
    return 2;
  }
  brevanor::DemarrerModulesDuProgramme();
  if (!brevanor::VerifierModuleDeRessources()) {
    std::cerr << "Installation incorrecte : impossible de charger le module de ressources.\n";
    brevanor::ArreterModulesDuProgramme();
    return 1;
  }
  const brevanor::essai::TDescriptionEcole description = brevanor::banc::DescriptionEcoleExemple();
  brevanor::essai::TEcoleConstruite ecole;
  const bool ecrite = brevanor::banc::EcrireEcoleExemple(argv[1], description, ecole);
  if (ecrite)
    std::cout << "École d'exemple écrite dans " << argv[1] << " : "
              << brevanor::banc::ResumeEcoleExemple(description, ecole) << '\n';
  else
    std::cerr << "École d'exemple non écrite : " << ecole.Erreur << '\n';
  brevanor::ArreterModulesDuProgramme();
  return ecrite ? 0 : 1;
}
