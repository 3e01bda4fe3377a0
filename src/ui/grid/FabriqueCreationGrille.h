#pragma once
// The maker of the manual creation tool a timetable grid installs when it first becomes
// visible: a yearly course's tool for the yearly grids, an orphan substitution course's for
// the week-by-week windows. The grid-module context holds it; none: the grids get no tool.
#include <cstdint>
#include <functional>

#include "core/objects/ObjetInterfacable.h"
#include "ui/kit/grid/GrilleBlocs.h"

namespace brevanor {

class TGrilleZoom;

enum class TGenreCreationGrille : std::uint8_t { CoursAnnuel, CoursSubstitutionOrphelin };

using TFabriqueCreationGrille =
    std::function<TRef<ICreationBlocManuelle>(TGrilleZoom& grille, TGenreCreationGrille genre)>;

}  // namespace brevanor
