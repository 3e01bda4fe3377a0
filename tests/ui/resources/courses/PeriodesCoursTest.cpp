// The periods of the selected courses: the shared and partial weeks of the selection, the new
// weeks each course keeps, the change run with the closed periods open and closed again, the
// rollback when a step stops it, the selection's tests and the sorted alternation list.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "model/FauxEmploiDuTemps.h"
#include "model/FauxMoteur.h"
#include "netbase/Transactions.h"
#include "model/OutilsCours.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/year/Alternances.h"
#include "model/reference/year/Periodes.h"
#include "model/reference/year/RelationsAlternances.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "ui/resources/AffichageCoursFiches.h"
#include "ui/resources/OutilsFichesCours.h"
#include "ui/resources/courses/OutilsActionsCours.h"
#include "ui/resources/courses/PeriodesCours.h"

namespace brevanor::test {

namespace {

using TDH = TypeDomaineHebdomadaire;

using PeriodesCoursEssai = ActionsCoursEssai;

TEST_F(PeriodesCoursEssai, LaSelectionSeRepartitEnSemainesCommunesEtPartielles) {
  const std::uint32_t a = Cours(TDH::Intervalle(1, 20)), b = Cours(TDH::Intervalle(10, 30));
  const std::uint32_t annee = Cours(TDH::AnneeEntiere());
  Selection({a, b});
  fiches->ChoixPeriodesCours.B[0] = TDH::Intervalle(40, 45);  // what a previous run left
  RepartirPeriodesSelection();
  const TChoixPeriodesCours& choix = fiches->ChoixPeriodesCours;
  EXPECT_EQ(choix.B[0], TDH::Intervalle(10, 20));
  EXPECT_EQ(choix.A[0], TDH::Intervalle(1, 9) | TDH::Intervalle(21, 30));
  EXPECT_EQ(choix.Vu[0], 1);
  EXPECT_EQ(choix.Vu[1], 0);
  EXPECT_EQ(choix.AnneeEntiere[0], 0);
  EXPECT_TRUE(choix.A[1].EstVide() && choix.B[1].EstVide());
  // A third course of the whole year: nothing common is lost, the whole-year flag is set.
  Selection({a, b, annee});
  RepartirPeriodesSelection();
  EXPECT_EQ(choix.B[0], TDH::Intervalle(10, 20));
  EXPECT_EQ(choix.A[0], TDH::Intervalle(1, 9) | TDH::Intervalle(21, 52));
  EXPECT_EQ(choix.AnneeEntiere[0], 1);
  // One course: its weeks are the common weeks.
  Selection({b});
  RepartirPeriodesSelection();
  EXPECT_EQ(choix.B[0], TDH::Intervalle(10, 30));
  EXPECT_TRUE(choix.A[0].EstVide());
}

TEST_F(PeriodesCoursEssai, LesTestsDeLaSelection) {
  const std::uint32_t a = Cours(TDH::Intervalle(1, 20)), b = Cours(TDH::Intervalle(10, 30));
  Selection({a, b});
  EXPECT_EQ(EtatPeriodeSelection(1, TDH::Intervalle(40, 50)), 0);
  EXPECT_EQ(EtatPeriodeSelection(1, TDH::Intervalle(25, 26)), 1);
  EXPECT_EQ(EtatPeriodeSelection(1, TDH::Intervalle(15, 15)), 2);
  EXPECT_EQ(EtatPeriodeSelection(2, TDH::Intervalle(15, 15)), 0);  // no course of rank 2
  EXPECT_EQ(Valeurs(fiche.Cours), (std::vector<std::uint32_t>{a, b}));

  TChoixPeriodesCours& choix = fiches->ChoixPeriodesCours;
  choix = {};
  choix.Vu[0] = 1;
  choix.A[0] = TDH::Intervalle(25, 26);
  EXPECT_FALSE(PeriodesChoisiesCouvrentCours());  // a keeps no week
  choix.A[0] = TDH::Intervalle(15, 15);
  EXPECT_TRUE(PeriodesChoisiesCouvrentCours());
  choix.A[0] = {};
  choix.B[0] = TDH::Intervalle(50, 50);
  EXPECT_TRUE(PeriodesChoisiesCouvrentCours());
}

TEST_F(PeriodesCoursEssai, LesNouvellesSemainesDesCours) {
  // A school year of 40 weeks.
  CalculerSemainesAnnee(base, 45537, 45537 + 7 * 40 - 1);
  ASSERT_EQ(SemainesAnnee(base), TDH::Intervalle(1, 40));
  const std::uint32_t a = Cours(TDH::Intervalle(1, 20)), b = Cours(TDH::Intervalle(10, 30));
  const std::uint32_t c = Cours(TDH::Intervalle(5, 8));
  const std::uint32_t f = fils[0];
  const TDH semainesFils = Semaines(f);
  Selection({a, b, c, f});
  TChoixPeriodesCours& choix = fiches->ChoixPeriodesCours;
  choix = {};
  choix.Vu[0] = 1;
  // Every course gets weeks 21 to 40 and keeps its weeks among 1 to 12.
  choix.B[0] = TDH::Intervalle(21, 40);
  choix.A[0] = TDH::Intervalle(1, 12);
  const std::vector<std::uint32_t> modifies = AppliquerPeriodesSelection();
  EXPECT_EQ(modifies, (std::vector<std::uint32_t>{a, b, c}));
  // a: 1 to 12 and 21 to 40 — not the school year; c: 5 to 8 and 21 to 40.
  EXPECT_EQ(Semaines(a), TDH::Intervalle(1, 12) | TDH::Intervalle(21, 40));
  EXPECT_EQ(Semaines(b), TDH::Intervalle(10, 12) | TDH::Intervalle(21, 40));
  EXPECT_EQ(Semaines(c), TDH::Intervalle(5, 8) | TDH::Intervalle(21, 40));
  EXPECT_EQ(Semaines(f), semainesFils);  // a child course is left alone
  EXPECT_EQ(actions.Retries, (std::vector<std::uint32_t>{a, b, c}));

  // Weeks equal to the school year are stored as weeks 1 to 52; weeks past it are dropped.
  Selection({a, c});
  choix.B[0] = TDH::Intervalle(13, 40);
  choix.A[0] = TDH::Intervalle(1, 12);
  EXPECT_EQ(AppliquerPeriodesSelection(), (std::vector<std::uint32_t>{a, c}));
  EXPECT_EQ(Semaines(a), TDH::AnneeEntiere());
  EXPECT_EQ(Semaines(c), TDH::Intervalle(5, 8) | TDH::Intervalle(13, 40));
  Selection({b});
  choix.B[0] = TDH::Intervalle(30, 45);
  choix.A[0] = {};
  EXPECT_EQ(AppliquerPeriodesSelection(), std::vector<std::uint32_t>{b});
  EXPECT_EQ(Semaines(b), TDH::Intervalle(30, 40));

  // A record that leaves a course no week changes nothing (the course is not deleted).
  Selection({c});
  choix.B[0] = {};
  choix.A[0] = TDH::Intervalle(50, 52);
  EXPECT_TRUE(AppliquerPeriodesSelection().empty());
  EXPECT_TRUE(TCours::Existe(base, c));
  EXPECT_EQ(Semaines(c), TDH::Intervalle(5, 8) | TDH::Intervalle(13, 40));
  EXPECT_TRUE(erreurs.empty());
}

TEST_F(PeriodesCoursEssai, LesPeriodesClotureesSontRefermeesEtLaPeriodeActiveRendue) {
  const std::uint32_t t1 = Periode("T1", TDH::Intervalle(1, 20), true);
  const std::uint32_t t2 = Periode("T2", TDH::Intervalle(21, 40), false);
  const std::uint32_t t3 = Periode("T3", TDH::Intervalle(41, 52), true);
  const std::uint32_t a = Cours(TDH::Intervalle(1, 30)), b = Cours(TDH::Intervalle(15, 45));
  Affiche().PeriodeCourante = t2;
  Affiche().Domaine = TDH::Intervalle(21, 40);
  Affiche().Cloturees[1] = TDH::Intervalle(1, 20);
  const TDomaineAffiche avant = Affiche();
  TChoixPeriodesCours& choix = fiches->ChoixPeriodesCours;
  const auto verifier = [&](const char* cas) {
    EXPECT_TRUE(TPeriode::EstCloturee(base, t1)) << cas;
    EXPECT_FALSE(TPeriode::EstCloturee(base, t2)) << cas;
    EXPECT_TRUE(TPeriode::EstCloturee(base, t3)) << cas;
    EXPECT_EQ(Affiche().PeriodeCourante, t2) << cas;
    EXPECT_EQ(Affiche().Domaine, avant.Domaine) << cas;
    EXPECT_EQ(Affiche().Cloturees, avant.Cloturees) << cas;
    EXPECT_EQ(Affiche().ParCalendrier, avant.ParCalendrier) << cas;
  };

  // The courses lose their weeks in the closed periods: the change goes through them, with
  // every period open and the whole year active.
  std::vector<bool> ouvertes;
  actions.Pendant = [&] {
    ouvertes.push_back(!TPeriode::EstCloturee(base, t1) && !TPeriode::EstCloturee(base, t3) &&
                       Affiche().PeriodeCourante == anneeComplete && Affiche().Domaine == TDH::AnneeEntiere());
  };
  Selection({a, b});
  choix = {};
  choix.Vu[0] = 1;
  choix.A[0] = TDH::Intervalle(21, 40);
  EXPECT_EQ(AppliquerPeriodesSelection(), (std::vector<std::uint32_t>{a, b}));
  EXPECT_EQ(Semaines(a), TDH::Intervalle(21, 30));
  EXPECT_EQ(Semaines(b), TDH::Intervalle(21, 40));
  EXPECT_EQ(ouvertes, (std::vector<bool>{true, true}));
  verifier("changement");

  // Nothing to change.
  Selection({a});
  EXPECT_TRUE(AppliquerPeriodesSelection().empty());
  verifier("rien");
  EXPECT_TRUE(erreurs.empty());
}

TEST_F(PeriodesCoursEssai, UnChangementInterrompuNeLaisseRienAMoitie) {
  const std::uint32_t t1 = Periode("T1", TDH::Intervalle(1, 20), true);
  const std::uint32_t a = Cours(TDH::Intervalle(1, 30)), b = Cours(TDH::Intervalle(15, 45));
  const std::uint32_t c = Cours(TDH::Intervalle(5, 50));
  Affiche().PeriodeCourante = t1;
  Affiche().Domaine = TDH::Intervalle(1, 20);
  Selection({a, b, c});
  TChoixPeriodesCours& choix = fiches->ChoixPeriodesCours;
  choix = {};
  choix.Vu[0] = 1;
  choix.A[0] = TDH::Intervalle(21, 40);
  // The second course's change is made, then its cards raise an error.
  actions.Refuse = b;
  EXPECT_TRUE(AppliquerPeriodesSelection().empty());
  EXPECT_EQ(erreurs, std::vector<std::string>{"affichage"});
  EXPECT_EQ(Semaines(a), TDH::Intervalle(1, 30));
  EXPECT_EQ(Semaines(b), TDH::Intervalle(15, 45));
  EXPECT_EQ(Semaines(c), TDH::Intervalle(5, 50));
  EXPECT_TRUE(TPeriode::EstCloturee(base, t1));
  EXPECT_EQ(Affiche().PeriodeCourante, t1);
  EXPECT_EQ(Affiche().Domaine, TDH::Intervalle(1, 20));
  EXPECT_EQ(Valeurs(fiche.Cours), (std::vector<std::uint32_t>{a, b, c}));
}

TEST_F(PeriodesCoursEssai, LesAlternancesSInserentDansLOrdreDeLeurCode) {
  const auto creer = [&](const char* code) {
    const std::uint32_t n = AjouterNombre(GenreAlternanceEssai, 7);
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(ModifierCodeAlternance(base, n, code, &r)) << TexteResultat(r);
    Liberer(r);
    return n;
  };
  const std::uint32_t zc = creer("ZC"), za = creer("ZA"), zb = creer("ZB");
  ASSERT_TRUE(TAlternance::Table(base)->AllerA(za));
  InsererAlternanceTriee(zc);
  InsererAlternanceTriee(za);
  InsererAlternanceTriee(zb);
  EXPECT_EQ(fiches->AlternancesTriees, (std::vector<std::uint32_t>{za, zb, zc}));
  EXPECT_EQ(TypeQo::ArticleCourant(TAlternance::Table(base)->Curseur()), za);
}

}  // namespace

}  // namespace brevanor::test
