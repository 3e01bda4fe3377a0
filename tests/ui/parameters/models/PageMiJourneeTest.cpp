// The mid-day page without a window, on a school built through the product's orders: F and
// Lp, the two lists, a change of the break with its services' adjustment as one transaction,
// half-board freezing the break, the cells of free half-days, the bars' rows, the full-hours
// box and the ignored days.
#include <gtest/gtest.h>

#include <algorithm>

#include "model/settings/HeuresPlaces.h"
#include "ui/parameters/models/EcolePauses.h"

namespace brevanor {
namespace {

using essai::EcolePauses;
using C = TRemplissageCaseMiJournee;
// A time's text as the place times write it.
std::string Heure(int h, int m) { return FormaterHeure((h * 60 + m) / 1440.0); }

class PageMiJourneeTest : public EcolePauses {
 protected:
  TPageMiJournee Page(bool consultation = false) { return TPageMiJournee(contexte, Parametres, Services, consultation); }
};

TEST_F(PageMiJourneeTest, FirstEndOfMorningFollowsTheStartTimesAndTheSixHours) {
  // 30-minute places from 8:00: place 4 starts at 10:00; L = 6 one-hour sequences.
  EXPECT_EQ(SequencesDansSixHeures(contexte), 6);
  EXPECT_EQ(CalculerPremiereFinMatinee(contexte, false), 4);
  // 25-minute places: place 5 starts at 10:05, the first sequence start after it is place 6.
  Debuts(25);
  EXPECT_EQ(CalculerPremiereFinMatinee(contexte, false), 5);
  EXPECT_EQ(CalculerPremiereFinMatinee(contexte, true), 6);
  // At most P x (S - L): with 5-minute places nothing reaches 10:00 before the last sequence:
  // the middle of the day less one, 9, cut to 2 x (10 - 6) = 8.
  Debuts(5);
  EXPECT_EQ(CalculerPremiereFinMatinee(contexte, false), 8);
  // Sequences of two hours: L = 3, the bound 14 lets the middle of the day less one through.
  Infos().DureeSequence() = 2.0 / 24;
  EXPECT_EQ(CalculerPremiereFinMatinee(contexte, false), 9);
  // Fewer sequences a day than fit in 6 hours: 0.
  Infos().DureeSequence() = 0.75;
  EXPECT_EQ(SequencesDansSixHeures(contexte), 0);
  Infos().DureeSequence() = 1.0 / 48;
  EXPECT_EQ(SequencesDansSixHeures(contexte), 12);
  EXPECT_EQ(CalculerPremiereFinMatinee(contexte, false), 0);
}

TEST_F(PageMiJourneeTest, ListsOfferTheLimitsOfTheBreakAndSelectItsPlaces) {
  TPageMiJournee p = Page();
  EXPECT_EQ(p.F, 4);
  EXPECT_EQ(Parametres.F, 4);
  EXPECT_EQ(p.Lp, 12);
  EXPECT_EQ(p.Jours, 5u);
  EXPECT_EQ(p.NomsJours.size(), 5u);
  // End of the morning: places 4 to A = 10; start of the afternoon: M = 8 to F + Lp = 16.
  EXPECT_EQ(p.ListeFinMatinee, TextesDebutsPlaces(contexte, 4, 10));
  EXPECT_EQ(p.ListeFinMatinee.front(), Heure(10, 0));
  EXPECT_EQ(p.SelectionFinMatinee, 4);
  EXPECT_EQ(p.ListeDebutApresMidi.size(), 9u);
  EXPECT_EQ(p.ListeDebutApresMidi.front(), Heure(12, 0));
  EXPECT_EQ(p.SelectionDebutApresMidi, 2);
  EXPECT_TRUE(p.ListesActives);
  EXPECT_TRUE(p.BarresMobiles);
  EXPECT_FALSE(p.MessageVisible);
  EXPECT_EQ(p.CouleurBarres, CouleurMiJourneeSansDemiPension);
  // M = A is allowed: the morning ends where the afternoon starts, the break is empty.
  ASSERT_TRUE(p.ChoisirFinMatinee(6));
  EXPECT_EQ(FinMatinee(Infos().DemiPension), 10);
  EXPECT_EQ(p.ListeDebutApresMidi.front(), Heure(13, 0));
  EXPECT_EQ(p.SelectionDebutApresMidi, 0);
  // Sequences of two hours: L = 3, Lp = 6, the afternoon's list up to F + Lp.
  Infos().DureeSequence() = 2.0 / 24;
  p.Actualiser();
  EXPECT_EQ(p.Lp, 6);
  EXPECT_EQ(p.ListeDebutApresMidi.size(), static_cast<std::size_t>(p.F + 6 - 10 + 1));
}

TEST_F(PageMiJourneeTest, ABreakChangeAndItsServicesAdjustmentAreOneTransaction) {
  // A service of the lunch at 8 to 9, in use, half-board off.
  ASSERT_TRUE(ReglageReussi(SetDebutServiceDemiPension(contexte, Infos(), 0, 8)));
  ASSERT_TRUE(ReglageReussi(SetFinServiceDemiPension(contexte, Infos(), 0, 9)));
  ASSERT_TRUE(ReglageReussi(SetServiceDemiPensionActif(contexte, Infos(), 0, true)));
  TPageMiJournee p = Page();
  Comptee().Transactions = 0;
  Parametres.CalendrierModifie = 0;
  // A bar dropped on its own row sends nothing.
  EXPECT_FALSE(p.ChangerFinMatinee(8));
  EXPECT_EQ(Comptee().Transactions, 0);
  EXPECT_TRUE(Services.Appels.empty());
  // Outside the limits of the break nothing either.
  EXPECT_FALSE(p.ChangerFinMatinee(3));
  EXPECT_FALSE(p.ChangerDebutApresMidi(17));
  EXPECT_FALSE(p.ChangerDebutApresMidi(7));
  EXPECT_EQ(Comptee().Transactions, 0);

  ASSERT_TRUE(p.ChangerFinMatinee(9));
  EXPECT_EQ(Comptee().Transactions, 1);
  EXPECT_EQ(p.M, 9);
  EXPECT_EQ(DebutServiceDemiPension(Infos().DemiPension, 0), 9);
  EXPECT_EQ(FinServiceDemiPension(Infos().DemiPension, 0), 10);
  EXPECT_EQ(Services.Appels,
            (std::vector<std::string>{"RafraichirGrillesAffichage", "ReinitialiserStatistiquesRessources"}));
  EXPECT_EQ(Parametres.CalendrierModifie, 1);
  EXPECT_TRUE(p.Modifie);
  ASSERT_TRUE(p.ChangerDebutApresMidi(12));
  EXPECT_EQ(DebutApresMidi(Infos().DemiPension), 12);
  EXPECT_EQ(Comptee().Transactions, 2);
  // The page destroyed after a change: the violations once.
  p.Destruction();
  p.Destruction();
  EXPECT_EQ(std::count(Services.Appels.begin(), Services.Appels.end(), "RecalculerViolationsSiUtiles"), 1);
}

TEST_F(PageMiJourneeTest, HalfBoardFreezesTheBreakAndConsultationEverything) {
  ASSERT_TRUE(ReglageReussi(SetDemiPensionActive(contexte, Infos(), true)));
  TPageMiJournee p = Page();
  EXPECT_FALSE(p.ListesActives);
  EXPECT_FALSE(p.BarresMobiles);
  EXPECT_TRUE(p.MessageVisible);
  EXPECT_EQ(p.CouleurBarres, CouleurMiJourneeDemiPension);
  EXPECT_FALSE(p.ChangerFinMatinee(9));
  EXPECT_EQ(FinMatinee(Infos().DemiPension), 8);
  EXPECT_TRUE(p.BasculerDemiJournee(0, 0));

  ASSERT_TRUE(ReglageReussi(SetDemiPensionActive(contexte, Infos(), false)));
  TPageMiJournee lecture = Page(true);
  EXPECT_FALSE(lecture.ListesActives);
  EXPECT_FALSE(lecture.BarresMobiles);
  EXPECT_FALSE(lecture.GrilleActive);
  EXPECT_FALSE(lecture.CaseHeuresPleinesActive);
  EXPECT_FALSE(lecture.ChangerFinMatinee(9));
  EXPECT_FALSE(lecture.BasculerDemiJournee(1, 0));
  EXPECT_FALSE(lecture.CocherJourIgnore(0, true));
  EXPECT_FALSE(DemiJourneeLibre(Infos(), 0, 1));
}

TEST_F(PageMiJourneeTest, CellsStripeFreeHalfDaysAndLeaveTheBreakNextToAWorkedOnePlain) {
  // Every half-day worked first (the country's defaults may free some).
  for (std::uint32_t jour = 0; jour < 5; ++jour)
    for (std::uint32_t demi = 0; demi < 2; ++demi)
      ASSERT_TRUE(ReglageReussi(SetDemiJourneeLibre(contexte, Infos(), demi, jour, false)));
  TPageMiJournee p = Page();
  // Day 1 a free morning, day 2 both halves free, day 3 a free afternoon (rows 0-7 morning,
  // 8-9 the break, 10-19 afternoon).
  ASSERT_TRUE(p.BasculerDemiJournee(1, 0));
  ASSERT_TRUE(p.BasculerDemiJournee(2, 7));
  ASSERT_TRUE(p.BasculerDemiJournee(2, 10));
  ASSERT_TRUE(p.BasculerDemiJournee(3, 19));
  // A press in the break changes nothing.
  EXPECT_FALSE(p.BasculerDemiJournee(0, 8));
  EXPECT_FALSE(p.BasculerDemiJournee(0, 9));
  EXPECT_TRUE(DemiJourneeLibre(Infos(), 0, 1));
  EXPECT_TRUE(DemiJourneeLibre(Infos(), 1, 2));
  EXPECT_TRUE(p.Modifie);
  struct Cas {
    std::uint32_t jour;
    C matin, pause, apresMidi;
  };
  for (const Cas& c : {Cas{0, C::Remplie, C::Remplie, C::Remplie}, Cas{1, C::Hachuree, C::Neutre, C::Remplie},
                       Cas{2, C::Hachuree, C::Hachuree, C::Hachuree}, Cas{3, C::Remplie, C::Neutre, C::Hachuree}}) {
    EXPECT_EQ(p.Case(c.jour, 0), c.matin) << c.jour;
    EXPECT_EQ(p.Case(c.jour, 7), c.matin) << c.jour;
    EXPECT_EQ(p.Case(c.jour, 8), c.pause) << c.jour;
    EXPECT_EQ(p.Case(c.jour, 9), c.pause) << c.jour;
    EXPECT_EQ(p.Case(c.jour, 10), c.apresMidi) << c.jour;
  }
  // Switched back: worked again.
  ASSERT_TRUE(p.BasculerDemiJournee(1, 3));
  EXPECT_EQ(p.Case(1, 0), C::Remplie);
}

TEST_F(PageMiJourneeTest, BarsTakeRowsWithinTheirLimits) {
  TPageMiJournee p = Page();
  // Rows of 12 pixels; a bar's top 2 pixels above its row's top (the grid's cells start at 1).
  EXPECT_EQ(HautBarre(8, 12), 95);
  EXPECT_EQ(LigneSousBarre(2, HautBarre(8, 12), 12), 8);
  // Grabbed 2 pixels into the bar of row 8, the pointer 24 pixels lower: row 10 (3 rows
  // lower at 36); never outside 0 to N.
  const TGlissementPause g = DebutGlissementPause(2, HautBarre(8, 12), 12, 8);
  EXPECT_EQ(g, (TGlissementPause{0, 8}));
  EXPECT_EQ(LigneGlissementPause(g, 2 + 24, HautBarre(8, 12), 12, 20), 10);
  EXPECT_EQ(LigneGlissementPause(g, 2 + 36, HautBarre(8, 12), 12, 20), 11);
  EXPECT_EQ(LigneGlissementPause(g, -500, HautBarre(8, 12), 12, 20), 0);
  EXPECT_EQ(LigneGlissementPause(g, 500, HautBarre(8, 12), 12, 20), 20);
  // The morning's bar from F = 4 to A = 10, the afternoon's from M = 8 to F + Lp = 16 and
  // below N.
  for (int r : {4, 8, 10}) EXPECT_TRUE(p.LigneFinMatineeAcceptee(r)) << r;
  for (int r : {0, 3, 11}) EXPECT_FALSE(p.LigneFinMatineeAcceptee(r)) << r;
  for (int r : {8, 16}) EXPECT_TRUE(p.LigneDebutApresMidiAcceptee(r)) << r;
  for (int r : {7, 17, 20}) EXPECT_FALSE(p.LigneDebutApresMidiAcceptee(r)) << r;
  // The rows shown: all of them when a row is more than 9 pixels high.
  EXPECT_EQ(LignesVisiblesGrillePause(200, 20), 20);
  EXPECT_EQ(LignesVisiblesGrillePause(199, 20), 19);
  EXPECT_EQ(LignesVisiblesGrillePause(150, 20), 15);
}

TEST_F(PageMiJourneeTest, FullHoursIgnoredDaysAndSequenceLabels) {
  TPageMiJournee p = Page();
  EXPECT_TRUE(p.CaseHeuresPleinesActive);
  EXPECT_FALSE(p.CaseHeuresPleinesCochee);
  EXPECT_EQ(p.CleHeuresPleines, "FicEtatAfficherHeuresPleinesDP");
  ASSERT_TRUE(p.CocherHeuresPleines(true));
  EXPECT_NE(Infos().RecommencerHeuresPleines(), 0);
  EXPECT_TRUE(p.CaseHeuresPleinesCochee);
  EXPECT_FALSE(p.CocherHeuresPleines(true));
  EXPECT_EQ(Services.Appels, std::vector<std::string>{"RafraichirGrillesAffichage"});

  EXPECT_EQ(p.JoursIgnores, std::vector<bool>(5, false));
  ASSERT_TRUE(p.CocherJourIgnore(1, true));
  EXPECT_EQ(Infos().JoursIgnores(), 2);
  EXPECT_TRUE(p.JoursIgnores[1]);
  EXPECT_TRUE(p.Modifie);
  EXPECT_FALSE(p.CocherJourIgnore(1, true));
  ASSERT_TRUE(p.CocherJourIgnore(1, false));
  EXPECT_EQ(Infos().JoursIgnores(), 0);

  EXPECT_TRUE(p.EtiquettesSequences.empty());
  ASSERT_TRUE(ReglageReussi(SetAffichageSequences(contexte, Infos(), true)));
  // Sequences of 45 minutes; one place a sequence: the box is disabled and shown checked.
  Infos().DureeSequence() = 0.75 / 24;
  Infos().PasParSequence() = 1;
  p.Actualiser();
  EXPECT_EQ(p.CleHeuresPleines, "FicEtatAfficherSequencePleinesDP");
  EXPECT_FALSE(p.CaseHeuresPleinesActive);
  EXPECT_TRUE(p.CaseHeuresPleinesCochee);
  ASSERT_EQ(p.EtiquettesSequences.size(), 10u);
  EXPECT_EQ(p.EtiquettesSequences[3], (TEtiquetteSequencePause{3, Heure(9, 30)}));
}

}  // namespace
}  // namespace brevanor
