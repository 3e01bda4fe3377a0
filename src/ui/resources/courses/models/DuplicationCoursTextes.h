#pragma once
// The question the duplication of the selected courses asks, built from what the selection
// holds and from the active and closed periods; and the texts of a course creation that cannot
// be made.
#include <cstdint>
#include <string>

#include "ui/resources/courses/models/QuestionsActions.h"

namespace brevanor {

// What the question depends on, for the courses left once those that cannot be treated in the
// active period are taken out.
struct TSituationDuplication {
  std::uint32_t Nombre = 0;               // the courses left
  bool PeriodeActiveRestreinte = false;   // the active period is not the whole year
  bool TousDansPeriodeActive = false;     // every course lies entirely in the active period
  bool ContientFixe = false;              // some course is fixed (not splittable)
  bool ContientCloture = false;           // some course has weeks in closed periods
  bool UneSeulePeriodeCloturee = true;    // exactly one closed period (else several)
  std::string NomPeriodeActive;
  std::string NomsPeriodesCloturees;
  std::string CompteRendu;                // the report of the courses taken out (may be empty)
  bool AfficherConfirmations = true;      // the confirmation preference
};

struct TQuestionDuplication {
  TQuestionAction Question;
  // Several courses, some fixed, on a restricted active period: the dialog that lets the user
  // duplicate only the variable courses or all of them.
  bool AvecChoix = false;
};

// The title and text of the question; it is asked when restricted or when the confirmations
// are on. The report of the courses taken out follows the text on a line of its own.
TQuestionDuplication QuestionDuplicationCours(const TSituationDuplication& s, const TTraductionAction& tr);

// The texts of the choice dialog: its header, its caption and its two exclusive options.
struct TTextesChoixDuplication {
  std::string Entete, Legende, SeulementVariables, TousLesCours;
};
TTextesChoixDuplication TextesChoixDuplication(const TTraductionAction& tr);

// A creation from a course sheet that cannot be made: the resources of the sheet do not share
// one calendar, or the sheet has no resource to make the courses of. Shown always, with OK.
enum class TRefusCreationCours : std::uint8_t { CalendrierIncoherent, SansRessource, ErreurOrdre };
TQuestionAction MessageCreationImpossible(TRefusCreationCours raison, const TTraductionAction& tr);

}  // namespace brevanor
