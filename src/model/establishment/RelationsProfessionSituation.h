#pragma once
// Profession-situation links ("RELATIONPROFESSIONSITUATION", module 77): which professions of
// the guardians go with which situations towards employment, as the national nomenclatures give
// them. A link names an existing profession and situation, neither the empty one; one link per
// pair.
#include <cstdint>
#include <vector>

#include "model/orders/Genres.h"

namespace brevanor {

class TNetBase;
class TNetGenre;
class TResultatParCode;

struct TypeRelationProfessionSituation {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint32_t Profession = 0;
  std::uint32_t Situation = 0;
};

inline constexpr std::uint32_t ModuleRelationProfessionSituation = 77;
inline constexpr std::uint32_t TailleReseauRelationProfessionSituation = 12;
extern const TGenreTable GenreRelationProfessionSituation;
void InitialiserRelationsProfessionSituation();

TNetGenre* TableRelationProfessionSituation(TNetBase* base);
// The table positioned on the link of the pair; true when found.
bool ChercherRelationProfessionSituation(TNetBase* base, std::uint32_t profession, std::uint32_t situation);
// The same test with the table's position kept.
bool ExisteRelationProfessionSituation(TNetBase* base, std::uint32_t profession, std::uint32_t situation);

// The procedures (true on success, the error in resultat).
bool CreerRelationProfessionSituation(TNetBase* base, std::uint32_t profession, std::uint32_t situation,
                                      TResultatParCode** resultat, std::uint8_t mode = 0);
bool SupprimerRelationProfessionSituation(TNetBase* base, std::uint32_t numero, TResultatParCode** resultat,
                                          std::uint8_t mode = 0);
bool SupprimerRelationsProfessionSituation(TNetBase* base, const std::vector<std::uint32_t>& numeros,
                                           TResultatParCode** resultat, std::uint8_t mode = 0);

}  // namespace brevanor
