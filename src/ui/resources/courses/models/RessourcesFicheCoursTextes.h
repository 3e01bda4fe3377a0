#pragma once
// The questions and refusals of the course sheet's resource edits: adding, replacing or
// removing a resource of the sheet's courses, and removing every resource of one kind from
// them. Each is built from counts, flags and period names.
#include <cstdint>
#include <optional>
#include <string>

#include "ui/resources/courses/models/QuestionsActions.h"

namespace brevanor {

// The periods the change meets: the active one when the current weeks are not the whole year,
// else the closed periods of the sheet's courses (none, one or several).
struct TPeriodesModification {
  bool PeriodeActiveRestreinte = false;
  std::string NomPeriodeActive;
  std::uint32_t NombrePeriodesCloturees = 0;  // of the courses with potential weeks in them
  std::string NomsPeriodesCloturees;
};

enum class TGesteRessource : std::uint8_t { Remplacer, AjouterPlusieurs, AjouterUne };

// The confirmation of an addition or a replacement: asked (Yes/No) when the confirmations are
// on, else answered Yes.
TQuestionAction QuestionModificationRessource(TGesteRessource geste, bool plusieursCours,
                                              const TPeriodesModification& p, bool afficherConfirmations,
                                              const TTraductionAction& tr);

// The question of removing the row's resource from the courses: always asked.
TQuestionAction QuestionRetraitRessource(bool plusieursCours, const TPeriodesModification& p,
                                         const TTraductionAction& tr);

// The co-teaching bounds of a course's teachers: a co-teaching course keeps at least 2 teachers
// and holds at most 25. The refusal of removing a teacher from a course with that many
// teachers on the current weeks, or of adding one (not replacing) to it; none when allowed.
inline constexpr std::uint32_t MinimumProfesseursCoEnseignement = 2;
inline constexpr std::uint32_t MaximumProfesseursCoEnseignement = 25;
std::optional<TQuestionAction> RefusRetraitCoEnseignement(bool coEnseignement, std::uint32_t professeurs,
                                                          const TTraductionAction& tr);
std::optional<TQuestionAction> RefusAjoutCoEnseignement(bool coEnseignement, bool remplacement,
                                                        std::uint32_t professeurs, const TTraductionAction& tr);

// The refusal of removing a resource that is the only one of the course: naming the period on
// which it is the only one when that period is not the whole-year period while the current
// weeks are the whole year.
TQuestionAction RefusRetraitRessourceUnique(bool nommerPeriode, const std::string& nomPeriode,
                                            const TTraductionAction& tr);

// Removing every resource of a kind from the sheet's courses: the question for the courses left
// once those that cannot be treated are taken out (none when nothing is to be asked), and the
// report of how many were left unchanged (none when every course changed).
struct TSituationRetraitGenre {
  std::uint32_t Nombre = 0;             // the courses left
  bool TousDansPeriodeActive = false;   // every course lies entirely in the active period
  bool ContientFixe = false;
  TPeriodesModification Periodes;
  bool AfficherConfirmations = true;
};
std::optional<TQuestionAction> QuestionRetraitRessourcesGenre(const TSituationRetraitGenre& s,
                                                              const TTraductionAction& tr);
std::optional<TQuestionAction> CompteRenduRetraitRessourcesGenre(std::uint32_t modifies, std::uint32_t nombre,
                                                                 const TTraductionAction& tr);

}  // namespace brevanor

namespace brevanor {

// Changing the subject of the sheet's courses, for the courses left once those that cannot be
// treated are taken out: the courses with weeks in closed periods are not changed. Either the
// change stops with a notice (every course has closed periods), or it runs after an optional
// question (asked always when the active period cuts a course, else per the option).
struct TSituationChangementMatiere {
  std::uint32_t Nombre = 0;
  std::uint32_t DansPeriodesCloturees = 0;  // of the courses, those with weeks in closed periods
  bool TousDansPeriodeActive = false;
  TPeriodesModification Periodes;
  std::string CompteRendu;                  // the report of the courses taken out
  bool AfficherConfirmations = true;
};
struct TQuestionChangementMatiere {
  bool Arret = false;                      // the notice is shown and nothing changes
  std::optional<TQuestionAction> Question;  // the notice, or the question; none: nothing asked
};
TQuestionChangementMatiere QuestionChangementMatiere(const TSituationChangementMatiere& s, const TTraductionAction& tr);

}  // namespace brevanor
