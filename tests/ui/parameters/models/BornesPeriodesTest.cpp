// The period boundaries on a school built through the product's orders: the first cut of a
// calendar without periods (and the cut at week 1 refused), the names of cut periods of a
// personalised calendar, a moved boundary carrying its courses over, a shared period kept for
// the other calendar, the removal of the only boundary, the waiting windows from 51 courses
// on, and a refused carry-over leaving the base as it was without a temporary "_" name.
#include <gtest/gtest.h>

#include "kernel/Traduire.h"
#include "model/courses/Cours.h"
#include "model/reference/year/Alternances.h"
#include "model/reference/year/DomainesAnnee.h"
#include "engine/constraints/MoteurBase.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "ui/parameters/models/EcolePeriodesEssai.h"

namespace brevanor {
namespace {

using essai::EcolePeriodesEssai;
using TVue = essai::TPeriodeVue;

class BornesPeriodes : public EcolePeriodesEssai {};

TEST_F(BornesPeriodes, AFirstCutGivesTwoDefaultPeriodsAndACutAtWeekOneIsRefused) {
  Construire();
  ASSERT_FALSE(HasFatalFailure());
  const std::uint32_t c = Calendrier(1, MC_Personnalise, "Perso1");
  EXPECT_FALSE(bornes.DomaineDesPeriodesSurRequeteCreationPeriode(1, 1));
  EXPECT_FALSE(bornes.DomaineDesPeriodesSurCreationPeriode(1, 1, 40).has_value());
  EXPECT_TRUE(Periodes(c).empty());
  EXPECT_FALSE(bornes.DomaineDesPeriodesSurRequeteCreationPeriode(2, 10));  // no calendar of rank 2

  ASSERT_TRUE(bornes.DomaineDesPeriodesSurRequeteCreationPeriode(1, 10));
  const auto selection = bornes.DomaineDesPeriodesSurCreationPeriode(1, 10, 40);
  ASSERT_TRUE(selection.has_value());
  EXPECT_EQ(*selection, Semaines(10, 40));
  EXPECT_EQ(Periodes(c), (std::vector<TVue>{{"ZOK 1", 1, 9}, {"ZOK 2", 10, 40}}));
  const std::uint32_t p1 = Periode(c, "ZOK 1"), p2 = Periode(c, "ZOK 2");
  EXPECT_EQ(TPeriode::Abreviation(base, p1), "Z1");
  EXPECT_EQ(TPeriode::Abreviation(base, p2), "Z2");
  TypePeriode a1, a2;
  ASSERT_TRUE(TPeriode::LireArticle(base, p1, a1));
  ASSERT_TRUE(TPeriode::LireArticle(base, p2, a2));
  EXPECT_EQ(a1.Couleur, PaletteCouleursPeriodes[5]);
  EXPECT_EQ(a2.Couleur, PaletteCouleursPeriodes[6]);
  EXPECT_EQ(LireTexteCourt(&a2.LibelleRacine), "ZOK ");

  // A default-root period cut: it keeps its name, the new one takes the next free number in a
  // colour of neither neighbour; being the displays' period, the new one becomes it.
  DomaineAffiche(contexte, 0).PeriodeCourante = p2;
  ASSERT_TRUE(bornes.DomaineDesPeriodesSurRequeteCreationPeriode(1, 20));
  ASSERT_TRUE(bornes.DomaineDesPeriodesSurCreationPeriode(1, 20, 40).has_value());
  EXPECT_EQ(Periodes(c), (std::vector<TVue>{{"ZOK 1", 1, 9}, {"ZOK 2", 10, 19}, {"ZOK 3", 20, 40}}));
  TypePeriode a3;
  ASSERT_TRUE(TPeriode::LireArticle(base, Periode(c, "ZOK 3"), a3));
  EXPECT_NE(a3.Couleur, a2.Couleur);
  EXPECT_EQ(DomaineAffiche(contexte, 0).PeriodeCourante, Periode(c, "ZOK 3"));
  EXPECT_EQ(DomaineAffiche(contexte, 0).Domaine, Semaines(20, 40));
  EXPECT_TRUE(ContexteParametres(contexte).Periodes.CalendrierChange);
  // A boundary already stands at week 20.
  EXPECT_FALSE(bornes.DomaineDesPeriodesSurRequeteCreationPeriode(1, 20));
}

TEST_F(BornesPeriodes, CutsOfAPersonalisedPeriodNameItsParts) {
  Construire();
  ASSERT_FALSE(HasFatalFailure());
  const std::uint32_t c = Calendrier(1, MC_Personnalise, "Perso1");
  ASSERT_TRUE(bornes.DomaineDesPeriodesSurCreationPeriode(1, 10, 40).has_value());
  // Renamed in a personalised calendar, the period's root becomes its name.
  ASSERT_TRUE(regles.EditerNomPeriode(1, Positions(1, Periode(c, "ZOK 2")), [](std::string& t, std::size_t) {
    t = " Stage ";
    return true;
  }));
  ASSERT_TRUE(bornes.DomaineDesPeriodesSurCreationPeriode(1, 20, 40).has_value());
  EXPECT_EQ(Periodes(c), (std::vector<TVue>{{"ZOK 1", 1, 9}, {"StageA", 10, 19}, {"StageB", 20, 40}}));
  EXPECT_EQ(TPeriode::Abreviation(base, Periode(c, "StageA")), "eA");
  EXPECT_EQ(TPeriode::Abreviation(base, Periode(c, "StageB")), "eB");
  ASSERT_TRUE(bornes.DomaineDesPeriodesSurCreationPeriode(1, 15, 40).has_value());
  EXPECT_EQ(Periodes(c), (std::vector<TVue>{{"ZOK 1", 1, 9},
                                            {"StageA1", 10, 14},
                                            {"StageA2", 15, 19},
                                            {"StageB", 20, 40}}));
  EXPECT_EQ(TPeriode::Abreviation(base, Periode(c, "StageA2")), "A2");
}

TEST_F(BornesPeriodes, AMovedBoundaryCarriesTheCoursesOverAndKeepsASharedPeriodForTheOtherCalendar) {
  Construire(4);
  ASSERT_FALSE(HasFatalFailure());
  const std::uint32_t c1 = Calendrier(1, MC_Personnalise, "Perso1");
  const std::uint32_t c2 = Calendrier(2, MC_Personnalise, "Perso2");
  ASSERT_TRUE(bornes.DomaineDesPeriodesSurCreationPeriode(1, 10, 40).has_value());
  const std::uint32_t d = Periode(c1, "ZOK 1"), e = Periode(c1, "ZOK 2");
  // ZOK 2 shared with the second calendar.
  ASSERT_TRUE(CreerRelationAlternancePeriodeCalendrier(base, TAlternance::NumeroVide(base), e, c2));
  // A course of the first calendar on the first period's weeks (the engine un-places and
  // places it again).
  std::string erreur;
  ASSERT_NE(InstallerMoteurBase(contexte, 0, &erreur), nullptr) << erreur;
  struct TLiberer {
    TContexteApplication& c;
    ~TLiberer() { LibererMoteurBase(c, 0); }
  } liberer{contexte};
  TEmploiDuTemps& facade = *TEmploiDuTemps::Instance(contexte, 0);
  ASSERT_TRUE(facade.RemplacerCalendrierCours(0, c1).empty());
  const std::uint32_t cours = ecole.Cours.front();
  ASSERT_EQ(ModifierDomaineUnCours(facade, cours, Semaines(1, 9)), 0u);

  ASSERT_TRUE(bornes.DomaineDesPeriodesSurRequeteModificationPeriode(1, 10));
  const auto selection = bornes.DomaineDesPeriodesSurModificationPeriode(1, 10, 13);
  ASSERT_TRUE(selection.has_value());
  EXPECT_EQ(*selection, Semaines(13, 40));
  EXPECT_EQ(Periodes(c1), (std::vector<TVue>{{"ZOK 1", 1, 12}, {"ZOK 2", 13, 40}}));
  EXPECT_EQ(Periodes(c2), (std::vector<TVue>{{"ZOK 2", 10, 40}}));
  EXPECT_NE(Periode(c2, "ZOK 2"), e);
  EXPECT_FALSE(TPeriode::ExisteRelation(base, e, c2));
  EXPECT_EQ(TCours::GetDomainePotentiel(base, cours), Semaines(1, 12));
  const TMouvementLimite& m = ContexteParametres(contexte).Periodes.MouvementLimite;
  EXPECT_EQ(m.Semaine, 10);
  EXPECT_EQ(m.Direction, 1);
  EXPECT_EQ(m.NombreSemaines, 2);
  EXPECT_EQ(m.PremiereAvant, Semaines(1, 9));
  EXPECT_EQ(m.SecondeApres, Semaines(13, 40));
  EXPECT_FALSE(NomTemporaire());
  EXPECT_TRUE(Patiences.empty());
  (void)d;

  // Back the other way: direction 0.
  ASSERT_TRUE(bornes.DomaineDesPeriodesSurModificationPeriode(1, 13, 11).has_value());
  EXPECT_EQ(Periodes(c1), (std::vector<TVue>{{"ZOK 1", 1, 10}, {"ZOK 2", 11, 40}}));
  EXPECT_EQ(m.Direction, 0);
  EXPECT_EQ(m.NombreSemaines, 2);
  EXPECT_EQ(TCours::GetDomainePotentiel(base, cours), Semaines(1, 10));
}

TEST_F(BornesPeriodes, CuttingOrRemovingAroundASharedPeriodKeepsItForTheOtherCalendar) {
  Construire();
  ASSERT_FALSE(HasFatalFailure());
  const std::uint32_t c1 = Calendrier(1, MC_Personnalise, "Perso1");
  const std::uint32_t c2 = Calendrier(2, MC_Personnalise, "Perso2");
  ASSERT_TRUE(bornes.DomaineDesPeriodesSurCreationPeriode(1, 10, 40).has_value());
  const std::uint32_t partagee = Periode(c1, "ZOK 2");
  ASSERT_TRUE(CreerRelationAlternancePeriodeCalendrier(base, TAlternance::NumeroVide(base), partagee, c2));
  TypePeriode avant;
  ASSERT_TRUE(TPeriode::LireArticle(base, partagee, avant));
  ASSERT_TRUE(bornes.DomaineDesPeriodesSurCreationPeriode(1, 20, 40).has_value());
  EXPECT_EQ(Periodes(c1), (std::vector<TVue>{{"ZOK 1", 1, 9}, {"ZOK 2", 10, 19}, {"ZOK 3", 20, 40}}));
  EXPECT_EQ(Periodes(c2), (std::vector<TVue>{{"ZOK 2", 10, 40}}));
  TypePeriode copie;
  ASSERT_TRUE(TPeriode::LireArticle(base, Periode(c2, "ZOK 2"), copie));
  EXPECT_EQ(copie.Couleur, avant.Couleur);
  EXPECT_EQ(LireTexteCourt(&copie.Abreviation), LireTexteCourt(&avant.Abreviation));
  // The second calendar's period shared again, then the boundary at 20 removed in the first.
  const std::uint32_t p2 = Periode(c2, "ZOK 2");
  ASSERT_TRUE(CreerRelationAlternancePeriodeCalendrier(base, TAlternance::NumeroVide(base), p2, c1));
  ASSERT_TRUE(RetirerPeriodeDuCalendrier(base, partagee, c1));
  ASSERT_TRUE(RetirerPeriodeDuCalendrier(base, Periode(c1, "ZOK 3"), c1));
  EXPECT_EQ(Periodes(c1), (std::vector<TVue>{{"ZOK 1", 1, 9}, {"ZOK 2", 10, 40}}));
  Reponses = {6};
  EXPECT_TRUE(bornes.SupprimerLimite(1, 10, 1));
  EXPECT_EQ(Periodes(c1), std::vector<TVue>{});
  EXPECT_EQ(Periodes(c2), (std::vector<TVue>{{"ZOK 2", 10, 40}}));
  EXPECT_FALSE(NomTemporaire());
}

// The copy for the other calendar cannot be made: the cut is undone whole.
TEST_F(BornesPeriodes, ARefusedStepOfACutLeavesTheBaseAsItWas) {
  Construire();
  ASSERT_FALSE(HasFatalFailure());
  const std::uint32_t c1 = Calendrier(1, MC_Personnalise, "Perso1");
  const std::uint32_t c2 = Calendrier(2, MC_Personnalise, "Perso2");
  ASSERT_TRUE(bornes.DomaineDesPeriodesSurCreationPeriode(1, 10, 40).has_value());
  const std::uint32_t p = Periode(c1, "ZOK 2");
  ASSERT_TRUE(CreerRelationAlternancePeriodeCalendrier(base, TAlternance::NumeroVide(base), p, c2));
  ASSERT_TRUE(CreerPeriode(base, "ZOK 21", Semaines(10, 40), nullptr, 0, nullptr, c2));
  const auto avant1 = Periodes(c1), avant2 = Periodes(c2);
  Messages.clear();
  EXPECT_FALSE(bornes.DomaineDesPeriodesSurCreationPeriode(1, 20, 40).has_value());
  EXPECT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Periodes(c1), avant1);
  EXPECT_EQ(Periodes(c2), avant2);
  EXPECT_TRUE(TPeriode::ExisteRelation(base, p, c2));
}

TEST_F(BornesPeriodes, RemovingTheOnlyBoundaryTakesBothPeriodsOut) {
  Construire();
  ASSERT_FALSE(HasFatalFailure());
  const std::uint32_t c = Calendrier(1, MC_Personnalise, "Perso1");
  ASSERT_TRUE(bornes.DomaineDesPeriodesSurCreationPeriode(1, 10, 40).has_value());
  EXPECT_TRUE(bornes.DomaineDesPeriodesSurRequeteSuppressionPeriode(1, 10));
  // No at the question: nothing changes.
  Reponses = {7};
  EXPECT_FALSE(bornes.SupprimerLimite(1, 10, 1));
  EXPECT_EQ(Periodes(c).size(), 2u);
  Reponses = {6};
  Messages.clear();
  EXPECT_TRUE(bornes.SupprimerLimite(1, 10, 1));
  EXPECT_EQ(Messages, std::vector<std::string>{TraduireOuCle("FicEtatRequeteSuppressionPeriode")});
  EXPECT_TRUE(Periodes(c).empty());
  EXPECT_EQ(TPeriode::Nombre(base), 1u);  // the whole year alone
  EXPECT_FALSE(NomTemporaire());
}

TEST_F(BornesPeriodes, RemovingABoundaryGivesTheRunToTheNeighbourAndAClosedPeriodRefuses) {
  Construire();
  ASSERT_FALSE(HasFatalFailure());
  const std::uint32_t c = Calendrier(1, MC_Personnalise, "Perso1");
  ASSERT_TRUE(bornes.DomaineDesPeriodesSurCreationPeriode(1, 10, 40).has_value());
  ASSERT_TRUE(bornes.DomaineDesPeriodesSurCreationPeriode(1, 20, 40).has_value());
  // Closed, ZOK 3 refuses the removal before the question, its name in the title.
  ASSERT_TRUE(regles.BasculerCloturePeriode(1, Positions(1, Periode(c, "ZOK 3"))));
  Messages.clear();
  EXPECT_FALSE(bornes.SupprimerLimite(1, 20, 1));
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0], TraduireOuCle("FicParametreEtablissementPeriodesPeriodeCloturee") + " ZOK 3 | " +
                             TraduireOuCle("FicParametreEtablissementPeriodesSuppressionImpossible"));
  EXPECT_FALSE(bornes.DomaineDesPeriodesSurRequeteModificationPeriode(1, 20));
  EXPECT_FALSE(bornes.DomaineDesPeriodesSurRequeteCreationPeriode(1, 30));
  // ZOK 1 gives its weeks to ZOK 2 (direction 0: the run before the boundary); the displays'
  // period gone, the receiving one becomes it.
  DomaineAffiche(contexte, 0).PeriodeCourante = Periode(c, "ZOK 1");
  const std::uint32_t recevante = Periode(c, "ZOK 2");
  Reponses = {6};
  EXPECT_TRUE(bornes.SupprimerLimite(1, 10, 0));
  EXPECT_EQ(Periodes(c), (std::vector<TVue>{{"ZOK 2", 1, 19}, {"ZOK 3", 20, 40}}));
  const TMouvementLimite& m = ContexteParametres(contexte).Periodes.MouvementLimite;
  EXPECT_EQ(m.PremiereApres, TypeDomaineHebdomadaire{});
  EXPECT_EQ(m.SecondeApres, Semaines(1, 19));
  EXPECT_EQ(m.NombreSemaines, 9);
  EXPECT_EQ(DomaineAffiche(contexte, 0).PeriodeCourante, recevante);
  EXPECT_EQ(DomaineAffiche(contexte, 0).Domaine, Semaines(1, 19));
  EXPECT_FALSE(NomTemporaire());
}

