#pragma once
// Painting of a course's period bar (its rules: models/BarrePeriodes.h) on a painter: the cells
// flat or with the active period raised, the closed periods hatched.
#include <cstdint>
#include <vector>

#include "ui/resources/courses/models/BarrePeriodes.h"

class QPainter;

namespace brevanor {

// Fills the rectangle white, then one cell per colour.
void PeindreCellulesPeriodes(QPainter& p, const TRect& r, const std::vector<TColor>& couleurs, std::int32_t marge);
// Fills white, then each cell; a cell whose colour is its active colour and not white gets a
// raised frame.
void PeindreCellulesPeriodesActives(QPainter& p, const TRect& r, const std::vector<TColor>& couleurs,
                                    std::int32_t marge, const std::vector<TColor>& actives);
// Hatches the cells of the closed periods that are not white.
void HachurerPeriodesCloturees(QPainter& p, const TRect& r, const std::vector<bool>& cloturees,
                               const std::vector<TColor>& couleurs);

// The bar of a course record: nothing when the course has no calendar of rank 1 or 2.
void DessinerPeriodesCours(TNetBase* base, const TypeCours& cours, QPainter& p, const TRect& r, bool hachurer,
                           bool relever);
// The same for a course read by number (nothing when it does not exist).
void DessinerPeriodesCoursNumero(TNetBase* base, std::uint32_t cours, QPainter& p, const TRect& r, bool hachurer,
                                 bool relever);
// With hatching, without raising.
void DessinerPeriodesCoursSimple(TNetBase* base, std::uint32_t cours, QPainter& p, const TRect& r);
// On a copy of the record, with hatching, without raising.
void DessinerPeriodesCoursCopie(TNetBase* base, TypeCours cours, QPainter& p, const TRect& r);

}  // namespace brevanor
