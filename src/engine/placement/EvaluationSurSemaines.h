#pragma once
// The engine's evaluation of a course on a week set, as the displays ask it: its best place and
// the related values, the place divided by the steps of a day giving its day.
#include <cstdint>

#include "core/objects/DomaineHebdomadaire.h"
#include "engine/placement/EvaluationCours.h"

namespace brevanor {

class TContexteApplication;

// The full evaluation of the course on its weeks within the set; without an engine installed
// for the base, or for a course the engine cannot value, the result is empty and its place the
// not-placed value.
void EvaluerCoursSurSemaines(TContexteApplication& contexte, std::int32_t numeroBase, std::uint32_t cours,
                             const TypeDomaineHebdomadaire& semaines, TypeEvaluationCours& resultat);

}  // namespace brevanor
