#pragma once
// The substitution courses of the week-by-week timetable: courses of status 2
// (replacement), 3 (cancelled course kept on the grid) or 4 (study hall) standing in for a
// normal course on some weeks, linked to it by a substitution link. Created, moved, split,
// narrowed, changed and deleted on chosen weeks; every change travels as a substitution
// order, and every operation that changes several records runs inside the update bracket.
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"

namespace brevanor {

class TEmploiDuTempsParSemaine;
class TNetBase;
class TResultat;
struct TypeOccupation;

// Resources as (genre, number) pairs: the per-kind sets of resources to leave out or to copy.
using TListeRessources = std::vector<std::pair<std::uint8_t, std::uint32_t>>;

// What ListerRemplacements gives out: the (teacher, substitution course) pairs (teacher 0: a
// study hall without teacher), and the teachers and their subjects, each once.
struct TRemplacements {
  std::vector<std::pair<std::uint32_t, std::uint32_t>> Paires;
  std::vector<std::uint32_t> Professeurs;
  std::vector<std::uint32_t> Matieres;
};

class TSubstituts {
 public:
  TSubstituts() = delete;

  [[nodiscard]] static bool EstSubstitut(std::uint8_t statutCours) { return statutCours >= 2 && statutCours <= 4; }

  // True unless the course is the substitution course of a link whose weeks differ from
  // its own.
  [[nodiscard]] static bool SubstitutCoherent(TEmploiDuTempsParSemaine& edt, std::uint32_t cours);
  // The normal course of a substitution course (0: none).
  [[nodiscard]] static std::uint32_t CoursNormal(TEmploiDuTempsParSemaine& edt, std::uint32_t substitut);

  // Links a substitution course to a normal course on the weeks; true on success.
  static bool LierSubstitut(TEmploiDuTempsParSemaine& edt, std::uint32_t normal, std::uint32_t substitut,
                            const TypeDomaineHebdomadaire& domaine);
  // Copies every relation of the source meeting the weeks onto the target, with the
  // target's possible weeks and no alternation (resources of the per-kind sets left out are
  // given as (genre, resource) pairs); as temporary relations of a working target when asked,
  // else through the relation order. Nil or the first error.
  [[nodiscard]] static TResultat* CopierRelationsCours(TEmploiDuTempsParSemaine& edt, std::uint32_t source,
                                                       std::uint32_t cible, const TypeDomaineHebdomadaire& domaine,
                                                       std::span<const std::pair<std::uint8_t, std::uint32_t>> exclues = {},
                                                       bool temporaire = false);
  // The same over the source's relations on the weeks listed, each copy on the weeks given.
  [[nodiscard]] static TResultat* CopierRelationsCoursSurDomaine(
      TEmploiDuTempsParSemaine& edt, std::uint32_t source, std::uint32_t cible, bool temporaire,
      std::span<const std::pair<std::uint8_t, std::uint32_t>> exclues, const TypeDomaineHebdomadaire& domaine,
      const TypeDomaineHebdomadaire& semainesListees);

  // Deletes the substitution course (the listeners hear it replaced by the other course
  // when it lay on the grid) and gives its weeks back to the cancelled normal courses.
  static bool SupprimerSubstitut(TEmploiDuTempsParSemaine& edt, std::uint32_t cours, std::uint32_t remplacant);
  // Takes the course off the weeks: deleted when none is left, else narrowed (its link
  // too, when coherent). The weeks it keeps come back in restant.
  static bool DeposerSubstitut(TEmploiDuTempsParSemaine& edt, std::uint32_t cours, const TypeDomaineHebdomadaire& domaine,
                               TypeDomaineHebdomadaire& restant, std::uint32_t remplacant);
  // A copy of the substitution course on the weeks, at its place, linked to the normal
  // course given (0: the course's own); the copy's number, 0 on failure.
  [[nodiscard]] static std::uint32_t DupliquerSubstitut(TEmploiDuTempsParSemaine& edt, std::uint32_t cours,
                                                        const TypeDomaineHebdomadaire& domaine, std::uint32_t normal);

  // The room given to a substitute instead of its rooms: none.
  static constexpr std::uint32_t SansSalle = 0xFFFFFFFFu;

