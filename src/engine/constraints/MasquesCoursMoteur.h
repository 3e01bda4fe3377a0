#pragma once
// The occupation masks of a base's courses as its engine reads them: the weeks on which a step
// of a course is filled (a father's steps by its children and by its own resources), by the
// engine's course mask over the base's source and frequency weeks. Installed for the base with
// its engine, unless a caller installed masks of its own, and taken back with it.
#include <cstdint>

namespace brevanor {

class TContexteApplication;

void InstallerMasquesCoursMoteur(TContexteApplication& contexte, std::int32_t numeroBase);
void RetirerMasquesCoursMoteur(TContexteApplication& contexte, std::int32_t numeroBase);

}  // namespace brevanor
