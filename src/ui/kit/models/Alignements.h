#pragma once
// The alignment of a text in a cell, as the lists and the selection windows draw it.

namespace brevanor {

inline constexpr int AlignementGauche = 0, AlignementCentre = 1, AlignementDroite = 2;

}  // namespace brevanor
