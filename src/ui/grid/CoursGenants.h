#pragma once
// The hindering courses of a picked course: the courses that share a resource with it at
// a place and fortnight half, each with the set of diagnostic causes it is responsible for
// (one bit per cause), never the picked course nor its children.
#include <cstdint>
#include <functional>
#include <map>

#include "core/objects/DomaineHebdomadaire.h"

namespace brevanor {

class TNetBase;

// Course number -> its causes (bit k: cause k).
using TTableCoursGenants = std::map<std::uint32_t, std::uint64_t>;

// The hindering courses of the course at the place and half on the weeks, computed by the
// engine of the base; empty without an engine.
TTableCoursGenants CalculerCoursGenants(TNetBase& base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                                        std::uint32_t place, std::uint8_t quinzaine);

// Takes out of the table the picked course and its children (a course whose father, as
// pereDe gives it, is the picked course).
void RetirerCoursPrisEtFils(TTableCoursGenants& table, std::uint32_t pris,
                            const std::function<std::uint32_t(std::uint32_t)>& pereDe);

}  // namespace brevanor
