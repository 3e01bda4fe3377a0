#pragma once
// Room-group priorities: for each room group, in which order its teachers and its classes
// are served by the room distributor. The kind "PRIORITERESSOURCEGROUPEDESALLES" (module
// 72): 20-byte wire records (group and resource as idents), indexes 3 (group, genre,
// resource; unique) and 4 (group, genre, priority); the record (0, 0, genre 2) is the
// protected blank record. The recomputation keeps a group's list in step with the courses
// that use the group, in one transaction.
#include <cstdint>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "model/orders/Genres.h"
#include "model/orders/OrdresDB.h"

namespace brevanor {

class TNetGenre;
class TResultatParCode;

struct TypePrioriteRessourceGroupeDeSalles {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint32_t GroupeDeSalles = 0;  // the room that is the group
  std::uint32_t Ressource = 0;       // in the table of its genre
  std::uint8_t GenreRessource = 2;   // 0 teacher, 2 class (any genre 0 to 4 is accepted)
  std::uint32_t PrioriteRessource = 0;  // rank in the group's list, from 1
};

inline constexpr std::uint32_t ModulePrioriteRessourceGroupeDeSalles = 72;
extern const TGenreTable GenrePrioriteRessourceGroupeDeSalles;

// Creation from parameters (published NumeroGroupeDeSalles, NumeroRessource, _GenreRessource,
// PrioriteRessource; group and resource travel as idents): the model built, then the
// creation on the model in the same mode.
class TOrdreCreerPrioriteRessourceGroupeDeSalles : public TOrdreDBReseauCreation {
  BV_CLASSE(TOrdreCreerPrioriteRessourceGroupeDeSalles)

 public:
  using TOrdreDBReseauCreation::TOrdreDBReseauCreation;
  void SerialiserModeRequete(IFormatter* f) override;
  void DeserialiserModeRequete(IFormatter* f) override;
  TResultat* Traiter() override;
};

// The table and lookups.
TNetGenre* TablePrioritesGroupeDeSalles(TNetBase* base);
// The record (group, genre, resource) exists (it becomes current).
bool ExistePrioriteRessourceGroupeDeSalles(TNetBase* base, std::uint32_t groupe, std::uint8_t genre,
                                           std::uint32_t ressource);
// The priority records of a group, by genre then priority (index 4).
std::vector<std::uint32_t> PrioritesDuGroupeDeSalles(TNetBase* base, std::uint32_t groupe);
// The priority records of a resource, by group.
std::vector<std::uint32_t> PrioritesDeRessource(TNetBase* base, std::uint8_t genre, std::uint32_t ressource);
bool LirePrioriteGroupeDeSalles(TNetBase* base, std::uint32_t numero, TypePrioriteRessourceGroupeDeSalles& article);

// The procedures: each builds one order, runs it, hands an error into resultat and answers
// whether it succeeded (a creation: whether the created record exists, then current).
bool CreerPrioriteRessourceGroupeDeSallesSurModele(TNetBase* base, const TypePrioriteRessourceGroupeDeSalles& modele,
                                                   TResultatParCode** resultat, std::uint8_t mode = 0);
bool CreerPrioriteRessourceGroupeDeSalles(TNetBase* base, std::uint32_t groupe, std::uint32_t ressource,
                                          std::uint8_t genre, std::uint32_t priorite, TResultatParCode** resultat,
                                          std::uint8_t mode = 0);
// The current record.
bool SupprimerPrioriteRessourceGroupeDeSalles(TNetBase* base, bool forcerSiParDefaut, TResultatParCode** resultat,
                                              std::uint8_t mode = 0);
bool SupprimerTableauDePrioritesRessourceGroupeDeSalles(TNetBase* base, const std::vector<std::uint32_t>& numeros,
                                                        TResultatParCode** resultat, std::uint8_t mode = 0);
// The priority of the current record.
bool ModifierPrioriteRessourceGroupeDeSalles(TNetBase* base, std::uint32_t priorite, TResultatParCode** resultat,
                                             std::uint8_t mode = 0);

// Brings the group's priority list in step with the courses that use the group (not father
// courses, potential weeks meeting weeks 1 to 52): the teachers and classes of those courses
// (a class part counts as its class) keep their order, the newcomers come last, the others
// go. A list already in step runs no order. A change runs in one transaction: on a failure
// the former list stays and the failure is answered (nil on success). When asked, the
// resources of those courses whose weeks meet the set S (extracted courses only when
// extraits) are appended to the arrays by genre, in priority order.
[[nodiscard]] TResultat* RecalculerPrioritesGroupeDeSalles(TNetBase* base, std::uint32_t groupe,
                                                           std::vector<std::uint32_t>* professeurs = nullptr,
                                                           std::vector<std::uint32_t>* classes = nullptr,
                                                           const TypeDomaineHebdomadaire& semaines =
                                                               TypeDomaineHebdomadaire::AnneeEntiere());

// The same for the current room (the class services' current room; none: nothing done), on
// weeks 1 to 52, without output.
[[nodiscard]] TResultat* RecalculerPrioritesGroupeDeSallesCourant(TNetBase* base);

// Registers the kind and its orders.
void InitialiserPrioriteGroupeDeSalles();

}  // namespace brevanor
