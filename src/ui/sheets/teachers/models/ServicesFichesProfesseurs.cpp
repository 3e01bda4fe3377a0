/*
 * Gives the teacher sheets the services in force, either the installed object or a default one
 * built on first use, and the text for a teacher who already exists.
 */
#include "ui/sheets/teachers/models/ServicesFichesProfesseurs.h"

#include "core/objects/Traduction.h"

namespace brevanor {

namespace {
IServicesFichesProfesseurs* sfpInstalles = nullptr;
constexpr TChaineDeRessource RS_sfpExiste{"FicAffInfosProfesseurIdent_RS_ProfesseurExiste", "Le professeur existe déjà"};
}  // namespace

std::string TexteProfesseurExistant() { return TexteRessource(RS_sfpExiste); }

// The pointer is looked up at each call, so a reference kept by a caller does not follow a later
// installation.
IServicesFichesProfesseurs& ServicesFichesProfesseurs() {
  static IServicesFichesProfesseurs programme;
  return sfpInstalles != nullptr ? *sfpInstalles : programme;
}

void InstallerServicesFichesProfesseurs(IServicesFichesProfesseurs* services) { sfpInstalles = services; }

}  // namespace brevanor
