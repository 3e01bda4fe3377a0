#pragma once
// What a base answers the course-resource relations about its resources (IRessourcesRelations,
// ServicesRelations.h): how many courses a resource takes at once, and its relatives (the
// groups holding a class or class part, a part's class, a class's parts, a group's components,
// linked parts, a room group's rooms), read from the base's records. Installed from the
// relation kind's declaration on a base unless another one is installed there.
namespace brevanor {

class TNetGenre;

void InstallerRessourcesRelationsBase(TNetGenre* table);

}  // namespace brevanor
