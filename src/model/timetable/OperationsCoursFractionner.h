#pragma once
// Course operations that change a course's alternation on some weeks through the facade's
// field change (splitting the course when it has weeks outside those asked).
#include <cstdint>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"

namespace brevanor {

class TNetBase;

class TCoursSurDomaine {
 public:
  // The current course of the base gets the alternation (0: the one computed for its weeks)
  // on the weeks; true when the facade refused nothing.
  static bool ModifierSurDomaine(TNetBase* base, const TypeDomaineHebdomadaire& semaines, std::uint32_t alternance);
  // Every normal course of the calendar whose DomainePotentiel meets the weeks and whose
  // alternation is automatic (every such course with tous) gets its computed alternation on
  // those weeks.
  static void ReappliquerAlternances(TNetBase* base, const TypeDomaineHebdomadaire& semaines,
                                     std::uint32_t calendrier, bool tous);
  // Alternation A whose code is the translated code of H, Q, Q1 or Q2: every normal course (in
  // index 3 order) with the no-alternation article, all 52 possible weeks and an automatic
  // alternation, whose week kind matches (Q1 week A, Q2 week B, H every week, Q either
  // fortnight), gets A. Any other alternation changes nothing. The courses given A.
  static std::uint32_t AffecterAlternanceStandard(TNetBase* base, std::uint32_t alternance);
  // Those courses, in index 3 order, whatever the facade would answer; none for another
  // alternation.
  static std::vector<std::uint32_t> CoursDAlternanceStandard(TNetBase* base, std::uint32_t alternance);
};

}  // namespace brevanor
