// School-year week sets: counted weeks, re-mapping of week sets and fortnights, the pairing of
// fortnights per block of periods (kept per base), and the weeks a change may take.
#include <gtest/gtest.h>

#include <string>

#include "model/FauxClasses.h"
#include "model/OutilsPeriodes.h"
#include "model/courses/ServicesClasses.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/year/DomainesAnnee.h"
#include "model/reference/year/Periodes.h"
#include "model/reference/year/RelationsAlternances.h"
#include "model/timetable/ServicesEmploiDuTemps.h"
#include "model/timetable/relations/GrilleOuvree.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

TypeDomaineHebdomadaire DomSem(std::int32_t premiere, std::int32_t derniere) {
  return TypeDomaineHebdomadaire::Intervalle(premiere, derniere);
}
std::string DomTexte(const TypeDomaineHebdomadaire& d) { return TMethodesDomaine::EnTexte(d, 52); }
TypeDomaineHebdomadaire DomParite(bool impaires) {
  TypeDomaineHebdomadaire d{};
  for (std::int32_t s = impaires ? 1 : 2; s <= 52; s += 2) d.Inclure(s);
  return d;
}

TEST(DomainesAnnee, SemainesComptees) {
  const TypeDomaineHebdomadaire feriees = DomSem(4, 5);
  EXPECT_EQ(NombreSemainesComptees(DomSem(1, 10), {}), 10);
  EXPECT_EQ(NombreSemainesComptees(DomSem(1, 10), feriees), 8);
  EXPECT_DOUBLE_EQ(ProportionSemaines(DomSem(1, 10), DomSem(1, 5), feriees), 3.0 / 8);
  EXPECT_DOUBLE_EQ(ProportionSemaines(DomSem(4, 5), DomSem(1, 5), feriees), 0.0);
}

TEST(DomainesAnnee, DecalerDomaine) {
  struct Cas {
    TypeDomaineHebdomadaire s;
    std::int32_t n, v;
    bool prolonger;
    std::int32_t k;
    const char* attendu;
    bool retour;
  };
  for (const Cas& c : {Cas{DomSem(5, 8), 2, 52, false, 52, "[3..6]", true},
                       Cas{DomSem(5, 8), 10, 52, false, 52, "[]", false},
                       Cas{DomSem(5, 8), 0, 4, false, 52, "[]", false},          // V before the first week
                       Cas{DomSem(1, 52), 5, 40, false, 40, "[1..52]", true},    // the whole year stays
                       Cas{DomSem(1, 36), 2, 40, false, 36, "[1..38]", true},    // 1..K becomes 1..V - n
                       Cas{DomSem(1, 4), -2, 36, true, 36, "[1..6]", true},      // earlier start, prolonged
                       Cas{DomSem(1, 4), -2, 36, false, 36, "[3..6]", true},
                       Cas{DomSem(30, 34), 0, 36, true, 34, "[30..36]", true},   // later end, prolonged
                       Cas{DomSem(50, 52), -5, 60, false, 52, "[]", true}})      // pushed past week 52
  {
    TypeDomaineHebdomadaire s = c.s;
    EXPECT_EQ(DecalerDomaine(s, c.n, c.v, c.prolonger, c.k), c.retour) << DomTexte(c.s) << " n=" << c.n;
    EXPECT_EQ(DomTexte(s), c.attendu) << DomTexte(c.s) << " n=" << c.n;
  }
}

