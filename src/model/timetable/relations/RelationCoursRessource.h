#pragma once
// Course-resource relations: which resource (a teacher, a group, a class, a class part or a
// room) takes part in which course on which weeks, with the precisions it carries there.
// The kind "RELATIONCOURSRESSOURCE": 56-byte wire records (references as idents, the
// resource's in the table of its genre), six indexes, a default record, a change mask whose
// hooks hand the touched resources and courses to the refresh lists of the base; and the
// accessors and walks `TRelationCoursRessource`, a set of static operations on a base's
// relation table. Walk routines are std::function; a walk works on a snapshot of relation
// numbers and re-reads each record, so that a routine may change or delete relations of the
// walk. The count of relations behind a visit is a value of the visit handed to the routine:
// a nested walk has its own, and nothing of a walk outlives it.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "containers/GenreRessourceEtNumero.h"
#include "core/objects/DomaineHebdomadaire.h"
#include "model/orders/Genres.h"

namespace brevanor {

class TNetBase;
class TNetGenre;
class TResultat;

// Resource genres.
enum : std::uint8_t {
  GenreProfesseur = 0,
  GenreGroupe = 1,
  GenreClasse = 2,
  GenrePartieDeClasse = 3,
  GenreSalle = 4,
  NombreGenresRessources = 5
};

struct TypeRelationCoursRessource {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
  std::uint32_t Cours = 0;
  std::uint32_t Ressource = 0;
  std::uint8_t GenreRessource = 0;
  TTexteCourt<16> NomGroupe;
  TypeDomaineHebdomadaire DomaineRelation;
  std::uint32_t Alternance = 0;
  std::uint32_t Ponderation = 0;
  std::uint32_t Matiere = 0;
  // The last stored value, carried unchanged; non-zero: the resource is required.
  std::uint32_t RessourceObligatoire = 0;
};
static_assert(offsetof(TypeRelationCoursRessource, NomGroupe) == 17);
static_assert(offsetof(TypeRelationCoursRessource, DomaineRelation) == 34);
static_assert(offsetof(TypeRelationCoursRessource, Alternance) == 44);

inline constexpr std::uint32_t TailleReseauRelationCoursRessource = 56;
// The object kind of relations in the timetable errors.
inline constexpr std::uint32_t ModuleRelationCoursRessource = 2;
extern const TGenreTable GenreRelationCoursRessource;  // "RELATIONCOURSRESSOURCE"


// The bits of the change mask.
enum : std::uint16_t {
  MRCours = 1, MRRessource = 2, MRGenre = 4, MRNomGroupe = 8, MRDomaine = 16, MRAlternance = 32,
  MRPonderation = 64, MRMatiere = 128, MRObligatoire = 256,
  // A modification meeting these refreshes the former record's resource and courses.
  MRAvantModification = MRCours | MRRessource | MRGenre | MRDomaine | MRAlternance | MRMatiere,
  // A modification meeting these refreshes the new record's.
  MRApresModification = MRRessource | MRGenre,
};

// Course statuses the walks choose from.
enum : std::uint8_t { StatutCoursNormal = 0 };

// Visit options.
enum : std::uint8_t {
  OptionsVisiteAucune = 0,
  // Course walks: a relation whose own weeks are empty is visited too; resource walks:
  // every candidate relation is visited, with its weeks within the set (possibly empty).
  VisiteAussiSansSemaines = 1,
  // Every relation is visited whatever its weeks.
  VisiteIgnorerSemaines = 2,
  // The relations of one resource in one course are judged one by one.
  VisiteSansFusion = 4,
};
using TOptionsVisite = std::uint8_t;

// A visit of a course walk: the course, the relation the visit stands on (the relation
// table is on it during the call), the weeks of the visit.
struct TVisiteCours {
  std::uint32_t Cours = 0;
  std::uint32_t Relation = 0;
  TypeDomaineHebdomadaire Domaine;
};
using TRoutineVisiteCours = std::function<bool(const TVisiteCours&)>;

// A visit of a resource walk: the resource, how many courses it may take at once, the weeks
// of the visit, the number of relations behind it that meet the set, its first relation.
struct TVisiteRessource {
  std::uint8_t Genre = 0;
  std::uint32_t Ressource = 0;
  std::uint32_t NombreSimultane = 1;
  TypeDomaineHebdomadaire Domaine;
  std::uint32_t NombreRelations = 0;
  std::uint32_t Relation = 0;
};
using TRoutineVisiteRessource = std::function<bool(const TVisiteRessource&)>;
// A relation of a walk over relations (the relation table is on it during the call).
using TRoutineVisiteRelation = std::function<bool(std::uint32_t relation)>;

// What the relations read of a course.
struct TInfosCoursRelation {
  std::uint8_t StatutCours = 0;
  std::uint8_t Parente = 0;  // 0 plain, 1 father, 2 child
  std::uint32_t CoursPere = 0;
  TypeDomaineHebdomadaire DomainePotentiel;
};

class TRelationCoursRessource {
 public:
  TRelationCoursRessource() = delete;

