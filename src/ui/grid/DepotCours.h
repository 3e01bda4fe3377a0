#pragma once
// The drop of a picked course on the grid, and the trial of a tentative place, length and
// fortnight half that the drag shows while it runs. The bodies of TGrilleZoom::DeposerCours,
// ChangerFrequenceCours and ChangerDureeCours live in DepotCours.cpp.
#include <cstdint>
#include <functional>

namespace brevanor {

class TNetBase;

// Gives the course record the tentative place, length and fortnight half inside a
// transaction of the base without journal, runs `evaluer` (the place values the grid shows
// are computed from the tentative record), and rolls everything back, also when `evaluer`
// raises. Afterwards the base is byte-identical and not marked modified. False (nothing
// run) when the base has no such course.
bool EssayerCoursTemporaire(TNetBase* base, std::uint32_t cours, std::uint32_t place, std::uint32_t duree,
                            std::uint8_t quinzaine, const std::function<void()>& evaluer);

}  // namespace brevanor
