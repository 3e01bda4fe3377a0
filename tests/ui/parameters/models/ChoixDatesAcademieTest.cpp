// The academy calendar dialog's model on a school built through the product's orders: what the
// boxes may hold without holidays, the new dates of the year, and the validation as one
// transaction (a Cancel or a refusal leaves the base as it was).
#include <gtest/gtest.h>

#include "kernel/Traduire.h"
#include "model/reference/year/JoursFeriesAnnee.h"
#include "ui/parameters/models/ChoixDatesAcademie.h"
#include "ui/parameters/models/EcoleCalendrierAcademie.h"

using namespace brevanor;

namespace {

class ChoixDatesAcademieEssai : public ::testing::Test, public essai::EcoleCalendrierAcademie {
 protected:
  // A year from Wednesday 3 September 2008 to 30 June 2009 (weeks from Monday).
  void SetUp() override { Construire(Jour(2008, 9, 3), Jour(2009, 6, 30)); }
  void TearDown() override { Liberer(); }
  std::string Academie() { return TEtablissement::GetAcademie(base, TEtablissement::NumeroPrincipal(base)); }
  std::vector<std::pair<double, double>> Feries() {
    std::vector<std::pair<double, double>> f;
    for (const auto& [n, j] : JoursFeries(base)) f.emplace_back(j.DateDebut, j.DateFin);
    return f;
  }
};

TEST_F(ChoixDatesAcademieEssai, BoxesNeedTheHolidaysOfTheZone) {
  DefinirAcademie("CRETEIL");
  TModeleChoixDatesAcademie m(contexte, Source);
  m.Afficher();
  EXPECT_EQ(m.Academie, 8u);
  // Zone C has no holidays in the calendar: the three boxes that need them are unticked.
  EXPECT_FALSE(m.DebutAnnee || m.FinAnnee || m.VacancesZone);
  EXPECT_TRUE(m.FeriesNationaux);
  EXPECT_TRUE(m.ValiderActif);
  m.CocherFeriesNationaux(false);
  EXPECT_FALSE(m.ValiderActif);
  m.Cocher(CaseDatesAcademie::VacancesZone, true);
  m.Cocher(CaseDatesAcademie::FinAnnee, true);
  EXPECT_FALSE(m.VacancesZone || m.FinAnnee);
  EXPECT_EQ(Messages, (std::vector<std::string>{TraduireOuCle("FicChoixDatesAcademieVacancesNonDisponibles"),
                                                TraduireOuCle("FicChoixDatesAcademieDateDebutAnneeNonDisponibles")}));
  // Zone B has them: the boxes stay, a box can be unticked and ticked again.
  m.ChoisirAcademie(2);
  m.Cocher(CaseDatesAcademie::DebutAnnee, true);
  m.Cocher(CaseDatesAcademie::VacancesZone, true);
  EXPECT_TRUE(m.DebutAnnee && m.VacancesZone && !m.FinAnnee);
  EXPECT_TRUE(m.ValiderActif);
  // Without an academy, holidays of any zone keep the boxes but validation needs an academy.
  m.ChoisirAcademie(0);
  EXPECT_TRUE(m.DebutAnnee);
  EXPECT_FALSE(m.ValiderActif);
  EXPECT_EQ(Messages.size(), 2u);
  // An academy the table does not hold selects none.
  DefinirAcademie("Atlantis");
  m.Afficher();
  EXPECT_EQ(m.Academie, 0u);
}

TEST(ChoixDatesAcademie, NewDatesFromTheSummerHolidays) {
  using M = TModeleChoixDatesAcademie;
  const auto jour = &essai::EcoleCalendrierAcademie::Jour;
  const std::string texte = essai::TexteCalendrierVacancesEssai();
  const TypeTableauVacancesScolaires b = LireVacancesScolairesTexte(texte, "v", 2008, 2);
  // The week classes resume in after the summer, the week the next summer starts in.
  M::TDatesAnnee d = M::NouvellesDates(b, 2, 2008, jour(2008, 9, 3), jour(2009, 6, 30), true, true, 2);
  EXPECT_EQ(d.Premier, jour(2008, 9, 1));
  EXPECT_EQ(d.Dernier, jour(2009, 7, 5));
  // The start alone moves a last day 364 days or more after it, or before it.
  d = M::NouvellesDates(b, 2, 2008, jour(2008, 9, 3), jour(2009, 9, 1), true, false, 2);
  EXPECT_EQ(d.Dernier, jour(2008, 9, 1) + 363);
  d = M::NouvellesDates(b, 2, 2008, jour(2008, 9, 3), jour(2009, 6, 30), true, false, 2);
  EXPECT_EQ(d.Dernier, jour(2009, 6, 30));
  d = M::NouvellesDates(b, 2, 2008, jour(2008, 9, 3), jour(2008, 8, 20), true, false, 2);
  EXPECT_EQ(d.Dernier, jour(2008, 9, 1) + 363);
  // The end alone moves a first day too far before it.
  d = M::NouvellesDates(b, 2, 2008, jour(2008, 6, 1), jour(2009, 6, 30), false, true, 2);
  EXPECT_EQ(d.Premier, jour(2009, 7, 5) - 363);
  // New Caledonia: the holiday spanning 1 January gives the first day, the one spanning 31
  // December the last.
  const TypeTableauVacancesScolaires c = LireVacancesScolairesTexte(texte, "v", 2009, 10);
  d = M::NouvellesDates(c, 10, 2009, jour(2009, 2, 18), jour(2009, 12, 1), true, true, 2);
  EXPECT_EQ(d.Premier, jour(2009, 2, 16));
  EXPECT_EQ(d.Dernier, jour(2009, 12, 13));
  // No holidays: nothing moves.
  d = M::NouvellesDates({}, 2, 2008, jour(2008, 9, 3), jour(2009, 6, 30), true, true, 2);
  EXPECT_EQ(d.Premier, jour(2008, 9, 3));
}

TEST_F(ChoixDatesAcademieEssai, ValidationWritesTheAcademyMovesTheYearAndMakesTheDaysOff) {
  TModeleChoixDatesAcademie m(contexte, Source);
  m.Afficher();
  m.ChoisirAcademie(2);  // Amiens, zone B
  ASSERT_TRUE(m.Valider());
  EXPECT_TRUE(m.Resultat);
  EXPECT_EQ(Academie(), "Amiens");
  ASSERT_EQ(Appels.size(), 1u);
  EXPECT_EQ(Appels[0].AncienDebut, Jour(2008, 9, 3));
  EXPECT_EQ(Appels[0].NouveauDebut, Jour(2008, 9, 1));
  EXPECT_EQ(Appels[0].NouveauFin, Jour(2009, 7, 5));
  EXPECT_EQ(Grille().DebutAnnee, Jour(2008, 9, 1));
  // Saturday 25 October to Thursday 6 November: the days off from 26 October to 5 November.
  const std::uint32_t toussaint = NumeroJourFerieContenantDate(base, Jour(2008, 10, 30));
  ASSERT_NE(toussaint, 0u);
  EXPECT_FALSE(EstJourFerie(base, Jour(2008, 10, 25)));
  EXPECT_FALSE(EstJourFerie(base, Jour(2008, 11, 6)));
  for (const auto& [debut, fin] : Feries())
    if (debut <= Jour(2008, 10, 30) && fin >= Jour(2008, 10, 30)) {
      EXPECT_EQ(debut, Jour(2008, 10, 26));
      EXPECT_EQ(fin, Jour(2008, 11, 5));
    }
  // The national holidays too (11 November), and the next summer's days up to the new last day.
  EXPECT_TRUE(EstJourFerie(base, Jour(2008, 11, 11)));
  EXPECT_TRUE(EstJourFerie(base, Jour(2009, 7, 4)));
  EXPECT_FALSE(EstJourFerie(base, Jour(2009, 7, 5)));
  EXPECT_TRUE(Messages.empty());
}

TEST_F(ChoixDatesAcademieEssai, CancelAtTheQuestionOnDaysOffChangesNothing) {
  ASSERT_TRUE(CreerJourFerie(base, Jour(2009, 1, 15), Jour(2009, 1, 15)));
  const auto feries = Feries();
  const TypeInfosBase infos = base->Infos();
  TModeleChoixDatesAcademie m(contexte, Source);
  m.Afficher();
  m.ChoisirAcademie(2);
  Reponses = {2};
  EXPECT_FALSE(m.Valider());
  EXPECT_FALSE(m.Resultat);
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0], TraduireOuCle("FicChoixDatesAcademieZoKRecalculeLesJoursFeries"));
  EXPECT_EQ(Academie(), "");
  EXPECT_TRUE(Appels.empty());
  EXPECT_EQ(Feries(), feries);
  EXPECT_TRUE(base->Infos() == infos);
  // Yes deletes the days off first; No keeps them.
  Messages.clear();
  Reponses = {6};
  ASSERT_TRUE(m.Valider());
  EXPECT_FALSE(EstJourFerie(base, Jour(2009, 1, 15)));
  EXPECT_EQ(Academie(), "Amiens");
  Reponses = {7};
  ASSERT_TRUE(CreerJourFerie(base, Jour(2009, 1, 15), Jour(2009, 1, 15)));
  ASSERT_TRUE(m.Valider());
  EXPECT_TRUE(EstJourFerie(base, Jour(2009, 1, 15)));
}

