#pragma once
// The copy of an absence from another open base during a merge that takes the absences: its
// reason and resource through the merge's correspondences, its places carried over by date
// and time of day into this base's year and grid (a start on a day off or a public holiday
// moved to the next open day, an end to the previous one), cut to the chosen weeks when the
// merge keeps only some, and laid down where the resource has no absence yet: one absence per
// run of places not covered, its courses cancelled.
#include <cstdint>
#include <optional>
#include <utility>

namespace brevanor {

class TNetBase;
class TNetGenre;
class TNetParametresFusion;
class TResultat;

// The source absence's places in the target base (first, last); none when they fall outside
// its year, the hour shift given in target hours.
std::optional<std::pair<std::uint32_t, std::uint32_t>> ConvertirPlacesEntreBases(TNetBase* source, TNetBase* cible,
                                                                                   std::uint32_t debut,
                                                                                   std::uint32_t fin,
                                                                                   std::int32_t decalageHeures);

// The merge of one source absence (the kind's merge hook).
TResultat* FusionnerAbsence(TNetGenre* table, void* source, TNetParametresFusion* parametres);

}  // namespace brevanor
