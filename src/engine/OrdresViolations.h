#pragma once
// The order that switches the violation tracking of a base: 0 on (every violation rebuilt
// from the placed courses), 1 off (every violation deleted), 2 rebuilt; a state already
// reached changes nothing. Request, after the inherited part: the action as a 4-byte integer.
#include <cstdint>

#include "model/OrdreEmploiDuTemps.h"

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

void InitialiserOrdresViolations();

}  // namespace brevanor