TEST_F(ChoixDatesAcademieEssai, ARefusedDateChangeRollsTheValidationBack) {
  TModeleChoixDatesAcademie m(contexte, Source);
  m.Afficher();
  m.ChoisirAcademie(2);
  RefuserDates = true;
  EXPECT_FALSE(m.Valider());
  EXPECT_EQ(Appels.size(), 1u);
  EXPECT_EQ(Academie(), "");
  EXPECT_EQ(NombreJoursFeries(base), 0u);
  // A refusal once the new dates were written puts the old ones back with the rest.
  RefuserDates = false;
  RefuserApresEcriture = true;
  const TypeInfosBase infos = base->Infos();
  EXPECT_FALSE(m.Valider());
  EXPECT_EQ(Appels.size(), 2u);
  EXPECT_TRUE(base->Infos() == infos);
  EXPECT_EQ(Grille().FinAnnee, Jour(2009, 6, 30));
  EXPECT_EQ(Academie(), "");
  RefuserApresEcriture = false;
  // Without the school-year rules installed the change is refused and said.
  InstallerChangementDatesAnnee(contexte, 0, nullptr);
  EXPECT_FALSE(m.Valider());
  EXPECT_EQ(Messages, (std::vector<std::string>{TraduireOuCle("FicChoixDatesAcademieChangementDatesIndisponible")}));
  EXPECT_EQ(Academie(), "");
  EXPECT_EQ(Grille().DebutAnnee, Jour(2008, 9, 3));
  // The national holidays alone need neither.
  m.DebutAnnee = m.FinAnnee = m.VacancesZone = false;
  m.ChoisirAcademie(0);
  ASSERT_TRUE(m.ValiderActif);
  Reponses = {6};
  ASSERT_TRUE(m.Valider());
  EXPECT_FALSE(m.Resultat);
  EXPECT_TRUE(EstJourFerie(base, Jour(2008, 11, 11)));
  EXPECT_EQ(Academie(), "");
}

}  // namespace
