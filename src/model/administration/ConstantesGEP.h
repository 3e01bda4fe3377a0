#pragma once
// The GEP constants ("CONSTANTEGEP", module 16): the school-year constants the GEP base carries,
// in practice one record (the GEP import deletes every constant before creating the new one).
// Only the number of weeks of the school year is used; the start and duration constants and the
// 25 pairs are opaque GEP values stored as read. Nothing refers to them; there is no default
// record. Readers take the first record in the table's own order.
#include <cstdint>
#include <string>

#include "core/services/Qo.h"
#include "model/orders/Genres.h"

namespace brevanor {

class TNetBase;
class TNetGenre;
class TResultatParCode;

inline constexpr std::uint32_t ModuleConstanteGEP = 16;
inline constexpr std::uint32_t NombrePairesConstanteGEP = 25;

struct TypeConstanteGEP {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::int32_t NombreSemainesAnnuelles = 0;  // GEP "CSTSEM"
  std::int32_t ConstanteDebut = 0;           // GEP "CSTDEB"
  std::int32_t ConstanteDuree = 0;           // GEP "CSTDUR"
  // Pair N: GEP "CSTSnn" then "CSTDnn" (nn = N on two digits); the GEP base gives no "CSTD25".
  std::int32_t Paires[NombrePairesConstanteGEP][2] = {};
};
static_assert(sizeof(TypeConstanteGEP) == 220);

extern const TGenreTable GenreConstanteGEP;  // "CONSTANTEGEP"

TNetGenre* TableConstanteGEP(TNetBase* base);

// The procedures: the order built and run, its error into resultat; true on success (a created
// constant becomes current). The change of the weeks acts on the current constant.
bool CreerConstanteGEPSurModele(TNetBase* base, const TypeConstanteGEP& modele, TResultatParCode** resultat,
                                std::uint8_t mode = 0);
bool SupprimerToutesLesConstantesGEP(TNetBase* base, TResultatParCode** resultat, std::uint8_t mode = 0);
bool ModifierNombreSemainesAnnuellesConstanteGEP(TNetBase* base, std::int32_t valeur, TResultatParCode** resultat,
                                                 std::uint8_t mode = 0);
// The number of constants; 0 when the base has no such table (a base made before it existed).
std::uint32_t NombreConstantesGEP(TNetBase* base);
// TypeQo::PourChaque over the table along that index, its position kept; false without the table.
bool PourChaqueConstanteGEP(TNetBase* base, std::int32_t index, TRoutineVisiteQo routine, void* donnee);
// The decimal text of the current constant's number of weeks; empty without a current constant.
std::string TexteNombreSemainesAnnuelles(TNetBase* base);

void InitialiserConstantesGEP();

}  // namespace brevanor
