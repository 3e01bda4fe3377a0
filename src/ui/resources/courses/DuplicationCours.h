#pragma once
// The duplication command of the course list: the selected courses that can be treated in the
// active period are copied on its weeks, after a question whose words depend on the active and
// closed periods and on fixed courses; the course sheet then holds the copies. It works on the
// running context of the course operations (AffichageCoursFiches.h).
namespace brevanor {

void DupliquerCoursSelection();

}  // namespace brevanor
