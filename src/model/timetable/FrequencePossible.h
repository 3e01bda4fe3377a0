#pragma once
// Whether a course can take another week kind (Periode 0 week A, 1 week B, 2 every week, 3
// either week of a fortnight) on a set of weeks: judged on the grid's weeks of each
// frequency, on the course's possible weeks, on what its resources hold on the other week
// of its fortnight and, for a child course, on its siblings; a father can take a kind only
// when each of its children can follow. Nothing is changed.
#include <cstdint>

#include "core/objects/DomaineHebdomadaire.h"

namespace brevanor {

class TNetBase;

// The week kind of a set of weeks on the base's grid: 0 when it holds weeks of the first
// fortnight only, 1 of the second only, 2 both, 3 none.
std::uint8_t GenreSemainesDomaine(TNetBase* base, const TypeDomaineHebdomadaire& semaines);

// Whether the course can take the week kind on the weeks; with `verifierFreres` a child
// course on the other week of its fortnight is judged on its siblings even when its father
// is not of every week.
bool FrequencePossibleDuCours(TNetBase* base, std::uint32_t cours, std::uint8_t periode,
                              const TypeDomaineHebdomadaire& semaines, bool verifierFreres);
// The same for the current course of the base's course table (false without one).
bool FrequencePossibleCoursCourant(TNetBase* base, std::uint8_t periode, const TypeDomaineHebdomadaire& semaines,
                                   bool verifierFreres);
// The current course, without the sibling check.
bool FrequencePossible(TNetBase* base, std::uint8_t periode, const TypeDomaineHebdomadaire& semaines);

}  // namespace brevanor