  static TNetGenre* Table(TNetBase* base);

  // The default record: weeks 1 to 52, the no-alternation and no-subject records of the
  // base, required; every other field zero.
  static TypeRelationCoursRessource Initialiser(TNetBase* base);
  // The fields that differ (the mask bits above); NomGroupe compares exactly.
  static std::uint16_t ChampsModifies(const TypeRelationCoursRessource& a, const TypeRelationCoursRessource& b);
  // The mask of the last modification of the base's relation table.
  static std::uint16_t DernierMasque(TNetBase* base);

  // Reading one relation; a missing one gives the neutral values.
  static bool Lire(TNetBase* base, std::uint32_t relation, TypeRelationCoursRessource& article);
  static std::uint32_t GetNumeroCours(TNetBase* base, std::uint32_t relation);
  static std::uint32_t GetNumeroRessource(TNetBase* base, std::uint32_t relation);
  // Genre 1 (group) when missing.
  static std::uint8_t GetGenreRessource(TNetBase* base, std::uint32_t relation);
  static bool GetRessource(TNetBase* base, std::uint32_t relation, std::uint8_t& genre, std::uint32_t& ressource);
  static std::uint32_t GetNumeroMatiere(TNetBase* base, std::uint32_t relation);
  static std::uint32_t GetNumeroPonderation(TNetBase* base, std::uint32_t relation);
  static std::uint32_t GetNumeroAlternance(TNetBase* base, std::uint32_t relation);
  static TypeDomaineHebdomadaire GetDomaine(TNetBase* base, std::uint32_t relation);
  static std::string GetNomGroupe(TNetBase* base, std::uint32_t relation);
  static std::uint32_t GetIdent(TNetBase* base, std::uint32_t relation);
  static std::uint32_t NumeroDIdent(TNetBase* base, std::uint32_t ident);
  static bool ExisteNumero(TNetBase* base, std::uint32_t relation);
  // The current relation's number (0 when none).
  static std::uint32_t Courante(TNetBase* base);

  // Finding by key; what is found becomes the current relation.
  static bool Existe(TNetBase* base, std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource);
  static std::uint32_t NumeroRelation(TNetBase* base, std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource);
  static bool ChercherParRessourceEtCours(TNetBase* base, std::uint8_t genre, std::uint32_t ressource, std::uint32_t cours);
  static bool ChercherParIdent(TNetBase* base, std::uint32_t ident);
  // The N-th relation (from 1) of the resource in the course that meets the weeks.
  static bool AllerANiemeRelation(TNetBase* base, std::uint8_t genre, std::uint32_t ressource, std::uint32_t cours,
                                  const TypeDomaineHebdomadaire& domaine, std::uint32_t rang);
  // True as soon as N relations of the course to the genre meet the weeks; the table stays
  // on the last relation examined.
  static bool NombreAtteintSurDomaine(TNetBase* base, std::uint8_t genre, std::uint32_t cours, std::uint32_t nombre,
                                      const TypeDomaineHebdomadaire& domaine);
  // From the current relation to the one of the same genre and resource and the same rank
  // among equal keys in the course given; false and the starting relation current again
  // when there is none.
  static bool AllerARelationHomologue(TNetBase* base, std::uint32_t cours);