  // The operations that run a substitution order (a refusal it held is raised here). The
  // weeks' change also takes the room given instead of the course's rooms (0: kept,
  // SansSalle: none), in the same transaction: a failure of either leaves the course as it was.
  [[nodiscard]] static TResultat* ModifierDomaineSubstitut(TEmploiDuTempsParSemaine& edt, std::uint32_t cours,
                                                           const TypeDomaineHebdomadaire& domaine,
                                                           std::uint32_t salle = 0);
  [[nodiscard]] static TResultat* CompacterSubstitut(TEmploiDuTempsParSemaine& edt, std::uint32_t cours);
  // Every substitution course of a link is compacted, in table order.
  static void CompacterTousSubstituts(TEmploiDuTempsParSemaine& edt);
  // Moves a substitution course (weeks left w0, weeks placed w1); raises
  // EErreurPoseSubstitut with the result's text when the order fails.
  static std::uint32_t PoserSubstitut(TEmploiDuTempsParSemaine& edt, std::uint32_t cours,
                                      const TypeDomaineHebdomadaire& w0, bool forcer, std::uint32_t duree,
                                      std::uint32_t place, const TypeDomaineHebdomadaire& w1);
  // Creates a substitution course at a place; its number or 0.
  static std::uint32_t CreerSubstitutPlace(TEmploiDuTempsParSemaine& edt, std::uint32_t source,
                                           const TypeDomaineHebdomadaire& domaineSource, bool sansIndisponibles,
                                           bool enPermanence, bool forcer, std::uint32_t duree, std::uint32_t place,
                                           const TypeDomaineHebdomadaire& domaine);
  // A study hall in place of the course; 0 on any failure.
  static std::uint32_t CreerSubstitutSurPlace(TEmploiDuTempsParSemaine& edt, std::uint32_t cours,
                                              const TypeDomaineHebdomadaire& domaine, std::uint32_t duree,
                                              std::uint32_t place);
  // A substitution course on the week in the longest free run of the course's span.
  static std::uint32_t CreerSubstitutDansCreneauLibre(TEmploiDuTempsParSemaine& edt, std::uint32_t cours,
                                                      std::int32_t semaine, bool forcer);
  // Cuts a hole in the course; true when something was done.
  static bool TrouerSubstitut(TEmploiDuTempsParSemaine& edt, std::uint32_t cours, const TypeOccupation& trou);
  static std::uint32_t ModifierMatiereSubstitut(TEmploiDuTempsParSemaine& edt, std::uint32_t cours,
                                                std::uint32_t matiere, std::uint32_t professeur,
                                                const TypeDomaineHebdomadaire& domaine);
  static bool ModifierPonderationSubstitut(TEmploiDuTempsParSemaine& edt, std::uint32_t cours,
                                           std::uint32_t ponderation, const TypeDomaineHebdomadaire& domaine);
  static bool MettreEnPermanence(TEmploiDuTempsParSemaine& edt, std::uint32_t cours,
                                 const TypeDomaineHebdomadaire& domaine, bool enPermanence);

  // The prepared working course becomes a substitution course at the place: placed making
  // room (borrowing the weeks from the source), created from its record, its relations
  // copied, linked to the normal course of the source on the weeks, compacted. Its number,
  // 0 when the creation failed; a placement refusal passes.
  static std::uint32_t CreerSubstitut(TEmploiDuTempsParSemaine& edt, std::uint32_t travail, std::uint32_t source,
                                      const TypeDomaineHebdomadaire& domaine, bool forcer, std::uint32_t place);

  // A substitution course made from a working copy of the source without the resources
  // absent at (place, duration, every week, possible weeks); a substitution source still
  // placed on the weeks is then taken off them. Its number or 0; a refusal passes.
  static std::uint32_t CreerSubstitutSansAbsents(TEmploiDuTempsParSemaine& edt, std::uint32_t source,
                                                 const TypeDomaineHebdomadaire& domaine, bool forcer,
                                                 std::uint32_t duree, std::uint32_t place,
                                                 const TypeDomaineHebdomadaire& potentiel);
  // As above, the old resource of the genre replaced by the new one (0: none), and the rooms
  // by the room given (0: kept, SansSalle: none).
  static std::uint32_t CreerSubstitutAvecRemplacant(TEmploiDuTempsParSemaine& edt, std::uint32_t source,
                                                    std::uint8_t genre, bool forcer, std::uint32_t duree,
                                                    std::uint32_t place, const TypeDomaineHebdomadaire& potentiel,
                                                    const TypeDomaineHebdomadaire& domaine, std::uint32_t salle,
                                                    std::uint32_t nouvelle, std::uint32_t ancienne);
  // A substitution course made from the model course at its place on the weeks, with the
  // groups, classes and class parts of the substitution source on the weeks taken.
  static std::uint32_t CreerSubstitutAvecRessources(TEmploiDuTempsParSemaine& edt, std::uint32_t source,
                                                    std::uint32_t modele, bool forcer, std::uint32_t salle,
                                                    const TypeDomaineHebdomadaire& domaine,
                                                    const TypeDomaineHebdomadaire& prises);
  // Adds to the sets the resources of the courses in the way of a working copy of the source
  // at (place, duration, every week, the weeks), and the resources absent there with those
  // bound to them.
  static void RessourcesGeneesPar(TEmploiDuTempsParSemaine& edt, const TypeDomaineHebdomadaire& prises,
                                  const TypeDomaineHebdomadaire& domaine, TListeRessources& ensembles,
                                  std::uint32_t source, std::uint32_t duree, std::uint32_t place);
  // Removes from the working course the temporary relations of the resources listed.
  static void RetirerRessourcesTemporaires(TEmploiDuTempsParSemaine& edt, std::uint32_t travail,
                                           std::span<const std::pair<std::uint8_t, std::uint32_t>> ressources);
  // The resources of the course absent at the occupation.
  [[nodiscard]] static TListeRessources RessourcesAbsentesA(TEmploiDuTempsParSemaine& edt, std::uint32_t cours,
                                                            const TypeOccupation& occupation);

