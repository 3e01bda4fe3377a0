#pragma once
// The links of a timetable course to the forecast service it was made from
// ("RELATIONCOURSSERVICEPREVISIONNEL", module 92): course, service, the flags "the course
// cannot be linked to the service" and "made by hand" (16 bytes); indexes 5 to 7 on the flags.
#include <cstdint>
#include <vector>

#include "model/forecast/LiensPrevision.h"

namespace brevanor {

inline constexpr std::uint32_t ModuleRelationCoursServicePrevisionnel = 92;
extern const TGenreTable GenreRelationCoursServicePrevisionnel;
void InitialiserRelationsCoursServicePrevisionnel();

// The links of a course, of a service (index orders); without those marked impossible when
// liablesSeulement.
std::vector<std::uint32_t> RelationsDuCoursPrevision(TNetBase* base, std::uint32_t cours, bool liablesSeulement);
std::vector<std::uint32_t> RelationsDuServicePrevisionnel(TNetBase* base, std::uint32_t service,
                                                          bool liablesSeulement);

}  // namespace brevanor
