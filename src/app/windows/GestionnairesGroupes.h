#pragma once
// The named handlers of the work groups' tables. The work-group set registers its common
// handlers first ("ActiverGroupeDeTravail", "ActiverOnglet", "DemandeActivationCommune"), then
// the work groups' own; a table naming a handler that is not registered is refused when it is
// declared.
#include <map>
#include <string>

#include "ui/kit/displays/Affichages.h"

namespace brevanor {

class IContexteAffichages;

struct TRegistreGestionnaires {
  std::map<std::string, TSurActivation, std::less<>> Activations;
  std::map<std::string, TSurAutorisationActivation, std::less<>> Demandes;
  std::map<std::string, TSurMiseAJour, std::less<>> Etats;
  std::map<std::string, TSurDesactivation, std::less<>> Desactivations;
};

// The handlers of "PREV", "PREP", "PRER", "ZOK", "ZOKANNUEL" and "GEP".
void EnregistrerGestionnairesDonnees(TRegistreGestionnaires& registre);
// The handlers of "ABS", "QUOTI", "CONS", "RENC", "SERV" and "COUR".
void EnregistrerGestionnairesVieScolaire(TRegistreGestionnaires& registre);

// The two shapes of a state handler, given the condition's value. The work-group shape: present
// under the condition, active when besides a base is loaded; changed when the number of true
// values among the two moved. The tab-and-display shape: present and active under the
// condition; changed when the presence moved.
void FormeEtatGroupe(const TContexteMAJArborescence& maj, TObjetAffichage* objet, bool condition, bool& change);
void FormeEtatElement(TObjetAffichage* objet, bool condition, bool& change);

// What the conditions of an object's work-group set read.
const IContexteAffichages& ContexteAffichages(const TObjetAffichage* objet);

}  // namespace brevanor
