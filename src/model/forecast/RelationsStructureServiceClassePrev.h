#pragma once
// The links of a structure of forecast classes to the services it gathers
// ("RELATIONSTRUCTURESERVICECLASSEPREV", module 128): structure, service.
#include <cstdint>
#include <vector>

#include "model/forecast/LiensPrevision.h"

namespace brevanor {

inline constexpr std::uint32_t ModuleRelationStructureServiceClassePrev = 128;
extern const TGenreTable GenreRelationStructureServiceClassePrev;
void InitialiserRelationsStructureServiceClassePrev();

// The services of structure S; the structures of service V (index orders).
std::vector<std::uint32_t> ServicesDeStructureClassePrev(TNetBase* base, std::uint32_t structure);
std::vector<std::uint32_t> StructuresDuServiceClassePrev(TNetBase* base, std::uint32_t service);

}  // namespace brevanor
