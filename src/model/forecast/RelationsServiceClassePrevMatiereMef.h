#pragma once
// The links of a forecast class service to the subject-MEF relations whose hours it realises
// ("RELATIONSERVICECLASSEPREVMATIEREMEF", module 119): service, relation.
#include <cstdint>
#include <vector>

#include "model/forecast/LiensPrevision.h"

namespace brevanor {

inline constexpr std::uint32_t ModuleRelationServiceClassePrevMatiereMef = 119;
extern const TGenreTable GenreRelationServiceClassePrevMatiereMef;
void InitialiserRelationsServiceClassePrevMatiereMef();

// The subject-MEF relations of service S; the services of relation R (index orders).
std::vector<std::uint32_t> RelationsMatiereMefDuServiceClassePrev(TNetBase* base, std::uint32_t service);
std::vector<std::uint32_t> ServicesClassePrevDeRelationMatiereMef(TNetBase* base, std::uint32_t relation);

}  // namespace brevanor
