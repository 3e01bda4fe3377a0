#pragma once
// What the week-by-week timetable of a base asks of its absences, cancellations and
// substitution links, answered by their kinds; installed for every base that declares the
// absences' table. The collision analyser it hands out is the placement engine's, which the
// engine gives for the base it evaluates (none given: none, and the layer does without).
#include <cstdint>
#include <functional>
#include <memory>

#include "model/timetable/weeks/ServicesParSemaine.h"

namespace brevanor {

class TContexteApplication;
class TNetGenre;

using TFabriqueAnalyseur = std::function<std::unique_ptr<IAnalyseurSuperposition>(std::uint32_t options)>;
// The analyser's maker for the base (empty: none).
void DefinirAnalyseurAbsences(TContexteApplication& contexte, std::int32_t numeroBase, TFabriqueAnalyseur fabrique);

void InstallerAbsencesParSemaine(TNetGenre* table);

}  // namespace brevanor
