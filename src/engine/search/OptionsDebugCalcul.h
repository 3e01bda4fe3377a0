#pragma once
// The debug options the calculations read, set by name into a base's debug options record.
// Each value is bounded when it is set: a value out of its range takes the option's default.
#include <cstdint>
#include <string_view>

#include "engine/constraints/EtatEvaluation.h"

namespace brevanor {

// Timeouts up to 24 h (in ms, at least 1), resolver passes 1 to 100, the re-evaluation cap
// 10 to 10,000, the optimisation durations up to a week (in s; the longest one 0 for no
// limit, the evaluation period at least 1), the calculation limit 1 to 65,535 (a result
// file's count is read as 16 bits), the workers of a series 0 (every core) to 1,024;
// "optimisation.parametres_amelioration" is the set's bits (bit 0 TjsUtiliserGenantsIndirect).
// False for a name the calculations do not read (nothing changes).
bool FixerOptionDebugCalcul(TOptionsDebug& options, std::string_view nom, std::int64_t valeur);

}  // namespace brevanor
