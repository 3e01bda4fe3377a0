// The school-year page's model on a school built through the product's orders: the month tabs
// and the month kept between openings, the drag selection and the holidays its release
// rebuilds (a run of days across a row break, the split of a holiday at the window's edges,
// the question on week-by-week changes), the new dates after a first or last date chosen, the
// Q1 and Q2 counts and the fortnight double click.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "model/establishment/AdaptationAnnee.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ParametresModele.h"
#include "model/reference/year/JoursFeriesAnnee.h"
#include "model/reference/year/ReglesAnneeScolaire.h"
#include "model/settings/ReglagesBase.h"
#include "ui/parameters/models/EcoleCalendrierAcademie.h"
#include "ui/parameters/models/PageAnneeScolaire.h"

namespace brevanor {
namespace {

using essai::EcoleCalendrierAcademie;

double PasJour(int a, int m, int j) { return platform::EncoderDate(a, m, j); }

class TServicesPageAnneeEssai : public IServicesPageAnneeScolaire {
 public:
  int ChoisirDate(TypeChangementDate& demande, bool premiere) override {
    Demandes.push_back(demande);
    Premiere.push_back(premiere);
    demande.DateChoisie = Choisie;
    return Reponse;
  }
  void SignalerModification() override { ++Modifications; }
  double Choisie = 0;
  int Reponse = 1;
  int Modifications = 0;
  std::vector<TypeChangementDate> Demandes;
  std::vector<bool> Premiere;
};

// Week-by-week changes said to lie everywhere.
class TAmenagementsPartout : public IAmenagementsJoursFeries {
 public:
  bool ExistentEntre(double, double) override { return true; }
  bool SupprimerEntre(double, double) override { return true; }
};

class PageAnneeScolaireTest : public ::testing::Test, public EcoleCalendrierAcademie {
 protected:
  void SetUp() override {
    contexte.DefinirHorloge([] { return PasJour(2009, 7, 15) + 0.5; });
    Construire(PasJour(2008, 9, 1), PasJour(2009, 6, 30));
  }
  void TearDown() override { Liberer(); }
  std::unique_ptr<TModelePageAnneeScolaire> Ouvrir() {
    auto m = std::make_unique<TModelePageAnneeScolaire>(contexte, Parametres, Services, false);
    m->Actualiser();
    return m;
  }
  std::vector<std::pair<double, double>> Feries() {
    std::vector<std::pair<double, double>> f;
    for (const auto& [n, j] : JoursFeries(base)) f.emplace_back(j.DateDebut, j.DateFin);
    return f;
  }
  void Ferie(double debut, double fin) { ASSERT_TRUE(CreerJourFerie(base, debut, fin)); }
  // A drag from one cell to another, released.
  static bool Glisser(TModelePageAnneeScolaire& m, std::int32_t de, std::int32_t a) {
    m.Appuyer(de);
    for (std::int32_t i = de; i != a; i += a > de ? 1 : -1) (void)m.Deplacer(i);
    (void)m.Deplacer(a);
    return m.Relacher();
  }

