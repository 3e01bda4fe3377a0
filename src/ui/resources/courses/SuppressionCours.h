#pragma once
// Taking courses off the timetable from the course list: deleting the selected courses, and
// un-placing the selected or marked ones (a failed course becomes a course not placed). Both
// leave out the locked courses and those that cannot be changed in the active period, say how
// many were left out, ask a confirmation whose words follow the active and the closed periods
// (models/SuppressionCoursQuestions.h), then run one facade order per course through the batch
// driver.
#include <cstdint>

#include "kernel/TableauIndices.h"
#include "model/timetable/ServicesFicheCours.h"

namespace brevanor {

class TNetBase;

// Removes from the set the courses locked at their place (with `imposes`) and those locked
// always placed (with `toujoursPoses`); the course table's position is kept.
void RetirerCoursVerrouilles(TNetBase* base, TTableauIndices& cours, bool imposes, bool toujoursPoses);
// Takes the locked courses out of the sheet, notes the sheet changed, recomputes its summary
// and makes the remembered course current again.
void RetirerCoursVerrouillesFiche(TypeFicheCours& fiche);

// Deletes the selected courses.
void SupprimerCoursSelection();
// Its per-course step: a child course is first checked for deletion (nothing is changed when
// refused); a course lying outside the active period is split and only its part inside goes,
// the part outside staying selected.
void SupprimerUnCoursSelection(bool& modifie);

// Un-places the selected courses (whole selection) or the marked ones; true.
bool DeposerCoursSelection(bool toutSelection, bool avecConfirmation);
void DeposerUnCoursSelection(bool& modifie);

}  // namespace brevanor
