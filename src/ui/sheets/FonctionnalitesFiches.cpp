// The feature settings the sheets' services answer until a subsystem gives its own: the
// current base's, as the program's state reads them.
#include "app/application/EtatProgramme.h"
#include "ui/sheets/students/models/ServicesFichesResponsables.h"
#include "ui/sheets/teachers/models/ServicesFichesProfesseurs.h"

namespace brevanor {

bool IServicesFichesProfesseurs::GestionCivilite() { return FonctionnaliteDuProgramme("GestionCivilite"); }
bool IServicesFichesProfesseurs::GestionSMS() { return FonctionnaliteDuProgramme("GestionSMS"); }

bool IServicesFichesResponsables::GestionCivilite() { return FonctionnaliteDuProgramme("GestionCivilite"); }
bool IServicesFichesResponsables::GestionSMS() { return FonctionnaliteDuProgramme("GestionSMS"); }
bool IServicesFichesResponsables::GestionRencontre() { return FonctionnaliteDuProgramme("GestionRencontre"); }
bool IServicesFichesResponsables::GestionCourrier() { return FonctionnaliteDuProgramme("GestionCourrier"); }

}  // namespace brevanor
