#pragma once
// What the lock and variability actions of the course list ask or report, from the counts of
// the courses concerned. An empty text with no question means the action neither asks nor
// shows anything; a text without question is a notice (OK); a question is asked Yes/No, its
// restricted flag set when it must be asked even with the plain confirmations off.
#include <cstdint>
#include <string>

#include "ui/resources/courses/models/QuestionsActions.h"

namespace brevanor {

// The courses of a lock action: the whole count, the count left once the courses already in
// the wanted lock are out, the placed and the locked-at-place courses among those left.
struct TComptesVerrouillage {
  std::uint32_t Total = 0;
  std::uint32_t Restants = 0;
  std::uint32_t Places = 0;
  std::uint32_t Imposes = 0;
  bool ToutSelection = false;  // the whole selection (else the marked courses)
  bool Restreinte = false;     // the active period is not the whole year and some course lies outside it
  std::string NomPeriode;      // the active period's name
};

TQuestionAction QuestionVerrouillerMemePlace(const TComptesVerrouillage& c, const TTraductionAction& tr);
TQuestionAction QuestionVerrouillerToujoursPlace(const TComptesVerrouillage& c, const TTraductionAction& tr);

// The two unlocks differ by their keys only.
struct TClesDeverrouillage {
  const char* CoursAutreVerrou;     // the single course holds the other lock
  const char* TousAutreVerrou;      // every course holds the other lock
  const char* SeulsVerrouilles;     // some courses only hold the lock
};
extern const TClesDeverrouillage ClesDeverrouillageToujoursPlace;
extern const TClesDeverrouillage ClesDeverrouillageMemePlace;

// The courses of an unlock: their count, those holding the lock to take off, those holding
// the other lock.
struct TComptesDeverrouillage {
  std::uint32_t Total = 0;
  std::uint32_t AvecVerrou = 0;
  std::uint32_t AutreVerrou = 0;
  bool ToutSelection = false;
  bool Restreinte = false;
  bool ToutesPeriodes = false;  // the unlock is meant for every period of the courses
  std::string NomPeriode;
};
TQuestionAction QuestionDeverrouiller(const TComptesDeverrouillage& c, const TClesDeverrouillage& cles,
                                      const TTraductionAction& tr);

// The variability change: the count of courses. A single course outside a restriction is
// changed without a question (empty text, no question).
struct TComptesFractionnable {
  std::uint32_t Total = 0;
  bool ToutSelection = false;
  bool Restreinte = false;
  std::string NomPeriode;
};
TQuestionAction QuestionModifierFractionnable(const TComptesFractionnable& c, const TTraductionAction& tr);

}  // namespace brevanor
