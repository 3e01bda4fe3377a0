#pragma once
// What a base answers the course-resource relations about its resources (IRessourcesRelations,
// ServicesRelations.h): how many courses a resource takes at once, and its relatives (the
// groups holding a class or class part, a part's class, a class's parts, a group's components,
// linked parts, a room group's rooms), read from the base's records. Installed from the
// relation kind's declaration on a base unless another one is installed there.
#include <cstdint>

namespace brevanor {

class TNetBase;
class TNetGenre;

void InstallerRessourcesRelationsBase(TNetGenre* table);

// Whether resource r of genre g belongs to resource R of genre G: a group's component (a class
// or class part), a class's part, a part linked to the part R, a room of the room group R
// (directly or through the room's group). Any other pair of genres answers false.
bool RessourceLiee(TNetBase* base, std::uint8_t genreR, std::uint32_t ressourceR, std::uint8_t genre,
                   std::uint32_t ressource);

}  // namespace brevanor
