#pragma once
// The compaction lock of each open base: a level held in the base's context, 0 at start;
// compaction of courses and of substitution courses is suspended while it is above 0.
#include <cstdint>

namespace brevanor {

class TContexteApplication;

// True while the base's lock level is above 0.
[[nodiscard]] bool CompactageBloque(TContexteApplication& contexte, std::int32_t numeroBase);
// Adds delta to the base's level, never going below 0; answers the new level (+1 suspends,
// -1 releases one level).
std::int32_t ModifierVerrouCompactage(TContexteApplication& contexte, std::int32_t delta, std::int32_t numeroBase);

}  // namespace brevanor
