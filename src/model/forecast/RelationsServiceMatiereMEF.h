#pragma once
// The links of a forecast service to the subject-MEF relations whose hours it realises
// ("RELATIONSERVICEMATIEREMEF", module 120): service, relation.
#include <cstdint>
#include <vector>

#include "model/forecast/LiensPrevision.h"

namespace brevanor {

inline constexpr std::uint32_t ModuleRelationServiceMatiereMEF = 120;
extern const TGenreTable GenreRelationServiceMatiereMEF;
void InitialiserRelationsServiceMatiereMEF();

// The links of service S (pair index order); the services of relation R.
std::vector<std::uint32_t> RelationsServiceMatiereMEFDuService(TNetBase* base, std::uint32_t service);
std::vector<std::uint32_t> ServicesPrevisionnelsDeRelationMatiereMEF(TNetBase* base, std::uint32_t relation);

}  // namespace brevanor
