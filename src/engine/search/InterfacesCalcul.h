#pragma once
// What an engine run says to the window that started it: whether the user asked to stop, and
// its progress. Each interface carries its GUID; a run given one asks the same object for
// another with Supports<I>, and an interface the object does not answer (nil) is simply a
// service it does not offer. The engine loops call the routines at the end, never the
// interfaces themselves, so that a run without a window works.
#include <cstdint>
#include <string>
#include <vector>

#include "core/objects/ObjetInterfacable.h"

namespace brevanor {

struct IInterruptible : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{E5A11973-B658-468D-BEAA-4EF885A5FB3D}");
  // True when the user asked to stop.
  virtual bool EstInterrompu() = 0;
};

// The optimisation windows and the place-and-arrange window.
struct IProgressionOptimiseur : virtual IInterruptible {
  static constexpr TGUID IID = TGUID::Depuis("{4C74805C-6CD3-44EE-80B6-82DAA49B844E}");
  virtual void AfficherEtape(const std::string& texte) = 0;  // pass number, search level
  virtual void PositionnerJauge(std::int32_t valeur) = 0;
  virtual void FixerMinimumJauge(std::int32_t valeur) = 0;
  virtual void FixerMaximumJauge(std::int32_t valeur) = 0;
  virtual void AvancerJauge(std::int32_t pas) = 0;
  // An improvement was committed.
  virtual void SignalerAmelioration() = 0;
};

// The calculation, councils calculation, multi-calculation, solver and courses-not-placed
// windows.
struct IProgressionPlacement : virtual IInterruptible {
  static constexpr TGUID IID = TGUID::Depuis("{597C39A2-9BE0-4FD4-86F4-CB7195671AFF}");
  // Pass numero of a run begins, of at most maximum passes (0: no limit); numero 0: the run
  // is over.
  virtual void SignalerTentative(std::uint32_t numero, std::uint32_t maximum) = 0;
  // For a run over all courses: the failed courses recorded at the end of the previous run,
  // the failed courses now, those without a failure reason at the start of the pass, the
  // courses tried in the pass, and the failed courses now that carry a reason.
  virtual void SignalerCompteurs(std::uint32_t echecsPrecedents, std::uint32_t echecs, std::uint32_t echecsSansRaison,
                                 std::uint32_t essayes, std::uint32_t echecsAvecRaison) = 0;
  // One course was placed or given up.
  virtual void SignalerCoursTraite() = 0;
};

// The windows of the automatic placement.
struct ISuiviCalculPlacement : virtual IInterruptible {
  static constexpr TGUID IID = TGUID::Depuis("{83FC84B5-7A3F-4092-8528-2A9650B8AAF1}");
  // Step-by-step mode: the course just placed, with its evaluation value.
  virtual void MontrerCoursPlace(std::uint32_t cours, std::int32_t valeur) = 0;
  // Phase 1 to 5 of the automatic placement starts (true) or ends (false).
  virtual void ChangerPhase(std::uint8_t phase, bool active) = 0;
  // The counters of course states are to be shown again.
  virtual void ActualiserAvancement() = 0;
  // The courses still to handle in the current pass.
  virtual void AfficherReste(std::uint32_t nombre) = 0;
  virtual void AvancerJauge(std::int32_t pas) = 0;
};

// The optimiser and the study-hall minimiser: whether a candidate solution is kept.
struct IAmeliorationOptim : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{0EB125D9-63E1-43CF-8D94-EB185C0E111D}");
  // Given the courses the candidate moved (ascending), true when the solution is retained.
  virtual bool EstAmelioration(const std::vector<std::uint32_t>& cours) = 0;
};

// False without an interface, else its answer.
bool EstInterrompu(IInterruptible* interface);
// ActualiserAvancement, when there is an interface.
void SignalerAvancement(ISuiviCalculPlacement* interface);
// ChangerPhase (phase, active), when there is an interface.
void SignalerPhase(ISuiviCalculPlacement* interface, std::uint8_t phase, bool active);

}  // namespace brevanor
