// Year places over a week of ten steps a day whose Wednesday, Saturday and Sunday are off,
// the year starting on its first weekday: grid and seven-day places, weeks, dates, the open
// places around days off and public holidays, and the worked bounds of a range.
#include <gtest/gtest.h>

#include "model/GenresEssai.h"
#include <array>
#include <cstdio>

#include "kernel/Traduire.h"
#include "model/absences/PlacesAnnuelles.h"
#include "model/settings/HeuresPlaces.h"
#include "model/reference/year/JoursFeries.h"

namespace brevanor::test {

class PlacesAnnuelles : public BaseGenresEssai {
 protected:
  static constexpr double Debut = 45537;  // day 0 of the year
  TGrilleSemaine Grille() const {
    TGrilleSemaine g;
    g.PasParJour = 10;
    g.NombreJours = 4;
    g.JoursOuvres = {true, true, false, true, true, false, false};
    g.DebutAnnee = Debut;
    return g;
  }
  TPlacesAnnuelles Places() { return TPlacesAnnuelles(Grille(), base); }
};

TEST_F(PlacesAnnuelles, GridPlacesSkipTheDaysOffOfTheSevenDayWeek) {
  const TPlacesAnnuelles p = Places();
  EXPECT_EQ(p.PasParSemaine(), 70u);
  struct TCas {
    std::uint32_t Grille, SeptJours;
  };
  for (const TCas& c : {TCas{0, 0}, TCas{19, 19}, TCas{21, 31}, TCas{39, 49}}) {
    EXPECT_EQ(p.PlaceSurSeptJours(c.Grille), c.SeptJours) << c.Grille;
    const TPlaceOuvree retour = p.PlaceSurJoursOuvres(c.SeptJours);
    EXPECT_TRUE(retour.Ouvree) << c.SeptJours;
    EXPECT_EQ(retour.Place, c.Grille);
  }
  for (std::uint32_t ferme : {20u, 55u, 69u}) EXPECT_FALSE(p.PlaceSurJoursOuvres(ferme).Ouvree) << ferme;
  // Week 3, grid place 21 (Thursday, step 1): 140 + 31.
  EXPECT_EQ(p.PlaceAnnuelle(21, 3), 171u);
  EXPECT_EQ(p.DecomposerPlaceAnnuelle(171), (TPlaceDeSemaine{3, 21, true}));
  EXPECT_FALSE(p.DecomposerPlaceAnnuelle(140 + 65).Ouvree);  // the Sunday of week 3
  EXPECT_TRUE(p.DomaineDePlaceAnnuelle(140 + 65).EstVide());
  EXPECT_TRUE(p.DomaineDePlaceAnnuelle(171).Contient(3));
  EXPECT_EQ(p.DateDePlaceAnnuelle(171), Debut + 17);
  EXPECT_EQ(p.DateDePlace(21, 3), Debut + 17);
  EXPECT_EQ(p.PlaceAnnuelleDeDate(Debut + 17.75), 170);
  EXPECT_EQ(p.JourDePlaceAnnuelle(171), 3u);
  EXPECT_EQ(p.JourDeLaSemaine(Debut - 1), 6u);
}

// Days off and a public holiday are skipped both ways; before a first day that is off there is
// no open place (-1); a range's worked bounds ignore public holidays.
TEST_F(PlacesAnnuelles, OpenPlacesSkipDaysOffAndPublicHolidays) {
  ASSERT_TRUE(CreerJourFerie(base, Debut + 7, Debut + 7));  // the Monday of week 2
  const TPlacesAnnuelles p = Places();
  EXPECT_TRUE(p.EstPlaceOuvree(5));
  EXPECT_FALSE(p.EstPlaceOuvree(25));  // Wednesday
  EXPECT_FALSE(p.EstPlaceOuvree(75));  // the holiday
  EXPECT_TRUE(p.EstPlaceFeriee(3, 2));
  EXPECT_FALSE(p.EstPlaceFeriee(3, 1));
  EXPECT_EQ(p.DernierePlaceOuvreeAvant(25), 19);
  EXPECT_EQ(p.PremierePlaceOuvreeApres(25), 30);
  // From the Saturday of week 1 across the weekend and the holiday to the Tuesday.
  EXPECT_EQ(p.PremierePlaceOuvreeApres(55), 80);
  EXPECT_EQ(p.DernierePlaceOuvreeAvant(75), 49);
  EXPECT_EQ(p.PlaceOuvreeAuPlusTot(31), 31);
  EXPECT_EQ(p.PlaceOuvreeAuPlusTard(62), 49);

  TGrilleSemaine lundiFerme = Grille();
  lundiFerme.JoursOuvres[0] = false;
  const TPlacesAnnuelles q(lundiFerme, base);
  EXPECT_EQ(q.DernierePlaceOuvreeAvant(0), -1);
  EXPECT_EQ(q.PlaceOuvreeAuPlusTard(5), -1);

  // Friday's last step to the end of Sunday: one worked place; a weekend alone: none.
  const auto bornes = p.BornesOuvreesEntrePlaces(49, 69);
  ASSERT_TRUE(bornes.has_value());
  EXPECT_EQ(bornes->first, (TPlaceDeSemaine{1, 39, true}));
  EXPECT_EQ(bornes->second, bornes->first);
  EXPECT_FALSE(p.BornesOuvreesEntrePlaces(50, 69).has_value());
  const auto semaines = p.BornesOuvreesEntrePlaces(22, 75);  // Wednesday to the holiday
  ASSERT_TRUE(semaines.has_value());
  EXPECT_EQ(semaines->first, (TPlaceDeSemaine{1, 20, true}));
  EXPECT_EQ(semaines->second, (TPlaceDeSemaine{2, 5, true}));
  EXPECT_EQ(p.DomaineEntrePlaces(49, 75), TypeDomaineHebdomadaire::Intervalle(1, 2));
}


// The span of the absence displays: the school year, or in consultation today's week widened by
// the weeks before and after, today and the result clipped to the year; its weeks.
TEST_F(PlacesAnnuelles, TheDisplayedSpanIsTheYearOrTheWeeksAroundTodayInConsultation) {
  TGrilleSemaine g = Grille();
  g.FinAnnee = Debut + 300;
  const TPlacesAnnuelles p(g, base);
  struct TCas {
    const char* Nom;
    double Aujourdhui;
    TAccesPeriodeAbsences Acces;
    TPeriodeDates Attendue;
  };
  const TCas cas[] = {
      {"normal access", Debut + 100, {false, 2, 3}, {Debut, Debut + 300}},
      {"week 3, one before and two after", Debut + 17, {true, 1, 2}, {Debut + 7, Debut + 34}},
      {"the week alone", Debut + 20, {true, 0, 0}, {Debut + 14, Debut + 20}},
      {"weeks before the year are cut", Debut + 3, {true, 4, 0}, {Debut, Debut + 6}},
      {"today before the year: week 1", Debut - 40, {true, 0, 1}, {Debut, Debut + 13}},
      {"today after the year: its last week, cut", Debut + 900, {true, 1, 5}, {Debut + 287, Debut + 300}},
  };
  for (const TCas& c : cas) EXPECT_EQ(p.PeriodeAbsencesAffichee(c.Aujourdhui, c.Acces), c.Attendue) << c.Nom;
  const TypeDomaineHebdomadaire semaines = p.DomainePeriodeAbsencesAffichee(Debut + 17, {true, 1, 2});
  for (std::int32_t w = 1; w <= 6; ++w) EXPECT_EQ(semaines.Contient(w), w >= 2 && w <= 5) << w;
  EXPECT_TRUE(p.DomainePeriodeAbsencesAffichee(Debut, {}).Contient(43));
  EXPECT_FALSE(p.DomainePeriodeAbsencesAffichee(Debut, {}).Contient(44));
}

// A window's remembered span: unset, it becomes today's week (week 1 before the bounds, the
// week of the upper bound after them); a start or end outside the bounds takes the bound.
TEST_F(PlacesAnnuelles, TheRememberedSpanBecomesTheCurrentWeekWithinTheBounds) {
  const TPlacesAnnuelles p = Places();
  const double min = Debut + 7, max = Debut + 40;
  struct TCas {
    const char* Nom;
    TPeriodeDates Periode;
    double Aujourdhui;
    TPeriodeDates Attendue;
  };
  const TCas cas[] = {
      {"unset, today inside", {0, 0}, Debut + 23, {Debut + 21, Debut + 27}},
      {"unset, today before: week 1, both ends outside", {0, 0}, Debut - 5, {min, max}},
      {"unset, today after: the upper bound's week, cut", {0, 0}, Debut + 90, {Debut + 35, max}},
      {"set inside stays", {Debut + 10, Debut + 12}, Debut + 90, {Debut + 10, Debut + 12}},
      {"set outside takes the bounds", {Debut + 1, Debut + 60}, Debut + 23, {min, max}},
  };
  for (const TCas& c : cas) EXPECT_EQ(p.BornesSemaineCourante(c.Periode, min, max, c.Aujourdhui), c.Attendue) << c.Nom;
}

// A week chooser's week kept within a span: unset, today's week; outside, the span's first week.
TEST_F(PlacesAnnuelles, AChoosersWeekStaysWithinTheDisplayedSpan) {
  const TPlacesAnnuelles p = Places();
  const TPeriodeDates bornes{Debut + 14, Debut + 41};  // weeks 3 to 6
  struct TCas {
    std::int32_t Semaine;
    double Aujourdhui;
    std::int32_t Attendue;
  };
  for (const TCas& c : {TCas{0, Debut + 30, 5}, TCas{4, Debut + 30, 4}, TCas{9, Debut + 30, 3}, TCas{1, Debut, 3},
                        TCas{0, Debut - 3, 3}, TCas{60, Debut + 200, 6}})
    EXPECT_EQ(p.BornerSemaine(c.Semaine, bornes, c.Aujourdhui), c.Attendue) << c.Semaine << " " << c.Aujourdhui;
}

// A week's grid place and its date, and the text of an absence: one day shows its date once,
// from its first step's start to its last step's end (the day's end after the last step);
// two days show both dates with their times.
TEST_F(PlacesAnnuelles, AnAbsenceIntervalShowsItsDatesAndTimes) {
  TypeInfosBase& infos = base->Infos();
  infos.PasParJour = 10;
  AllouerHeuresPlaces(infos);
  // Step k runs from 8:00 + 30k minutes to 30 minutes later.
  for (std::uint32_t bord = 0; bord < 2; ++bord)
    for (std::uint32_t k = 0; k < 10; ++k) {
      const std::uint32_t minutes = 8 * 60 + 30 * (k + bord);
      char texte[8];
      std::snprintf(texte, sizeof texte, "%02uh%02u", minutes / 60, minutes % 60);
      infos.LibellesHoraires[bord][k].Libelle = texte;
    }
  const TPlacesAnnuelles p = Places();
  EXPECT_EQ(p.PlaceAnnuelleDeSemaine(3, 21), p.PlaceAnnuelle(21, 3));
  const platform::TDateJMA jour = p.DecoderDatePlace(21, 3);  // Thursday of week 3
  EXPECT_EQ((std::array{jour.Annee, jour.Mois, jour.Jour}), (std::array{2024, 9, 19}));
  const std::string mardi = platform::FormaterDate("dd/mm", Debut + 1), jeudi = platform::FormaterDate("dd/mm", Debut + 3);
  const std::string de = TraduireOuCle("FicGrAbsStrde"), a = TraduireOuCle("FicGrAbsStrAAccent"),
                    au = TraduireOuCle("FicGrAbsStrAu");
  EXPECT_EQ(p.TexteIntervalleAbsence(12, 19), mardi + " " + de + "09h00 " + a + "13h00");
  EXPECT_EQ(p.TexteIntervalleAbsence(12, 30), mardi + " " + a + "09h00 " + au + jeudi + " " + a + "08h30");
}

}  // namespace brevanor::test
