#pragma once
// The links of a forecast class to the MEF of its pupils with the class's headcount in that
// MEF ("RELATIONCLASSEPREVMEF", module 87): class, MEF, headcount (16 bytes).
#include <cstdint>

#include "model/forecast/LiensPrevision.h"

namespace brevanor {

inline constexpr std::uint32_t ModuleRelationClassePrevMef = 87;
extern const TGenreTable GenreRelationClassePrevMef;
void InitialiserRelationsClassePrevMef();

// The headcount of the link (class C, MEF M); 0 when there is none.
std::int32_t EffectifDeClassePrevEtMef(TNetBase* base, std::uint32_t classe, std::uint32_t mef);

}  // namespace brevanor
