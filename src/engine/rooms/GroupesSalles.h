#pragma once
// Walks through room groups for the room distributor, guarded against a cycle of room relations
// in a corrupt base.
#include <cstdint>
#include <functional>
#include <vector>

#include "model/people/RelationSalles.h"

namespace brevanor {

// The rooms whose occupation a course in the room counts in: the room, then its group, the group
// of that group and so on, stopping before the distributed group or after a room in no group
// (groupeDe answers 0). Raises ECycleGroupesSalles on a step past nombreSalles rooms.
std::vector<std::uint32_t> SallesOccupeesParSalle(std::uint32_t salle, std::uint32_t groupeDistribue,
                                                   const std::function<std::uint32_t(std::uint32_t)>& groupeDe,
                                                   std::uint32_t nombreSalles);

}  // namespace brevanor
