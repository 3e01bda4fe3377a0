#include "ui/resources/courses/QuestionsActions.h"

#include "ui/kit/windows/Messages.h"

namespace brevanor {

namespace {
constexpr std::uint8_t GenreQuestionAction = 1, GenreAvisAction = 3;
}  // namespace

bool PoserQuestionAction(const TQuestionAction& q, bool afficherConfirmations) {
  const bool posee = QuestionActionPosee(q, afficherConfirmations);
  if (q.Avis) {
    if (posee) AfficherMessage(true, q.Texte, q.Titre, q.Genre != 0 ? q.Genre : GenreAvisAction, MDBOk);
    return false;
  }
  if (!posee) return true;
  return AfficherMessage(true, q.Texte, q.Titre, q.Genre != 0 ? q.Genre : GenreQuestionAction, MDBYes | MDBNo) ==
         mrYes;
}

void MontrerAvisAction(TQuestionAction q, bool afficherConfirmations) {
  q.Avis = true;
  PoserQuestionAction(q, afficherConfirmations);
}

}  // namespace brevanor
