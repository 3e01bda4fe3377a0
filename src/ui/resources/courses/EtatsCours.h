#pragma once
// The course state actions of the course list: locking the selected (or marked) courses at
// their place or always placed, unlocking them, making them variable or fixed, and the
// dispatcher the course state dialog and the main menu go through. Each builds its question
// from the courses' counts (models/EtatsCoursQuestions.h), asks it, then runs its per-course
// step through the batch driver. A lock is the same on every period of a course: while an
// action asks and runs, every calendar's open weeks are the whole year.
#include <array>
#include <cstdint>
#include <functional>

#include <string>

#include "core/objects/DomaineHebdomadaire.h"
#include "kernel/TableauIndices.h"
#include "ui/resources/TraitementParLot.h"
#include "ui/resources/courses/GardeSemainesPeriodeActive.h"
#include "ui/resources/courses/QuestionsActions.h"

namespace brevanor {

class TNetBase;

// What the course actions share.
// The translation of their keys.
TTraductionAction TraductionActionsCours();
// The active period's name; whether a change of the courses is restricted: the active
// period is not the whole year and some course of the set does not lie wholly inside it.
std::string NomPeriodeActive(TNetBase* base);
bool ChangementRestreintPeriodeActive(TNetBase* base, const TTableauIndices& cours);
// The marked courses an action treats without the whole selection: the normal teaching
// courses that are not children, in the domain and extracted.
void CoursMarquesATraiter(TNetBase* base, TTableauIndices& cours);
// The run of an action once confirmed: the zoomed window's grids refreshed, the step through
// the batch driver (from the sheet with the whole selection, else over the marked courses;
// with gauge, the active-period filter as asked), then the sheet's summary recomputed and
// every room noted for refresh. The final step runs when the batch ran to its end.
void ExecuterActionCours(const TRoutineCours& etape, bool toutSelection, bool actualiserClasses, bool sansFiltre,
                         const std::function<void()>& finale = nullptr);

// The state codes: 0 un-place, 1 lock at place, 2 lock always placed, 3 unlock always placed,
// 4 and 5 inter-class on and off, 6 unlock at place, 7 fixed, 8 variable, 9 and 10 the
// unlocks 3 and 6 without refreshing the classes, then un-place. Another code does nothing.
bool ChangerEtatCours(bool toutSelection, std::uint8_t code, bool avecConfirmation);

// With confirmation the question follows the preference; without, it is asked only when the
// change is restricted. The locks answer true; the unlocks whether the run took place.
bool VerrouillerMemePlace(bool toutSelection, bool avecConfirmation);
bool VerrouillerToujoursPlace(bool toutSelection, bool avecConfirmation);
bool DeverrouillerToujoursPlace(bool toutSelection, bool avecConfirmation, bool actualiserClasses, bool toutesPeriodes);
bool DeverrouillerMemePlace(bool toutSelection, bool avecConfirmation, bool actualiserClasses, bool toutesPeriodes);
// Fractionnable 1 (variable) or 0 (fixed); true.
bool ModifierFractionnableSelection(std::uint8_t valeur, bool toutSelection);

// The per-course steps (the course table's current course); a course counts as modified only
// when the facade refuses nothing.
void VerrouillerMemePlaceCoursCourant(bool& modifie);
void VerrouillerToujoursPlaceCoursCourant(bool unique, bool& modifie);
void DeverrouillerToujoursPlaceCoursCourant(bool& modifie);
void DeverrouillerMemePlaceCoursCourant(bool& modifie);
void ModifierFractionnableCoursCourant(std::uint8_t valeur, bool& modifie);

}  // namespace brevanor