TEST(DomainesAnnee, DecalerQuinzaines) {
  const TypeDomaineHebdomadaire q1 = DomParite(true) & DomSem(1, 36), q2 = DomParite(false) & DomSem(1, 36);
  // The year starts two weeks later (d = 3): old week 3 becomes week 1, and the two new weeks
  // at the end (36 old weeks, V = 38) continue Q1/Q2 after the old last Q2 week.
  TQuinzaines q = DecalerQuinzaines(3, 38, 36, DomSem(10, 11), q1, q2);
  EXPECT_EQ(DomTexte(q.Semaines), "[1..9,12..52]");
  EXPECT_TRUE(q.Q1.Contient(1) && q.Q2.Contient(2));
  EXPECT_TRUE(q.Q1.Contient(35) && q.Q2.Contient(36));
  EXPECT_EQ(TMethodesDomaine::DerniereSemaine(q.Q1 | q.Q2), 36);
  EXPECT_TRUE((q.Q1 & q.Q2).EstVide());
  // The year starts a week earlier (d = 0): one new week before, which takes Q2 so that old
  // week 1 (Q1, now week 2) follows it.
  q = DecalerQuinzaines(0, 36, 36, {}, q1, q2);
  EXPECT_TRUE(q.Q2.Contient(1));
  EXPECT_TRUE(q.Q1.Contient(2) && q.Q2.Contient(3));
  EXPECT_EQ(TMethodesDomaine::DerniereSemaine(q.Q1 | q.Q2), 37);
  // A year of 52 weeks lengthened at its end to 54: the new weeks continue Q1 and Q2 past 52.
  q = DecalerQuinzaines(1, 54, 52, {}, DomParite(true), DomParite(false));
  EXPECT_TRUE(q.Q1.Contient(51) && q.Q1.Contient(53) && !q.Q1.Contient(54));
  EXPECT_TRUE(q.Q2.Contient(52) && q.Q2.Contient(54) && !q.Q2.Contient(53));
}

using DomainesAnneeEssai = BasePeriodesEssai;

TEST_F(DomainesAnneeEssai, AppariementDesQuinzaines) {
  const std::array frequences{TypeDomaineHebdomadaire::AnneeEntiere(), DomParite(true), DomParite(false)};
  EXPECT_EQ(ParametresEvaluation(base)->SemaineAppariee[0], 0);  // before any computation
  Periode("Annee", DomSem(1, 52));
  CalculerParametresEvaluation(base, frequences);
  TParametresEvaluation* e = ParametresEvaluation(base);
  EXPECT_EQ(DomTexte(e->DebutsDeBlocs), "[1..2]");
  EXPECT_EQ(e->SemaineAppariee[0], 2);
  EXPECT_EQ(e->SemaineAppariee[1], 1);

  // Blocks 1..2, 3 alone (a Q1 week without its Q2), 4..52.
  Periode("A", DomSem(1, 2));
  const std::uint32_t b = Periode("B", DomSem(3, 3));
  Periode("C", DomSem(4, 52));
  CalculerParametresEvaluation(base, frequences);
  EXPECT_EQ(DomTexte(e->DebutsDeBlocs), "[1..5]");
  EXPECT_EQ(e->SemaineAppariee[2], 3);  // week 3 unpaired
  EXPECT_EQ(e->SemaineAppariee[3], 5);
  EXPECT_EQ(e->SemaineAppariee[4], 4);
  // Week 3 is a block start alone in its period: its calendars get it as unbalanced.
  const std::uint32_t c = Calendrier();
  Relier(b, c);
  CalculerParametresEvaluation(base, frequences);
  EXPECT_EQ(DomTexte(DomaineEvaluationCalendrier(base, c)), "[3]");
  EXPECT_EQ(DomTexte(DomaineEvaluationCalendrier(base, c + 1)), "[]");
}

TEST_F(DomainesAnneeEssai, SemainesModifiablesSansCloture) {
  ASSERT_TRUE(CreerPeriodesParDefaut(base));
  Periode("P1", DomSem(1, 12));
  Periode("P2", DomSem(13, 30));
  CalculerSemainesClotureesDesCalendriers(base, {});
  for (bool cloturees : {false, true})
    EXPECT_EQ(DomTexte(SemainesModifiablesDansPeriodes(base, 0, DomSem(2, 3), cloturees)), "[1..12]");
  // The calendar services of the base answer the closed weeks of each rank from that state.
  ParametresEvaluation(base)->SemainesCloturees = {DomSem(5, 6), DomSem(5, 5)};
  ICalendriersEmploiDuTemps* calendriers = ServicesEmploiDuTemps(*base->Contexte(), base->GetNumero()).Calendriers;
  ASSERT_NE(calendriers, nullptr);
  EXPECT_EQ(calendriers->SemainesCloturees(0), DomSem(5, 6));
  EXPECT_EQ(calendriers->SemainesCloturees(1), DomSem(5, 5));
  EXPECT_TRUE(calendriers->SemainesCloturees(2).EstVide());
}

}  // namespace

