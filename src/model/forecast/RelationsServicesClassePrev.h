#pragma once
// The links of a forecast class service to each of its sub-services
// ("RELATIONSERVICESCLASSEPREV", module 123): father, child; index 4 on the child alone (the
// table itself does not forbid two fathers for one child).
#include <cstdint>
#include <vector>

#include "model/forecast/LiensPrevision.h"

namespace brevanor {

inline constexpr std::uint32_t ModuleRelationServicesClassePrev = 123;
extern const TGenreTable GenreRelationServicesClassePrev;
void InitialiserRelationsServicesClassePrev();

// The father of service S (0 when none), the service table's position kept.
std::uint32_t PereDuServiceClassePrev(TNetBase* base, std::uint32_t service);
// The children of father P in the pair index's order.
std::vector<std::uint32_t> ServicesClassePrevFils(TNetBase* base, std::uint32_t pere);

}  // namespace brevanor
