#pragma once
// Whether the course dialogs open read-only: the application runs in consultation mode, or the
// base is open read-only (or is not a base of the product). Read-only, they tick, paint and
// validate nothing.
#include "netbase/NetBaseZoK.h"
#include "ui/kit/ApplicationKit.h"

namespace brevanor {

inline bool DialogueEnConsultation(TNetBase* base) {
  if (const IApplicationKit* app = EtatAffichages().Application; app != nullptr && app->ModeConsultation()) return true;
  const auto* zok = dynamic_cast<const TNetBaseZoK*>(base);
  return zok == nullptr || zok->EstEnLectureSeule();
}

}  // namespace brevanor
