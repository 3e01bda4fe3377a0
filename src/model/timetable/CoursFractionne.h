#pragma once
// Whether a change of a course on a week set would cut it in two: the test the drop, the
// permutations and the course set counts share before they split or warn.
#include <cstdint>

#include "core/objects/DomaineHebdomadaire.h"

namespace brevanor {

class TNetBase;

// Course N exists, is a normal teaching course, and has possible weeks (DomainePotentiel) both
// within W and outside W, the weeks outside not all lying in the year's holiday weeks (the
// grid's SemainesFeriees). The course is judged as it is: a child is not taken to its father.
bool SeraitFractionne(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines);

}  // namespace brevanor
