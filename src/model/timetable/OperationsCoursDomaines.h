#pragma once
// Course operations about weeks: the calendar's weeks moved between two periods, a course's
// possible weeks written back, the children of fathers compacted within their fathers, and a
// placed course cut back to the weeks of a new school-year frame.
#include <cstdint>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"

namespace brevanor {

class TNetBase;
class TResultat;

class TCoursDomaines {
 public:
  TCoursDomaines() = delete;

  // The facade's move of the calendar's weeks from A and B to A' and B'; false when the order
  // failed.
  static bool MajDomaines(TNetBase* base, std::uint32_t calendrier, const TypeDomaineHebdomadaire& a,
                          const TypeDomaineHebdomadaire& aNouveau, const TypeDomaineHebdomadaire& b,
                          const TypeDomaineHebdomadaire& bNouveau);
  // DomainePotentiel of the current course := the weeks, written back through the timetable
  // access: the write's error, nil on success.
  [[nodiscard]] static TResultat* ModifierDomainePotentiel(TNetBase* base, const TypeDomaineHebdomadaire& semaines);
  // Under the compaction lock (released over the list at the end, which compacts them): for
  // each father of the list and each of its resources, the children that resource takes part
  // in are moved, in number order, to the first run of their steps still free in their week
  // kind's row (week A, week B; AB and Q children both rows) and shortened to it. The children
  // that found no free step are left as they are, each checked by the course lists' placement
  // refusal test (made current), and answered.
  static std::vector<std::uint32_t> CompacterFils(TNetBase* base, const std::vector<std::uint32_t>& cours);
  // For the current course when it is placed: DomaineCours := DomainePotentiel x W when that
  // is not empty (written back, the week-by-week listeners told); otherwise a substitution
  // course is taken off all its weeks and another course is un-placed on all weeks. Its
  // DansDomaine is recomputed. False when a step failed.
  static bool RecadrerSurDomaine(TNetBase* base, const TypeDomaineHebdomadaire& semaines);
};

}  // namespace brevanor
