#pragma once
// The teachers' services of a base over its records (IServicesProfesseurs): the civilities,
// statuses and outside establishments a teacher names, the base's default service quota, the
// computed values of a teacher and the walks of the kinds that refer to one. Installed from
// the teacher kind's declaration on a base, unless another one is installed there.
#include <cstdint>

namespace brevanor {

class TNetBase;

// Counts a teacher's half-days of absence; given by the absences once their kind is declared
// on the base (until then a teacher has none).
using TCompteDemiJourneesAbsence = std::uint32_t (*)(TNetBase* base, std::uint32_t professeur);
void InstallerCompteDemiJourneesAbsence(TNetBase* base, TCompteDemiJourneesAbsence compte);

void InstallerServicesProfesseursBase(TNetBase* base);
// Every table read: the GEP teacher links asked while the teachers were read are made.
void LierProfesseursGEPAnciens(TNetBase* base);

}  // namespace brevanor