  TContexteParametres Parametres;
  TServicesPageAnneeEssai Services;
};

// 1 September to 30 June: ten tabs, September to June; opened after the year's end the last
// month shows; a month chosen is kept by a later opening.
TEST_F(PageAnneeScolaireTest, TheYearShowsTenMonthTabsAndKeepsTheMonthChosen) {
  auto m = Ouvrir();
  ASSERT_EQ(m->Onglets.size(), 10u);
  EXPECT_EQ(m->Onglets.front(), NomMois(9, false));
  EXPECT_EQ(m->Onglets.back(), NomMois(6, false));
  EXPECT_EQ(m->OngletCourant(), 9);
  m->ChoisirOnglet(2);
  m.reset();
  m = Ouvrir();
  EXPECT_EQ(m->OngletCourant(), 2);
  // November 2008 starts on a Saturday: the grid starts on Monday 27 October.
  EXPECT_EQ(m->PremierJourAffiche(), PasJour(2008, 10, 27));
  EXPECT_EQ(m->TexteJour(5), "1");
  EXPECT_EQ(m->TexteMois(5), NomMois(11, false));
  EXPECT_EQ(m->Aspect(5), TAspectJourAnnee::NonOuvre);  // a Saturday
  EXPECT_EQ(m->Aspect(3), TAspectJourAnnee::Ouvre);
}

// A drag from the 5th to the 12th of September crosses a row break and marks the run of days
// 5 to 12, not a rectangle; its release makes them one holiday and sets the calendar flag.
TEST_F(PageAnneeScolaireTest, ADragAcrossARowBreakMarksTheRunOfDays) {
  auto m = Ouvrir();
  m->ChoisirOnglet(0);
  ASSERT_EQ(m->PremierJourAffiche(), PasJour(2008, 9, 1));  // a Monday
  m->Appuyer(4);
  for (std::int32_t i : {5, 6, 7, 10, 11}) (void)m->Deplacer(i);
  const auto& marques = EtatAnneeScolaire(contexte).Marques;
  for (std::int32_t i = 0; i < JoursGrilleAnnee; ++i)
    EXPECT_EQ(marques[static_cast<std::size_t>(i)], i >= 4 && i <= 11) << i;
  EXPECT_EQ(m->Aspect(8), TAspectJourAnnee::Ferie);  // drawn from the marks while dragging
  EXPECT_TRUE(m->Relacher());
  EXPECT_EQ(Feries(), (std::vector<std::pair<double, double>>{{PasJour(2008, 9, 5), PasJour(2008, 9, 12)}}));
  EXPECT_EQ(Parametres.CalendrierModifie, 1);
  EXPECT_EQ(m->Aspect(11), TAspectJourAnnee::Ferie);
  ASSERT_EQ(m->Feries.size(), 1u);
  // The holiday deleted from its row.
  Parametres.CalendrierModifie = 0;
  EXPECT_TRUE(m->SupprimerFerie(0));
  EXPECT_TRUE(Feries().empty());
  EXPECT_TRUE(m->Feries.empty());
  EXPECT_EQ(Parametres.CalendrierModifie, 1);
  // A press outside the year starts nothing.
  m->ChoisirOnglet(9);
  m->Appuyer(41);
  EXPECT_FALSE(m->Glissement);
  EXPECT_FALSE(m->Relacher());
}

// In consultation the page changes nothing.
TEST_F(PageAnneeScolaireTest, ConsultationChangesNothing) {
  TModelePageAnneeScolaire m(contexte, Parametres, Services, true);
  m.Actualiser();
  m.ChoisirOnglet(0);
  m.Appuyer(4);
  EXPECT_FALSE(m.Glissement);
  EXPECT_FALSE(m.Relacher());
  EXPECT_FALSE(m.DoubleClicSemaine(3, false));
  EXPECT_FALSE(m.ModifierPremiereDate());
  EXPECT_TRUE(Services.Demandes.empty());
  EXPECT_TRUE(Feries().empty());
}

// Marks next to a holiday that begins before the window split it at the window's edge: its
// part before the window is kept; a holiday reaching past the window keeps its part after it.
TEST_F(PageAnneeScolaireTest, MarksNextToAHolidayBeginningBeforeTheWindowSplitIt) {
  Ferie(PasJour(2008, 9, 25), PasJour(2008, 10, 2));
  auto m = Ouvrir();
  m->ChoisirOnglet(1);
  ASSERT_EQ(m->PremierJourAffiche(), PasJour(2008, 9, 29));
  EXPECT_TRUE(Glisser(*m, 4, 6));  // 3 to 5 October, next to the holiday's days in the window
  EXPECT_EQ(Feries(), (std::vector<std::pair<double, double>>{{PasJour(2008, 9, 25), PasJour(2008, 9, 28)},
                                                              {PasJour(2008, 9, 29), PasJour(2008, 10, 5)}}));

  // A holiday over the whole window with one day taken off: nothing of it is lost.
  ASSERT_TRUE(ExecuterOrdreGenre(OrdreJourFerie(base, "TOrdreSupprimerTousLesJoursFeries", 0), nullptr));
  Ferie(PasJour(2008, 9, 25), PasJour(2008, 11, 20));
  m->Actualiser();
  EXPECT_TRUE(Glisser(*m, 16, 16));  // 15 October
  EXPECT_EQ(Feries(), (std::vector<std::pair<double, double>>{{PasJour(2008, 9, 25), PasJour(2008, 9, 28)},
                                                              {PasJour(2008, 9, 29), PasJour(2008, 10, 14)},
                                                              {PasJour(2008, 10, 16), PasJour(2008, 11, 9)},
                                                              {PasJour(2008, 11, 10), PasJour(2008, 11, 20)}}));
}

// With week-by-week changes on the marked days, No to the question restores the marks and
// changes nothing.
TEST_F(PageAnneeScolaireTest, NoToTheQuestionOnWeekByWeekChangesChangesNothing) {
  TAmenagementsPartout amenagements;
  ServicesJoursFeries(contexte, 0).Amenagements = &amenagements;
  auto m = Ouvrir();
  m->ChoisirOnglet(0);
  Reponses = {7};
  EXPECT_FALSE(Glisser(*m, 2, 3));
  ServicesJoursFeries(contexte, 0).Amenagements = nullptr;
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0], TraduireOuCle("FicParametreEtablissementAnneeScolaireConfirmerSuppressionAmenagement"));
  EXPECT_TRUE(Feries().empty());
  EXPECT_EQ(Parametres.CalendrierModifie, 0);
  EXPECT_FALSE(EtatAnneeScolaire(contexte).Marques[2]);
}

