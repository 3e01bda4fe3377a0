// The weeks of a set that lie in a calendar's periods, as the base's calendar services answer
// them: the same answer as the periods computed again, through every change of the periods, of
// their calendars, of the year's weeks and through a rolled-back transaction.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/services/Qo.h"
#include "model/OutilsPeriodes.h"
#include "core/objects/DomaineHebdomadaire.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/ServicesEmploiDuTemps.h"
#include "netbase/Transactions.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

using TDH = TypeDomaineHebdomadaire;

class SemainesDansPeriodesEssai : public BasePeriodesEssai {
 protected:
  void SetUp() override {
    BasePeriodesEssai::SetUp();
    ASSERT_TRUE(CreerPeriodesParDefaut(base));
    annee = TPeriode::NumeroAnneeComplete(base);
    ASSERT_NE(annee, 0u);
    services = ServicesEmploiDuTemps(contexte, 0).Calendriers;
    ASSERT_NE(services, nullptr);
    c1 = Calendrier();
    c2 = Calendrier();
    t1 = Periode("T1", TDH::Intervalle(1, 12), c1);
    t2 = Periode("T2", TDH::Intervalle(13, 33), c1);
    t3 = Periode("T3", TDH::Intervalle(34, 45));
    Relier(annee, c2);
    // More sets than the answers kept: each is computed again after the others pushed it out.
    TDH impaires, paires, bord;
    for (std::int32_t s = 1; s <= 52; ++s) (s % 2 != 0 ? impaires : paires).Inclure(s);
    bord.Inclure(0);
    bord.Inclure(12);
    bord.Inclure(53);
    bord.Inclure(55);
    domaines = {{},
                TDH::AnneeEntiere(),
                impaires,
                paires,
                TDH::Intervalle(1, 12),
                TDH::Intervalle(10, 40),
                TDH::Intervalle(13, 13),
                TDH::Intervalle(30, 52),
                TDH::Intervalle(46, 52),
                TDH::Intervalle(40, 55),
                TDH::Intervalle(0, 55),
                bord};
  }
  void ModifierSemaines(std::uint32_t periode, const TDH& semaines) {
    TypePeriode a;
    ASSERT_TRUE(TPeriode::LireArticle(base, periode, a));
    a.DomainePeriode = semaines;
    ASSERT_TRUE(TypeQo::Modifier(TablePeriodes(base)->Curseur(), periode, &a));
  }
  // The services' answer, checked against the periods computed again.
  TDH Verifier(std::uint32_t calendrier, const TDH& d) {
    SCOPED_TRACE(::testing::Message() << "calendar " << calendrier << ", weeks " << TMethodesDomaine::EnTexte(d, 55));
    const TDH lue = services->DomaineDansPeriodes(calendrier, d);
    EXPECT_EQ(lue, d & DomaineDansPeriodes(base, d, calendrier));
    return lue;
  }
  // First the sets asked last time, which the services may still hold, then every set on every
  // calendar (none, each of the two, one without periods) twice in a row, then the first ones
  // again: their answers as first asked.
  std::vector<TDH> Reponses() {
    std::vector<TDH> reponses;
    for (const auto& [calendrier, d] : Retenues()) reponses.push_back(Verifier(calendrier, d));
    for (const std::uint32_t calendrier : {0u, c1, c2, c2 + 1})
      for (const TDH& d : domaines) {
        const TDH premiere = Verifier(calendrier, d);
        EXPECT_EQ(Verifier(calendrier, d), premiere);
      }
    for (const auto& [calendrier, d] : Retenues()) (void)Verifier(calendrier, d);
    return reponses;
  }
  // No more of them than the services keep; each change below alters one of their answers.
  std::vector<std::pair<std::uint32_t, TDH>> Retenues() const {
    return {{c1, TDH::Intervalle(10, 40)}, {c1, TDH::Intervalle(30, 52)}, {c1, TDH::AnneeEntiere()},
            {0, TDH::Intervalle(10, 40)},  {0, TDH::Intervalle(46, 52)},  {0, TDH::Intervalle(0, 55)},
            {c1, TDH::Intervalle(1, 12)},  {0, TDH::Intervalle(1, 12)}};
  }

  ICalendriersEmploiDuTemps* services = nullptr;
  std::uint32_t annee = 0, c1 = 0, c2 = 0, t1 = 0, t2 = 0, t3 = 0;
  std::vector<TDH> domaines;
};

TEST_F(SemainesDansPeriodesEssai, LesReponsesSuiventLesPeriodesLeursCalendriersEtLAnnee) {
  std::vector<TDH> avant = Reponses();
  EXPECT_EQ(services->DomaineDansPeriodes(c1, TDH::Intervalle(10, 40)), TDH::Intervalle(10, 33));
  // Each change alters answers already given: the next ones follow it.
  const auto apres = [&](const char* changement) {
    SCOPED_TRACE(changement);
    const std::vector<TDH> reponses = Reponses();
    EXPECT_NE(reponses, avant);
    avant = reponses;
  };
  Relier(t3, c1);
  apres("a period joins a calendar");
  ModifierSemaines(t2, TDH::Intervalle(13, 30));
  apres("a period's weeks changed");
  (void)Periode("T4", TDH::Intervalle(46, 50), c1);
  apres("a period created");
  // A year of 30 weeks lies within the periods that sets over T1 and T2 meet: those keep
  // every week.
  CalculerSemainesAnnee(base, 45000.0, 45000.0 + 7 * 30 - 1);
  ASSERT_EQ(SemainesAnnee(base), TDH::Intervalle(1, 30));
  apres("the year's weeks");
  ReinitialiserSemainesAnnee(base);
  apres("the year's weeks again");
  ASSERT_TRUE(TypeQo::Supprimer(TablePeriodes(base)->Curseur(), t1));
  apres("a period deleted");
  // A change undone with its transaction: the answers of before it, asked within it first.
  const std::vector<TDH> horsTransaction = avant;
  EXPECT_FALSE(EssayerDansTransaction(base, [&] {
    ModifierSemaines(t2, TDH::Intervalle(20, 52));
    apres("within the transaction");
    return false;
  }));
  EXPECT_EQ(Reponses(), horsTransaction);
}

}  // namespace