  // Replacement queries for the replacement-teacher windows.
  // The teachers who replace in the substitution courses of the normal course on the weeks
  // (mode 1: also its own teachers where a substitute runs over; mode 2: one for one).
  [[nodiscard]] static TRemplacements ListerRemplacements(TEmploiDuTempsParSemaine& edt, std::uint32_t normal,
                                                          const TypeDomaineHebdomadaire& domaine, std::uint8_t mode);
  // The subject of the teacher's relation to the course when it has its own, else the
  // course's.
  [[nodiscard]] static std::uint32_t MatiereDuRemplacant(TEmploiDuTempsParSemaine& edt, std::uint32_t professeur,
                                                         std::uint32_t cours);
  // The substitution course has other weeks than its normal course, or starts before it or
  // ends after it.
  [[nodiscard]] static bool SubstitutDeborde(TEmploiDuTempsParSemaine& edt, std::uint32_t substitut);
  // Its teachers on the weeks that are not teachers of its normal course on the link's weeks.
  [[nodiscard]] static std::vector<std::uint32_t> ProfesseursAjoutes(TEmploiDuTempsParSemaine& edt,
                                                                     std::uint32_t substitut,
                                                                     const TypeDomaineHebdomadaire& domaine);
  // The teacher replaces in the substitution course (mode 1: also one of the normal
  // course's teachers when the course runs over; mode 2: one teacher for one).
  [[nodiscard]] static bool EstRemplacantDans(TEmploiDuTempsParSemaine& edt, std::uint32_t professeur,
                                              std::uint32_t substitut, std::uint8_t mode,
                                              const TypeDomaineHebdomadaire& domaine);
  // The substitution courses of the teacher on the weeks in which the teacher replaces.
  [[nodiscard]] static std::vector<std::uint32_t> CoursRemplacesPar(TEmploiDuTempsParSemaine& edt,
                                                                    std::uint32_t professeur,
                                                                    const TypeDomaineHebdomadaire& domaine,
                                                                    std::uint8_t mode);
  // Deletes the temporary relations of the genre from the working course.
  static void SupprimerRelationsTemporairesDeGenre(TEmploiDuTempsParSemaine& edt, std::uint32_t travail,
                                                   std::uint8_t genre);

  // Against the current course C: X has C's subject, place, duration (the given ones when
  // duree is not 0), status and weighting, is coherent, and gathers the same resources
  // (teachers with the subject of their relation).
  [[nodiscard]] static bool SubstitutsIdentiques(TEmploiDuTempsParSemaine& edt, std::uint32_t c, std::uint32_t x,
                                                 std::uint32_t duree = 0, std::uint32_t place = 0);

  // Exceptional courses: replacement courses with no normal course behind them.
  // One of the length on the weeks, not placed, made in one operation; its number, 0 when none
  // was made (no length, no week, a refused creation).
  static std::uint32_t CreerCoursExceptionnel(TEmploiDuTempsParSemaine& edt, std::uint32_t duree,
                                              const TypeDomaineHebdomadaire& semaines);
  // The resource (resource genre and number) attached to the exceptional course on the weeks
  // through the relation order, in one operation; false when refused.
  static bool AttacherRessourceCoursExceptionnel(TEmploiDuTempsParSemaine& edt, std::uint32_t cours,
                                                 std::uint8_t genre, std::uint32_t ressource,
                                                 const TypeDomaineHebdomadaire& semaines);
  // The exceptional course placed at the place on the weeks, making room as a substitute does;
  // the course placed, 0 when the place was refused (nothing changed then).
  static std::uint32_t PlacerCoursExceptionnel(TEmploiDuTempsParSemaine& edt, std::uint32_t cours,
                                               std::uint32_t place, const TypeDomaineHebdomadaire& semaines);
};

// Installs on the base's week-by-week timetable the substitution courses it calls (and the
// placement of the timetable for the substitution orders when none is installed).
void InstallerSubstitutsParSemaine(TEmploiDuTempsParSemaine& edt);

}  // namespace brevanor