namespace {

TEST_F(DomainesAnneeEssai, SemainesModifiablesDUneRessourceParSonCalendrier) {
  ASSERT_TRUE(CreerPeriodesParDefaut(base));
  const std::uint32_t c1 = Calendrier(), c2 = Calendrier();
  const std::uint32_t p = Periode("P", DomSem(13, 30), c1);
  Relier(p, c2);
  TFaussesClasses classes;
  classes.AjouterClasse(5);
  classes.AjouterClasse(6);
  classes.Calendriers[{2, 5}] = c2;
  classes.Calendriers[{2, 6}] = c1;
  classes.Courants[2] = 5;
  ServicesClasses(contexte, 0).Classes = &classes;
  TParametresEvaluation* e = ParametresEvaluation(base);
  e->CalendriersParRang = {c1, c2};
  e->SemainesCloturees = {DomSem(20, 30), {}, DomSem(20, 30)};
  const TypeDomaineHebdomadaire s = DomSem(14, 15);
  // The whole-year period holds the weeks asked: every week, less the calendar's closed ones.
  EXPECT_EQ(DomTexte(SemainesModifiablesDeRessource(base, 2, 5, s, true)), "[1..19,31..52]");
  EXPECT_EQ(DomTexte(SemainesModifiablesDeRessource(base, 2, 5, s, false)), "[1..52]");
  EXPECT_EQ(DomTexte(SemainesModifiablesDeRessource(base, 2, 6, s, true)), "[1..52]");
  EXPECT_EQ(DomTexte(SemainesModifiablesDeRessourceCourante(base, 2, s, true)), "[1..19,31..52]");
  classes.Courants[2] = 6;
  EXPECT_EQ(DomTexte(SemainesModifiablesDeRessourceCourante(base, 2, s, true)), "[1..52]");
  ServicesClasses(contexte, 0).Classes = nullptr;
}

TEST_F(DomainesAnneeEssai, FrequencesEcritesPuisEvaluees) {
  Periode("Annee", DomSem(1, 52));
  const std::array frequences{TypeDomaineHebdomadaire::AnneeEntiere(), DomParite(true), DomParite(false)};
  // Not the context's current base: the settings order would write another one.
  contexte.DefinirNumeroBaseCourante(1);
  EXPECT_FALSE(ModifierDomainesFrequencesEtEvaluer(base, frequences));
  EXPECT_NE(GrilleDeBase(base).DomainesFrequences, frequences);
  EXPECT_EQ(ParametresEvaluation(base)->SemaineAppariee[0], 0);
  contexte.DefinirNumeroBaseCourante(0);
  for (int fois = 0; fois < 2; ++fois) {  // the second time the sets are already the grid's
    TResultat* r = nullptr;
    EXPECT_TRUE(ModifierDomainesFrequencesEtEvaluer(base, frequences, &r));
    EXPECT_TRUE(r == nullptr || !r->EstErreur());
    Liberer(r);
    EXPECT_EQ(GrilleDeBase(base).DomainesFrequences, frequences);
    EXPECT_EQ(base->Infos().DomainesFrequences[1], DomParite(true));
    EXPECT_EQ(ParametresEvaluation(base)->SemaineAppariee[0], 2);
    EXPECT_EQ(DomTexte(ParametresEvaluation(base)->DebutsDeBlocs), "[1..2]");
  }
}

}  // namespace
