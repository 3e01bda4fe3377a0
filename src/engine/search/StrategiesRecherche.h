#pragma once
// The engine's own strategies of a base, over the best-place search: each entry point prepares
// the run's environment (stamps collected, constraint set in calculation mode, tolerated causes
// of the run, compaction blocked, the strategy's search level), runs the search and puts
// everything back on every path (TEnvironnementCalcul). Installed on a base by the engine's
// start (InstallerMoteurBase) unless a caller installed its own.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/search/StrategiesPlacement.h"

namespace brevanor {

class TContexteApplication;

// The courses linked to the current record of the table the failed-course solver works on
// (its course iteration); none installed: no linked course.
struct ICoursLiesSolveur {
  virtual ~ICoursLiesSolveur() = default;
  virtual void CoursLies(std::vector<std::uint32_t>& cours) = 0;
};

class TStrategiesPlacement : public IStrategiesPlacement {
 public:
  TStrategiesPlacement(TContexteApplication& contexte, std::int32_t numeroBase);

  std::unique_ptr<IRechercheStrategie> CreerRecherche(IInterruptible* interruption, TMotSemaines semaines,
                                                      std::uint8_t strategie) override;
  bool PlacerCoursSelonStrategie(std::uint8_t strategie, std::uint8_t options, IProgressionPlacement* progression,
                                 std::uint32_t passesMax, std::uint32_t cours, std::vector<std::uint32_t>& deplaces,
                                 TypeDiagnostics causesToleres, TMotSemaines semaines) override;
  // The run itself (PlacerCoursSelonStrategie prepares its environment).
  bool ExecuterStrategie(std::uint8_t strategie, std::uint8_t options, IProgressionPlacement* progression,
                         std::uint32_t passesMax, std::uint32_t cours, std::vector<std::uint32_t>& deplaces,
                         TMotSemaines semaines);
  void ReinitialiserRaisonsEchec(std::uint32_t cours) override;
  bool ChercherSolutionsPasAPas(std::uint32_t cours, TMotSemaines semaines, std::int32_t deplacementsMax,
                                TypeSolutionsPasAPas& solutions, const std::vector<std::uint32_t>& coursAPlacer,
                                const std::vector<std::uint32_t>& coursFiges) override;
  bool DeplacerVersPlaceLibre(std::uint32_t cours, TMotSemaines semaines) override;
  bool PlacerEtAmenagerCours(std::uint32_t place, std::uint8_t periode, TMotSemaines semaines,
                             IProgressionOptimiseur* fenetre) override;
  bool MinimiserPermanences(IMinimiseurPermanences& minimiseur, bool deplacerPlus) override;
  void ListerCoursEnEchec(std::vector<std::uint32_t>& liste) override;
  void ListerCoursEnEchecLies(std::vector<std::uint32_t>& liste) override;

  // The solver windows' check box "Autoriser le changement de place des cours fixes sur la
  // période active" (off at start-up): the search's LimiterALaPeriode for strategies 3 and 13,
  // and for place and arrange.
  bool ChangementPlaceCoursFixes = false;
  bool ChangementPlaceCoursFixesAmenager = false;
  // The failed-course solver's linked courses (not owned; none: no linked course).
  ICoursLiesSolveur* CoursLies = nullptr;

 private:
  TContexteApplication& Contexte;
  std::int32_t Numero;
};

// The tolerated causes of the step-by-step search: every cause except 0, 3, 29 to 32, 40 to
// 44, 46 to 49 and 51 to 53.
inline constexpr TypeDiagnostics CausesToleresPasAPas =
    TypeDiagnostics::Intervalle(0, NombreDiagnostics - 1) - TypeDiagnostics::De({0, 3}) - TypeDiagnostics::Intervalle(29, 32) -
    TypeDiagnostics::Intervalle(40, 44) - TypeDiagnostics::Intervalle(46, 49) - TypeDiagnostics::Intervalle(51, 53);

// The engine's strategies on the base, unless some are installed already.
void InstallerStrategiesMoteur(TContexteApplication& contexte, std::int32_t numeroBase);

}  // namespace brevanor
