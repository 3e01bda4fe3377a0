#pragma once
// What the deletion and the un-placing of courses ask or report: the courses refused (locked,
// or not to be changed in the active period) counted, then the confirmation whose words follow
// the active period and the closed periods. The two actions share the rule and differ by
// their keys.
#include <cstdint>
#include <string>

#include "ui/resources/courses/models/QuestionsActions.h"

namespace brevanor {

struct TClesRetraitCours {
  const char* Verrouilles;               // every refused course is locked
  const char* VerrouillesOuClotures;     // some refused courses are locked
  const char* Clotures;                  // none is locked
  const char* Confirmez;
  const char* ConfirmezDesAutres;
  const char* DesAutresSurPeriodeActive;
  const char* UnSurPeriodeActive;        // one course, the rest of it unchanged outside the active period
  const char* PlusieursSurPeriodeActive;
  const char* DesAutresSurNonCloturees;
  const char* UnSurNonCloturees;
  const char* PlusieursSurNonCloturees;
};
extern const TClesRetraitCours ClesSuppressionCours;
extern const TClesRetraitCours ClesDepositionnementCours;

struct TComptesRetraitCours {
  std::uint32_t Total = 0;        // the courses asked for
  std::uint32_t Refuses = 0;      // left out (locked, or not to be changed in the active period)
  std::uint32_t Verrouilles = 0;  // of those, the locked ones
  std::uint32_t Fixes = 0;        // fixed courses of the selection
  bool AnneeEntiere = true;       // the active period is the whole year
  bool EntierementDansPeriodeActive = true;  // every course lies wholly in the active period
  bool DansPeriodesCloturees = false;        // some course lies in closed periods
  bool PlusieursPeriodesCloturees = false;
  std::string NomPeriode;          // the active period's name
  std::string NomsPeriodesCloturees;
};

// Nothing left to treat: the notice (". " ended), no question.
TQuestionAction AvisRetraitImpossible(const TComptesRetraitCours& c, const TClesRetraitCours& cles,
                                      const TTraductionAction& tr);
// The confirmation (a question; restricted when courses were refused, or the change is
// limited by the active period or the closed periods).
TQuestionAction QuestionRetraitCours(const TComptesRetraitCours& c, const TClesRetraitCours& cles,
                                     const TTraductionAction& tr);

}  // namespace brevanor