  // Lists of relation numbers, in index order.
  static std::vector<std::uint32_t> RelationsDeRessource(TNetBase* base, std::uint8_t genre, std::uint32_t ressource);
  static std::vector<std::uint32_t> RelationsDeRessourceSurDomaine(TNetBase* base, std::uint8_t genre,
                                                                   std::uint32_t ressource,
                                                                   const TypeDomaineHebdomadaire& domaine);
  // Every relation of the genre, in index 3 order (resource, then course).
  static std::vector<std::uint32_t> RelationsDeGenre(TNetBase* base, std::uint8_t genre);
  static std::vector<std::uint32_t> RelationsDuCours(TNetBase* base, std::uint32_t cours);
  static std::vector<std::uint32_t> RelationsDuCoursSurDomaine(TNetBase* base, std::uint32_t cours,
                                                               const TypeDomaineHebdomadaire& domaine);
  static std::vector<std::uint32_t> RelationsDuCoursDeGenre(TNetBase* base, std::uint32_t cours, std::uint8_t genre);
  static std::vector<std::uint32_t> RelationsDuCoursDeGenreSurDomaine(TNetBase* base, std::uint32_t cours,
                                                                      std::uint8_t genre,
                                                                      const TypeDomaineHebdomadaire& domaine);
  // The resource numbers of those relations (repeats kept), and their count.
  static std::vector<std::uint32_t> RessourcesDuCoursDeGenreSurDomaine(TNetBase* base, std::uint32_t cours,
                                                                       std::uint8_t genre,
                                                                       const TypeDomaineHebdomadaire& domaine);
  // The same resource numbers appended to the list given, which keeps its room.
  static void AjouterRessourcesDuCoursDeGenreSurDomaine(TNetBase* base, std::uint32_t cours, std::uint8_t genre,
                                                        const TypeDomaineHebdomadaire& domaine,
                                                        std::vector<std::uint32_t>& ressources);
  // The (genre, resource) of every relation of the course of a resource genre that meets the
  // weeks, repeats kept, in the order of the walks of the genres one after another (by genre,
  // then as each genre's walk gives them), appended to the list given, which keeps its room.
  static void AjouterRessourcesDuCoursSurDomaine(TNetBase* base, std::uint32_t cours,
                                                 const TypeDomaineHebdomadaire& domaine,
                                                 std::vector<TGenreRessourceEtNumero>& ressources);
  static std::uint32_t NombreRessourcesDuCoursDeGenreSurDomaine(TNetBase* base, std::uint32_t cours, std::uint8_t genre,
                                                                const TypeDomaineHebdomadaire& domaine);
  // The relations of one resource in one course; with a week set, only those that meet it.
  static std::vector<std::uint32_t> RelationsDuCoursPourRessource(TNetBase* base, std::uint32_t cours,
                                                                  std::uint8_t genre, std::uint32_t ressource,
                                                                  const TypeDomaineHebdomadaire* domaine = nullptr);
  // The (genre, resource) of each relation of the course that has a week and, unless
  // toutesSemaines, meets the weeks; without repeats a pair is listed once.
  static void ListerRessourcesDuCours(TNetBase* base, std::uint32_t cours, std::vector<TGenreRessourceEtNumero>& liste,
                                      const TypeDomaineHebdomadaire& domaine, bool toutesSemaines, bool avecRepetitions);

  // The precision entries of complex courses that refer to the relation, deleted by one
  // array order; nil when there was nothing to delete or it succeeded.
  [[nodiscard]] static TResultat* SupprimerPrecisionsDeRelation(TNetBase* base, std::uint32_t relation);

