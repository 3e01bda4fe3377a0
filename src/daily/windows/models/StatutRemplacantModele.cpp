#include "daily/windows/models/StatutRemplacantModele.h"

#include <algorithm>

namespace brevanor {

TStatutRemplacantModele::TStatutRemplacantModele(const std::vector<bool>& remplacants) : Nombre(remplacants.size()) {
  Tous = !remplacants.empty() && std::all_of(remplacants.begin(), remplacants.end(), [](bool b) { return b; });
  if (!Tous) Aucun = std::none_of(remplacants.begin(), remplacants.end(), [](bool b) { return b; });
  // Teachers none of whom replaces start on "all": validating makes them replacements.
  if (Aucun) {
    Tous = true;
    Aucun = false;
  }
  Actualiser();
}

const char* TStatutRemplacantModele::CleCase() const {
  return Nombre < 2 ? "FicheStatutRemplacantRemplacant" : "FicheStatutRemplacantRemplacants";
}

void TStatutRemplacantModele::CliquerCase() {
  if (Tous) {
    Tous = false;
    Aucun = true;
  } else if (Aucun) {
    Aucun = false;
  } else {
    Tous = true;
  }
  Actualiser();
}

// Each state brings the subjects back to "assign"; the removal is chosen after.
void TStatutRemplacantModele::Actualiser() { AffecterMatieres = true; }

TEtatCaseRemplacant TStatutRemplacantModele::EtatCase() const {
  if (Tous) return TEtatCaseRemplacant::Cochee;
  if (Aucun) return TEtatCaseRemplacant::NonCochee;
  return TEtatCaseRemplacant::Grisee;
}

}  // namespace brevanor
