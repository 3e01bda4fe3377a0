#pragma once
// The objects every evaluation of one open base shares: the reserve of intermediate values,
// the pool of cumuls, the current and secondary diagnostics, the current place values, the
// replacement flag some constraints read, the cell through which the walks' callbacks reach
// the context being recorded, the engine's counters and the debug options. One per open base
// (held by its evaluation context), never a process-wide global; a caller that swaps one of
// them in restores it with TRestauration, on every path.
#include <array>
#include <cstdint>
#include <memory>
#include <utility>

#include "engine/constraints/ValeursIntermediaires.h"

namespace brevanor {

// What keeps place values over an evaluation context's state outside the context (the search's
// per-level scratch, the course evaluator): told to free them when the context goes, before
// its state does.
struct IDependantEvaluation {
  virtual ~IDependantEvaluation() = default;
  virtual void OublierEvaluation() = 0;
};

class TDiagnostics;
class TContexteContraintesCours;

// The debug options of a base (all off by default; tests set them).
struct TOptionsDebug {
  bool SortieDebogueur = false;    // diagnostic texts to the debugger output
  bool SansDomainesGenants = false;  // the indirect course constraints apply hindering courses unfiltered
  bool Placement = false;          // the resource evaluation skips the occupancy rate
  // The calculation options, bounded when set (FixerOptionDebugCalcul): milliseconds for the
  // timeouts, seconds for the optimisation durations.
  std::uint32_t TimeoutPlacement = 30000;          // "placementauto.timeout_placement"
  std::uint32_t TimeoutResoluteur = 300000;        // "placementauto.timeout_resoluteur"
  std::uint32_t PassesResoluteur = 2;              // "placementauto.passes_resoluteur"
  std::uint32_t DelaiMaxReevaluation = 50;         // "placementauto.delai_max_reevaluation"
  bool UtiliserGenantsIndirects = true;            // "optimisation.parametres_amelioration" holds TjsUtiliserGenantsIndirect
  std::uint32_t DureeMaxOptimisation = 0;          // 0: no limit
  std::uint32_t PeriodeEvaluationOptimisation = 60;
  std::uint32_t LimiteCalculs = 500;               // "multicalcul.limite_calculs"
  std::uint32_t TravailleursMultiCalcul = 0;       // "multicalcul.travailleurs" (0: every core)
  // The automatic placement tries again every free-place move it would skip because nothing it
  // reads changed since it last moved nothing, and counts those that move a course.
  bool VerifierLecturesGardees = false;
  // The automatic placement takes every reading of its free-place moves whole, even where
  // nothing was written in the base since the course's reading was kept.
  bool LecturesToujoursEntieres = false;
  // The best-place search lists the places with displacements even at a level whose budget
  // allows none, and with the free places, before any of them is tried.
  bool CandidatsToujoursComplets = false;
  // The rules of a resource read again each hindering course that its evaluation read once for
  // all of them, and count those found different (TEtatEvaluation::GenantsLusDifferents).
  bool VerifierGenantsLus = false;
  bool GenantsToujoursGardes = false;  // the gathering keeps the answers of every merged list, however short
};

// The engine's counters read by the constraints.
struct TCompteursMoteur {
  // Set by the engine before evaluating a course's places, decreased by the subject
  // constraints for each hindering course newly counted.
  std::int32_t CompteurEvaluation = 0;
  // The lowest and highest value of one place cost.
  std::int32_t CoutPlaceMin = -2147483647;
  std::int32_t CoutPlaceMax = 2147483647;
  // For each day, the end of the morning and the start of the afternoon.
  std::array<std::array<std::uint32_t, 2>, 7> FenetreMidi{};
};

struct TEtatEvaluation {
  TReserveVI Reserve;
  TPoolCumuls Cumuls;
  TDiagnostics* DiagnosticsCourants = nullptr;     // not owned
  TDiagnostics* DiagnosticsSecondaires = nullptr;  // not owned
  TValeursPlaces* ValeursPlacesCourantes = nullptr;  // not owned: its user sets it
  std::uint8_t RemplacementCompte = 0;
  TContexteContraintesCours* ContexteEnregistrement = nullptr;  // not owned, set while recording
  TCompteursMoteur Compteurs;
  TOptionsDebug OptionsDebug;
  // Under VerifierGenantsLus: the hindering courses read again by the rules, and those whose
  // relation or course was not what the evaluation had read for them.
  std::uint64_t GenantsLusVerifies = 0;
  std::uint64_t GenantsLusDifferents = 0;
  std::uint64_t GenantsGardesVerifies = 0;  // the gatherings served from answers kept, walked again whole
};

// Puts a value in a cell for a scope and gives the former value back when the scope ends,
// exception or not.
template <class T>
class TRestauration {
 public:
  TRestauration(T& cellule, T valeur) : Cellule(cellule), Ancienne(std::exchange(cellule, std::move(valeur))) {}
  ~TRestauration() { Cellule = std::move(Ancienne); }
  TRestauration(const TRestauration&) = delete;
  TRestauration& operator=(const TRestauration&) = delete;

 private:
  T& Cellule;
  T Ancienne;
};

}  // namespace brevanor
