/*
 * Turns menu commands into career edits on the selected teachers. Each command asks Contexte for
 * the current editing context and returns false when there is none.
 */
#include "ui/sheets/teachers/CommandesCarriere.h"

namespace brevanor {

bool TCommandesCarriere::ModifierDonneesVSProfesseurs(const TCommandeMenu& c) {
  TContexteEditionsCarriere* k = Contexte ? Contexte() : nullptr;
  if (k == nullptr) return false;
  switch (c.Mode) {
    case 1: return ModifierCodeGradeSelection(*k);
    case 2: return ModifierDateGradeSelection(*k, 1);
    // The echelon edit's result is not passed on: this mode reports true whatever the user did,
    // unlike its neighbours.
    case 3: ModifierEchelonSelection(*k); return true;
    case 4: return ModifierDateEchelonSelection(*k, 1);
    case 5: return ModifierModaliteAffectationSelection(*k, 1);
    case 6: return ModifierDateAffectationSelection(*k, 1);
    case 7: return ModifierModaliteServiceSelection(*k);
    case 8: return ModifierDateInspectionSelection(*k, 1);
    case 9: return ModifierFonctionSelection(*k);
    case 10: return ModifierNatureSupportSelection(*k);
    case 11: return ModifierSupportSelection(*k);
    default: return false;
  }
}

bool TCommandesCarriere::AffecterIdentifiantsProfesseurs(const TCommandeMenu& c) {
  TContexteEditionsCarriere* k = Contexte ? Contexte() : nullptr;
  // The range is checked before narrowing to eight bits; otherwise a mode of 256 would become 0
  // and pass for a valid one.
  return k != nullptr && c.Mode >= 0 && c.Mode <= 2 && AffecterLoginSelection(*k, static_cast<std::uint8_t>(c.Mode));
}

bool TCommandesCarriere::AffecterMotsDePasseAleatoires(const TCommandeMenu&) {
  TContexteEditionsCarriere* k = Contexte ? Contexte() : nullptr;
  return k != nullptr && AffecterMotDePasseAleatoireSelection(*k);
}

}  // namespace brevanor