// Week-by-week changes whose removal fails after the holiday of the day before the window was
// cut: the release is one transaction, and the base keeps its holidays as they were.
class TAmenagementsEnEchec : public IAmenagementsJoursFeries {
 public:
  bool ExistentEntre(double, double) override { return false; }
  bool SupprimerEntre(double, double) override { throw std::runtime_error("removal failed"); }
};

TEST_F(PageAnneeScolaireTest, AFailedReleaseLeavesTheHolidaysAsTheyWere) {
  Ferie(PasJour(2008, 9, 25), PasJour(2008, 10, 2));
  TAmenagementsEnEchec amenagements;
  ServicesJoursFeries(contexte, 0).Amenagements = &amenagements;
  auto m = Ouvrir();
  m->ChoisirOnglet(1);
  m->Appuyer(4);
  EXPECT_THROW((void)m->Relacher(), std::runtime_error);
  ServicesJoursFeries(contexte, 0).Amenagements = nullptr;
  EXPECT_EQ(Feries(), (std::vector<std::pair<double, double>>{{PasJour(2008, 9, 25), PasJour(2008, 10, 2)}}));
}

// A first date on a Wednesday gives the Monday before; one making the year longer than 364
// days moves the last date to first + 363. A last date goes to the end of its week, the first
// date then moved when the year would be too long. The requests bound the dates.
TEST_F(PageAnneeScolaireTest, NewDatesFollowTheSchoolWeekAndTheYearsLength) {
  using M = TModelePageAnneeScolaire;
  EXPECT_EQ(M::DatesPourPremiereDate(PasJour(2008, 9, 3), PasJour(2009, 6, 30), 2),
            std::pair(PasJour(2008, 9, 1), PasJour(2009, 6, 30)));
  EXPECT_EQ(M::DatesPourPremiereDate(PasJour(2008, 7, 2), PasJour(2009, 6, 30), 2),
            std::pair(PasJour(2008, 6, 30), PasJour(2008, 6, 30) + 363));
  EXPECT_EQ(M::DatesPourDerniereDate(PasJour(2008, 9, 1), PasJour(2009, 6, 24), 2),
            std::pair(PasJour(2008, 9, 1), PasJour(2009, 6, 28)));
  EXPECT_EQ(M::DatesPourDerniereDate(PasJour(2008, 9, 1), PasJour(2009, 9, 2), 2),
            std::pair(PasJour(2009, 9, 6) - 363, PasJour(2009, 9, 6)));

  auto m = Ouvrir();
  const TypeChangementDate fin = m->DemandeDerniereDate();
  EXPECT_EQ(fin.DateMinimale, PasJour(2008, 9, 1) + 21);
  EXPECT_EQ(fin.DateMaximale, PasJour(2008, 9, 1) + 366);
  EXPECT_EQ(m->DemandePremiereDate().DateMaximale, PasJour(2009, 6, 30) - 21);
  EXPECT_EQ(m->DemandePremiereDate().DateMinimale, 0);

  // Chosen through the dialog: the year moves to the Monday before, through the rules.
  Services.Choisie = PasJour(2008, 9, 10);
  EXPECT_TRUE(m->ModifierPremiereDate());
  EXPECT_EQ(base->Infos().DebutAnnee(), PasJour(2008, 9, 8));
  EXPECT_EQ(m->TexteDebut, platform::FormaterDate("ddddd", PasJour(2008, 9, 8)));
  EXPECT_EQ(Parametres.CalendrierModifie, 1);
  EXPECT_EQ(Services.Modifications, 1);
  // Cancelled: nothing changes.
  Services.Reponse = 2;
  Services.Choisie = PasJour(2008, 9, 1);
  EXPECT_FALSE(m->ModifierPremiereDate());
  EXPECT_EQ(base->Infos().DebutAnnee(), PasJour(2008, 9, 8));
}

