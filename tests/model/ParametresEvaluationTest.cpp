// The evaluation's week state of the school year: one per base, the school-year weeks from
// the grid's dates, the weeks counted outside holidays.
#include <gtest/gtest.h>

#include "model/OutilsGrille.h"
#include "model/ParametresEvaluation.h"
#include "netbase/ContexteApplication.h"
#include "platform/Dates.h"

namespace brevanor::test {
namespace {

TEST(ParametresEvaluation, LEtatDesSemainesEstCeluiDeLaBaseCourante) {
  TContexteApplication contexte, autre;
  TGrilleFixe grille;
  // From 2 September to 4 July there are 305 days, and 305 / 7 gives 43 whole weeks, so the year
  // ends in week 44.
  grille.Valeur = GrilleEssai(30, 20, {0, 1, 2, 3, 4}, 2, platform::EncoderDate(2024, 9, 2),
                              platform::EncoderDate(2025, 7, 4));
  ServicesParametres(contexte, 1).Grille = &grille;
  contexte.DefinirNumeroBaseCourante(1);
  CalculerSemainesAnnee(contexte);
  EXPECT_EQ(EtatEvaluation(contexte, 1).SemainesAnnee, TypeDomaineHebdomadaire::Intervalle(1, 44));
  // Base 0 and another context keep their own state: the whole year.
  EXPECT_EQ(EtatEvaluation(contexte, 0).SemainesAnnee, TypeDomaineHebdomadaire::AnneeEntiere());
  EXPECT_EQ(EtatEvaluationCourant(autre).SemainesAnnee, TypeDomaineHebdomadaire::AnneeEntiere());
  // Writing through base 1 creates an entry in its own map; base 0's map must stay empty.
  EtatEvaluation(contexte, 1).DebutsDesequilibres[3].Inclure(5);
  EXPECT_TRUE(EtatEvaluation(contexte, 0).DebutsDesequilibres.empty());
  ReinitialiserSemainesAnnee(contexte);
  EXPECT_EQ(EtatEvaluationCourant(contexte).SemainesAnnee, TypeDomaineHebdomadaire::AnneeEntiere());
  // The grid is a local destroyed before the context, so the pointer is withdrawn first.
  ServicesParametres(contexte, 1).Grille = nullptr;
}

TEST(ParametresEvaluation, SemainesDeLAnneeEtSemainesComptees) {
  // The last week is the number of whole weeks elapsed plus one, capped at 52: 6 days give 1, 7
  // give 2, 356 give 51 and 357 give 52. An end before the start, or a span too large for an
  // integer, gives the whole year.
  struct {
    double jours;
    std::int32_t derniere;
  } const annees[] = {{0, 1}, {6, 1}, {7, 2}, {356, 51}, {357, 52}, {-3, 52}, {1e300, 52}};
  for (const auto& a : annees) {
    TGrilleSemaine g;
    g.DebutAnnee = 45537;
    g.FinAnnee = 45537 + a.jours;
    EXPECT_EQ(SemainesAnneeDeGrille(g), TypeDomaineHebdomadaire::Intervalle(1, a.derniere)) << a.jours;
  }
  TGrilleSemaine g;
  const auto dix = TypeDomaineHebdomadaire::Intervalle(1, 10);
  EXPECT_EQ(NombreSemainesComptees(g, dix), 10);
  // Two holiday weeks out of ten leave 8. Weeks 1 to 6 lose the same two, leaving 4, hence 4 / 8
  // below.
  g.SemainesFeriees = TypeDomaineHebdomadaire::Intervalle(4, 5);
  EXPECT_EQ(NombreSemainesComptees(g, dix), 8);
  EXPECT_DOUBLE_EQ(ProportionSemaines(g, dix, TypeDomaineHebdomadaire::Intervalle(1, 6)), 4.0 / 8);
  // With every week of the reference on holiday the divisor would be 0; the answer is then 0.
  EXPECT_EQ(ProportionSemaines(g, TypeDomaineHebdomadaire::Intervalle(4, 5), dix), 0.0);  // no counted week
}

}  // namespace
}  // namespace brevanor::test