  // ---- Walks
  // Each course of the status (or of one of the statuses) in which the resource meets the
  // weeks; a resource taking several courses at once sees the consecutive relations of one
  // course as one visit (weeks united) unless VisiteSansFusion. Stops at the first true.
  static bool PourChaqueCoursDeRessourceSurDomaine(TNetBase* base, std::uint8_t genre, std::uint32_t ressource,
                                                   std::uint8_t statut, const TypeDomaineHebdomadaire& domaine,
                                                   TOptionsVisite options, const TRoutineVisiteCours& routine);
  static bool PourChaqueCoursDeRessourceDansStatuts(TNetBase* base, std::uint8_t genre, std::uint32_t ressource,
                                                    std::initializer_list<std::uint8_t> statuts,
                                                    const TypeDomaineHebdomadaire& domaine, TOptionsVisite options,
                                                    const TRoutineVisiteCours& routine);
  // (course, weeks of the visit) of each visited course.
  static std::vector<TVisiteCours> CollecterCoursDeRessource(TNetBase* base, std::uint8_t genre, std::uint32_t ressource,
                                                             std::initializer_list<std::uint8_t> statuts,
                                                             const TypeDomaineHebdomadaire& domaine,
                                                             TOptionsVisite options);
  // Each resource of the course (its relations that have a week); a resource taking several
  // courses at once sees its consecutive relations as one visit unless VisiteSansFusion.
  static bool PourChaqueRessourceDuCours(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& domaine,
                                         TOptionsVisite options, const TRoutineVisiteRessource& routine);
  // The same over every relation of one genre.
  static bool PourChaqueRessourceDuCoursDeGenre(TNetBase* base, std::uint32_t cours, std::uint8_t genre,
                                                const TypeDomaineHebdomadaire& domaine, TOptionsVisite options,
                                                const TRoutineVisiteRessource& routine);
  // Each relation of the course that meets the weeks, in index 4 order.
  static bool PourChaqueRelationDuCours(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& domaine,
                                        const TRoutineVisiteRelation& routine);
  // Each relation of exactly that key that meets the weeks, with its weeks within them.
  static bool PourChaqueRelationDeRessourceDansCours(
      TNetBase* base, std::uint8_t genre, std::uint32_t ressource, std::uint32_t cours,
      const TypeDomaineHebdomadaire& domaine,
      const std::function<bool(std::uint32_t relation, const TypeDomaineHebdomadaire& semaines)>& routine);
  // For a father course, each normal teaching child course in which the resource (or a
  // related one) takes part on the weeks; the visit's count is the number of relations of
  // the found key that meet the weeks. Nothing for an empty set or a course not a father.
  static bool PourChaqueFilsDuCoursPere(TNetBase* base, std::uint32_t pere, std::uint8_t genre, std::uint32_t ressource,
                                        const TypeDomaineHebdomadaire& domaine, const TRoutineVisiteRessource& routine);

  // ---- Searches
  // The first relation of (genre, resource, course) meeting the weeks not in the excluded
  // ones; with children, when the course has none, the same in each child course in order.
  static bool ChercherRelation(TNetBase* base, std::uint8_t genre, std::uint32_t ressource, std::uint32_t cours,
                               const TypeDomaineHebdomadaire& domaine, bool avecFils,
                               const std::vector<std::uint32_t>& exclues, std::uint32_t& relation);
  // The resource or one of its relatives has such a relation in the course (or its children);
  // unless garderPosition, the found relation becomes current.
  static bool ParcourirRessourcesApparentees(TNetBase* base, std::uint8_t genre, std::uint32_t ressource,
                                             std::uint32_t cours, const std::vector<std::uint32_t>& exclues,
                                             bool garderPosition, bool avecFils, bool etendu, bool sansComposantes,
                                             const TypeDomaineHebdomadaire& domaine);

