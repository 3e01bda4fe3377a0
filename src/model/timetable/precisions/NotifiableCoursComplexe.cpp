/*
 * Asks a control for the notice interface and runs the notice on it; an empty notice still returns
 * true.
 */
#include "model/timetable/precisions/NotifiableCoursComplexe.h"

namespace brevanor {

bool NotifierCoursComplexe(IInterface* controle, const std::function<void(INotifiableCoursComplexe&)>& notice) {
  TRef<INotifiableCoursComplexe> notifiable = Supports<INotifiableCoursComplexe>(controle);
  if (!notifiable) return false;
  if (notice) notice(*notifiable);
  return true;
}

}  // namespace brevanor
