// The course sheet's resource edits: the confirmation of each gesture for each case of the
// periods, the removal question, the co-teaching bounds, the refusal of removing an only
// resource, and the question and report of removing every resource of a kind.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

#include "ui/resources/courses/models/RessourcesFicheCoursTextes.h"
#include "ui/resources/courses/models/TraductionIdentite.h"

namespace brevanor::test {
namespace {


// Turns the one-letter code of the tables into a state of the periods. The names are filled in for
// every letter, including o, so a title that shows a period when it should not makes the
// comparison fail.
TPeriodesModification periodesEdition(char cas) {
  TPeriodesModification p;
  p.NomPeriodeActive = "T1";
  p.NomsPeriodesCloturees = "P1, P2";
  if (cas == 'a') p.PeriodeActiveRestreinte = true;
  if (cas == 'c') p.NombrePeriodesCloturees = 1;
  // Cases c and C differ by the count alone, while the names stay "P1, P2" in both. The singular
  // or plural title therefore has to follow NombrePeriodesCloturees and not the list of names.
  if (cas == 'C') p.NombrePeriodesCloturees = 2;
  return p;
}

// TraductionIdentite hands the keys back, so the expected texts are the keys themselves. They are
// compared letter for letter, including their uneven capitals.
TEST(QuestionModificationRessource, EachGestureForEachCaseOfThePeriods) {
  struct Cas {
    TGesteRessource Geste;
    // True when the gesture applies to several courses. It changes the wording but not whether the
    // question counts as restricted.
    bool Plusieurs;
    char Periodes;  // a active, c one closed, C several closed, o otherwise
    std::string Titre, Texte;
  };
  using G = TGesteRessource;
  // With closed periods the text has two lines, first what the closed periods keep, then the
  // question for the other periods. With the active period or without a restriction it is a single
  // line. The title is empty in the o rows.
  const Cas cas[] = {
      {G::Remplacer, false, 'a', "WinEditePeriodeActive T1", "WinEditeRemplacementRessourcePeriodeActive"},
      {G::Remplacer, false, 'c', "WinEditePeriodeCloturee P1, P2",
       "WinEditeRemplaceePeriodeCloturee\r\nWinEditeRemplacementRessourceAutresPeriodes"},
      {G::Remplacer, false, 'o', "", "WinEditeRemplacementRessource"},
      {G::Remplacer, true, 'C', "WinEditePeriodesCloturees P1, P2",
       "WinEditeRemplaceePeriodeCloturee\r\nWinEditeRemplacementRessourceAutresPeriodesCours"},
      {G::Remplacer, true, 'o', "", "WinEditeRemplacementRessourceSelection"},
      {G::AjouterPlusieurs, false, 'a', "WinEditePeriodeActive T1", "WinEditeAjoutRessourcesperiodeActive"},
      {G::AjouterPlusieurs, true, 'c', "WinEditePeriodeCloturee P1, P2",
       "WinEditeRessourcesAjouteesPeriodeCloturee\r\nWinEditeAjoutRessourcesPeriodesCours"},
      {G::AjouterPlusieurs, false, 'o', "", "WinEditeConfirmezAjoutRessources"},
      {G::AjouterUne, false, 'a', "WinEditePeriodeActive T1", "WinEditeAjoutRessourcePeriodeActive"},
      {G::AjouterUne, false, 'c', "WinEditePeriodeCloturee P1, P2",
       "WinEditePasAjouteePeriodeCloturee\r\nWinEditeAjoutRessourceAutresPeriodesDuCours"},
      {G::AjouterUne, false, 'o', "", "WinEditeAjoutRessource"},
      {G::AjouterUne, true, 'C', "WinEditePeriodesCloturees P1, P2",
       "WinEditePasAjouteePeriodeCloturee\r\nWinEditeAjoutRessourcesAutresPeriodes"},
      {G::AjouterUne, true, 'o', "", "WinEditeAjoutRessourceSelection"},
  };
  for (const Cas& c : cas) {
    const TQuestionAction q = QuestionModificationRessource(c.Geste, c.Plusieurs, periodesEdition(c.Periodes), false, TraductionIdentite);
    EXPECT_EQ(q.Titre, c.Titre) << c.Texte;
    EXPECT_EQ(q.Texte, c.Texte) << c.Texte;
    // Both the active period and closed periods count as a restriction, and o is the one case that
    // does not.
    EXPECT_EQ(q.Restreinte, c.Periodes != 'o') << c.Texte;
    // The confirmation follows the option alone.
    EXPECT_FALSE(q.Demander) << c.Texte;
    // The same situation with the display option on. Only Demander is looked at, since the texts
    // were compared above with the option off.
    EXPECT_TRUE(QuestionModificationRessource(c.Geste, c.Plusieurs, periodesEdition(c.Periodes), true, TraductionIdentite).Demander);
  }
}

// Unlike the other gestures, a removal takes no display option, and Demander has to be true in
// each row, even in case o where nothing is restricted.
TEST(QuestionRetraitRessource, AlwaysAskedWithTheTextOfThePeriods) {
  struct Cas {
    bool Plusieurs;
    char Periodes;
    std::string Texte;
  };
  // The text for the active period is the same for one course and for several. The closed and
  // unrestricted cases have a separate wording for each.
  for (const Cas& c : {Cas{false, 'a', "WinEditeEnleverRessourcePeriodeActive"},
                       Cas{false, 'c', "WinEditeRessourceEnleveePeriodeCloturee\r\nWinEditeRessourceEnleveeAutrePeriode"},
                       Cas{false, 'o', "WinEditeEnleverRessourceCours"},
                       Cas{true, 'a', "WinEditeEnleverRessourcePeriodeActive"},
                       Cas{true, 'C', "WinEditeRessourceEnleveePeriodeCloturee\r\nWinEditeEnleverRessourceAutrePeriodeCours"},
                       Cas{true, 'o', "WinEditeEnleverRessourceCoursSelectionnes"}}) {
    const TQuestionAction q = QuestionRetraitRessource(c.Plusieurs, periodesEdition(c.Periodes), TraductionIdentite);
    EXPECT_EQ(q.Texte, c.Texte);
    EXPECT_TRUE(q.Demander);
  }
}

TEST(BornesCoEnseignement, TwoTeachersAtLeastAndTwentyFiveAtMost) {
  // The transparent comparator lets find take the string_view directly, without building a string
  // for each lookup.
  const std::map<std::string, std::string, std::less<>> francais{
      {"WinEditeCoEnseignementMinprofs", "Un co-enseignement garde au moins %d professeurs."},
      {"WinEditeCoEnseignementMaxprofs", "Un co-enseignement a au plus %d professeurs."}};
  // A key missing from the map comes back unchanged. That is why the titles below are still
  // compared as keys while the two bounds appear as full sentences with their number put in place
  // of %d.
  const auto tr = [&](std::string_view cle) {
    const auto i = francais.find(cle);
    return i != francais.end() ? i->second : std::string(cle);
  };
  // Removing the second-to-last teacher is refused, the third-to-last not; a course that is
  // not a co-teaching course has no bound.
  const auto retrait = RefusRetraitCoEnseignement(true, 2, tr);
  // The optional has to be checked with ASSERT, which leaves the test on failure, because the
  // lines after it dereference it.
  ASSERT_TRUE(retrait.has_value());
  EXPECT_EQ(retrait->Titre, "WinEditeRetraitImpossible");
  EXPECT_EQ(retrait->Texte, "Un co-enseignement garde au moins 2 professeurs.");
  // The count passed is the one before the removal: from three teachers two remain, which is the
  // lower bound itself and is accepted.
  EXPECT_FALSE(RefusRetraitCoEnseignement(true, 3, tr).has_value());
  EXPECT_FALSE(RefusRetraitCoEnseignement(false, 2, tr).has_value());
  // Adding a 26th is refused, a 25th not; a replacement keeps the count and passes.
  const auto ajout = RefusAjoutCoEnseignement(true, false, 25, tr);
  ASSERT_TRUE(ajout.has_value());
  EXPECT_EQ(ajout->Titre, "WinEditeAjoutImpossible");
  EXPECT_EQ(ajout->Texte, "Un co-enseignement a au plus 25 professeurs.");
  EXPECT_FALSE(RefusAjoutCoEnseignement(true, false, 24, tr).has_value());
  EXPECT_FALSE(RefusAjoutCoEnseignement(true, true, 25, tr).has_value());
  // The upper bound applies to co-teaching courses alone, so 30 teachers raise no refusal here.
  EXPECT_FALSE(RefusAjoutCoEnseignement(false, false, 30, tr).has_value());
}

TEST(RefusRetraitRessourceUnique, NamesThePeriodOnlyWhenAsked) {
  // Gives a pattern with %s to the period key alone, so finding T2 in the text proves that the
  // name was inserted and that this key was chosen.
  const auto tr = [](std::string_view cle) {
    return cle == "WinEditeImpossibleSupprimerUniqueRessourceSurPeriode" ? std::string("seule sur %s")
                                                                        : std::string(cle);
  };
  EXPECT_EQ(RefusRetraitRessourceUnique(true, "T2", tr).Texte, "seule sur T2");
  // The period name is supplied but not asked for, so the general key is used and the name does
  // not appear.
  EXPECT_EQ(RefusRetraitRessourceUnique(false, "T2", tr).Texte, "WinEditeImpossibleSupprimerUniqueRessource");
  EXPECT_EQ(RefusRetraitRessourceUnique(false, "", tr).Titre, "WinEditeRetraitImpossible");
}

TEST(RetraitRessourcesGenre, QuestionForEachCaseAndReportOfTheCoursesLeftUnchanged) {
  struct Cas {
    std::uint32_t Nombre;
    char Periodes;
    // Dedans means that all the courses lie within the active period, which lifts the restriction
    // of case a. Fixe adds a warning as a second line of the title.
    bool Dedans, Fixe;
    // Whether a question is returned at all. Where it is false, the texts after it are
    // placeholders that the loop does not reach.
    bool Question;
    std::string Titre, Texte;
    bool Restreinte;
  };
  // The number of courses decides what happens without a restriction: one course gives no question
  // while five give the one about the whole selection. It also sets the singular or plural of the
  // texts and of the fixed-course warning.
  const Cas cas[] = {
      {1, 'a', false, true, true, "WinAffCoursPeriodeActive T1\r\nWinAffCoursAttentionCoursFixe",
       "WinAffCoursLeCoursEstModifieSurPeriodeActive\r\nWinAffCoursConfirmezModification", true},
      {1, 'c', false, false, true, "WinAffCoursPeriodeCloturee P1, P2",
       "WinAffCoursLeCoursEstModifieSurPeriodesNonCloturees\r\nWinAffCoursConfirmezModification", true},
      {1, 'a', true, false, false, "", "", false},
      {1, 'o', false, false, false, "", "", false},
      {5, 'a', false, true, true, "WinAffCoursPeriodeActive T1\r\nWinAffCoursAttentionCoursFixes",
       "WinAffCoursLesCoursSontModifiésSurPeriodeActive\r\nWinAffCoursConfirmezModification", true},
      {5, 'a', true, false, true, "", "WinAffCoursConfirmezModificationTouteLaSelection", false},
      {5, 'o', false, false, true, "", "WinAffCoursConfirmezModificationTouteLaSelection", false},
      {5, 'C', false, false, true, "WinAffCoursPeriodesCloturees P1, P2",
       "WinAffCoursLesCoursSontModifiésSurperiodesNonCloturees\r\nWinAffCoursConfirmezModification", true},
  };
  for (const Cas& c : cas) {
    TSituationRetraitGenre s;
    s.Nombre = c.Nombre;
    s.Periodes = periodesEdition(c.Periodes);
    s.TousDansPeriodeActive = c.Dedans;
    s.ContientFixe = c.Fixe;
    // With the option off, a true Demander can come only from the restriction, which is what the
    // last check of the loop relies on.
    s.AfficherConfirmations = false;
    const auto q = QuestionRetraitRessourcesGenre(s, TraductionIdentite);
    ASSERT_EQ(q.has_value(), c.Question) << c.Nombre << c.Periodes;
    if (!q) continue;
    EXPECT_EQ(q->Titre, c.Titre);
    EXPECT_EQ(q->Texte, c.Texte);
    EXPECT_EQ(q->Restreinte, c.Restreinte);
    EXPECT_EQ(q->Demander, c.Restreinte) << c.Texte;
  }
  // Of five courses two refused: "(2/5)"; none changed; every one changed says nothing.
  EXPECT_EQ(CompteRenduRetraitRessourcesGenre(3, 5, TraductionIdentite)->Texte, "WinAffCoursDesCoursPasModifies (2/5)");
  // The arguments are the courses changed and the total. The text counts the others, so 3 of 5
  // reads (2/5), while zero changed has a text of its own without a count.
  EXPECT_EQ(CompteRenduRetraitRessourcesGenre(0, 5, TraductionIdentite)->Texte, "WinAffCoursAucunCoursModifie");
  EXPECT_FALSE(CompteRenduRetraitRessourcesGenre(5, 5, TraductionIdentite).has_value());
}

}  // namespace
}  // namespace brevanor::test

