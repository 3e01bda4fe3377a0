#pragma once
// The calendars and periods that split a resource's timetable into one grid per period, and
// the public holiday test of a grid's day.
#include <cstdint>
#include <set>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"

namespace brevanor {

class TNetBase;

// The resource's calendar (a student's is his class's); 0 when none.
std::uint32_t CalendrierDeRessourceImp(TNetBase* base, std::uint32_t numero, std::uint8_t genreImp);
// The periods of the resource's calendar (of every calendar when it has none) whose weeks are
// not the whole year.
void PeriodesDeRessourceImp(TNetBase* base, std::uint32_t numero, std::uint8_t genreImp, std::set<std::uint32_t>& periodes);
// The periods of the set in the order of the period table (the list emptied first).
void PeriodesDansLOrdre(TNetBase* base, const std::set<std::uint32_t>& periodes, std::vector<std::uint32_t>& liste);
// The periods of the set grouped by calendar: with one calendar noted in the period-calendar
// links, in the period table's order; with several, calendar after calendar; with none, empty.
void PeriodesParCalendrier(TNetBase* base, const std::set<std::uint32_t>& periodes, std::vector<std::uint32_t>& liste);
// The day column of the first week of the set falls on a public holiday (false for an empty set).
bool EstJourFerieDeSemaine(TNetBase* base, std::uint32_t jour, const TypeDomaineHebdomadaire& semaines);

}  // namespace brevanor
