#pragma once
// The absences that meet a course where it stands: of one resource, of the resources of the
// course (a class part also through its class, a class through its parts, a father course
// through its children), the course cancelled for each of them, and whether every class of
// the course is away.
#include <cstdint>
#include <map>

#include "core/objects/DomaineHebdomadaire.h"

namespace brevanor {

class TNetBase;
class TResultat;
struct TypeOccupation;

// Absence -> the weeks of the occupation on which it meets it.
using TAbsencesSemaines = std::map<std::uint32_t, TypeDomaineHebdomadaire>;

// The absences of the resource (no linked resource) meeting the occupation's steps on each of
// its weeks (a fortnight course on the weeks of its fortnight only), gathered when asked; true
// when there is one.
bool AbsencesDeRessourceSurCours(TNetBase* base, std::uint8_t genre, std::uint32_t ressource,
                                 const TypeOccupation& occupation, TAbsencesSemaines* trouvees = nullptr);
bool AbsencesDuCours(TNetBase* base, std::uint32_t cours, const TypeOccupation& occupation,
                     TAbsencesSemaines* trouvees = nullptr);
// The course cancelled for each absence met, on its weeks; nil or the first refusal.
[[nodiscard]] TResultat* AnnulerCoursSelonAbsences(TNetBase* base, std::uint32_t cours,
                                                   const TypeOccupation& occupation);
// Every class and class part of the course on week W is absent at grid place G (a part also
// by its class); false for a course without any. On a set: true on each of its weeks (an
// empty set: false).
bool ClassesDuCoursAbsentes(TNetBase* base, std::uint32_t cours, std::uint32_t place, std::int32_t semaine);
bool ClassesDuCoursAbsentesSurDomaine(TNetBase* base, std::uint32_t cours, std::uint32_t place,
                                      const TypeDomaineHebdomadaire& semaines);

}  // namespace brevanor
