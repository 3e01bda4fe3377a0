#pragma once
// The links of a forecast service to each of its sub-services ("RELATIONSERVICESPREVISIONNELS",
// module 124): parent, sub-service; index 4 on the sub-service alone. Creating a link marks
// the parent and the sub-service; deleting it makes the sub-service a service of its own.
#include <cstdint>
#include <vector>

#include "model/forecast/LiensPrevision.h"

namespace brevanor {

inline constexpr std::uint32_t ModuleRelationServicesPrevisionnels = 124;
extern const TGenreTable GenreRelationServicesPrevisionnels;
void InitialiserRelationsServicesPrevisionnels();

// The parent of service S (0: none); the sub-services of parent P (index order).
std::uint32_t PereDuServicePrevisionnel(TNetBase* base, std::uint32_t service);
std::vector<std::uint32_t> ServicesPrevisionnelsFils(TNetBase* base, std::uint32_t pere);

}  // namespace brevanor
