#pragma once
// Room relations: a room belongs to a room group (itself a room) with a priority that orders
// the rooms of the group. The kind "RELATIONSALLES" (module 118): 16-byte wire records (the
// rooms as idents), indexes 3 (group, room; unique), 4 (room, group) and 5 (group,
// priority). A room that joins a group loses its own availabilities and a room that leaves
// one receives a copy of the group's, each change all or nothing; moving rooms into a group
// moves each room in one step, so that a room never ends in no group.
#include <cstdint>
#include <vector>

#include "model/Genres.h"
#include "model/OrdresDB.h"

namespace brevanor {

class TNetGenre;
class TResultatParCode;

struct TypeRelationSalles {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint32_t NumeroGroupe = 0;  // the room that is the group
  std::uint32_t NumeroSalle = 0;   // the member room
  std::uint32_t Priorite = 0;      // lower first
};
static_assert(sizeof(TypeRelationSalles) == 20);

inline constexpr std::uint32_t ModuleRelationSalles = 118;
extern const TGenreTable GenreRelationSalles;

// The accessors of the room-relation table of a base.
struct TRelationSalles {
  static TNetGenre* Table(TNetBase* base);
  // A cleared record.
  static TypeRelationSalles InitialiserArticle() { return {}; }
  // No room relation is a protected default record.
  static bool EstParDefaut(const TypeRelationSalles&) { return false; }
  // The relation (group, room) is found (it becomes current).
  static bool Existe(TNetBase* base, std::uint32_t groupe, std::uint32_t salle);
  // The group that directly holds a room (the first relation of the room); 0 when none.
  static std::uint32_t GroupeDeSalle(TNetBase* base, std::uint32_t salle);
  // The highest priority among the group's members; 0 when none.
  static std::uint32_t PrioriteMax(TNetBase* base, std::uint32_t groupe);
  // The relations of the group in the order of the group index (by room).
  static std::vector<std::uint32_t> RelationsDuGroupe(TNetBase* base, std::uint32_t groupe);
  // The relations of the group by increasing priority.
  static std::vector<std::uint32_t> RelationsParPriorite(TNetBase* base, std::uint32_t groupe);
  static bool Lire(TNetBase* base, std::uint32_t relation, TypeRelationSalles& article);
};

// Moves the rooms of the relations of its array into the group (published NumeroGroupe,
// travelling as the room's ident, and PrioriteMax): for each element i, the relation is
// deleted and the room joins the group with priority PrioriteMax + i + 1, both in one step
// rolled back whole when one fails; every element is tried and the failures gathered.
class TOrdreRaccrochementGroupeTableauRelationSalles : public TOrdreDBReseauTableau {
  BV_CLASSE(TOrdreRaccrochementGroupeTableauRelationSalles)

 public:
  using TOrdreDBReseauTableau::TOrdreDBReseauTableau;
  void SerialiserModeRequete(IFormatter* f) override;
  void DeserialiserModeRequete(IFormatter* f) override;
  TResultat* Traiter() override;
};

// The procedures the windows call, on the room-relation table of the base: each builds one
// order in the mode given (0 apply, 1 check only, 2 check every element then apply), runs
// it, hands an error into resultat (or under the result already there; dropped without a
// variable) and answers whether it succeeded. A creation leaves the table on the new
// relation; the deletion and the priority change act on the table's current relation.
bool CreerRelationSallesSurModele(TNetBase* base, const TypeRelationSalles& modele, TResultatParCode** resultat,
                                  std::uint8_t mode = 0);
bool CreerRelationSalles(TNetBase* base, std::uint32_t groupe, std::uint32_t salle, std::uint32_t priorite,
                         TResultatParCode** resultat, std::uint8_t mode = 0);
bool SupprimerRelationSalles(TNetBase* base, bool forcerSiParDefaut, TResultatParCode** resultat,
                             std::uint8_t mode = 0);
bool ModifierPrioriteSalleRelationSalle(TNetBase* base, std::uint32_t priorite, TResultatParCode** resultat,
                                        std::uint8_t mode = 0);
// On the relation of that number, the table's position kept; a missing relation answers
// false with (118, 3, numero).
bool ModifierPrioriteRelationSalle(TNetBase* base, std::uint32_t relation, std::uint32_t priorite,
                                   TResultatParCode** resultat, std::uint8_t mode = 0);
// Gives the group's relations, in the order of the group index, the priorities 1, 2, 3 ...
void RenumeroterPrioritesRelationsSalles(TNetBase* base, std::uint32_t groupe, TResultatParCode** resultat,
                                         std::uint8_t mode = 0);
// Moves the rooms of the relations into the group after priority prioriteMax.
bool RaccrocherRelationsSallesAuGroupe(TNetBase* base, const std::vector<std::uint32_t>& relations,
                                       std::uint32_t groupe, std::uint32_t prioriteMax, TResultatParCode** resultat,
                                       std::uint8_t mode = 0);

// Registers the kind and its orders.
void InitialiserRelationSalles();

}  // namespace brevanor