// The course and availability updates run under the waiting window from 51 courses on, one
// window each.
class BornesPeriodesSeuil : public EcolePeriodesEssai, public ::testing::WithParamInterface<std::uint32_t> {};

TEST_P(BornesPeriodesSeuil, TheWaitingWindowShowsFrom51Courses) {
  Construire(GetParam());
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(TCours::Table(base)->NombreArticles(), GetParam());
  const std::uint32_t c = Calendrier(1, MC_Personnalise, "Perso1");
  ASSERT_TRUE(bornes.DomaineDesPeriodesSurCreationPeriode(1, 10, 40).has_value());
  ASSERT_TRUE(bornes.DomaineDesPeriodesSurModificationPeriode(1, 10, 12).has_value());
  EXPECT_EQ(Periodes(c), (std::vector<TVue>{{"ZOK 1", 1, 11}, {"ZOK 2", 12, 40}}));
  const std::size_t attendues = GetParam() >= SeuilPatienceLimites ? 2 : 0;
  EXPECT_EQ(Patiences, std::vector<std::string>(attendues, TraduireOuCle("FicetatPatienterMisAJoursCours")));
}

INSTANTIATE_TEST_SUITE_P(Cours, BornesPeriodesSeuil, ::testing::Values(50u, 51u));

TEST_F(BornesPeriodes, ARefusedCarryOverLeavesTheBaseAsItWas) {
  Construire(2);
  ASSERT_FALSE(HasFatalFailure());
  const std::uint32_t c = Calendrier(1, MC_Personnalise, "Perso1");
  ASSERT_TRUE(bornes.DomaineDesPeriodesSurCreationPeriode(1, 10, 40).has_value());
  ASSERT_TRUE(bornes.DomaineDesPeriodesSurCreationPeriode(1, 20, 40).has_value());
  const auto avant = Periodes(c);
  const std::uint32_t periodes = TPeriode::Nombre(base);
  // The course update refuses weeks closed for the calendar.
  TParametresEvaluation* etat = ParametresEvaluation(base);
  ASSERT_NE(etat, nullptr);
  etat->SemainesCloturees.resize(3);
  etat->SemainesCloturees[1] = Semaines(5, 5);
  Messages.clear();
  EXPECT_FALSE(bornes.DomaineDesPeriodesSurModificationPeriode(1, 10, 12).has_value());
  EXPECT_EQ(Messages, std::vector<std::string>{TraduireOuCle("FicParametreEtablissementPeriodesCoursNonReportes")});
  Reponses = {6};
  EXPECT_FALSE(bornes.SupprimerLimite(1, 10, 1));
  EXPECT_EQ(Periodes(c), avant);
  EXPECT_EQ(TPeriode::Nombre(base), periodes);
  EXPECT_FALSE(NomTemporaire());
}

}  // namespace
}  // namespace brevanor
