// The replacements summary print's options in the bag of their choice and the column set they
// choose; compiled on its own into the print options' fuzz target as well.
#include "print/daily/RecapRemplacementsImp.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor {

void LireOptionsRecapRemplacement(const TProprietes& sac, TOptionsRecapRemplacement& o) {
  const bool attestation = o.Attestation();
  o.UnProfesseurParPage = attestation && sac.LireBooleen("UnProfesseurParPage", false);
  o.ImprimerSignature = attestation && sac.LireBooleen("ImprimerSignature", true);
  o.ImprimerTypeRemplacement = sac.LireBooleen("ImprimerTypeRemplacement", !attestation);
  o.ImprimerSalle = sac.LireBooleen("ImprimerSalle", false);
  o.ImprimerPonderation = sac.LireBooleen("ImprimerPonderation", false);
}

void EcrireOptionsRecapRemplacement(TProprietes& sac, const TOptionsRecapRemplacement& o) {
  if (o.Attestation()) {
    sac.Modifier("UnProfesseurParPage", ValeurPropBooleen(o.UnProfesseurParPage));
    sac.Modifier("ImprimerSignature", ValeurPropBooleen(o.ImprimerSignature));
  }
  sac.Modifier("ImprimerTypeRemplacement", ValeurPropBooleen(o.ImprimerTypeRemplacement));
  sac.Modifier("ImprimerSalle", ValeurPropBooleen(o.ImprimerSalle));
  sac.Modifier("ImprimerPonderation", ValeurPropBooleen(o.ImprimerPonderation));
}

std::uint16_t ColonnesRecapRemplacement(const TOptionsRecapRemplacement& o) {
  std::uint16_t c = o.Attestation() ? (o.ImprimerSignature ? 53366 : 4214) : 4215;
  if (o.ImprimerPonderation) c |= 0x2008;
  if (o.ImprimerTypeRemplacement) c |= 0xF00;
  if (o.ImprimerSalle) c |= 0x80;
  return c;
}

}  // namespace brevanor
