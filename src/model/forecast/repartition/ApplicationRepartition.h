#pragma once
// The distribution carried into the timetable: the teachers given to the services replace the
// teachers of their courses. A course whose services give one teacher two of its parts is
// copied, each copy receiving each teacher once.
#include <cstdint>
#include <vector>

namespace brevanor {

class TEmploiDuTemps;
class TResultatParCode;

// What an application did: the services handled, the courses applied and those refused (each
// course, with its children or its copies, applied whole or left as it was).
struct TBilanApplicationRepartition {
  std::uint32_t Services = 0;
  std::vector<std::uint32_t> CoursAppliques, CoursRefuses;
};

// Applies the given and locked top-level services (with aussiSansProf every service, those
// without teacher first, their courses receiving the empty teacher) to their courses through
// the timetable facade; then each handled service's wished teacher becomes its given teacher.
// Each course is applied in a transaction of its own, taken back alone when one of its
// changes is refused. False when a service's update was refused (the failure in resultat).
// The work runs under the waiting window; afterwards every course's sort values are computed
// again, the change is signalled to the work session and the course list is refreshed, through
// the base's distribution services when installed.
bool AppliquerRepartitionAuxCours(TEmploiDuTemps& edt, bool aussiSansProf, TBilanApplicationRepartition& bilan,
                                  TResultatParCode** resultat = nullptr);

}  // namespace brevanor
