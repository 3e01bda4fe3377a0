/*
 * Clips the asked weeks to the course's own, then runs the base's kept evaluator in complete mode.
 */
#include "engine/placement/EvaluationSurSemaines.h"

#include "engine/constraints/ContexteEvaluation.h"
#include "engine/constraints/SemainesMoteur.h"
#include "model/courses/Cours.h"
#include "netbase/ContexteApplication.h"

namespace brevanor {

void EvaluerCoursSurSemaines(TContexteApplication& contexte, std::int32_t numeroBase, std::uint32_t cours,
                             const TypeDomaineHebdomadaire& semaines, TypeEvaluationCours& resultat) {
  resultat = {};
  resultat.Place = TCours::NonPlace(contexte.BaseExistante(numeroBase));
  // Asked before the evaluator, which would otherwise be made on first use for a base without an
  // evaluation context; the result already holds the not-placed value.
  if (ContexteEvaluation(contexte, numeroBase) == nullptr) return;
  TEvaluationCours& evaluateur = EvaluationCours(contexte, numeroBase);
  evaluateur.EvaluerPlacesCours(cours, EvaluationComplete, 1, TypeDiagnostics{},
                                evaluateur.SemainesDEvaluation(cours, MotDe(semaines)), false, resultat);
}

}  // namespace brevanor
