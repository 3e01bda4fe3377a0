#pragma once
// Precision entries: one resource relation of a complex course going with one group of
// precision, in one form. The kind "WinSaisiePrecision" (module 135): 300-byte records,
// the same layout in memory and on the wire; indexes 1 (ident), 2 (position) and 3
// (relation, group index; unique).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "model/orders/Genres.h"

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

// ---- Walks of the precision entries of the current base's table (SaisiesPrecisionParcours.cpp).
// Each visit has its entry current; a true answer stops the walk (the answer then true);
// the table's position comes back after it. The entries are gathered first, so that a
// visitor may change or delete them.
using TVisiteSaisiePrecision = std::function<bool(std::uint32_t saisie)>;
// The entry numbers of the relation, in index 3 order.
std::vector<std::uint32_t> SaisiesPrecisionDeRelation(TNetBase* base, std::uint32_t relation);
bool PourChaqueSaisiePrecisionDeRelation(TNetBase* base, std::uint32_t relation, const TVisiteSaisiePrecision& visite);
// The entries of each relation of the course whose weeks meet the week set.
bool PourChaqueSaisiePrecisionDuCours(TNetBase* base, std::uint32_t cours, const TVisiteSaisiePrecision& visite,
                                      const TypeDomaineHebdomadaire& semaines);
void AjouterSaisiesPrecisionDuCours(TNetBase* base, std::uint32_t cours, std::vector<std::uint32_t>& liste,
                                    const TypeDomaineHebdomadaire& semaines);
// The entries that use the partition, subject, alternation or weighting, in number order.
bool PourChaqueSaisiePrecisionDePartition(TNetBase* base, std::uint32_t partition, const TVisiteSaisiePrecision& visite);
bool PourChaqueSaisiePrecisionDeMatiere(TNetBase* base, std::uint32_t matiere, const TVisiteSaisiePrecision& visite);
bool PourChaqueSaisiePrecisionDAlternance(TNetBase* base, std::uint32_t alternance,
                                          const TVisiteSaisiePrecision& visite);
bool PourChaqueSaisiePrecisionDePonderation(TNetBase* base, std::uint32_t ponderation,
                                            const TVisiteSaisiePrecision& visite);
// The array emptied, then filled with those entries; their count.
std::uint32_t SaisiesPrecisionDePartition(TNetBase* base, std::vector<std::uint32_t>& saisies, std::uint32_t partition);
std::uint32_t SaisiesPrecisionDeMatiere(TNetBase* base, std::vector<std::uint32_t>& saisies, std::uint32_t matiere);
std::uint32_t SaisiesPrecisionDAlternance(TNetBase* base, std::vector<std::uint32_t>& saisies,
                                          std::uint32_t alternance);
std::uint32_t SaisiesPrecisionDePonderation(TNetBase* base, std::vector<std::uint32_t>& saisies,
                                            std::uint32_t ponderation);
class TErreur;
// Deletes the current entry through the kind's deletion order: always a report,
// "Suppression de la saisie précision " or "Suppression impossible pour la saisie précision "
// followed by the entry's dump (nil without a current entry).
[[nodiscard]] TErreur* SupprimerSaisiePrecisionCourante(TNetBase* base);

}  // namespace brevanor
