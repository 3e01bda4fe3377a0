/*
 * Carries out the two orders on the violation tracking of a base: one switches or rebuilds it, the
 * other re-evaluates given courses. Both look up the evaluation context from the base number, take
 * its violation manager, and hand it a value source built from that context's state, dimensions
 * and softenings. Their requests are read in the order they were written, after the inherited
 * part, and a short read or write raises a stream error.
 */
#include "engine/constraints/softenings/OrdresViolations.h"

#include "core/objects/Serialisation.h"
#include "engine/constraints/ContexteEvaluation.h"
#include "engine/constraints/ValeursPlacesAssouplies.h"
#include "engine/constraints/softenings/GestionViolationsBase.h"
#include "model/reference/AccesEmploiDuTemps.h"
#include "platform/Flux.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TOrdreActiverViolations, TOrdreEmploiDuTemps)
BV_DEFINIR_CLASSE(TOrdreMettreAJourViolations, TOrdreEmploiDuTemps)

void TOrdreActiverViolations::SerialiserModeRequete(IFormatter* f) {
  TOrdreEmploiDuTemps::SerialiserModeRequete(f);
  if (f->EcrireEntier(Action) != 4) throw platform::EErreurFlux(MsgErreurEcritureFlux);
}

void TOrdreActiverViolations::DeserialiserModeRequete(IFormatter* f) {
  TOrdreEmploiDuTemps::DeserialiserModeRequete(f);
  // Read at full width before narrowing to the byte field: 256 cut to a byte would become 0, which
  // switches tracking on.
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
  // Actions 0 and 1 stop here when the tracking is already in the state asked for. Action 2 has no
  // such test and reaches the manager whether tracking is on or off.
  if (Action > 2 || (Action == 0 && gestion->EstActif()) || (Action == 1 && !gestion->EstActif())) return nullptr;
  TValeursPlacesAssouplies valeurs(evaluation->Etat(), evaluation->Parametres().Dimensions,
                                   evaluation->Assouplissements(), gestion);
  const bool ok = Action == 2 ? gestion->ReconstruireViolations(valeurs) : gestion->Activer(Action == 0, valeurs);
  return ok ? nullptr : Creer<TErreurOperationRefusee>();
}

void TOrdreMettreAJourViolations::SerialiserModeRequete(IFormatter* f) {
  TOrdreEmploiDuTemps::SerialiserModeRequete(f);
  fluxemploidutemps::EcrireTableauCardinal(f, Cours);
  fluxemploidutemps::EcrireDomaine(f, Semaines);
  if (f->EcrireCardinal(Place) != 4) throw platform::EErreurFlux(MsgErreurEcritureFlux);
}

void TOrdreMettreAJourViolations::DeserialiserModeRequete(IFormatter* f) {
  TOrdreEmploiDuTemps::DeserialiserModeRequete(f);
  fluxemploidutemps::LireTableauCardinal(f, Cours);
  fluxemploidutemps::LireDomaine(f, Semaines);
  if (f->LireCardinal(Place) != 4) throw platform::EErreurFlux(MsgErreurLectureFlux);
}

TResultat* TOrdreMettreAJourViolations::Traiter() {
  TContexteEvaluation* evaluation =
      Contexte() != nullptr ? ContexteEvaluation(*Contexte(), static_cast<std::int32_t>(GetNumeroBase())) : nullptr;
  TGestionViolationsBase* gestion = evaluation != nullptr ? evaluation->GestionViolations() : nullptr;
  if (gestion == nullptr || !gestion->EstActif()) return Creer<TErreurOperationRefusee>();
  // One place cannot tell where several courses came from. This comes before the empty-weeks test,
  // so two courses with a place are refused even when no week is given.
  if (Cours.size() >= 2 && Place != SansPlace) return Creer<TErreurArgumentsInvalides>();
  // Weeks outside the year mask are dropped first, so a domain holding nothing else counts as
  // empty.
  const TMotSemaines semaines = MotDe(Semaines) & MotAnnee;
  if (semaines == 0 || Cours.empty()) return nullptr;
  TValeursPlacesAssouplies valeurs(evaluation->Etat(), evaluation->Parametres().Dimensions,
                                   evaluation->Assouplissements(), gestion);
  if (Cours.size() == 1) {
    // The place the course left; none given: it was not placed.
    const std::uint32_t nonPlace = evaluation->Parametres().Dimensions.NombrePlaces;
    // The number of places itself stands for "not placed". With 60 places, 59 is passed on as it
    // is, while 60, 75 and SansPlace all reach the manager as 60.
    gestion->EvaluerCours(Cours.front(), semaines, valeurs, Place == SansPlace || Place > nonPlace ? nonPlace : Place);
  } else {
    gestion->EvaluerListeDeCours(Cours, semaines, valeurs);
  }
  return nullptr;
}

void InitialiserOrdresViolations() {
  EnregistrerClasse(TOrdreActiverViolations::ClasseStatique());
  EnregistrerClasse(TOrdreMettreAJourViolations::ClasseStatique());
}

}  // namespace brevanor
