#pragma once
// What the page geometry of a report shares with the targets and the preview: a recorded
// page drawn again on another canvas, moved by an offset, at its natural size.
#include "print/framework/ImpressionBloc.h"
#include "print/framework/ImpressionCanevas.h"

namespace brevanor {

// Every operation of the page, moved by the offset, with the state it was recorded in; the
// canvas's pen, brush and font are left as found.
void RejouerPageSurCanevas(const TPageEnregistree& page, TCanevasImp& canevas, TPointImp decalage);

// The maker's notice of a page's footer: "Brevanor" and the year.
std::string TexteMentionImp(std::int32_t annee);

}  // namespace brevanor
