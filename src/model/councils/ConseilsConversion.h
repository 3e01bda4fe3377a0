#pragma once
// The conversion steps of an older base over its councils and parent-teacher meetings, over
// the kinds of the base: the council kinds' checks, the councils of council courses that lost
// theirs, the checks of the council and participant unavailabilities (when the base holds
// those kinds), the meetings' check, and the meetings read and moved through the base's
// meetings scheduler.
#include <cstdint>
#include <vector>

#include "model/conversion/ConversionEtapesC.h"

namespace brevanor {

class TContexteApplication;

class TConseilsConversionBase final : public IConseilsConversion {
 public:
  TConseilsConversionBase(TContexteApplication& contexte, std::int32_t numeroBase)
      : Contexte(contexte), Numero(numeroBase) {}
  void VerifierConseils(const TOptionsEtapeConversion& options) override;
  // Each council course without a council gets one in the first council session (none
  // without a session).
  void ReconstruireConseils() override;
  void VerifierIndisponibilitesConseils(const TOptionsEtapeConversion& options) override;
  // A student who already has a class keeps it.
  void RelierElevesAuxClassesDeConseil() override;
  void CorrigerRencontres(const TOptionsEtapeConversion& options) override;
  std::vector<TRencontreConversion> Rencontres() override;
  // Through the base's meetings scheduler; nothing moves without one.
  void DeplacerRencontre(std::uint32_t rencontre, std::uint8_t etat, std::uint32_t debut) override;

 private:
  TContexteApplication& Contexte;
  std::int32_t Numero;
};

}  // namespace brevanor
