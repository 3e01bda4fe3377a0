#pragma once
// The links of distribution services: a child to its father ("RELATIONSERVICESREPARTITION",
// module 125; a service has at most one father), whose records the father fields of the
// services mirror; and a service to each class it covers ("RELATIONSERVICEREPARTCLASSE",
// module 121). Both are link kinds of 12 bytes.
#include <cstdint>
#include <functional>
#include <vector>

#include "model/forecast/LiensPrevision.h"

namespace brevanor {

inline constexpr std::uint32_t ModuleRelationServicesRepartition = 125;
inline constexpr std::uint32_t ModuleRelationServiceRepartClasse = 121;
extern const TGenreTable GenreRelationServicesRepartition;
extern const TGenreTable GenreRelationServiceRepartClasse;
void InitialiserRelationsServicesRepartition();

// The relation naming the service as child (0: none); the father the relations give (the
// service itself when none); the relations naming it as father, in index order.
std::uint32_t GetRelationServicesRepartitionDuFils(TNetBase* base, std::uint32_t service);
std::uint32_t GetServiceRepartitionPereParRelations(TNetBase* base, std::uint32_t service);
std::vector<std::uint32_t> RelationsServicesRepartitionDuPere(TNetBase* base, std::uint32_t pere);
// Positions the service table on the father of the service; true when it is a child whose
// father exists.
bool AllerAuPereDuServiceRepartition(TNetBase* base, std::uint32_t service);
// Each child of the father, the service table on it, until the visitor answers true
// (returned); positions kept.
bool PourChaqueServiceRepartitionFils(TNetBase* base, std::uint32_t pere,
                                      const std::function<bool(std::uint32_t fils)>& visiteur);
// Appends every descendant of the service: for each child in relation order, the
// descendants of a child that has children first, then the child. The father links come
// from a file: the walk stops after as many steps as the table has services. The count.
std::size_t GetDescendantsServiceRepartition(TNetBase* base, std::uint32_t service, std::vector<std::uint32_t>& services);

// The class walks: the services of a class, the classes of a service (the other table
// positioned on each), until the visitor answers true (returned); positions kept.
bool PourChaqueServiceRepartitionDeClasse(TNetBase* base, std::uint32_t classe,
                                          const std::function<bool(std::uint32_t service)>& visiteur);
bool PourChaqueClasseDuServiceRepartition(TNetBase* base, std::uint32_t service,
                                          const std::function<bool(std::uint32_t classe)>& visiteur);

}  // namespace brevanor
