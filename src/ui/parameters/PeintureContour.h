#pragma once
// Paints what a half-board axis control's model gives: the outline filled, then its lines.
class QPainter;

namespace brevanor {

struct TDessinContour;

void PeindreContour(QPainter& p, const TDessinContour& dessin);

}  // namespace brevanor
