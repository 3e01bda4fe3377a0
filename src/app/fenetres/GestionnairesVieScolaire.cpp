/*
 * Adds nothing to the registry, which keeps its previous content.
 */
#include "app/fenetres/GestionnairesGroupes.h"

namespace brevanor {

void EnregistrerGestionnairesVieScolaire(TRegistreGestionnaires&) {}

}  // namespace brevanor
