#pragma once
// What a course action asks before it runs or reports after: its title and text, whether it
// asks (a Yes/No question), and whether the change is restricted (to the active period, or to
// the periods not closed), which is asked even when the plain confirmations are off. The course
// actions build them with plain functions from counts, flags and period names; the keys are
// turned into texts by the translation given (the tests give the identity, which keeps them).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace brevanor {

using TTraductionAction = std::function<std::string(std::string_view cle)>;

struct TQuestionAction {
  std::string Titre;
  std::string Texte;
  // A question: put to the user when the confirmations are on.
  bool Demander = false;
  // A restricted change: its question is put even when the confirmations are off.
  bool Restreinte = false;
  // Put whatever the confirmations (a question the user must answer, a refusal).
  bool Toujours = false;
  // A notice with its OK button rather than a Yes/No question, shown when the confirmations
  // are on (or always): the action stops after it.
  bool Avis = false;
  // The message's kind (caption word and picture); 0: a question's, or a notice's for a notice.
  std::uint8_t Genre = 0;
};

// Whether the record is put to the user under that confirmation preference: a notice when it
// has something to say and is always shown or the confirmations are on; a question when it is
// always asked, or it asks and the confirmations are on or the change is restricted.
inline bool QuestionActionPosee(const TQuestionAction& q, bool afficherConfirmations) {
  if (q.Avis) return !q.Texte.empty() && (q.Toujours || afficherConfirmations);
  return q.Toujours || (q.Demander && (afficherConfirmations || q.Restreinte));
}

}  // namespace brevanor