  // ---- Counts and week sets
  // Relations of the course to the genre that meet the weeks (one per relation).
  static std::uint32_t NombreRessourcesDuCoursDeGenre(TNetBase* base, std::uint32_t cours, std::uint8_t genre,
                                                      const TypeDomaineHebdomadaire& domaine);
  // For each week of the set, the relations of that genre present that week; the largest.
  static std::uint32_t NombreMaximalParSemaine(TNetBase* base, std::uint32_t cours, std::uint8_t genre,
                                               const TypeDomaineHebdomadaire& domaine);
  // Over the periods of the course's calendar, each counted on its weeks: the largest number
  // of class and class-part relations (0 without period), the smallest (the largest unsigned
  // value without period), the largest number of class-part relations, the largest (0 without
  // period) and the smallest number of teacher relations.
  static std::uint32_t MaximumClassesParPeriode(TNetBase* base, std::uint32_t cours);
  static std::uint32_t MinimumClassesParPeriode(TNetBase* base, std::uint32_t cours);
  static std::uint32_t MaximumPartiesParPeriode(TNetBase* base, std::uint32_t cours);
  static std::uint32_t MaximumProfesseursParPeriode(TNetBase* base, std::uint32_t cours);
  static std::uint32_t MinimumProfesseursParPeriode(TNetBase* base, std::uint32_t cours);
  // For each week, the relations of the course to the resource (or, with related, to a
  // relative) whose weeks within the set hold the week; the largest; 0 for an empty set.
  static std::uint32_t CompterRessourceDansCours(TNetBase* base, std::uint32_t cours, std::uint8_t genre,
                                                 std::uint32_t ressource, bool apparentees,
                                                 const TypeDomaineHebdomadaire& domaine);
  // The union of the weeks within the set of the resource's relations to the course.
  static TypeDomaineHebdomadaire DomaineRessourceDansCours(TNetBase* base, std::uint32_t cours, std::uint8_t genre,
                                                           std::uint32_t ressource,
                                                           const TypeDomaineHebdomadaire& domaine);
  // The rank (from 1) of the relation among those of its key meeting the weeks; 0 when it
  // does not meet them.
  static std::uint32_t RangRelation(TNetBase* base, std::uint32_t relation, const TypeDomaineHebdomadaire& domaine);
  // A resource of the course on the weeks is required.
  static bool CoursAvecRessourceObligatoire(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& domaine);
  // No two teacher relations of the course share a week of the set.
  static bool ProfesseursDisjoints(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& domaine);

  // ---- Applicable precisions: a teacher's relation may carry its own subject, weighting or
  // alternation; otherwise the course's applies.
  static bool AMatierePropre(TNetBase* base, std::uint32_t relation);
  static bool APonderationPropre(TNetBase* base, std::uint32_t relation);
  static bool AAlternancePropre(TNetBase* base, std::uint32_t relation);
  // The applicable one (0 when the relation or its course is missing).
  static std::uint32_t MatiereDeRelation(TNetBase* base, std::uint32_t relation);
  static std::uint32_t PonderationDeRelation(TNetBase* base, std::uint32_t relation);
  static std::uint32_t AlternanceDeRelation(TNetBase* base, std::uint32_t relation);
  // Positions the course table on the relation's course and the subject (weighting,
  // alternation) table on the applicable record; true when the course was found.
  static bool AllerAMatiereDeRelation(TNetBase* base, std::uint32_t relation);
  static bool AllerAPonderationDeRelation(TNetBase* base, std::uint32_t relation);
  static bool AllerAAlternanceDeRelation(TNetBase* base, std::uint32_t relation);
  // The same for the current relation.
  static bool AllerAMatiereDeRelationCourante(TNetBase* base);
  static bool AllerAPonderationDeRelationCourante(TNetBase* base);
  static bool AllerAAlternanceDeRelationCourante(TNetBase* base);
  // The same for the N-th relation (from 1) of the teacher in the course table's current course,
  // counted on every week, which becomes the current relation; false when there is none.
  static bool AllerAMatiereDuProfesseur(TNetBase* base, std::uint32_t professeur, std::uint32_t rang);
  static bool AllerAPonderationDuProfesseur(TNetBase* base, std::uint32_t professeur, std::uint32_t rang);
  // Each relation whose subject (weighting, alternation) is the one given; stops at the
  // first true, the table's position kept.
  static bool PourChaqueRelationDeMatiere(TNetBase* base, std::uint32_t matiere, const TRoutineVisiteRelation& routine);
  static bool PourChaqueRelationDePonderation(TNetBase* base, std::uint32_t ponderation,
                                              const TRoutineVisiteRelation& routine);
  static bool PourChaqueRelationDAlternance(TNetBase* base, std::uint32_t alternance,
                                            const TRoutineVisiteRelation& routine);
  // The group name of the course's teacher when it has exactly one on the weeks; else empty.
  static std::string NomGroupeDuProfesseurUnique(TNetBase* base, std::uint32_t cours,
                                                 const TypeDomaineHebdomadaire& domaine);

