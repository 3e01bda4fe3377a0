/*
 * Carries the order that switches or rebuilds a base's violation tracking: the action is written
 * and read after the inherited fields, then applied to the violation manager of the base's
 * evaluation context.
 */
#include "engine/OrdresViolations.h"

#include "core/objets/Serialisation.h"
#include "engine/ContexteEvaluation.h"
#include "engine/GestionViolationsBase.h"
#include "engine/ValeursPlacesAssouplies.h"
#include "model/AccesEmploiDuTemps.h"
#include "platform/Flux.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TOrdreActiverViolations, TOrdreEmploiDuTemps)

void TOrdreActiverViolations::SerialiserModeRequete(IFormatter* f) {
  TOrdreEmploiDuTemps::SerialiserModeRequete(f);
  if (f->EcrireEntier(Action) != 4) throw platform::EErreurFlux(MsgErreurEcritureFlux);
}

void TOrdreActiverViolations::DeserialiserModeRequete(IFormatter* f) {
  // The inherited part is read first, in the order SerialiserModeRequete writes it.
  TOrdreEmploiDuTemps::DeserialiserModeRequete(f);
  std::int32_t action = 0;
  if (f->LireEntier(action) != 4) throw platform::EErreurFlux(MsgErreurLectureFlux);
  // An action outside 0 to 2 does nothing; kept as 255.
  Action = action >= 0 && action <= 2 ? static_cast<std::uint8_t>(action) : 255;
}

TResultat* TOrdreActiverViolations::Traiter() {
  TContexteEvaluation* evaluation =
      Contexte() != nullptr ? ContexteEvaluation(*Contexte(), static_cast<std::int32_t>(GetNumeroBase())) : nullptr;
  TGestionViolationsBase* gestion = evaluation != nullptr ? evaluation->GestionViolations() : nullptr;
  if (gestion == nullptr) return Creer<TErreurArticleInexistant>();
  // The rebuild (2) is not compared with the current state, so it goes on whether tracking is on
  // or off. The value 255 stops here.
  if (Action > 2 || (Action == 0 && gestion->EstActif()) || (Action == 1 && !gestion->EstActif())) return nullptr;
  TValeursPlacesAssouplies valeurs(evaluation->Etat(), evaluation->Parametres().Dimensions,
                                   evaluation->Assouplissements(), gestion);
  // Past the test above, an action other than 2 is a real change of state: 0 turns tracking on and
  // 1 turns it off.
  const bool ok = Action == 2 ? gestion->ReconstruireViolations(valeurs) : gestion->Activer(Action == 0, valeurs);
  return ok ? nullptr : Creer<TErreurOperationRefusee>();
}

void InitialiserOrdresViolations() { EnregistrerClasse(TOrdreActiverViolations::ClasseStatique()); }

}  // namespace brevanor
