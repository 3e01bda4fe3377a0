#pragma once
// The periods of the selected courses: the record of the weeks they share and the weeks only
// some of them have, the per-course steps that fill it and apply it, the tests the periods
// dialog asks, the change of the whole selection run with the closed periods open, and the
// shared alternation list kept in the order of the alternation table. They work on the
// running context of AffichageCoursFiches.h (its ChoixPeriodesCours).
#include <cstdint>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "ui/resources/courses/models/PeriodesCoursChoix.h"

namespace brevanor {

// The columns of the course list whose sort follows the periods and the alternation.
inline constexpr std::uint8_t ColonneTriPeriodesCours = 3;
inline constexpr std::uint8_t ColonneTriAlternanceCours = 20;

// The calendar rank of a course as the record counts it (1 or 2).
std::int32_t RangPeriodesCours(std::uint32_t cours);

// Adds the current course's possible weeks to the record (batch step; never modifies).
void RepartirPeriodesCoursCourant(TChoixPeriodesCours& choix, bool& modifie);
// Fills the context's record from the course sheet's courses: cleared, then one course's
// weeks in B of its rank, or every course's weeks shared out.
void RepartirPeriodesSelection();

// Gives the current course the weeks the record leaves it (batch step): child courses are
// left alone; weeks equal to the school year's are stored as weeks 1 to 52, others lose the
// weeks outside the school year; a course the record would leave with no week is left
// alone. `modifie` is set only when the facade took the new weeks.
void ChangerPeriodesCoursCourant(const TChoixPeriodesCours& choix, bool& modifie);

// 0 when no selected course of that calendar rank meets the weeks, 1 when some do, 2 when all do.
std::uint8_t EtatPeriodeSelection(std::int32_t rang, const TypeDomaineHebdomadaire& semaines);
// False as soon as a selected course would be left with no week by the context's record.
bool PeriodesChoisiesCouvrentCours();

// Applies the context's record to the course sheet's courses through the batch driver, with
// the whole year active, the closed weeks cleared and the closed periods of the base opened;
// the whole change is one base transaction. The active period and the week sets are put back
// and the closed periods closed again however it ends: the change is rolled back when a step
// stops it with an exception, or when the periods cannot be closed again. The courses changed.
std::vector<std::uint32_t> AppliquerPeriodesSelection();

// Inserts the alternation into the shared alternation list before the first one that comes
// after it in the alternation table's index 3; at the end when none does.
void InsererAlternanceTriee(std::uint32_t alternance);

}  // namespace brevanor