  // ---- More counts and tests over one course
  // Relations of the course meeting the weeks, without the group relations unless avecGroupes.
  static std::uint32_t NombreRessourcesDuCoursHorsGroupes(TNetBase* base, std::uint32_t cours,
                                                          const TypeDomaineHebdomadaire& domaine, bool avecGroupes);
  static bool SansClasseNiPartie(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& domaine);
  // A relation of the key meets the weeks and its weeks within them are the course's
  // possible weeks within them.
  static bool RessourcePresenteSurToutLeCours(TNetBase* base, std::uint8_t genre, std::uint32_t ressource,
                                              std::uint32_t cours, const TypeDomaineHebdomadaire& domaine);
  // Every resource of the course meeting the weeks is there on all its possible weeks.
  static bool RessourcesPresentesSurToutLeCours(TNetBase* base, std::uint32_t cours,
                                                const TypeDomaineHebdomadaire& domaine);
  // Per genre, the relations (tous: all; else those meeting the weeks, and with
  // aussiSansSemaines those without a week) of the course.
  static void RelationsParGenre(TNetBase* base, std::uint32_t cours, bool tous, bool aussiSansSemaines,
                                const TypeDomaineHebdomadaire& domaine,
                                std::vector<std::uint32_t> (&parGenre)[NombreGenresRessources]);
  // Per genre, the resources of those relations in increasing order (repeats kept or not).
  static void RessourcesParGenre(TNetBase* base, std::uint32_t cours, bool tous, bool aussiSansSemaines,
                                 const TypeDomaineHebdomadaire& domaine,
                                 std::vector<std::uint32_t> (&parGenre)[NombreGenresRessources], bool repetitions);
  // The resources of both courses on the weeks (each course's possible weeks when the set is
  // empty) are, per genre, the same sets.
  static bool CoursOntMemesRessources(TNetBase* base, std::uint32_t coursA, std::uint32_t coursB,
                                      const TypeDomaineHebdomadaire& domaine);
  // A resource of A of one of the genres (bit G for genre G) is, itself or through a relative,
  // among the resources of B, both on the weeks.
  static bool CoursPartagentRessource(TNetBase* base, std::uint32_t coursA, std::uint32_t coursB, std::uint8_t genres,
                                      const TypeDomaineHebdomadaire& domaine);
  // For a normal teaching father course, the number of its children the child walk visits.
  static std::uint32_t NombreFilsAvecRessource(TNetBase* base, std::uint32_t cours, std::uint8_t genre,
                                               std::uint32_t ressource, const TypeDomaineHebdomadaire& domaine);
  // A second placed course (Etat 1 to 3) of the status in which the resource meets the weeks.
  static bool RessourceDansPlusieursCoursPlaces(TNetBase* base, std::uint8_t statut, std::uint8_t genre,
                                                std::uint32_t ressource, const TypeDomaineHebdomadaire& domaine);
  // The classes of the course on the weeks (a class relation's class, a class part's class),
  // each once in number order; stops at the first true. Nothing for an empty set.
  static bool PourChaqueClasseDuCours(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& domaine,
                                      const std::function<bool(std::uint32_t classe)>& routine);

