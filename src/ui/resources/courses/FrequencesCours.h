#pragma once
// The week kind of courses: the change of one course's week kind and week choice, the
// per-course step of the frequency action of the course list, and whether a course can lie
// at a place without collision. They work on the running context of AffichageCoursFiches.h.
#include <cstdint>

#include "core/objects/DomaineHebdomadaire.h"

namespace brevanor {

class TNetBase;

// Places the course again at its place with the week kind on the weeks (a child course inside
// its father), then gives it the week choice; nothing for a course that cannot be read or is
// not a normal teaching course. True when the facade refused neither change.
bool ModifierFrequenceUnCours(std::uint32_t cours, std::uint8_t periode, std::uint8_t choixSemaine,
                              const TypeDomaineHebdomadaire& semaines);

// The step of the frequency action on the current course (week kind and week choice): a course
// locked at its place is left alone unless locked courses may be moved; the course changes
// when its kind or choice differs and it can take the kind on its weeks of the active period.
// `modifie` is set only when the facade took the change.
void ChangerFrequenceCoursCourant(std::uint8_t periode, std::uint8_t choixSemaine, bool& modifie);

// True when the course (a normal teaching course) can lie at the place for the duration on the
// weeks and week kind without a collision of the kinds MasqueGenesPlacementSansCollision;
// false without the base's evaluation context.
bool CoursPosableSansSuperposition(TNetBase* base, std::uint32_t cours, std::uint32_t place, std::uint32_t duree,
                                   const TypeDomaineHebdomadaire& semaines, std::uint8_t periode);
bool CoursCourantPosableSansSuperposition(TNetBase* base, std::uint32_t place, std::uint32_t duree,
                                          std::uint8_t periode, const TypeDomaineHebdomadaire& semaines);

}  // namespace brevanor
