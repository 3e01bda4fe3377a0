#pragma once
// The teachers of a forecast subject alignment ("RELATIONALIGNEMENTMATIERE", module 82):
// teacher, subject alignment; the pair index lists the alignment first. The no-teacher record
// is no teacher of an alignment.
#include <cstdint>
#include <vector>

#include "model/forecast/LiensPrevision.h"

namespace brevanor {

inline constexpr std::uint32_t ModuleRelationAlignementMatiere = 82;
extern const TGenreTable GenreRelationAlignementMatiere;
void InitialiserRelationsAlignementMatiere();

// The links of a teacher, of a subject alignment (link numbers, index orders).
std::vector<std::uint32_t> RelationsAlignementMatiereDuProfesseur(TNetBase* base, std::uint32_t professeur);
std::vector<std::uint32_t> RelationsAlignementMatiereDeAlignement(TNetBase* base, std::uint32_t alignement);

}  // namespace brevanor