namespace brevanor::test {
namespace {

// The result has two parts, a stop flag and an optional question. When all the courses lie in
// closed periods both are set, and the question then serves as the notice that nothing was
// changed.
TEST(QuestionChangementMatiere, ClosedPeriodsStopOrCountAndTheActivePeriodAsksAlways) {
  struct Cas {
    // Clotures is the number of courses that lie in closed periods, out of Nombre.
    std::uint32_t Nombre, Clotures;
    char Periodes;
    bool Dedans;
    bool Arret, Question;
    std::string Titre, Texte;
    bool Demander;
  };
  // Explains that the subject is the same in all periods. It comes before the question where the
  // active period is set and some course reaches outside it, because the change then goes beyond
  // that period.
  const std::string autres = "WinEditeLaMatiereNePeutEtreDifferentePeriodeALAutre\r\n";
  // The display option is off, so the Demander column shows which questions are put regardless of
  // it: the stop and the change reaching outside the active period. A partial closure, 1 of 4,
  // returns its text with Demander false, as does the plain question on a selection.
  const Cas cas[] = {
      {1, 1, 'c', false, true, true, "WinEditePeriodeCloturee P1, P2", "WinEditeAucunCoursNAEteModifie", true},
      {1, 0, 'a', false, false, true, "WinEditePeriodeActive T1",
       autres + "WinEditeConfirmezCetteModificationSurToutesLesPeriodesDuCours", true},
      {1, 0, 'a', true, false, false, "", "", false},
      {1, 0, 'o', false, false, false, "", "", false},
      {4, 4, 'C', false, true, true, "WinEditePeriodesCloturees P1, P2", "WinEditeAucunCoursNAEteModifie", true},
      {4, 1, 'c', false, false, true, "WinEditePeriodeCloturee P1, P2", "WinEditeDesCoursNOntPasEteModifies (1/4).",
       false},
      {4, 0, 'o', false, false, true, "", "WinEditeConfirmezCetteModificationSurTouteLaSelection", false},
      {4, 0, 'a', true, false, true, "", "WinEditeConfirmezCetteModificationSurTouteLaSelection", false},
      {4, 0, 'a', false, false, true, "WinEditePeriodeActive T1",
       autres + "WinEditeConfirmezCetteModificationSurToutesLesPeriodesDesCours", true},
  };
  for (const Cas& c : cas) {
    TSituationChangementMatiere s;
    s.Nombre = c.Nombre;
    s.DansPeriodesCloturees = c.Clotures;
    s.TousDansPeriodeActive = c.Dedans;
    s.Periodes = periodesEdition(c.Periodes);
    s.AfficherConfirmations = false;
    const TQuestionChangementMatiere q = QuestionChangementMatiere(s, TraductionIdentite);
    // Labels a failing row by its number of courses, period letter and closed count, such as 4c1.
    const std::string quoi = std::to_string(c.Nombre) + c.Periodes + std::to_string(c.Clotures);
    // Checked before the question, so that the rows without a question also verify that nothing is
    // stopped.
    EXPECT_EQ(q.Arret, c.Arret) << quoi;
    ASSERT_EQ(q.Question.has_value(), c.Question) << quoi;
    if (!q.Question) continue;
    EXPECT_EQ(q.Question->Titre, c.Titre) << quoi;
    EXPECT_EQ(q.Question->Texte, c.Texte) << quoi;
    EXPECT_EQ(q.Question->Demander, c.Demander) << quoi;
  }
}

}  // namespace
}  // namespace brevanor::test
