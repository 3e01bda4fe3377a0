#pragma once
// Operations on the courses of a base that change courses in bulk or prepare a change: the
// bound of a course's growth on the grid, the courses that cannot be put back at their own
// place, the split of courses along the weeks where their resources change, the derived
// working fields recomputed over all courses, tests over one course's resources, and the
// course sheet built from a selection. Each works on the base given and, unless said, on the
// current course of its course table; the table's position is kept unless said.
#include <cstdint>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"

namespace brevanor {

class TNetBase;
class TContexteApplication;
class TEmploiDuTemps;
struct IServicesFicheCours;

// The occupation mask of a course (the steps of a father taken by its children): the weeks of
// the set on which relative step `pas` of the course is taken. Installed for a base number by
// the constraint layer (none installed: every step reads as free).
struct IMasquesCours {
  virtual ~IMasquesCours() = default;
  virtual TypeDomaineHebdomadaire SemainesDuPas(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                                                std::uint32_t pas) = 0;
};
IMasquesCours* MasquesCours(TContexteApplication& contexte, std::int32_t numeroBase);
// Installs them (not owned; nil uninstalls).
void InstallerMasquesCours(TContexteApplication& contexte, std::int32_t numeroBase, IMasquesCours* masques);

// ---- Bound of a course's duration on the grid (current course of base N).
struct TOptionsDureeExtensible {
  std::int32_t Direction = 0;    // < 0 towards the start of the day, > 0 towards its end, 0 none
  bool Max = false;              // the largest duration (else the smallest)
  bool SansReduction = false;    // minimum mode: 1 whatever the course
  bool Disponibilites = false;   // a step under an availability of kind 1 or 2 stops the growth
  bool TousStatuts = false;      // substitution courses counted, teachers' absences looked at
};
// The smallest (Max off) or largest (Max on) duration, in steps, the current course can take
// on the grid; 0 without a current course.
std::uint32_t DureeExtensible(TContexteApplication& contexte, std::int32_t numeroBase,
                              const TOptionsDureeExtensible& options);

// ---- Courses put back at their own place.
// For each existing placed normal course of the list that is not a child: taken off its weeks,
// then, when the overlap analyser of the course lists finds nothing at its place, placed back
// there with its lock given back. The courses reported: those that overlap something (left
// off the grid) and those whose placement was refused. A course whose un-place is refused
// stays where it was and is not reported.
std::vector<std::uint32_t> CoursNonReplacables(TEmploiDuTemps& facade, const std::vector<std::uint32_t>& cours);

// ---- Split along resource changes.
struct TOptionsFractionnement {
  bool AvecProfesseurs = false;
  bool AvecSalles = false;
};
// The cut weeks of course N (1 to 52, rising): the weeks, within its possible weeks and its
// calendar's periods, where one of its relations (groups, classes and class parts always;
// teachers and rooms as the options say) starts after the course's first week, or that follow
// the end of one of a relation's runs.
std::vector<std::int32_t> SemainesDeCoupe(TNetBase* base, std::uint32_t cours, const TOptionsFractionnement& options);
// Splits each course of the list at its cut weeks, from the last one down (the engine's split
// of the current course on the weeks from the cut to the year's end, the course holding the
// cut week being the one of the same IdentifiantCours that holds it); the compaction locked
// meanwhile. The courses whose split failed (each one's processing stops at its failure).
std::vector<std::uint32_t> FractionnerSelonRessources(TEmploiDuTemps& facade, const std::vector<std::uint32_t>& cours,
                                                      const TOptionsFractionnement& options);

// ---- Working fields written straight into the course table.
// IndicateursContraintes of the current course := valeur, with bit 3 when bits 0 to 2 are set.
void FixerIndicateursContraintes(TNetBase* base, std::uint8_t valeur);
// Every child of a normal father gets EstExtrait := valeur when its father is extracted, else 0.
void PropagerExtraction(TNetBase* base, std::uint8_t valeur);
// Every course's AlternanceAutomatique := it is a normal course whose alternation is the one
// computed for its possible weeks; then DansDomaine of every course is recomputed. True.
bool RecalculerAlternancesAutomatiques(TContexteApplication& contexte, std::int32_t numeroBase);
// A normal teaching course whose Alternance is the one computed for its possible weeks.
bool AlternanceEstAutomatique(TNetBase* base, std::uint32_t cours);

// ---- Tests over one course.
// Two teacher relations of course N share a week.
bool ProfesseursSeChevauchent(TNetBase* base, std::uint32_t cours);
// Some possible week of course N has neither a class relation nor a class-part relation.
bool SemainesSansClasse(TNetBase* base, std::uint32_t cours);
// The current course is not co-teaching and some week of W has more than one teacher, more
// than one class or more than one class part.
bool PlusieursRessourcesDeMemeGenre(TNetBase* base, const TypeDomaineHebdomadaire& semaines);
// The current course is a father and, for some teacher of the father, the durations of the
// children that teacher takes part in do not add up to the father's (for a father of weeks
// A and B, counted apart on weeks A and on weeks B, a child of both weeks counting in each).
bool ServicesFilsIncomplets(TNetBase* base);
// Some resource of course N other than a group, or a resource sharing its timetable, takes
// part in course P on the year's weeks. False when either course is missing.
bool PartageRessourceAvec(TNetBase* base, std::uint32_t cours, std::uint32_t autre);

// ---- The course sheet.
// Fills the sheet with the courses of the selection: adds each, refreshes its summary, removes
// the duplicated lines, then regroups the resource lines of groups, classes and class parts.
void ConstruireFicheCours(IServicesFicheCours& fiche, const std::vector<std::uint32_t>& selection);
// The courses of the selection as the sheet takes them, in the selection's order: a number
// that is no course, and a child course whose father is also in the selection, left out.
std::vector<std::uint32_t> CoursPourFicheCours(TNetBase* base, const std::vector<std::uint32_t>& selection);
// The same as above on the weeks given, for CoursPourFicheCours of the selection, the sheet
// emptied first. The courses added.
std::vector<std::uint32_t> ConstruireFicheCours(TNetBase* base, IServicesFicheCours& fiche,
                                               const std::vector<std::uint32_t>& selection,
                                               const TypeDomaineHebdomadaire& semaines);

}  // namespace brevanor
