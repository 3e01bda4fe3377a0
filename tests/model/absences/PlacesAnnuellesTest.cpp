// Year places over a week of ten steps a day whose Wednesday, Saturday and Sunday are off,
// the year starting on its first weekday: grid and seven-day places, weeks, dates, the open
// places around days off and public holidays, and the worked bounds of a range.
#include <gtest/gtest.h>

#include "model/GenresEssai.h"
#include "model/absences/PlacesAnnuelles.h"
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

}  // namespace brevanor::test
