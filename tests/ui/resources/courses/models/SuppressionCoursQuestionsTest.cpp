// The notices and questions of the deletion and the un-placing of courses, from their counts
// and the periods; the keys read through the identity translation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/resources/courses/models/SuppressionCoursQuestions.h"
#include "ui/resources/courses/models/TraductionIdentite.h"

namespace brevanor::test {

namespace {


// Locked courses are counted among the refused ones, so verrouilles stays at or below refuses. The
// flags about periods keep their defaults, which the tests below use as the whole-year case, and
// the period names are set even where no text should show them.
TComptesRetraitCours comptes(std::uint32_t total, std::uint32_t refuses, std::uint32_t verrouilles) {
  TComptesRetraitCours c;
  c.Total = total;
  c.Refuses = refuses;
  c.Verrouilles = verrouilles;
  c.NomPeriode = "S1";
  c.NomsPeriodesCloturees = "T1, T2";
  return c;
}

}  // namespace

// Covers the counts where every course is refused. The wording depends on how many of the refused
// are locked: all of them, as in 2 of 2, some, as in 1 of 3, or none, which leaves closed periods
// as the reason.
TEST(SuppressionCoursQuestions, AvisQuandRienNeResteATraiter) {
  struct Cas {
    const char* nom;
    TComptesRetraitCours c;
    // The set of keys is what separates deletion from un-placing, since the same function handles
    // both. The reference member leaves Cas without assignment, which is enough for a vector that
    // is filled once and then read.
    const TClesRetraitCours& cles;
    std::string texte;
  };
  const std::vector<Cas> cas{
      {"a single locked course", comptes(1, 1, 1), ClesSuppressionCours,
       "WinAffCoursCoursVerrouillesNePeuventPasEtreSupprimes."},
      {"locked and closed", comptes(3, 3, 1), ClesSuppressionCours,
       "WinAffCoursCoursVerrouillesOuCloturesNePeuventPasEtreSupprimes."},
      {"closed only", comptes(2, 2, 0), ClesSuppressionCours, "WinAffCoursCoursCloturesNePeuventPasEtreSupprimes."},
      {"un-placing locked", comptes(2, 2, 2), ClesDepositionnementCours,
       "WinAffCoursCoursVerrouillesNePeuventPasEtreDepositionnes."},
  };
  for (const Cas& c : cas) {
    const TQuestionAction q = AvisRetraitImpossible(c.c, c.cles, TraductionIdentite);
    EXPECT_EQ(q.Texte, c.texte) << c.nom;
    // A notice asks for no decision, so Demander is false in each row, in contrast to the
    // questions of the next test.
    EXPECT_FALSE(q.Demander) << c.nom;
  }
}

TEST(SuppressionCoursQuestions, QuestionSelonLesPeriodes) {
  struct Cas {
    const char* nom;
    TComptesRetraitCours c;
    const TClesRetraitCours& cles;
    TQuestionAction attendu;
  };
  // Each of these three helpers takes the counts by value and returns the changed copy, so they
  // can be nested, as in fixes(periode(comptes(2, 0, 0), false), 1).
  const auto periode = [](TComptesRetraitCours c, bool entierement) {
    c.AnneeEntiere = false;
    c.EntierementDansPeriodeActive = entierement;
    return c;
  };
  const auto cloturees = [](TComptesRetraitCours c, bool plusieurs) {
    c.DansPeriodesCloturees = true;
    c.PlusieursPeriodesCloturees = plusieurs;
    return c;
  };
  const auto fixes = [](TComptesRetraitCours c, std::uint32_t f) {
    c.Fixes = f;
    return c;
  };
  // Fits the rows built from comptes(3, 1, 1). It ends with a line break because the question
  // about the remaining courses follows it.
  const std::string refus2 = "WinAffCoursCoursVerrouillesNePeuventPasEtreSupprimes ( 1 / 3 ).\r\n";
  // A refusal replaces the sentence on what the period limits, and the question then speaks of the
  // other courses. The number shown is that of the refused courses, 2 of 4, even when one alone is
  // locked. The fixed-course warning takes its plural from the total: two courses with one fixed
  // give the plural key.
  const std::vector<Cas> cas{
      {"the whole year, nothing refused", comptes(2, 0, 0), ClesSuppressionCours,
       {"", "WinAffCoursConfirmezLaSuppression", true, false}},
      {"the whole year, one locked", comptes(3, 1, 1), ClesSuppressionCours,
       {"", refus2 + "WinAffCoursConfirmezLaSuppressionDesAutres", true, true}},
      {"some locked among the refused: the refused count", comptes(4, 2, 1), ClesSuppressionCours,
       {"",
        "WinAffCoursCoursVerrouillesOuCloturesNePeuventPasEtreSupprimes ( 2 / 4 ).\r\n"
        "WinAffCoursConfirmezLaSuppressionDesAutres",
        true, true}},
      {"wholly inside a partial period", periode(comptes(2, 0, 0), true), ClesSuppressionCours,
       {"", "WinAffCoursConfirmezLaSuppression", true, false}},
      {"one course beyond the partial period", periode(comptes(1, 0, 0), false), ClesSuppressionCours,
       {"WinAffCoursPeriodeActive S1",
        "WinAffCoursLeCoursEstSupprimeSurPeriodeActiveEtResteInchangeEnDehors\r\nWinAffCoursConfirmezLaSuppression", true,
        true}},
      {"several fixed beyond the partial period", fixes(periode(comptes(2, 0, 0), false), 1), ClesSuppressionCours,
       {"WinAffCoursPeriodeActive S1\r\nWinAffCoursAttentionCoursFixes",
        "WinAffCoursLesCoursSontSupprimesSurPeriodeActiveEtRestentInchangesEnDehors\r\nWinAffCoursConfirmezLaSuppression",
        true, true}},
      {"refused beyond the partial period", periode(comptes(3, 1, 1), false), ClesSuppressionCours,
       {"WinAffCoursPeriodeActive S1", refus2 + "WinAffCoursConfirmezLaSuppressionDesAutresSurLaPeriodeActive", true,
        true}},
      {"one course on a closed period, fixed", fixes(cloturees(comptes(1, 0, 0), false), 1), ClesSuppressionCours,
       {"WinAffCoursPeriodeCloturee T1, T2\r\nWinAffCoursAttentionCoursFixe",
        "WinAffCoursLeCoursEstSupprimeUniquementSurPeriodesNonCloturees\r\nWinAffCoursConfirmezLaSuppression", true,
        true}},
      {"refused on several closed periods", cloturees(comptes(3, 1, 1), true), ClesSuppressionCours,
       {"WinAffCoursPeriodesCloturees T1, T2", refus2 + "WinAffCoursConfirmezLaSuppressionDesAutresSurPeriodesNonCloturees",
        true, true}},
      {"un-placing several beyond the partial period", periode(comptes(2, 0, 0), false), ClesDepositionnementCours,
       {"WinAffCoursPeriodeActive S1",
        "WinAffCoursLesCoursSontDepositionnesSurPeriodeActive\r\nWinAffCoursConfirmezLeDepositionnement", true, true}},
      {"un-placing the whole year", comptes(2, 0, 0), ClesDepositionnementCours,
       {"", "WinAffCoursConfirmezLeDepositionnement", true, false}},
  };
  // Titles and texts are compared in full, so a missing line break or a changed order of the lines
  // fails, and the row name tells which case it was.
  for (const Cas& c : cas) {
    const TQuestionAction q = QuestionRetraitCours(c.c, c.cles, TraductionIdentite);
    EXPECT_EQ(q.Titre, c.attendu.Titre) << c.nom;
    EXPECT_EQ(q.Texte, c.attendu.Texte) << c.nom;
    EXPECT_EQ(q.Demander, c.attendu.Demander) << c.nom;
    EXPECT_EQ(q.Restreinte, c.attendu.Restreinte) << c.nom;
  }
}

}  // namespace brevanor::test
