#pragma once
// The work of the course permutation dialog on the base: the diagnostics each course would
// have at the other's place, and the swap itself.
//
// The diagnostics only explore: both courses are taken off the grid, the re-made course of a
// room-losing one made, the other course put at the first one's place and the place values
// computed, all inside one transaction of the base without journal that is always rolled
// back, with the base's publication suspended; the base and its journal are left exactly as
// they were, also when an exception passes.
//
// The swap asks its questions first (locked and split courses, then the rooms' removal), then
// takes both courses off, re-makes a room-losing one without its rooms, places each at the
// other's former place with the week kind it takes and gives it back its lock, in one base
// transaction: any refusal rolls the whole swap back (places and locks as before) and is
// shown.
#include <cstdint>
#include <functional>
#include <string>

#include "core/objects/DomaineHebdomadaire.h"
#include "engine/constraints/Diagnostics.h"
#include "ui/grid/models/PermutationCoursModele.h"
#include "ui/resources/courses/models/QuestionsActions.h"

namespace brevanor {

class TNetBase;

// One course of the permutation as the dialog keeps it before the swap.
struct TCoursPermute {
  std::uint32_t Cours = 0;
  std::uint8_t Periode = 2;
  std::uint32_t Place = 0;
  std::uint8_t Etat = 0;
};
// The course's week kind, place and state now; a missing course reads as none.
TCoursPermute LireCoursPermute(TNetBase* base, std::uint32_t cours);

// The weeks each course is swapped on: the course to permute on its weeks of the year, the
// permutable course on its weeks within the first course's weeks.
TypeDomaineHebdomadaire SemainesAPermuter(TNetBase* base, std::uint32_t aPermuter);
TypeDomaineHebdomadaire SemainesPermutable(TNetBase* base, std::uint32_t aPermuter, std::uint32_t permutable);

// The diagnostics of the course to permute at the permutable course's place and of the
// permutable course at the first course's place; false, both left empty, when the permutation
// table does not hold the permutable course (or the engine is not installed on the base).
bool CalculerDiagnosticsPermutation(TNetBase* base, std::uint32_t aPermuter, std::uint32_t permutable,
                                    TDiagnosticsUnePlace& diagnosticsAPermuter,
                                    TDiagnosticsUnePlace& diagnosticsPermutable);

// The course's sheet: its subject line and one line per resource of each list (on its weeks
// of the year), coloured with the diagnostics the course would have after the swap, whose
// resource squares follow the week kind it takes then. What the base uses (codes shown,
// half-board, sites) comes from the caller.
struct TOptionsFichePermutation {
  bool AfficherCodes = false;
  bool DemiPension = false;
  bool Sites = false;
};
// The subject line of a course's sheet: the no-subject text for a course without subject,
// else its subject's code " - " name (codes shown) or name, then its election modality.
std::string TexteMatiereCours(TNetBase* base, std::uint32_t cours, bool afficherCodes,
                              const TTraductionAction& traduire);
TFichePermutation RemplirFichePermutation(TNetBase* base, std::uint32_t cours, const TDiagnosticsUnePlace& diagnostics,
                                          std::uint8_t periodeApres, const TOptionsFichePermutation& options,
                                          const TTraductionAction& traduire);

// How a swap ended: done; given up (a question answered otherwise than Yes, or the table no
// longer holds the course); refused by the timetable (rolled back whole, the refusal shown).
enum class TIssuePermutation : std::uint8_t { Faite, Abandonnee, Refusee };
struct TResultatPermutation {
  TIssuePermutation Issue = TIssuePermutation::Abandonnee;
  // The courses after the swap (a re-made course has a new number).
  std::uint32_t APermuter = 0, Permutable = 0;
};
// Asks a question; true on Yes.
using TPoserQuestionPermutation = std::function<bool(const TQuestionAction&)>;
// Shows a refusal.
using TSignalerRefusPermutation = std::function<void(const std::string& texte)>;
TResultatPermutation PermuterCours(TNetBase* base, std::uint32_t aPermuter, std::uint32_t permutable,
                                   const TTraductionAction& traduire, const TPoserQuestionPermutation& poser,
                                   const TSignalerRefusPermutation& signaler);

}  // namespace brevanor