  // Per genre, the resources (each once, in increasing order) of the relations that
  // ListerRessourcesDuCours lists; the sets are emptied first.
  static void RemplirRessourcesParGenre(TNetBase* base, std::uint32_t cours,
                                        std::vector<std::uint32_t> (&parGenre)[NombreGenresRessources],
                                        const TypeDomaineHebdomadaire& domaine, bool toutesSemaines);
  // The text dump of a relation (see DecrireArticle of Genres.h; by idents the resource is
  // shown by its genre's name, else as "Composante"; the genre by its label).
  static std::string DecrireArticle(TNetBase* base, std::uint32_t relation, std::uint32_t champs = ~0u,
                                    bool parIdent = false, std::int32_t retrait = 0);
  // Gives the relations the idents 1..n in their ident order and leaves the ident counter
  // at n + 1 (RenumeroterIdents of Genres.h); answers n.
  static std::uint32_t RenumeroterIdents(TNetBase* base);

  // ---- Class parts and groups in a course
  // Whether the normal teaching course concerns the class part: the part takes part in it
  // (a child course: in it or a sibling), or, the course being placed and not a father, a
  // placed course of the part (of its class when the part has none) lies at the same time
  // on common weeks.
  static bool PartieDeClasseConcernee(TNetBase* base, std::uint32_t partie, std::uint32_t cours);
  // Whether a resource related to a class or class-part component of the group (not the
  // component itself) has a relation meeting the weeks, not excluded, in the course or its
  // children; unless garderPosition, that relation becomes current.
  static bool ComposanteEnConflitDansCours(TNetBase* base, std::uint32_t groupe, std::uint32_t cours,
                                           const TypeDomaineHebdomadaire& domaine,
                                           const std::vector<std::uint32_t>& exclues, bool garderPosition);
  // Whether a group of the course on the weeks (not the group itself when sautSoiMeme) has a
  // component that is, or is tied to, a component of the group.
  static bool GroupeAvecComposanteCommune(TNetBase* base, std::uint32_t groupe, std::uint32_t cours,
                                          const TypeDomaineHebdomadaire& domaine, bool sautSoiMeme);
};

// What the relations read of a course; false when the course does not exist.
bool LireInfosCoursRelation(TNetBase* base, std::uint32_t cours, TInfosCoursRelation& infos);
// The normal teaching child courses of a father, in number order.
std::vector<std::uint32_t> CoursFilsRelation(TNetBase* base, std::uint32_t pere);

// Registers the kind.
void InitialiserRelationCoursRessource();

// ---- Small filters over a course's relations
// A teacher relation of the course meeting the weeks has exactly that group name.
bool ProfesseurDuCoursAvecNomGroupe(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& domaine,
                                    std::string_view nomGroupe);
// Every teacher relation of the course has a group name (true for a course without teacher).
bool ProfesseursDuCoursTousNommes(TNetBase* base, std::uint32_t cours);
// The number of distinct classes of the course on the weeks (class relations, and the
// classes of class-part relations); 0 for an empty set.
std::uint32_t NombreClassesDistinctesDuCours(TNetBase* base, std::uint32_t cours,
                                             const TypeDomaineHebdomadaire& domaine);
// A relation of the genre (teachers or rooms only) of the course meeting the weeks whose
// resource satisfies the caller's rule (the resource, the relation).
bool RessourceDuCoursSatisfaitRegle(TNetBase* base, std::uint32_t cours, std::uint8_t genre,
                                    const TypeDomaineHebdomadaire& domaine,
                                    const std::function<bool(std::uint32_t ressource, std::uint32_t relation)>& regle);
// The relation's weeks differ from their part within the periods of the calendar (a week
// of the relation lies in none of its periods); false without calendar services.
bool SemainesRelationHorsPeriodes(TNetBase* base, std::uint32_t relation, std::uint32_t calendrier);
// For a father course: a class-part relation of one of its normal teaching children meeting
// the weeks names a part the caller's test accepts (its kind read through the classes'
// services); false for any other course.
bool FilsAvecPartieDeClasse(TNetBase* base, std::uint32_t pere, const TypeDomaineHebdomadaire& domaine,
                            const std::function<bool(std::uint32_t partie)>& test);

}  // namespace brevanor
