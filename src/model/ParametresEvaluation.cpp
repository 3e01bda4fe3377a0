/*
 * Holds the evaluation's week state per base number in an extension of the application context,
 * and derives school-year weeks and week proportions from a grid. The state is created on first
 * access. The functions that take a grid only compute; storing their result is left to
 * CalculerSemainesAnnee.
 */
#include "model/ParametresEvaluation.h"

#include <cmath>
#include <memory>

#include "model/GrilleOuvree.h"
#include "netbase/ContexteApplication.h"

namespace brevanor {

namespace {

struct TEtatsEvaluation : TContexteApplication::IExtension {
  std::map<std::int32_t, TEtatEvaluation> ParBase;
};
const char cleEtatsEvaluation = 0;

}  // namespace

TEtatEvaluation& EtatEvaluation(TContexteApplication& contexte, std::int32_t numeroBase) {
  auto* etats = static_cast<TEtatsEvaluation*>(contexte.Extension(&cleEtatsEvaluation));
  if (etats == nullptr) {
    auto nouveaux = std::make_unique<TEtatsEvaluation>();
    etats = nouveaux.get();
    contexte.DefinirExtension(&cleEtatsEvaluation, std::move(nouveaux));
  }
  // Map nodes do not move, so this reference stays valid when other bases are added.
  return etats->ParBase[numeroBase];
}

TEtatEvaluation& EtatEvaluationCourant(TContexteApplication& contexte) {
  return EtatEvaluation(contexte, contexte.NumeroBaseCourante());
}

void ReinitialiserSemainesAnnee(TContexteApplication& contexte) {
  EtatEvaluationCourant(contexte).SemainesAnnee = TypeDomaineHebdomadaire::AnneeEntiere();
}

TypeDomaineHebdomadaire SemainesAnneeDeGrille(const TGrilleSemaine& g) {
  const double jours = std::floor(g.FinAnnee) - std::floor(g.DebutAnnee);
  // The finite test comes before the integer cast, which is undefined for NaN. A span of 356 days
  // gives 50 + 1 = week 51; 357 days (51 * 7) takes the whole year.
  if (!std::isfinite(jours) || jours < 0 || jours >= 51.0 * 7) return TypeDomaineHebdomadaire::AnneeEntiere();
  const auto derniere = static_cast<std::int32_t>(jours / 7) + 1;
  return TypeDomaineHebdomadaire::Intervalle(PremiereSemaineAnnee, derniere);
}

void CalculerSemainesAnnee(TContexteApplication& contexte) {
  EtatEvaluationCourant(contexte).SemainesAnnee = SemainesAnneeDeGrille(GrilleCourante(contexte));
}

std::int32_t NombreSemainesComptees(const TGrilleSemaine& g, const TypeDomaineHebdomadaire& semaines) {
  return TMethodesDomaine::NombreSemaines(semaines - g.SemainesFeriees);
}

double ProportionSemaines(const TGrilleSemaine& g, const TypeDomaineHebdomadaire& a,
                          const TypeDomaineHebdomadaire& b) {
  const std::int32_t n = NombreSemainesComptees(g, a);
  // With 10 counted weeks in a and 4 of them in b the result is 0.4; the cast avoids integer
  // division.
  return n == 0 ? 0.0 : static_cast<double>(NombreSemainesComptees(g, a & b)) / n;
}

}  // namespace brevanor
