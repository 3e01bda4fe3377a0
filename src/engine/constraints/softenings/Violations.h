#pragma once
// The violation records of a base: "VIOLATION" (one record per violation identity, with the
// tally and the count of contributions of each of the 52 weeks, and the located span) and
// "RELATIONVIOLATIONCOURS" (one record per course contributing to a violation, with the
// weeks it contributes on, its contribution and, for a master-slave pair, the slave course).
// Both are kinds on the generic pattern; the identity travels with the resource's and the
// subject constraint's idents, a relation with the courses' and the violation's idents, the
// fathers recomputed when a relation is read. Bases before 12.00 read no violation and no
// relation: a base that had some asks for a rebuild of its violations.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/objects/DomaineHebdomadaire.h"
#include "engine/constraints/softenings/TypesViolations.h"
#include "model/orders/Genres.h"

namespace brevanor {

class TContexteApplication;
class TNetBase;
class TNetGenre;

struct TypeArticleViolation {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  TypeIdentiteViolation Identite;
  TypeDomaineHebdomadaire SemainesViolees{};
  std::array<TypeCumulSemaine, 52> Cumuls{};  // week w at index w - 1
  std::uint8_t Zero = 0;                      // a working mark while a base file is read
  std::array<std::uint32_t, 52> Comptes{};
  std::uint32_t PlaceSituee = 0xFFFFFFFFu;
  std::uint32_t LongueurSituee = 0;
};
static_assert(sizeof(TypeArticleViolation) == 1344);
static_assert(offsetof(TypeArticleViolation, SemainesViolees) == 28 && offsetof(TypeArticleViolation, Cumuls) == 35 &&
              offsetof(TypeArticleViolation, Comptes) == 1128 && offsetof(TypeArticleViolation, PlaceSituee) == 1336);

struct TypeRelationViolationCours {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint32_t NumeroCours = 0;
  std::uint32_t NumeroViolation = 0;
  std::uint32_t NumeroCoursPere = 0;
  TypeDomaineHebdomadaire DomaineSiAbsent{};
  std::uint8_t Zero = 0;
  std::uint32_t NumeroCompliceEsclave = 0;
  std::uint32_t NumeroPereCompliceEsclave = 0;
  TypeDomaineHebdomadaire DomaineContribution{};
  TypeCumulSemaine Contribution{};
};
static_assert(sizeof(TypeRelationViolationCours) == 64);
static_assert(offsetof(TypeRelationViolationCours, DomaineSiAbsent) == 20 &&
              offsetof(TypeRelationViolationCours, NumeroCompliceEsclave) == 28 &&
              offsetof(TypeRelationViolationCours, DomaineContribution) == 36 &&
              offsetof(TypeRelationViolationCours, Contribution) == 43);

inline constexpr std::uint32_t ModuleViolation = 86;
inline constexpr std::uint32_t ModuleRelationViolationCours = 87;
inline constexpr std::uint32_t TailleReseauViolation = 1340;
inline constexpr std::uint32_t TailleReseauRelationViolationCours = 52;

extern const TGenreTable GenreViolation;               // "VIOLATION"
extern const TGenreTable GenreRelationViolationCours;  // "RELATIONVIOLATIONCOURS"

// The default violation: identity (1, 0, 1536, 0, 0), no week, no located place. Its presence
// in the table means that violation tracking is on.
TypeArticleViolation ViolationParDefaut();
bool EstViolationParDefaut(const TypeArticleViolation& violation);

// The tables of a base (nil when the base has none).
TNetGenre* TableViolations(TNetBase* base);
TNetGenre* TableRelationsViolationCours(TNetBase* base);
// The number of the default violation of the base (0 when absent).
std::uint32_t NumeroViolationParDefaut(TNetBase* base);

// The walks over the violations and relations of a base: the records are taken first, each is
// read again just before its routine (one deleted meanwhile is skipped), and the first routine
// answering true stops the walk, which then answers true.
using TRoutineViolation = std::function<bool(std::uint32_t numero, const TypeArticleViolation& violation)>;
using TRoutineRelationViolation = std::function<bool(std::uint32_t numero, const TypeRelationViolationCours& relation)>;
// The violations of the resource (genre, number), in the order of their diagnostics.
bool ParcourirViolationsDeRessource(TNetBase* base, std::uint8_t genre, std::uint32_t ressource,
                                    const TRoutineViolation& routine);
// The violations of a subject diagnostic of that genre naming the subject constraint.
bool ParcourirViolationsDeContrainteMatiere(TNetBase* base, std::uint8_t genre, std::uint32_t contrainte,
                                            const TRoutineViolation& routine);
// The relations of the violation.
bool ParcourirRelationsDeViolation(TNetBase* base, std::uint32_t violation, const TRoutineRelationViolation& routine);
// The relations naming the course as contributing course, then as accomplice.
bool ParcourirRelationsDuCours(TNetBase* base, std::uint32_t cours, const TRoutineRelationViolation& routine);

// The same on the current record: of the genre's resource table, of the subject constraints
// of classes (genres 2 and 3 only), of the courses.
bool ParcourirViolationsDeRessourceCourante(TNetBase* base, std::uint8_t genre, const TRoutineViolation& routine);
bool ParcourirViolationsDeContrainteMatiereCourante(TNetBase* base, std::uint8_t genre,
                                                    const TRoutineViolation& routine);
bool ParcourirRelationsDuCoursCourant(TNetBase* base, const TRoutineRelationViolation& routine);

// The dumps of a violation and of a relation: the items of the fields asked (bit k for field
// k: 0 the number, 1 the position, 2 the ident, then a violation's identity, weeks violated and
// located span, a relation's courses, violation, contribution weeks and weeks if absent), the
// suffix, the indentation, idents in place of numbers, and for a relation the course's and the
// violation's dumps below it. A violation that does not exist: "Violation N°n inconnue".
std::string TexteViolation(TNetBase* base, std::uint32_t numero, std::uint8_t champs, std::string_view suffixe = {},
                           std::int32_t retrait = 0, bool avecIdents = false);
std::string TexteRelationViolationCours(TNetBase* base, std::uint32_t numero, std::uint8_t champs,
                                        std::string_view suffixe = {}, std::int32_t retrait = 0,
                                        bool avecIdents = false, bool avecDetail = false);

// A base read from a file older than 12.00 that held violations asks for their rebuild; the
// request is taken (and cleared) by whoever rebuilds them.
bool ReconstructionViolationsDemandee(TContexteApplication& contexte, std::int32_t numeroBase);
void DemanderReconstructionViolations(TContexteApplication& contexte, std::int32_t numeroBase, bool demande = true);

// Registers both kinds (module start).
void InitialiserViolations();

}  // namespace brevanor
