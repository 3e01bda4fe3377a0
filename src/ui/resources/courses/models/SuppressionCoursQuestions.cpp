/*
 * Builds the notice or the confirmation shown before courses are deleted or un-placed, from counts
 * already made by the caller. One rule serves both actions: the caller passes one of the two key
 * tables, and the texts come from that table through tr, apart from the period titles and the
 * fixed-course warnings, whose keys are shared. Nothing here reads or changes a course.
 */
#include "ui/resources/courses/models/SuppressionCoursQuestions.h"

namespace brevanor {

// The initialisers are matched to the fields of TClesRetraitCours by position alone. All are const
// char*, so two swapped lines still compile and show the wrong sentence; a new field needs its key
// at the same place in both tables.
const TClesRetraitCours ClesSuppressionCours{
    "WinAffCoursCoursVerrouillesNePeuventPasEtreSupprimes",
    "WinAffCoursCoursVerrouillesOuCloturesNePeuventPasEtreSupprimes",
    "WinAffCoursCoursCloturesNePeuventPasEtreSupprimes",
    "WinAffCoursConfirmezLaSuppression",
    "WinAffCoursConfirmezLaSuppressionDesAutres",
    "WinAffCoursConfirmezLaSuppressionDesAutresSurLaPeriodeActive",
    "WinAffCoursLeCoursEstSupprimeSurPeriodeActiveEtResteInchangeEnDehors",
    "WinAffCoursLesCoursSontSupprimesSurPeriodeActiveEtRestentInchangesEnDehors",
    "WinAffCoursConfirmezLaSuppressionDesAutresSurPeriodesNonCloturees",
    "WinAffCoursLeCoursEstSupprimeUniquementSurPeriodesNonCloturees",
    "WinAffCoursLesCoursSontSupprimesUniquementSurPeriodesNonCloturees",
};

const TClesRetraitCours ClesDepositionnementCours{
    "WinAffCoursCoursVerrouillesNePeuventPasEtreDepositionnes",
    "WinAffCoursCoursVerrouillesOuCloturesNePeuventPasEtreDepositionnes",
    "WinAffCoursCoursCloturesNePeuventPasEtreDepositionnes",
    "WinAffCoursConfirmezLeDepositionnement",
    "WinAffCoursConfirmezLeDepositionnementDesAutres",
    "WinAffCoursConfirmezLeDepositionnementDesAutresSurLaPeriodeActive",
    "WinAffCoursLeCoursEstDepositionneSurPeriodeActive",
    "WinAffCoursLesCoursSontDepositionnesSurPeriodeActive",
    "WinAffCoursConfirmezLeDepositionnementDesAutresSurPeriodesNonCloturees",
    "WinAffCoursLeCoursEstDepositionneUniquementSurPeriodesNonCloturees",
    "WinAffCoursLesCoursSontDepositionnesUniquementSurPeriodesNonCloturees",
};

namespace {

constexpr const char* RetourLigneRetrait = "\r\n";

// The key that tells why courses were refused: all locked, some locked, none locked.
const char* cleRefusRetrait(const TComptesRetraitCours& c, const TClesRetraitCours& cles) {
  // With 3 courses refused, 3 locked gives the locked key, 1 locked the mixed key and 0 locked the
  // closed key. Equality is tested first, so zero refused and zero locked would also give the
  // locked key; QuestionRetraitCours calls this only when Refuses is above 0.
  if (c.Verrouilles == c.Refuses) return cles.Verrouilles;
  return c.Verrouilles > 0 ? cles.VerrouillesOuClotures : cles.Clotures;
}

}  // namespace

TQuestionAction AvisRetraitImpossible(const TComptesRetraitCours& c, const TClesRetraitCours& cles,
                                      const TTraductionAction& tr) {
  TQuestionAction q{"", tr(cleRefusRetrait(c, cles)) + ".", false, false};
  q.Avis = q.Toujours = true;
  return q;
}

TQuestionAction QuestionRetraitCours(const TComptesRetraitCours& c, const TClesRetraitCours& cles,
                                     const TTraductionAction& tr) {
  std::string m;
  if (c.Refuses > 0) {
    const char* cle = cleRefusRetrait(c, cles);
    const std::uint32_t nombre = cle == cles.Verrouilles ? c.Verrouilles : c.Refuses;
    // 2 courses refused out of 10 end the sentence with " ( 2 / 10 ).".
    m = tr(cle) + " ( " + std::to_string(nombre) + " / " + std::to_string(c.Total) + " ).";
  }
  const bool refus = !m.empty();
  const auto suite = [&](const char* cle) { return refus ? m + RetourLigneRetrait + tr(cle) : tr(cle); };
  // The warning goes under the title, not into the text. Its plural follows Total, not Fixes: 1
  // fixed course among 5 still takes the plural key.
  const auto avertirFixes = [&](std::string& titre) {
    if (c.Fixes > 0) titre += std::string(RetourLigneRetrait) + tr(c.Total > 1 ? "WinAffCoursAttentionCoursFixes" : "WinAffCoursAttentionCoursFixe");
  };
  TQuestionAction q{"", "", true, refus};
  // The active period is tested before the closed ones, so closed periods change the words only
  // when the whole year is active. Courses lying wholly inside a shorter active period get the
  // plain question.
  if (!c.AnneeEntiere && c.EntierementDansPeriodeActive) {
    q.Texte = suite(refus ? cles.ConfirmezDesAutres : cles.Confirmez);
  } else if (!c.AnneeEntiere) {
    q.Titre = tr("WinAffCoursPeriodeActive") + " " + c.NomPeriode;
    // After refusals the text is the refusal line and one sentence about the other courses.
    // Without refusals it is a statement of what the period limits, then the plain confirmation on
    // its own line.
    q.Texte = refus ? m + RetourLigneRetrait + tr(cles.DesAutresSurPeriodeActive)
                    : tr(c.Total == 1 ? cles.UnSurPeriodeActive : cles.PlusieursSurPeriodeActive) + RetourLigneRetrait +
                          tr(cles.Confirmez);
    avertirFixes(q.Titre);
    q.Restreinte = true;
  } else if (c.DansPeriodesCloturees) {
    q.Titre = tr(c.PlusieursPeriodesCloturees ? "WinAffCoursPeriodesCloturees" : "WinAffCoursPeriodeCloturee") + " " +
              c.NomsPeriodesCloturees;
    q.Texte = refus ? m + RetourLigneRetrait + tr(cles.DesAutresSurNonCloturees)
                    : tr(c.Total < 2 ? cles.UnSurNonCloturees : cles.PlusieursSurNonCloturees) + RetourLigneRetrait +
                          tr(cles.Confirmez);
    avertirFixes(q.Titre);
    q.Restreinte = true;
  } else {
    // Restreinte keeps the value given at construction here, so an unlimited change counts as
    // restricted only when some courses were refused.
    q.Texte = suite(refus ? cles.ConfirmezDesAutres : cles.Confirmez);
  }
  return q;
}

}  // namespace brevanor
