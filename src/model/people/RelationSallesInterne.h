#pragma once
// What the room-relation kind's declaration takes from its other file: its checks, the
// priorities of a base before 11 and its merge.
#include <cstdint>

#include "model/orders/Genres.h"

namespace brevanor {

class TNetGenre;
class TNetParametresFusion;
class TResultat;

extern const TVerificateurGenre VerificateursRelationSalles[3];
TResultat* ApresLectureRelationSalles(TNetGenre* table, std::uint32_t numero);
TResultat* AvantFusionRelationSalles(TNetGenre* table, TNetGenre* source, TNetParametresFusion* parametres);
TResultat* ApresFusionRelationSalles(TNetGenre* table, TNetParametresFusion* parametres);
TResultat* FusionnerRelationSalles(TNetGenre* table, void* source, TNetParametresFusion* parametres);

}  // namespace brevanor
