#pragma once
// The calculation windows over the real engine of a base: the calculation window's launcher
// runs the automatic placement driver and its extraction and counting calls; the optimisation
// windows' optimiser is the base's TOptimiseurZOK, reporting to the window's progress.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "core/objects/Classe.h"
#include "engine/models/ModeleCalculPlacement.h"
#include "engine/models/ModeleOptimisation.h"

namespace brevanor {

class TContexteApplication;
class TOptimiseurZOK;
struct TContexteMoteur;

// The course list's sort mode after a run changed the courses' states: 2 or 4 when its first or
// second sort column is 7 (the state), else 0 (no column of the list shows the state).
std::uint8_t ModeTriListeCoursApresCalcul(TContexteMoteur& moteur);

// The driver of a base as the calculation window calls it.
class TLanceurCalculBase : public ILanceurCalcul {
 public:
  TLanceurCalculBase(TContexteApplication& contexte, std::int32_t numeroBase);

  // Empties the course list's selection first; also notes whether the child courses were in
  // the extraction, the setting they take back.
  std::vector<std::uint32_t> RetirerCoursFixesDeLExtraction() override;
  // Then sorts the course list and refreshes the current display.
  void RestaurerExtraction(std::span<const std::uint32_t> cours) override;
  TComptesEtats CompterEtatsCours() override;
  void RemettreEchecsANonPlaces() override;
  void LancerPlacementAutomatique(ISuiviCalculPlacement* suivi, std::uint8_t options) override;

 private:
  TContexteApplication& Contexte;
  std::int32_t Numero;
  bool ExtractionFils = false;
};

// The base's optimiser as the optimisation windows drive it; the criteria are read on the
// statistics as they stand after the last accepted improvement.
class TOptimiseurCalculBase : public IOptimiseurCalcul {
 public:
  // The progress is not owned and outlives the optimiser.
  TOptimiseurCalculBase(TContexteApplication& contexte, std::int32_t numeroBase, IProgressionOptimiseur* progression);
  ~TOptimiseurCalculBase() override;

  void DefinirParametres(const TParametresOptimisation& parametres) override;
  void DefinirCriteres(const TOrdreCriteres& criteres) override;
  bool PreparerOptimisation() override;
  bool Optimiser(const TypeDomaineHebdomadaire& semaines, std::uint8_t strategie, std::uint32_t ressource,
                 bool deplacerCoursFixes) override;
  TFractionCritere ValeurCritere(std::uint8_t critere, std::uint8_t principal) override;

  TOptimiseurZOK& Optimiseur() { return *Moteur; }

 private:
  TPossede<TOptimiseurZOK> Moteur;
};

// The optimisation windows' factory over a base.
TFabriqueOptimiseur FabriqueOptimiseurBase(TContexteApplication& contexte, std::int32_t numeroBase);

}  // namespace brevanor
