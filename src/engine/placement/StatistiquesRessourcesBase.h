#pragma once
// What computing resource statistics reads of an open base: its engine's source, grid and
// evaluation state, the school-year weeks as the reference weeks, and the empty article of
// each resource kind.
#include <cstdint>

#include "engine/placement/StatistiquesRessources.h"

namespace brevanor {

class TContexteEvaluation;
class TNetBase;

class TSourceStatistiquesBase : public ISourceStatistiques {
 public:
  // Neither is owned; both must outlive the source.
  TSourceStatistiquesBase(TContexteEvaluation& evaluation, TNetBase* base) : Evaluation(evaluation), Base(base) {}
  ISourceCours& Source() override;
  const TParametresGrilleMoteur& Parametres() override;
  TEtatEvaluation& Etat() override;
  const TServicesContraintes* Services() override;
  // Weeks 1 to the last week of the base's school year.
  TMotSemaines SemainesReference() override;
  bool EstArticleVide(std::uint8_t genre, std::uint32_t ressource) override;

 private:
  TContexteEvaluation& Evaluation;
  TNetBase* Base;
};

}  // namespace brevanor
