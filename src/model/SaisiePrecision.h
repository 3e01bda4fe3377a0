#pragma once
// Precision entries: one resource relation of a complex course going with one group of
// precision, in one form. The kind "WinSaisiePrecision" (module 135): 300-byte records,
// the same layout in memory and on the wire; indexes 1 (ident), 2 (position) and 3
// (relation, group index; unique).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/objets/DomaineHebdomadaire.h"
#include "model/Genres.h"

namespace brevanor {

class TNetGenre;

struct TypeSaisiePrecision {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint32_t NumeroRelationCoursRessource = 0;
  std::uint32_t IndiceGroupePrecision = 0;  // from 0
  TypeDomaineHebdomadaire DomainePrecise;
  std::uint8_t FormePrecision = 0;          // 0 to 3
  std::uint32_t Partition = 0;
  std::uint32_t PartitionPredefinie = 0;    // 1 or 2
  std::uint32_t Matiere = 0;
  std::uint32_t Alternance = 0;
  std::uint32_t Ponderation = 0;
  TTexteCourt<255> NomGroupePrecise;
};
static_assert(sizeof(TypeSaisiePrecision) == 300);
static_assert(offsetof(TypeSaisiePrecision, FormePrecision) == 23);
static_assert(offsetof(TypeSaisiePrecision, NomGroupePrecise) == 44);

inline constexpr std::uint32_t ModuleSaisiePrecision = 135;
extern const TGenreTable GenreSaisiePrecision;

// The precision-entry table of a base; nil when it has none.
TNetGenre* TableSaisiePrecision(TNetBase* base);
// True on an exact match of (relation, group index); the entry becomes current.
bool ExisteSaisiePrecision(TNetGenre* table, std::uint32_t relation, std::uint32_t indiceGroupe);
// The group indices of the relation's entries, in increasing order.
std::vector<std::uint32_t> IndicesGroupesDeRelation(TNetGenre* table, std::uint32_t relation);

// Registers the kind and its orders.
void InitialiserSaisiePrecision();

}  // namespace brevanor
