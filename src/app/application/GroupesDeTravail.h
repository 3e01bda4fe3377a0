#pragma once
// The twelve work groups of the client, each declared as a table (TablesAffichages.h).
#include <string_view>

#include "app/application/TablesAffichages.h"

namespace brevanor {

extern const TDeclarationGroupe GroupeDeTravailPreRentree;       // "PRER", type 1
extern const TDeclarationGroupe GroupeDeTravailPrevision;        // "PREV", type 2
extern const TDeclarationGroupe GroupeDeTravailPreparation;      // "PREP", type 3
extern const TDeclarationGroupe GroupeDeTravailDonnee;           // "ZOK", type 4
extern const TDeclarationGroupe GroupeDeTravailZOKAnnuel;        // "ZOKANNUEL", type 5
extern const TDeclarationGroupe GroupeDeTravailService;          // "SERV", type 6
extern const TDeclarationGroupe GroupeDeTravailGEP;              // "GEP", type 7
extern const TDeclarationGroupe GroupeDeTravailAbsence;          // "ABS", type 8
extern const TDeclarationGroupe GroupeDeTravailVieQuotidienne;   // "QUOTI", type 9
extern const TDeclarationGroupe GroupeDeTravailConseil;          // "CONS", type 10
extern const TDeclarationGroupe GroupeDeTravailRencontre;        // "RENC", type 11
extern const TDeclarationGroupe GroupeDeTravailCourrier;         // "COUR", type 12

// The declaration of the work group of that key (nil when no work group has it).
const TDeclarationGroupe* DeclarationGroupeDeTravail(std::string_view cle);

}  // namespace brevanor
