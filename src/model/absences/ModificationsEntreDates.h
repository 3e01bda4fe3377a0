#pragma once
// The week-by-week arrangements of a base lying between two dates: the substitution courses
// (statuses 2 to 4) on their weeks and the cancellations made by hand (cause 0), each on the
// weeks whose date of its course falls between the two days. Removing them puts the
// substitution courses down and gives the courses back, in one base transaction. The base's
// answers to IAmenagementsJoursFeries, installed when the absences' table is declared.
#include <cstdint>

#include "core/objects/DomaineHebdomadaire.h"

namespace brevanor {

class TNetBase;
class TNetGenre;

// The weeks of the course's own weeks whose date of the course lies between the days, both
// included.
TypeDomaineHebdomadaire DomaineCoursEntreDates(TNetBase* base, std::uint32_t cours, double debut, double fin);
bool ExisteModificationsEntreDates(TNetBase* base, double debut, double fin);
// False when one could not be removed (nothing stays removed then).
bool SupprimerModificationsEntreDates(TNetBase* base, double debut, double fin);

// Installs the base's arrangements on the dates for the public holidays (the absences' table
// declared on a base).
void InstallerAmenagementsJoursFeries(TNetGenre* table);

}  // namespace brevanor
