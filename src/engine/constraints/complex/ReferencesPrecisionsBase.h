#pragma once
// What a base answers the precisions of complex courses and the items of a resource's courses
// (IReferencesPrecisions, ServicesPrecisions.h): its subjects, alternations, rooms' sites and
// course titles, the part-naming and site settings of its settings record, and the making of
// the class parts its precisions ask for. Installed for a base number unless another one is.
#include <cstdint>

namespace brevanor {

class TContexteApplication;

void InstallerReferencesPrecisionsBase(TContexteApplication& contexte, std::int32_t numeroBase);

}  // namespace brevanor
