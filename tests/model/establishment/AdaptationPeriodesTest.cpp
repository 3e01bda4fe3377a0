// The periods following the school year: a calendar left with fewer than three periods loses its
// own after a new year; with per-calendar weeks the periods are deleted past the new last week,
// reopened, cut or extended to it; a refusal half-way leaves the base as it was.
#include <gtest/gtest.h>

#include <string>

#include "core/services/Qo.h"
#include "model/FauxEmploiDuTemps.h"
#include "model/OutilsCalendriers.h"
#include "model/OutilsCours.h"
#include "model/OutilsFusion.h"
#include "model/OutilsGrille.h"
#include "model/courses/Calendriers.h"
#include "model/establishment/AdaptationAnnee.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/year/Alternances.h"
#include "model/reference/year/Periodes.h"
#include "model/reference/year/RelationsAlternances.h"
#include "model/timetable/ServicesEmploiDuTemps.h"
#include "platform/Dates.h"

using namespace brevanor;

namespace brevanor::test {
namespace {

using TDHAdPer = TypeDomaineHebdomadaire;

// A 36-week year with the default alternations and periods, two calendars; periods tied to a
// calendar by the empty alternation.
class AdaptationPeriodesEssai : public BaseCoursEssai {
 protected:
  void SetUp() override {
    BaseCoursEssai::SetUp();
    refs.Base = base;
    ServicesEmploiDuTemps(contexte, 0).References = &refs;
    ServicesEmploiDuTemps(contexte, 0).Facade = &facade;
    const double premier = platform::EncoderDate(2024, 9, 2);
    grille.Valeur = GrilleEssai(60, 10, {0, 1, 2, 3, 4}, 2, premier, premier + 7 * 36 - 1);
    grille.Valeur.NombreSemaines = 36;
    ServicesParametres(contexte, 0).Grille = &grille;
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(CreerAlternancesParDefaut(base, &r)) << TexteResultat(r);
    ASSERT_TRUE(CreerPeriodesParDefaut(base, &r)) << TexteResultat(r);
    vide = TAlternance::NumeroVide(base);
    ASSERT_NE(vide, 0u);
    seul = CalendrierEssai(base, 1, "Seul");
    plein = CalendrierEssai(base, 2, "Plein");
  }
  void TearDown() override {
    ServicesParametres(contexte, 0).Grille = nullptr;
    ServicesEmploiDuTemps(contexte, 0) = {};
    BaseCoursEssai::TearDown();
  }
  std::uint32_t PeriodeDe(const std::string& libelle, const TDHAdPer& semaines, std::uint32_t k) {
    TResultatParCode* r = nullptr;
    std::uint32_t n = 0;
    EXPECT_TRUE(CreerPeriode(base, libelle, semaines, &r, 0, &n)) << TexteResultat(r);
    Liberer(r);
    EXPECT_TRUE(CreerRelationAlternancePeriodeCalendrier(base, vide, n, k, &r)) << TexteResultat(r);
    Liberer(r);
    return n;
  }
  void Cloturer(std::uint32_t periode) {
    TNetGenre* t = TablePeriodes(base);
    ASSERT_TRUE(t->AllerA(periode));
    TypePeriode p;
    ASSERT_TRUE(TPeriode::LireArticle(base, periode, p));
    p.EstCloturee = 1;
    ASSERT_TRUE(TypeQo::Modifier(t->Curseur(), periode, &p));
  }

