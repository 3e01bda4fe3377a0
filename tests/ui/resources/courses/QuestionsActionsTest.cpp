// The one way the course actions put their questions and notices: what the user sees and what
// the action hears back, by the record's flags and the confirmation preference.
#include "ui/resources/courses/QuestionsActions.h"

#include <gtest/gtest.h>

#include <vector>

#include "ui/kit/windows/Messages.h"

namespace brevanor::test {

TEST(QuestionsActions, LaQuestionOuLAvisSelonSesDrapeauxEtLesConfirmations) {
  // The flags come in the order asked, restricted, always, notice. The text defaults to "m"
  // because only the last row needs an empty one, to show that an empty text suppresses even a
  // notice marked always shown.
  const auto enregistrement = [](bool demander, bool restreinte, bool toujours, bool avis, std::string texte = "m") {
    TQuestionAction q{"t", std::move(texte), demander, restreinte};
    q.Toujours = toujours;
    q.Avis = avis;
    return q;
  };
  struct Cas {
    const char* nom;
    TQuestionAction q;
    bool confirmations;
    bool montree;      // the user sees it
    bool reponseSuite; // the action goes on (the user answers No when asked)
  };
  const std::vector<Cas> cas{
      {"a plain question with the confirmations on", enregistrement(true, false, false, false), true, true, false},
      {"a plain question with them off answers Yes", enregistrement(true, false, false, false), false, false, true},
      {"a restricted change is asked with them off", enregistrement(true, true, false, false), false, true, false},
      {"a question that does not ask", enregistrement(false, true, false, false), true, false, true},
      {"a question always asked", enregistrement(false, false, true, false), false, true, false},
      {"a notice with the confirmations on stops", enregistrement(false, false, false, true), true, true, false},
      {"a notice with them off is not shown", enregistrement(false, false, false, true), false, false, false},
      {"a notice always shown", enregistrement(false, false, true, true), false, true, false},
      {"a notice with nothing to say", enregistrement(true, false, true, true, ""), true, false, false},
  };
  // Each row gets a fresh recorder, so the message count is that row's alone.
  for (const Cas& c : cas) {
    TEnregistreurMessages messages;
    // The scripted answer is No in every row, so a result of true can only come from a question
    // that was passed without being shown.
    messages.Reponses = {mrNo};
    EXPECT_EQ(PoserQuestionAction(c.q, c.confirmations), c.reponseSuite) << c.nom;
    ASSERT_EQ(messages.Messages.size(), c.montree ? 1u : 0u) << c.nom;
    // The predicate is checked against what was really shown, since callers can ask it without
    // putting the question. For the restricted row with confirmations off, both must say one
    // message.
    EXPECT_EQ(QuestionActionPosee(c.q, c.confirmations), c.montree) << c.nom;
    if (c.montree) {
      EXPECT_EQ(messages.Messages[0].Boutons, c.q.Avis ? MDBOk : (MDBYes | MDBNo)) << c.nom;
    }
  }
}

// One recorder serves both calls, so index 0 is the question and index 1 the notice.
TEST(QuestionsActions, UnAvisDeGenreDonneGardeSonGenreEtUneQuestionRepondueOuiContinue) {
  TEnregistreurMessages messages;
  messages.Reponses = {mrYes};
  TQuestionAction q{"t", "m", true, false};
  EXPECT_TRUE(PoserQuestionAction(q, true));
  // The genre is set only after the question was put, which is why the first message still shows
  // 1. The same record then goes out as a notice with OK alone, although the test never sets its
  // Avis flag.
  q.Genre = 5;
  MontrerAvisAction(q, true);
  ASSERT_EQ(messages.Messages.size(), 2u);
  EXPECT_EQ(messages.Messages[0].Genre, 1);
  EXPECT_EQ(messages.Messages[1].Genre, 5);
  EXPECT_EQ(messages.Messages[1].Boutons, MDBOk);
}

}  // namespace brevanor::test
