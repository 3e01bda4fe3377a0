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

class TResultatParCode;

// The procedures the windows call, on the precision-entry table given: each builds one
// order, runs it with Executer and no behaviour, hands an error into resultat and answers
// whether it succeeded. Mode 0 apply, 1 check only, 2 check every element then apply.
// On success the created entry becomes current.
bool CreerSaisiePrecisionSurModele(TNetGenre* table, const TypeSaisiePrecision& modele, TResultatParCode** resultat,
                                   std::uint8_t mode = 0);
// The current entry.
bool SupprimerSaisiePrecision(TNetGenre* table, bool forcer, TResultatParCode** resultat, std::uint8_t mode = 0);
// The entry of that number, the table's position kept; a missing entry: (135, 3, numero).
bool SupprimerSaisiePrecisionNumero(TNetGenre* table, std::uint32_t numero, bool forcer, TResultatParCode** resultat,
                                    std::uint8_t mode = 0);
// The model with a zero subject, alternation or weighting replaced by the empty subject, the
// empty alternation or the neutral weighting: the entry of its (relation, group index)
// changed in place when there is one (it stays current), else a new one made current.
bool EnregistrerSaisiePrecisionSurModele(TNetGenre* table, const TypeSaisiePrecision& modele,
                                         TResultatParCode** resultat, std::uint8_t mode = 0);
// One field of the current entry.
bool ModifierPartitionSaisiePrecision(TNetGenre* table, std::uint32_t valeur, TResultatParCode** resultat,
                                      std::uint8_t mode = 0);
bool ModifierMatiereSaisiePrecision(TNetGenre* table, std::uint32_t valeur, TResultatParCode** resultat,
                                    std::uint8_t mode = 0);
bool ModifierAlternanceSaisiePrecision(TNetGenre* table, std::uint32_t valeur, TResultatParCode** resultat,
                                       std::uint8_t mode = 0);
bool ModifierPonderationSaisiePrecision(TNetGenre* table, std::uint32_t valeur, TResultatParCode** resultat,
                                        std::uint8_t mode = 0);
bool ModifierFormePrecisionSaisiePrecision(TNetGenre* table, std::uint8_t forme, TResultatParCode** resultat,
                                           std::uint8_t mode = 0);

// Registers the kind and its orders.
void InitialiserSaisiePrecision();

}  // namespace brevanor