// The Q1 and Q2 counts leave the holiday weeks out; a double click changes a week's fortnight
// (the later ones too with the shift) and does nothing on a holiday week.
TEST_F(PageAnneeScolaireTest, TheFortnightCountsSkipHolidayWeeks) {
  auto m = Ouvrir();  // the page gives the base its school-year rules
  Ferie(PasJour(2008, 10, 27), PasJour(2008, 11, 7));  // weeks 9 and 10
  ASSERT_EQ(MettreAJourSemainesFeriees(base, false, false, 0), ResultatSemainesFeriees::Modifiees);
  ASSERT_TRUE(ReinitialiserQuinzaines(base, false));
  m->Actualiser();
  ASSERT_TRUE(m->SemainesVacances.Contient(9) && m->SemainesVacances.Contient(10));
  // A holiday week still holds a fortnight in the table: counting it would be wrong.
  ASSERT_NE(m->ValeurSemaine(9), "");
  const std::int32_t travail = 52 - m->SemainesVacances.Compter();
  EXPECT_EQ(m->NombreQz1 + m->NombreQz2, travail);
  EXPECT_EQ(m->NombreQz1, (travail + 1) / 2);
  EXPECT_EQ(m->TexteQz1, std::to_string(m->NombreQz1) + " " + TraduireOuCle("FicAffFrequenceSemainesQz1"));

  EXPECT_FALSE(m->DoubleClicSemaine(9, false));
  EXPECT_EQ(m->ValeurSemaine(2), "2");
  EXPECT_TRUE(m->DoubleClicSemaine(2, false));
  EXPECT_EQ(m->ValeurSemaine(2), "1");
  EXPECT_EQ(m->ValeurSemaine(3), "1");
  EXPECT_EQ(m->NombreQz1, (travail + 1) / 2 + 1);
  EXPECT_TRUE(m->DoubleClicSemaine(3, true));
  EXPECT_EQ(m->ValeurSemaine(3), "2");
  EXPECT_EQ(m->ValeurSemaine(4), "1");  // was 2
  EXPECT_EQ(m->CouleurSemaine(4), CouleurFrequence(base->Infos(), 2, 1));
  EXPECT_GE(Services.Modifications, 2);
}

}  // namespace
}  // namespace brevanor
