#pragma once
// The order that switches the violation tracking of a base: 0 on (every violation rebuilt
// from the placed courses), 1 off (every violation deleted), 2 rebuilt; a state already
// reached changes nothing. Request, after the inherited part: the action as a 4-byte integer.
#include <cstdint>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "model/orders/OrdreEmploiDuTemps.h"

namespace brevanor {

class TOrdreActiverViolations : public TOrdreEmploiDuTemps {
  BV_CLASSE(TOrdreActiverViolations)

 public:
  TOrdreActiverViolations() = default;
  TOrdreActiverViolations(TContexteApplication* contexte, std::uint32_t numeroBase, std::uint8_t action)
      : TOrdreEmploiDuTemps(contexte, numeroBase), Action(action) {}

  void SerialiserModeRequete(IFormatter* f) override;
  void DeserialiserModeRequete(IFormatter* f) override;
  // No manager: TErreurArticleInexistant; a switch that failed: TErreurOperationRefusee (the
  // base as it was); an action beyond 2: nothing.
  TResultat* Traiter() override;

  std::uint8_t Action = 0;
};

// The order that re-evaluates the violations of courses after a change, on the weeks given:
// one course from the place it left (none given: it was not placed), several each from its
// own place. Request, after the inherited part: the courses (a 4-byte count, then their
// numbers), the weeks (set form), the place (4 bytes, all bits set when none is given).
class TOrdreMettreAJourViolations : public TOrdreEmploiDuTemps {
  BV_CLASSE(TOrdreMettreAJourViolations)

 public:
  static constexpr std::uint32_t SansPlace = 0xFFFFFFFFu;
  TOrdreMettreAJourViolations() = default;
  TOrdreMettreAJourViolations(TContexteApplication* contexte, std::uint32_t numeroBase, std::vector<std::uint32_t> cours,
                              const TypeDomaineHebdomadaire& semaines, std::uint32_t place = SansPlace)
      : TOrdreEmploiDuTemps(contexte, numeroBase), Cours(std::move(cours)), Semaines(semaines), Place(place) {}

  void SerialiserModeRequete(IFormatter* f) override;
  void DeserialiserModeRequete(IFormatter* f) override;
  // No manager or tracking off: TErreurOperationRefusee; a place given with two courses or
  // more: TErreurArgumentsInvalides; no week or no course: nothing.
  TResultat* Traiter() override;

  std::vector<std::uint32_t> Cours;
  TypeDomaineHebdomadaire Semaines;
  std::uint32_t Place = SansPlace;
};

void InitialiserOrdresViolations();

}  // namespace brevanor
