#pragma once
// The one way the course actions put their questions, notices and reports to the user: a
// record of models/QuestionsActions.h, read under the confirmation preference in force for it.
#include "ui/resources/courses/models/QuestionsActions.h"

namespace brevanor {

// A question not put answers Yes; a question put answers whether the user said Yes. A notice
// (Avis) is shown when it is put and answers false: the action stops there.
bool PoserQuestionAction(const TQuestionAction& q, bool afficherConfirmations);
// The record shown as a notice (a refusal, a report), whatever its own form.
void MontrerAvisAction(TQuestionAction q, bool afficherConfirmations);

}  // namespace brevanor
