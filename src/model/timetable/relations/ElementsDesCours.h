#pragma once
// The items that go with one resource in one course: its groups, classes, parts, rooms and
// the subject, weighting, alternation, site and title that apply to it (a teacher's relation
// may carry its own subject, weighting and alternation), gathered into one record; and the
// small routines around complex courses that the course dialogs use.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "model/timetable/relations/RelationCoursRessource.h"

namespace brevanor {

class TContexteApplication;
class TNetBase;
class TResultat;

using TEnsembleNumeros = std::set<std::uint32_t>;
// One set per resource genre (teacher, group, class, class part, room).
using TEnsemblesParGenre = TEnsembleNumeros[NombreGenresRessources];

// The gathering record.
struct TypeElementsDesCours {
  TEnsemblesParGenre RessourcesParGenre;
  TEnsembleNumeros Matieres;
  TEnsembleNumeros Ponderations;
  TEnsembleNumeros Alternances;
  TEnsembleNumeros Sites;
  TEnsembleNumeros LibellesCours;
  TTexteCourt<16> NomGroupe;  // the relation's group name: 16 characters, as the relation holds
  bool Specifique = false;    // the item is the relation's own value rather than the course's
};

// The kinds of items asked for.
enum : std::uint8_t {
  ECProfesseurs = 0, ECGroupes = 1, ECClassesEtParties = 2, ECSalles = 3, ECMatieres = 4, ECPonderations = 5,
  ECAlternances = 6, ECSites = 7, ECLibellesCours = 8
};

void InitialiserElementsDesCours(TypeElementsDesCours& elements);
void LibererElementsDesCours(TypeElementsDesCours& elements);

// The items of kind `type` that go with the resource in the course on the weeks; the resource
// and its related resources are walked, each with its first relation to the course meeting
// the weeks (the resource itself with its relation of rank `rang`).
void CollecterElementsDesCours(TNetBase* base, std::uint8_t type, std::uint32_t cours, std::uint32_t ressource,
                               bool vider, TypeElementsDesCours& elements, const TypeDomaineHebdomadaire& semaines,
                               std::uint8_t genre, std::uint32_t rang = 1);
// For a pupil: its first class part with a relation to the course on the weeks, else its class.
void CollecterElementsDeLEleve(TNetBase* base, std::uint32_t eleve, std::uint8_t type, std::uint32_t cours,
                               TypeElementsDesCours& elements, const TypeDomaineHebdomadaire& semaines);
// For a relation: its resource, course and rank among the resource's relations; emptied when
// the relation does not exist.
void CollecterElementsDeRelation(TNetBase* base, std::uint8_t type, std::uint32_t relation,
                                 const TypeDomaineHebdomadaire& semaines, TypeElementsDesCours& elements,
                                 bool vider = true);

// A class part: nothing when its class is there; with a linked part there, the class and
// all its parts; else the part. A class: the class and all its parts.
void AjouterClasseOuPartie(TNetBase* base, std::uint32_t numero, std::uint8_t genre, TEnsemblesParGenre& ensembles);
// A class or class part that a group of the course on common weeks holds as a component.
bool EstComposanteCouverte(TNetBase* base, std::uint8_t genre, std::uint32_t ressource, std::uint32_t cours,
                           const TypeDomaineHebdomadaire& semaines);
// Adds the course's relations of the genre whose resource is so covered.
void RelationsComposantesCouvertes(TNetBase* base, std::uint32_t cours, std::uint8_t genre, TEnsembleNumeros& ensemble,
                                   const TypeDomaineHebdomadaire& semaines);
// The course's resources per genre on all weeks; a child also takes its father's groups (less
// the excluded ones); then the components of every group join the classes and parts.
void RessourcesDuCours(TNetBase* base, std::uint32_t cours, TEnsemblesParGenre& ensembles,
                       const TEnsembleNumeros* exclues = nullptr);
// The genres present among the resources of the courses (bit G for genre G).
std::uint8_t GenresDesRessourcesDesCours(TNetBase* base, const std::vector<std::uint32_t>& liste);

// The subjects of the course's teachers (a child: its own subject; no teacher: the course's).
std::vector<std::uint32_t> MatieresDuCours(TNetBase* base, std::uint32_t cours);
bool MatiereUniqueDuCours(TNetBase* base, std::uint32_t cours);
std::uint32_t MatiereDeLaRessourceDansCours(TNetBase* base, std::uint32_t cours, std::uint8_t genre,
                                            std::uint32_t ressource, const TypeDomaineHebdomadaire& semaines);
// For a child course with exactly one teacher: no brother with that teacher differs.
bool MemeMatiereQueLesFreres(TNetBase* base, std::uint32_t cours);
bool MemeAlternanceQueLesFreres(TNetBase* base, std::uint32_t cours);
bool MemePonderationQueLesFreres(TNetBase* base, std::uint32_t cours);
// The child's value set on the father's relation to the child's first teacher; false when
// there is none or the order failed (its error in resultat when given; the caller frees it).
bool ReporterMatiereSurRelation(TContexteApplication& contexte, std::int32_t numeroBase, std::uint32_t cours,
                                TResultat** resultat = nullptr);
bool ReporterAlternanceSurRelation(TContexteApplication& contexte, std::int32_t numeroBase, std::uint32_t cours,
                                   TResultat** resultat = nullptr);
bool ReporterPonderationSurRelation(TContexteApplication& contexte, std::int32_t numeroBase, std::uint32_t cours,
                                    TResultat** resultat = nullptr);
// Builds and saves the precisions of the complex course from the courses it replaces; the
// error of the save (the caller frees it), nil on success.
[[nodiscard]] TResultat* ConstruirePrecisionsDepuisCours(TContexteApplication& contexte, std::int32_t numeroBase,
                                                         std::uint32_t cours, const std::vector<std::uint32_t>& liste,
                                                         const TypeDomaineHebdomadaire& semaines);

}  // namespace brevanor