  TReferencesAlternanceDeBase refs;
  TFausseFacadeEdt facade;
  TGrilleFixe grille;
  std::uint32_t vide = 0, seul = 0, plein = 0;
};

TEST_F(AdaptationPeriodesEssai, ANewYearTakesTheirPeriodsFromCalendarsLeftWithFewerThanThree) {
  const std::uint32_t isolee = PeriodeDe("Isolee", TDHAdPer::Intervalle(3, 10), seul);
  const std::uint32_t a = PeriodeDe("A", TDHAdPer::Intervalle(3, 10), plein);
  const std::uint32_t b = PeriodeDe("B", TDHAdPer::Intervalle(11, 20), plein);
  const std::uint32_t c = PeriodeDe("C", TDHAdPer::Intervalle(21, 36), plein);

  ASSERT_EQ(AdapterPeriodesALaNouvelleAnnee(base, 3, 40, 36), ResultatAdaptation::Faite);
  EXPECT_FALSE(TPeriode::Existe(base, isolee));  // its only calendar: it goes
  EXPECT_TRUE(RelationsDeCalendrier(base, seul).empty());
  EXPECT_EQ(TPeriode::GetDomaine(base, a), TDHAdPer::Intervalle(1, 8));
  EXPECT_EQ(TPeriode::GetDomaine(base, b), TDHAdPer::Intervalle(9, 18));
  EXPECT_EQ(TPeriode::GetDomaine(base, c), TDHAdPer::Intervalle(19, 38));
  EXPECT_EQ(TCalendrier::GetPeriodes(base, plein, true).size(), 3u);
}

// A longer year reopens and extends the periods that ended at the old last week; a shorter one
// cuts them and deletes those past it; the calendar keeps its three periods left.
TEST_F(AdaptationPeriodesEssai, PerCalendarWeeksDeleteReopenCutAndExtendThePeriods) {
  const std::uint32_t a = PeriodeDe("A", TDHAdPer::Intervalle(3, 10), plein);
  const std::uint32_t d = PeriodeDe("D", TDHAdPer::Intervalle(12, 18), plein);
  const std::uint32_t b = PeriodeDe("B", TDHAdPer::Intervalle(20, 36), plein);
  const std::uint32_t c = PeriodeDe("C", TDHAdPer::Intervalle(32, 36), plein);
  Cloturer(b);
  const std::uint32_t annee = TPeriode::NumeroAnneeComplete(base);

  ASSERT_EQ(AdapterPeriodesAuxParametres(base, true, 40, 36), ResultatAdaptation::Faite);
  EXPECT_EQ(TPeriode::GetDomaine(base, b), TDHAdPer::Intervalle(20, 40));
  EXPECT_FALSE(TPeriode::EstCloturee(base, b));
  EXPECT_EQ(TPeriode::GetDomaine(base, c), TDHAdPer::Intervalle(32, 40));
  EXPECT_EQ(TPeriode::GetDomaine(base, a), TDHAdPer::Intervalle(3, 10));

  ASSERT_EQ(AdapterPeriodesAuxParametres(base, true, 30, 40), ResultatAdaptation::Faite);
  EXPECT_EQ(TPeriode::GetDomaine(base, b), TDHAdPer::Intervalle(20, 30));
  EXPECT_FALSE(TPeriode::Existe(base, c));
  EXPECT_EQ(TPeriode::GetDomaine(base, d), TDHAdPer::Intervalle(12, 18));
  EXPECT_EQ(TCalendrier::GetPeriodes(base, plein, true).size(), 3u);
  EXPECT_EQ(TPeriode::GetDomaine(base, annee), TDHAdPer::AnneeEntiere());
}

// A step refused half-way (the courses of an alternation that leaves the cut period cannot follow)
// rolls back the whole run, the period reopened before it included.
TEST_F(AdaptationPeriodesEssai, ARefusalHalfWayLeavesTheBaseAsItWas) {
  const std::uint32_t b = PeriodeDe("B", TDHAdPer::Intervalle(20, 36), plein);
  (void)PeriodeDe("A", TDHAdPer::Intervalle(3, 10), plein);
  (void)PeriodeDe("D", TDHAdPer::Intervalle(12, 18), plein);
  Cloturer(b);
  const std::uint32_t alt = CreerAlternance(base, "B", 6, FrequenceChaqueSemaine, TDHAdPer::Intervalle(20, 36));
  ASSERT_NE(alt, 0u);
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerRelationAlternancePeriodeCalendrier(base, alt, b, plein, &r)) << TexteResultat(r);
  const std::uint32_t q = PeriodeDe("Q", TDHAdPer::Intervalle(20, 30), seul);
  ASSERT_TRUE(CreerRelationAlternancePeriodeCalendrier(base, alt, q, seul, &r)) << TexteResultat(r);
  Liberer(r);
  const std::uint32_t cours = CreerCours(Modele());
  TypeCours c = Lire(cours);
  c.Calendrier = plein;
  c.DomainePotentiel = TAlternance::Semaines(base, alt);
  c.Alternance = alt;
  ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), cours, &c));
  facade.Ecrire = [](std::uint32_t n, std::uint32_t) {
    TResultatParCode::LeverSiErreur(Creer<TResultatParCode>(903, 4, n));
  };
  const auto avant = InstantaneGenres(base);
  EXPECT_EQ(AdapterPeriodesAuxParametres(base, true, 30, 36), ResultatAdaptation::Refusee);
  EXPECT_EQ(InstantaneGenres(base), avant);
  EXPECT_TRUE(TPeriode::EstCloturee(base, b));
}

}  // namespace
}  // namespace brevanor::test
