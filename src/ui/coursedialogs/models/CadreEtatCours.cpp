/*
 * Turns a course's state into the buttons that may be used, the one checked at opening and the
 * action code to hand back. Initialiser sets everything from plain values, and InitialiserCours
 * reads those values from the base first. Initial checks go through RadioClick like user clicks,
 * so the action always follows the checked button and the stored state.
 */
#include "ui/coursedialogs/models/CadreEtatCours.h"

#include "model/courses/Cours.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "netbase/NetBase.h"

namespace brevanor {

void TModeleCadreEtatCours::Initialiser(bool existe, std::uint8_t etat, bool nonModifiableSurPeriodeActive,
                                        bool consultation) {
  Actives = {true, true, true, true};
  Cochee = -1;
  Action = ActionDepositionner;
  // Must be set before any button is checked, because RadioClick picks the unlocking and
  // un-placing codes from it.
  EtatCours = existe ? etat : std::uint8_t{EC_NonPlace};
  const bool depositionnable = !nonModifiableSurPeriodeActive;
  // A button that may not be used is never checked: validating would apply it.
  auto cocherSiActif = [&](int tag) {
    if (Actives[static_cast<std::size_t>(tag)]) Cocher(tag);
  };
  switch (EtatCours) {
    case EC_EnEchec:
      // When un-placing is refused here, no button is left: Cochee stays -1 and validation ends up
      // off.
      Actives = {depositionnable, false, false, false};
      cocherSiActif(RadioDepositionner);
      break;
    case EC_Impose:
      Actives[RadioDepositionner] = depositionnable;
      Actives[RadioVerrouillerMP] = false;
      cocherSiActif(RadioDeverrouiller);
      break;
    case EC_ToujoursPose:
      Actives[RadioDepositionner] = depositionnable;
      Actives[RadioVerrouilleTP] = false;
      cocherSiActif(RadioDeverrouiller);
      break;
    case EC_Pose:
      Actives[RadioDepositionner] = depositionnable;
      Actives[RadioDeverrouiller] = false;
      cocherSiActif(RadioDepositionner);
      break;
    default:
      EtatCours = EC_NonPlace;
      break;
  }
  // Done after the switch so that in consultation the button matching the state stays checked but
  // can no longer be clicked.
  if (EtatCours == EC_NonPlace || consultation) Actives = {false, false, false, false};
  // Overrides the value RadioClick set during the initial check.
  ValidationActive = EtatCours != EC_NonPlace && !consultation && Cochee >= 0;
}

void TModeleCadreEtatCours::InitialiserCours(TNetBase* base, std::uint32_t cours, bool consultation) {
  TypeCours c;
  const bool existe = base && cours != 0 && TCours::Lire(base, cours, c);
  bool nonModifiable = false;
  // Without a context there is no displayed period to test, so the course counts as changeable.
  if (existe && base->Contexte())
    nonModifiable = TCours::SemainesToutesCloturees(base, c, DomaineAffiche(*base->Contexte(), base->GetNumero()).Domaine);
  Initialiser(existe, c.Etat, nonModifiable, consultation);
}

void TModeleCadreEtatCours::RadioClick(int tag) {
  if (tag < 0 || tag >= NombreRadios || !Actives[static_cast<std::size_t>(tag)]) return;
  Cochee = tag;
  switch (tag) {
    case RadioDepositionner:
      // Un-placing a locked course needs a combined code: EC_Impose gives 10, EC_ToujoursPose
      // gives 9, other states plain 0.
      Action = EtatCours == EC_Impose        ? ActionDeverrouillerMPDepositionner
               : EtatCours == EC_ToujoursPose ? ActionDeverrouillerTPDepositionner
                                             : ActionDepositionner;
      break;
    case RadioVerrouilleTP:
      Action = ActionVerrouillerTP;
      break;
    case RadioVerrouillerMP:
      Action = ActionVerrouillerMP;
      break;
    default:
      Action = EtatCours == EC_Impose ? ActionDeverrouillerMP : ActionDeverrouillerTP;
      break;
  }
  if (EtatCours != EC_NonPlace) ValidationActive = true;
}

void TModeleCadreEtatCours::Cocher(int tag) { RadioClick(tag); }

}  // namespace brevanor
