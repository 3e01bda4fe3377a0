#pragma once
// The diagnostic marks of a course sheet's line, as the permutation dialog and the
// find-a-solution window draw them in their second column: the week-A and week-B squares in
// the colours of the availability palette, then the pictures at their offsets.
#include "ui/grid/models/PermutationCoursModele.h"

class QPainter;

namespace brevanor {

class TContexteApplication;
struct TRect;

// The marks drawn in the cell from its left edge; the painter's state is given back.
void DessinerMarquesFicheCours(QPainter& p, const TRect& cellule, const TMarquesPermutation& marques,
                               TContexteApplication& contexte);

}  // namespace brevanor
