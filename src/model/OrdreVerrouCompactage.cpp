/*
 * Moves a base's compaction lock level through an order and catches up on compaction when the lock
 * opens. The two free functions run that order with +1 or -1 and return the level it left in
 * Niveau. Traiter changes the level first, and compacts only when a negative delta lands on 0.
 */
#include "model/OrdreVerrouCompactage.h"

#include "core/objets/Serialisation.h"
#include "model/AccesEmploiDuTemps.h"
#include "model/CompactageCours.h"
#include "model/EmploiDuTempsParSemaine.h"
#include "model/Substituts.h"
#include "model/VerrouCompactage.h"
#include "platform/Flux.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TOrdreVerrouCompactage, TOrdreEmploiDuTemps)

namespace {

// Undoes the unsigned cast made on writing: a delta of -1 travels as 0xFFFFFFFF and comes back as
// -1. Fewer than 4 bytes read raises a stream error.
std::int32_t verrouLireEntier(IFormatter* f) {
  std::uint32_t v = 0;
  if (f->LireCardinal(v) != 4) throw platform::EErreurFlux(MsgErreurLectureFlux);
  return static_cast<std::int32_t>(v);
}

std::int32_t verrouExecuter(TContexteApplication& contexte, std::int32_t numeroBase, std::int32_t delta,
                            std::span<const std::uint32_t> cours) {
  TPossede<TOrdreVerrouCompactage> ordre = CreerPossede<TOrdreVerrouCompactage>(
      &contexte, static_cast<std::uint32_t>(numeroBase), delta, std::vector<std::uint32_t>(cours.begin(), cours.end()));
  (void)ordre->Executer();  // the level is answered whatever the compaction met
  return ordre->Niveau;
}

}  // namespace

void TOrdreVerrouCompactage::SerialiserModeRequete(IFormatter* f) {
  TOrdreEmploiDuTemps::SerialiserModeRequete(f);
  (void)f->EcrireCardinal(static_cast<std::uint32_t>(Delta));
  EcrireCours(f, Cours);
}

// Reads in the order of writing: the inherited part, Delta, then Cours. A change on one side must
// be made on the other.
void TOrdreVerrouCompactage::DeserialiserModeRequete(IFormatter* f) {
  TOrdreEmploiDuTemps::DeserialiserModeRequete(f);
  Delta = verrouLireEntier(f);
  LireCours(f, Cours);
}

void TOrdreVerrouCompactage::SerialiserModeReponse(IFormatter* f) {
  TOrdreEmploiDuTemps::SerialiserModeReponse(f);
  (void)f->EcrireCardinal(static_cast<std::uint32_t>(Niveau));
}

void TOrdreVerrouCompactage::DeserialiserModeReponse(IFormatter* f) {
  TOrdreEmploiDuTemps::DeserialiserModeReponse(f);
  Niveau = verrouLireEntier(f);
}

TResultat* TOrdreVerrouCompactage::Traiter() {
  if (ContexteOrdre == nullptr) return Creer<TErreurArgumentsInvalides>();
  const auto numero = static_cast<std::int32_t>(NumeroBase);
  Niveau = ModifierVerrouCompactage(*ContexteOrdre, Delta, numero);
  // After two suspensions the level is 2: the first release gives 1 and stops here, the second
  // gives 0 and goes on to compact.
  if (Delta >= 0 || Niveau != 0) return nullptr;
  TEmploiDuTempsParSemaine& edt = TEmploiDuTempsParSemaine::Instance(*ContexteOrdre, numero);
  for (std::uint32_t c : Cours)
    if (c != 0) TCompactageCours::CompacterCours(edt, c);
  // Runs even when Cours is empty, so a release without a list still compacts the substitution
  // courses.
  TSubstituts::CompacterTousSubstituts(edt);
  return nullptr;
}

std::int32_t BloquerCompactage(TContexteApplication& contexte, std::int32_t numeroBase) {
  return verrouExecuter(contexte, numeroBase, 1, {});
}

std::int32_t DebloquerCompactage(TContexteApplication& contexte, std::int32_t numeroBase,
                                 std::span<const std::uint32_t> cours) {
  return verrouExecuter(contexte, numeroBase, -1, cours);
}

void InitialiserOrdreVerrouCompactage() { EnregistrerClasse(TOrdreVerrouCompactage::ClasseStatique()); }

}  // namespace brevanor
