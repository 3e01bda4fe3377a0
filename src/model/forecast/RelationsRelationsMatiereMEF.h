#pragma once
// The links of a mother subject-MEF relation to its daughters ("RELATIONRELATIONSMATIEREMEF",
// module 114): mother, daughter (12 bytes), a link kind of the forecast. The links are the
// reference of the two-level tree: creating (M, D) makes M its own mother and M the mother of
// D, deleting it gives D back its own number, and reading a base gives each daughter its
// mother from its link. A link that would break the tree is refused: a relation linked to
// itself, a mother that is itself a daughter or a daughter that has daughters (5), a daughter
// that has a mother already (37 with that link).
#include <cstdint>
#include <vector>

#include "model/forecast/LiensPrevision.h"

namespace brevanor {

inline constexpr std::uint32_t ModuleRelationsRelationsMatiereMEF = 114;
extern const TGenreTable GenreRelationRelationsMatiereMEF;
void InitialiserRelationsRelationsMatiereMEF();

// The link (mother, daughter), 0 when none; the links of a mother (pair order); the daughter
// link of a relation (0 when it is no daughter).
std::uint32_t LienRelationsMatiereMEF(TNetBase* base, std::uint32_t mere, std::uint32_t fille);
std::vector<std::uint32_t> LiensDeLaMereRelationsMatiereMEF(TNetBase* base, std::uint32_t mere);
std::uint32_t LienDeLaFilleRelationsMatiereMEF(TNetBase* base, std::uint32_t fille);
std::uint32_t NombreRelationsFilles(TNetBase* base, std::uint32_t mere);

}  // namespace brevanor
