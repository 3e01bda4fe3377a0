#pragma once
// The courses that hinder a council session (no council may be placed over them) made
// hindering or not: the course sheet's courses or every course, council and parent courses
// left aside. A course already at the wanted value is left as it is, on the course sheet too;
// a course to make hindering while a placed council of one of its resources already overlaps
// it stays as it is; each change is its own order, a refused one leaves its course and the run
// goes on.
#include <cstdint>

#include "meetings/ui/councils/models/ContexteSessionsConseil.h"

namespace brevanor {

// The number of courses changed.
std::uint32_t ChangerPrioriteCoursGenants(TNetBase* base, std::uint32_t session, bool selectionSeule,
                                          bool prioritaire, IServicesSessionsConseil& services);

}  // namespace brevanor
