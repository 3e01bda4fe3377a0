#pragma once
// The limits a resource sets for one group of diagnostics, as the zonal units read them:
// 0 pedagogical weights, 1 maxima of hours, 2 half-days worked, 3 guaranteed free slots,
// 4 shortened days.
#include <cstdint>

#include "engine/constraints/TypesDiagnostics.h"
#include "engine/verifier/Zones.h"

namespace brevanor {

class TVElementDe;

// For the members of the group present in the set, asks the resource's limit and writes it
// into its slot of the triple; removes from the set every member whose limit is not active
// (and the group's own diagnostic when none is). The triple starts at (0, 0, 0) for groups 3
// and 4, (-1, -1, -1) for groups 0 and 1, (-1, -1, 0) for group 2. True when a member is active.
bool LireLimitesGroupe(TVElementDe& ressource, std::int32_t groupe, TypeDiagnostics& ensemble, TLimitesZone& limites);

}  // namespace brevanor
