#pragma once
// Room relations: a room belongs to a room group (itself a room) with a priority that orders
// the rooms of the group. The kind "RELATIONSALLES" (module 118): 16-byte wire records (the
// rooms as idents), indexes 3 (group, room; unique), 4 (room, group) and 5 (group,
// priority). A room that joins a group loses its own availabilities and a room that leaves
// one receives a copy of the group's, each change all or nothing; moving rooms into a group
// moves each room in one step, so that a room never ends in no group.
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "model/orders/Genres.h"
#include "model/orders/OrdresDB.h"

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

// A walk through room groups met a room again: the room relations of a corrupt base form a
// cycle around the room.
class ECycleGroupesSalles : public std::runtime_error {
 public:
  explicit ECycleGroupesSalles(std::uint32_t salle);
  std::uint32_t Salle;
};
extern const TGenreTable GenreRelationSalles;

// The members a walk of a group selects: 1 plain members (NombreDOccurences at most 1), 2
// group members, 4 the members of group members too (with the flags 1, after the group).
enum : std::uint8_t { MS_Simples = 1, MS_Groupes = 2, MS_Descendre = 4 };

// The reasons a room may not join a group (TRelationSalles::VerifierRattachement).
enum : std::uint32_t {
  RR_Lui = 1,             // the room is the group
  RR_Site = 2,            // another site
  RR_Capacite = 4,        // fewer seats than the group asks
  RR_AutreGroupe = 8,     // already in another group
  RR_DejaMembre = 16,     // already in the group
  RR_Occurrences = 32,    // more courses at once than the group leaves free
  RR_Imbrication = 64,    // a group into a group that is itself a member
  RR_ContientGroupe = 128,  // the room holds a group
  RR_Indisponibilite = 256, // an unavailability the group's timetable does not carry
  RR_Cours = 512,           // a course that does not fit in the group's timetable
};

// The limits of a room's courses in a group, by fortnight (TRelationSalles::VerifierRattachement).
struct TLimitesRattachement {
  std::uint32_t Premiere = 0;  // weeks of the first fortnight set
  std::uint32_t Seconde = 0;   // the other weeks
};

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

  // The walks. A walk through groups keeps the rooms it visited: a cycle of a corrupt base raises
  // ECycleGroupesSalles (a room held by two groups is walked once).
  // The outermost group of a room (0 when in no group).
  static std::uint32_t GroupeRacineDeSalle(TNetBase* base, std::uint32_t salle);
  // Make the group (the outermost group) the room table's current record; false when none.
  static bool AllerAGroupeDeSalle(TNetBase* base, std::uint32_t salle);
  static bool AllerAGroupeRacineDeSalle(TNetBase* base, std::uint32_t salle);
  // The room (when asked), then each enclosing group from the innermost outward.
  static std::vector<std::uint32_t> GroupesAscendants(TNetBase* base, std::uint32_t salle, bool avecSalle);
  // The group is the room itself or one of its enclosing groups.
  static bool SalleDansGroupe(TNetBase* base, std::uint32_t salle, std::uint32_t groupe);
  static bool EstGroupe(TNetBase* base, std::uint32_t salle);
  // NombreDOccurences is not 1, or the room has members whose occurrences add up above 0.
  static bool EstGroupeOuAMembres(TNetBase* base, std::uint32_t salle);
  // The room has a group among its members at any depth.
  static bool ContientGroupe(TNetBase* base, std::uint32_t salle);
  // Each member the flags select (MS_*), in room order, each relation made current and the
  // room table on the member, until the visitor answers true (then true).
  static bool PourChaqueMembre(TNetBase* base, std::uint32_t groupe, std::uint8_t drapeaux,
                               const std::function<bool(std::uint32_t relation, std::uint32_t salle)>& visiteur);
  static std::uint32_t SommeOccurrencesMembres(TNetBase* base, std::uint32_t groupe, std::uint8_t drapeaux);
  static std::vector<std::uint32_t> RelationsDesMembres(TNetBase* base, std::uint32_t groupe, std::uint8_t drapeaux);
  static std::vector<std::uint32_t> SallesMembres(TNetBase* base, std::uint32_t groupe, std::uint8_t drapeaux);
  // Every relation along the index (1 ident, 2 position, 3 group and room, 4 room and group, 5
  // group and priority) over a snapshot, each made current, until the visitor answers true.
  static bool PourChaque(TNetBase* base, std::int32_t index, const std::function<bool(std::uint32_t relation)>& visiteur);
  // The group's relations by priority, each made current, until the visitor answers true.
  static bool PourChaqueRelationParPriorite(TNetBase* base, std::uint32_t groupe,
                                            const std::function<bool(std::uint32_t relation)>& visiteur);
  // Position the table on the relation (group, room) / (room, group); true on an exact hit.
  static bool ChercherGroupeSalle(TNetBase* base, std::uint32_t groupe, std::uint32_t salle);
  static bool ChercherSalleGroupe(TNetBase* base, std::uint32_t salle, std::uint32_t groupe);
  // The groups of relations whose group takes fewer than 2 courses at once, ascending, once each.
  static std::vector<std::uint32_t> GroupesInvalides(TNetBase* base);
  // Whether room R may join group G of capacity C, N courses at once and site S (the group's
  // members counted when asked): 0 refused, 2 every course fits but a limit is passed, 1 else.
  // With a reason set every test runs and adds its bit (RR_*), and any bit refuses.
  static std::uint32_t VerifierRattachement(TNetBase* base, std::uint32_t groupe, std::uint32_t salle,
                                            std::uint32_t capacite, bool compterMembres,
                                            const TLimitesRattachement* limites, std::uint32_t* raisons,
                                            std::uint32_t occurrences, std::uint32_t site);
  // The check with the group's own capacity, occurrences and site, its members counted.
  static bool RattachementCompatible(TNetBase* base, std::uint32_t groupe, std::uint32_t salle);
  // The text dump: "RelationSalles", the items of the mask (bits 0 to 4: number, position,
  // ident, group, room); with details each room's dump (its name) below.
  static std::string DecrireArticle(TNetBase* base, std::uint32_t relation, std::uint64_t champs = ~0ull,
                                    std::string_view suffixe = {}, std::int32_t retrait = 0, bool details = false,
                                    bool parIdent = false);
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
