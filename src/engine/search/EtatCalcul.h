#pragma once
// What the engine keeps for one open base from one run to the next: the search levels of
// the strategies, the failed courses counted at the end of the last run over all courses,
// and the clock they read. One per base number, in the application context.
#include <cstdint>
#include <memory>

#include "engine/search/NiveauxResolution.h"

namespace brevanor {

class TContexteApplication;

class TEtatCalcul {
 public:
  // The clock is the context's until another is given.
  explicit TEtatCalcul(TContexteApplication& contexte);
  TEtatCalcul(const TEtatCalcul&) = delete;
  TEtatCalcul& operator=(const TEtatCalcul&) = delete;

  // Replaces the clock (owned); the levels read it from then on.
  void DefinirHorloge(std::unique_ptr<IHorlogeCalcul> horloge);
  const IHorlogeCalcul& Horloge() const { return *HorlogeCourante; }

  TNiveauDeResolutionOptimisation& NiveauxDeResolution() { return Niveaux; }
  std::uint32_t EchecsDuDernierCalcul = 0;

 private:
  std::unique_ptr<IHorlogeCalcul> HorlogeCourante;  // before the levels, which read it
  TNiveauDeResolutionOptimisation Niveaux;
};

// The base's state, made on first use.
TEtatCalcul& EtatCalcul(TContexteApplication& contexte, std::int32_t numeroBase);
// The base's state when it was made; nil otherwise (makes nothing).
TEtatCalcul* EtatCalculExistant(TContexteApplication& contexte, std::int32_t numeroBase);

}  // namespace brevanor
