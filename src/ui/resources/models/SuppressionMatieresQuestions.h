#pragma once
// What the subject list asks and reports when the selected subjects are deleted, and the
// rules of its typed values: the usage of each subject counted (in courses, or used elsewhere:
// MEF, students' options, forecast structures and services), the notice when every subject is
// used in courses, the two questions, the code a new subject gets from its label and the
// headcount per group a typed number gives. Plain functions; the keys are turned into texts by
// the translation given.
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/resources/courses/models/QuestionsActions.h"

namespace brevanor {

// The usage flags of a subject.
inline constexpr std::uint32_t UMat_Cours = 0x10;
inline constexpr std::uint32_t UMat_CoursBis = 0x1000;
inline constexpr std::uint32_t UMat_OptionsEleves = 0x100;
inline constexpr std::uint32_t UMat_Mef = 0x200;
inline constexpr std::uint32_t UMat_ServicesPrevision = 0x8000;
inline constexpr std::uint32_t UMat_StructuresPrevision = 0x20000;
inline constexpr std::uint32_t UMat_MasqueSuppression = 0x29310;

// Where a subject of the deletion stands.
enum class TUsageSuppressionMatiere : std::uint8_t { Libre, DansCours, Ailleurs };

struct TUsagesSuppressionMatieres {
  std::uint32_t Selectionnees = 0;
  std::uint32_t DansCours = 0;
  std::uint32_t Libres = 0;
  std::uint32_t Ailleurs = 0;
  // The groups of the subjects used elsewhere.
  bool Mef = false, OptionsEleves = false, StructuresPrevision = false, ServicesPrevision = false;
};

// Counts one subject of the selection by its usage flags; answers where it stands.
TUsageSuppressionMatiere CompterUsageMatiere(TUsagesSuppressionMatieres& u, std::uint32_t drapeaux);

// Every selected subject is used in courses: the notice (always shown), nothing deleted.
TQuestionAction AvisMatieresToutesUtilisees(const TUsagesSuppressionMatieres& u, const TTraductionAction& tr);
// None is used in courses and none may go: nothing to ask.
inline bool SuppressionMatieresSansObjet(const TUsagesSuppressionMatieres& u) {
  return u.DansCours == 0 && u.Libres == 0 && u.Ailleurs == 0;
}
// The first question (always asked): the subjects used in courses that stay, then whether to
// delete the others; or whether to delete the selection.
TQuestionAction QuestionSuppressionMatieres(const TUsagesSuppressionMatieres& u, const TTraductionAction& tr);
// The second question (always asked) on the subjects used elsewhere, their groups listed.
TQuestionAction QuestionMatieresUtiliseesAilleurs(const TUsagesSuppressionMatieres& u, const TTraductionAction& tr);

// The code a subject typed on the creation row gets: its label in capitals, cut to 6
// characters, then trimmed.
std::string CodeDuLibelleMatiere(std::string_view libelle);
// A text trimmed of its blanks at both ends.
std::string TexteMatiereRogne(std::string_view texte);
// The headcount per group a typed number gives: its absolute value.
std::uint32_t EffectifParGroupeSaisi(std::int64_t valeur);

}  // namespace brevanor
