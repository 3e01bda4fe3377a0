#pragma once
// The links of a class of the base to the MEF it is taught by ("RELATIONCLASSEMEF", module
// 86): class, MEF. Deleting a link takes away from the class the forecast services that came
// only from that MEF, and from the others their link to its subject-MEF relations.
#include <cstdint>
#include <vector>

#include "model/forecast/LiensPrevision.h"

namespace brevanor {

inline constexpr std::uint32_t ModuleRelationClasseMEF = 86;
extern const TGenreTable GenreRelationClasseMEF;
void InitialiserRelationsClasseMEF();

// The link (class, MEF) exists; the MEF of a class, the classes of a MEF (index orders).
bool ExisteRelationClasseMEF(TNetBase* base, std::uint32_t classe, std::uint32_t mef);
std::vector<std::uint32_t> MEFsDeClasse(TNetBase* base, std::uint32_t classe);
std::vector<std::uint32_t> ClassesDeMEF(TNetBase* base, std::uint32_t mef);

}  // namespace brevanor
