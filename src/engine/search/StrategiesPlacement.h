#pragma once
// The strategies of the engine as the driver, the optimiser and the windows call them: placing
// one course or every failed course with a strategy, the step-by-step search, the move to a
// better free place, place and arrange, the study-hall minimiser's passes and the lists of
// failed courses. They run on top of the best-place search, which each strategy run makes for
// itself (CreerRecherche). One object per open base, installed in the base's engine context;
// a run asked of a base without one raises EStrategiesAbsentes.
//
// The level loops that only drive a search (place and arrange, the study-hall minimiser) are
// written here once, over IRechercheStrategie, so that every implementation of the strategies
// runs the same passes.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/constraints/SemainesMoteur.h"
#include "engine/constraints/TypesDiagnostics.h"

namespace brevanor {

class TContexteApplication;
struct IInterruptible;
struct IAmeliorationOptim;
struct IProgressionOptimiseur;
struct IProgressionPlacement;

// One solution of the step-by-step search (the search defines it).
struct TypeSolutionPasAPas;
using TypeSolutionsPasAPas = std::vector<TypeSolutionPasAPas>;

// The best-place search made for one strategy run: the settings a run changes between its
// passes and the two attempts the level loops make. The search holds the base's nested
// transactions of its attempts; the caller holds the transaction around one attempt.
struct IRechercheStrategie {
  virtual ~IRechercheStrategie() = default;
  // Options: 1 softenable places with accomplices, 2 tabu by day, 4 one more displacement at
  // depth 1, 8 one more at depth 2 and below, 16 a depth-1 budget of 5.
  virtual std::uint8_t Options() const = 0;
  virtual void DefinirOptions(std::uint8_t options) = 0;
  virtual std::uint32_t ProfondeurMax() const = 0;
  virtual void DefinirProfondeurMax(std::uint32_t profondeur) = 0;
  // Set when no place was found for a course whose displacement budget was 0.
  virtual bool BudgetEpuise() const = 0;
  virtual void DefinirBudgetEpuise(bool epuise) = 0;
  // The courses the search must never displace.
  virtual void ViderCoursFiges() = 0;
  virtual void AjouterCoursFige(std::uint32_t cours) = 0;
  // The courses displaced by the last accepted solution, ascending.
  virtual const std::vector<std::uint32_t>& CoursDeplaces() const = 0;
  // The final test of a complete solution (none: every solution is taken); not owned.
  virtual void DefinirAcceptation(IAmeliorationOptim* acceptation) = 0;
  // Progress of place and arrange (none: no progress); not owned.
  virtual void DefinirProgression(IProgressionOptimiseur* progression) = 0;
  // A course that cannot be split may be placed on the run's weeks only.
  virtual void DefinirLimiterALaPeriode(bool limiter) = 0;
  // Takes the course off the weeks for the search, then searches a place for it (false when
  // the course could not be taken off or no solution was found and accepted).
  virtual bool DeposerEtPlacer(std::uint32_t cours, TMotSemaines semaines) = 0;
  // Place and arrange: the course taken off its weeks of calculation and searched at the
  // place and week kind given, in a nested transaction of its own.
  virtual bool PlacerEtAmenager(std::uint32_t cours, TMotSemaines semaines, std::uint8_t periode,
                                std::uint32_t place) = 0;
};

// The study-hall minimiser, as the engine drives it.
struct IMinimiseurPermanences {
  virtual ~IMinimiseurPermanences() = default;
  virtual std::uint32_t NombreCoursATraiter() = 0;
  // Its weeks (asked again for each course).
  virtual TMotSemaines Semaines() = 0;
  // The next course to treat, 0 when none; premierAppel on the first call of a pass after
  // the first pass.
  virtual std::uint32_t CoursSuivant(bool premierAppel) = 0;
  // An accepted improvement of the course.
  virtual void EnregistrerAmelioration(std::uint32_t cours) = 0;
  // Its follow-up: (percentage, pass).
  virtual void Progresser(std::uint32_t pourcentage, std::uint32_t passe) = 0;
  // Its interruption and acceptance (not owned; none: never interrupted, every solution kept).
  virtual IInterruptible* Interruption() = 0;
  virtual IAmeliorationOptim* Acceptation() = 0;
};

// The strategies of a base.
struct IStrategiesPlacement {
  virtual ~IStrategiesPlacement() = default;
  // The best-place search of one run (strategy 0 to 14), weeks copied, options 0.
  virtual std::unique_ptr<IRechercheStrategie> CreerRecherche(IInterruptible* interruption, TMotSemaines semaines,
                                                              std::uint8_t strategie) = 0;
  // passesMax 0: unlimited; cours 0: every eligible failed course; deplaces receives the
  // courses the run displaced.
  virtual bool PlacerCoursSelonStrategie(std::uint8_t strategie, std::uint8_t options,
                                         IProgressionPlacement* progression, std::uint32_t passesMax,
                                         std::uint32_t cours, std::vector<std::uint32_t>& deplaces,
                                         TypeDiagnostics causesToleres, TMotSemaines semaines) = 0;
  virtual void ReinitialiserRaisonsEchec(std::uint32_t cours) = 0;
  virtual bool ChercherSolutionsPasAPas(std::uint32_t cours, TMotSemaines semaines, std::int32_t deplacementsMax,
                                        TypeSolutionsPasAPas& solutions,
                                        const std::vector<std::uint32_t>& coursAPlacer,
                                        const std::vector<std::uint32_t>& coursFiges) = 0;
  // Strategy 10: true when the course now stands at another place or week kind.
  virtual bool DeplacerVersPlaceLibre(std::uint32_t cours, TMotSemaines semaines) = 0;
  // Strategy 6, on the current course.
  virtual bool PlacerEtAmenagerCours(std::uint32_t place, std::uint8_t periode, TMotSemaines semaines,
                                     IProgressionOptimiseur* fenetre) = 0;
  // Strategy 14 (always true).
  virtual bool MinimiserPermanences(IMinimiseurPermanences& minimiseur, bool deplacerPlus) = 0;
  // The failed courses of normal status in the calculation period and the extraction, not
  // children, whatever their failure reason, in the order of the course table's index 0.
  virtual void ListerCoursEnEchec(std::vector<std::uint32_t>& liste) = 0;
  // The failed courses among those linked to the current record the failed-course solver works on.
  virtual void ListerCoursEnEchecLies(std::vector<std::uint32_t>& liste) = 0;
};

// A run asked of a base without strategies.
class EStrategiesAbsentes : public std::runtime_error {
 public:
  EStrategiesAbsentes();
};

// Installs the base's strategies (none: removes them); the engine context holds them.
void InstallerStrategiesPlacement(TContexteApplication& contexte, std::int32_t numeroBase,
                                  std::shared_ptr<IStrategiesPlacement> strategies);
// The base's strategies; raises EStrategiesAbsentes when none is installed.
IStrategiesPlacement& StrategiesPlacement(TContexteApplication& contexte, std::int32_t numeroBase);

// ---- The level loops over a search (each makes its search through the base's strategies).

// Place and arrange (strategy 6) on the course at the place and week kind, the window as
// interruption and progress: from the base level of strategy 6, one level higher each pass
// while the previous pass ran out of budget, nothing succeeded, the window does not say stop
// and the level stays at most 10. True on success; the displaced courses then in deplaces.
bool PasserNiveauxPlacerEtAmenager(TContexteApplication& contexte, std::int32_t numeroBase, std::uint32_t cours,
                                   std::uint32_t place, std::uint8_t periode, TMotSemaines semaines,
                                   IProgressionOptimiseur* fenetre, bool limiterALaPeriode,
                                   std::vector<std::uint32_t>& deplaces);

// The study-hall minimiser's passes (strategy 14): each course the minimiser gives, of
// normal status, not a child, in the calculation period and placed, is taken off and searched
// again in a nested transaction, committed on success. A pass that improved at least one
// course and at least (courses to treat) div 20 runs again at the same level; any other pass
// that ran out of budget raises the level. The displaced courses join deplaces.
void ExecuterMinimiseurPermanences(TContexteApplication& contexte, std::int32_t numeroBase,
                                   IMinimiseurPermanences& minimiseur, bool deplacerPlus, bool limiterALaPeriode,
                                   std::vector<std::uint32_t>& deplaces);

}  // namespace brevanor
