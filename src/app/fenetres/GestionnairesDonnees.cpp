/*
 * Registers no handler: the registry received is left as it came.
 */
#include "app/fenetres/GestionnairesGroupes.h"

namespace brevanor {

void EnregistrerGestionnairesDonnees(TRegistreGestionnaires&) {}

}  // namespace brevanor
