#pragma once
// The window kit's side of typing council people (models/SaisiePersonnesConseil.h): the
// homonyms of a typed student chosen among boxes (none checked: a new student), the guardian
// identification window for a typed guardian, a refusal beeped and shown.
#include "meetings/ui/councils/models/SaisiePersonnesConseil.h"

namespace brevanor {

IServicesSaisiePersonnes& ServicesSaisiePersonnesKit();

}  // namespace brevanor
