/*
 * Splits the administrative text and number queries by column: the career columns are read from
 * the base, the rest go to the following services.
 */
#include "ui/sheets/teachers/models/ColonnesCarriere.h"

#include "ui/sheets/teachers/models/EditionsCarriere.h"

namespace brevanor {

// Without following services Aucun answers, through the interface's own default methods, so
// callers need no null test.
IServicesColonnesProfesseurs& TServicesColonnesCarriere::S() { return Suivants != nullptr ? *Suivants : Aucun; }

std::string TServicesColonnesCarriere::TexteAdministratif(std::uint32_t professeur, std::int32_t colonne) {
  return EstColonneCarriere(colonne) ? TexteColonneCarriere(Base, professeur, colonne)
                                     : S().TexteAdministratif(professeur, colonne);
}

std::int32_t TServicesColonnesCarriere::NombreAdministratif(std::uint32_t professeur, std::int32_t colonne) {
  return EstColonneCarriere(colonne) ? NombreColonneCarriere(Base, professeur, colonne)
                                     : S().NombreAdministratif(professeur, colonne);
}

}  // namespace brevanor
