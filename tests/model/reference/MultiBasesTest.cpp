// The stack of current bases and the conversions of steps, places and dated places from
// one base's grid into another's.
#include <gtest/gtest.h>

#include <limits>

#include "model/OutilsGrille.h"
#include "model/reference/MultiBases.h"
#include "netbase/ContexteApplication.h"
#include "platform/Dates.h"

namespace brevanor::test {
namespace {

TEST(MultiBases, LaPileDesBasesCourantes) {
  TContexteApplication contexte;
  EmpilerBaseCourante(contexte);
  EXPECT_EQ(contexte.NumeroBaseCourante(), 0);
  contexte.DefinirNumeroBaseCourante(1);
  EXPECT_TRUE(DepilerBaseCourante(contexte));
  EXPECT_EQ(contexte.NumeroBaseCourante(), 0);
  contexte.DefinirNumeroBaseCourante(2);
  EXPECT_FALSE(DepilerBaseCourante(contexte));  // empty: nothing changes
  EXPECT_EQ(contexte.NumeroBaseCourante(), 2);
}

TEST(MultiBases, ArrondirAuPasDUneBase) {
  TContexteApplication contexte;
  TGrilleFixe grille;
  grille.Valeur = GrilleEssai(30, 20, {0, 1, 2, 3, 4});
  ServicesParametres(contexte, 3).Grille = &grille;
  struct {
    std::int32_t minutes;
    bool auMoinsUnPas;
    std::int32_t attendu;
    bool arrondi;
  } const cas[] = {
      {55, false, 30, true}, {20, true, 30, true}, {20, false, 0, true},
      {60, false, 60, false}, {0, true, 0, false}, {-10, false, -30, true},
  };
  for (const auto& c : cas) {
    std::int32_t m = c.minutes;
    EXPECT_EQ(ArrondirMinutesAuPasDeBase(contexte, m, 3, c.auMoinsUnPas), c.arrondi) << c.minutes;
    EXPECT_EQ(m, c.attendu) << c.minutes;
  }
  TDuree d(55.0 / 1440);
  EXPECT_TRUE(ArrondirDureeAuPasDeBase(contexte, d, 3, false));
  EXPECT_EQ(d.EnUnites(1440), 30);
  d = TDuree(60.0 / 1440);
  EXPECT_FALSE(ArrondirDureeAuPasDeBase(contexte, d, 3, false));
  ServicesParametres(contexte, 3).Grille = nullptr;
}

TEST(MultiBases, ConvertirUnePlaceDeLaSemaine) {
  const TGrilleSemaine lundiVendredi = GrilleEssai(30, 20, {0, 1, 2, 3, 4});
  // The same grid, no shift: every place is itself, NONPLACE included.
  for (std::uint32_t p = 0; p <= lundiVendredi.PlacesParSemaine(); ++p)
    ASSERT_EQ(ConvertirPlaceEntreBases(lundiVendredi, lundiVendredi, p, 0), p);

  // A target week from Sunday (its Monday is day 1), open Monday to Friday.
  const TGrilleSemaine depuisDimanche = GrilleEssai(30, 20, {1, 2, 3, 4, 5}, 1);
  // A source open from Monday to Saturday.
  const TGrilleSemaine lundiSamedi = GrilleEssai(30, 20, {0, 1, 2, 3, 4, 5});
  // Target steps of 20 minutes, 30 a day.
  const TGrilleSemaine vingtMinutes = GrilleEssai(20, 30, {0, 1, 2, 3, 4});
  // Seven grid days but five open days: days 5 and 6 have no open day.
  TGrilleSemaine septJours = lundiVendredi;
  septJours.NombreJours = 7;
  septJours.PlaceNonPlacee = 140;
  struct {
    const TGrilleSemaine &source, &cible;
    std::uint32_t place;
    std::int32_t heures;
    std::uint32_t attendue;
  } const cas[] = {
      {lundiVendredi, depuisDimanche, 3, 0, 3},         // Monday is Monday
      {lundiVendredi, depuisDimanche, 43, 0, 43},       // Wednesday
      {lundiSamedi, lundiVendredi, 103, 0, 100},        // Saturday is not open: NONPLACE
      {lundiVendredi, lundiVendredi, 3, 1, 5},          // an hour later
      {lundiVendredi, lundiVendredi, 19, 1, 100},       // beyond the end of the day
      {lundiVendredi, lundiVendredi, 1, -1, 100},       // before its start
      {lundiVendredi, vingtMinutes, 3, 0, 4},           // 90 minutes: step 4 of 20 minutes
      {lundiVendredi, vingtMinutes, 23, 1, 30 + 3 + 4}, // Tuesday 1h30 plus an hour
      {septJours, lundiVendredi, 105, 0, 100},          // a day without open day
      {lundiVendredi, lundiSamedi, 100, 0, 120},        // off the grid
  };
  for (const auto& c : cas)
    EXPECT_EQ(ConvertirPlaceEntreBases(c.source, c.cible, c.place, c.heures), c.attendue)
        << c.place << " " << c.heures;

  TContexteApplication contexte;
  TGrilleFixe s, t;
  s.Valeur = lundiSamedi;
  t.Valeur = lundiVendredi;
  ServicesParametres(contexte, 0).Grille = &s;
  ServicesParametres(contexte, 1).Grille = &t;
  contexte.DefinirNumeroBaseCourante(1);
  EXPECT_EQ(ConvertirPlaceEntreBases(contexte, 103, 0, 1, 0), 100u);
  EXPECT_EQ(ConvertirPlaceEntreBases(contexte, 43, 0, 1, 0), 43u);
  EXPECT_EQ(contexte.NumeroBaseCourante(), 1);
  EXPECT_EQ(contexte.ProfondeurPile(), 0u);
  ServicesParametres(contexte, 0).Grille = nullptr;
  ServicesParametres(contexte, 1).Grille = nullptr;
}

// Dated places: 10 slots of an hour a day in both bases.
class PlacesDatees : public ::testing::Test {
 protected:
  const double lundi2Sept = platform::EncoderDate(2024, 9, 2);
  const double fin = platform::EncoderDate(2025, 7, 4);
  TConversionDatee conversion{10, 1, 1, 10, lundi2Sept};
  TGrilleSemaine lundiVendredi = GrilleEssai(60, 10, {0, 1, 2, 3, 4}, 2, lundi2Sept, fin);
  TGrilleSemaine lundiSamedi = GrilleEssai(60, 10, {0, 1, 2, 3, 4, 5}, 2, lundi2Sept, fin);
  TGrilleSemaine tousLesJours = GrilleEssai(60, 10, {0, 1, 2, 3, 4, 5, 6}, 2, lundi2Sept, fin);
  TGrilleSemaine aucunJour = GrilleEssai(60, 10, {}, 2, lundi2Sept, fin);
};

TEST_F(PlacesDatees, UnePlaceDateeSeConvertit) {
  struct {
    const TGrilleSemaine &source, &cible;
    std::int32_t place, attendue;
  } const cas[] = {
      {lundiVendredi, lundiVendredi, 0, 0},
      {lundiVendredi, lundiVendredi, 12, 12},
      {lundiVendredi, lundiVendredi, 5 * 10 + 3, 5 * 10 + 3},  // the next Monday
      {lundiSamedi, lundiVendredi, 6 * 10 + 3, 5 * 10 + 3},    // after a Saturday the target lacks
      {lundiSamedi, lundiVendredi, 5 * 10 + 3, PlaceDateeAucune},  // that Saturday
      {lundiVendredi, lundiSamedi, 5 * 10 + 3, 6 * 10 + 3},
      {aucunJour, lundiVendredi, 12, PlaceDateeAucune},          // bounded walks
      {lundiVendredi, aucunJour, 12, PlaceDateeAucune},
      {lundiVendredi, lundiVendredi, 240 * 10, PlaceDateeAucune},  // after the school year
      {lundiVendredi, lundiVendredi, std::numeric_limits<std::int32_t>::max(), PlaceDateeAucune},
      {lundiVendredi, lundiVendredi, -1, PlaceDateeAucune},
  };
  for (const auto& c : cas)
    EXPECT_EQ(ConvertirPlaceDateeEntreBases(c.source, c.cible, conversion, c.place), c.attendue) << c.place;

  // A start date a week before the target's year: the open days before it are taken off,
  // so the next Monday is the year's first day.
  TConversionDatee avant = conversion;
  avant.DateDebut = lundi2Sept - 7;
  EXPECT_EQ(ConvertirPlaceDateeEntreBases(lundiVendredi, lundiVendredi, avant, 5 * 10 + 3), 3);
  EXPECT_EQ(ConvertirPlaceDateeEntreBases(lundiSamedi, lundiVendredi, avant, 6 * 10 + 3), 3);
  // Absurd parameters give no counterpart.
  for (double date : {1e300, std::numeric_limits<double>::quiet_NaN()}) {
    TConversionDatee c = conversion;
    c.DateDebut = date;
    EXPECT_EQ(ConvertirPlaceDateeEntreBases(lundiVendredi, lundiVendredi, c, 3), PlaceDateeAucune);
  }
  TConversionDatee zero = conversion;
  zero.CreneauxParJourSource = 0;
  EXPECT_EQ(ConvertirPlaceDateeEntreBases(lundiVendredi, lundiVendredi, zero, 3), PlaceDateeAucune);
}

TEST_F(PlacesDatees, UnePlageDateeSeConvertit) {
  std::int32_t debut = 12, fin = 15;
  EXPECT_TRUE(ConvertirPlageDateeEntreBases(lundiVendredi, lundiVendredi, conversion, debut, fin));
  EXPECT_EQ(debut, 12);
  EXPECT_EQ(fin, 15);

  // Slots of half an hour in the target: an hour slot is two.
  TConversionDatee demiHeures = conversion;
  demiHeures.CreneauxParHeureCible = 2;
  demiHeures.CreneauxParJourCible = 20;
  debut = 12;
  fin = 15;
  EXPECT_TRUE(ConvertirPlageDateeEntreBases(lundiVendredi, lundiVendredi, demiHeures, debut, fin));
  EXPECT_EQ(debut, 20 + 4);
  EXPECT_EQ(fin, 20 + 11);

  // From Saturday to Monday over a target without Saturday: the range keeps its Monday.
  debut = 5 * 10 + 2;
  fin = 6 * 10 + 4;
  EXPECT_TRUE(ConvertirPlageDateeEntreBases(lundiSamedi, lundiVendredi, conversion, debut, fin));
  EXPECT_EQ(debut, 5 * 10);
  EXPECT_EQ(fin, 5 * 10 + 4);
}

TEST_F(PlacesDatees, UneFinSansCorrespondanceEstMarqueeSurLaFin) {
  // The start date is a Sunday before the target's year: its range lies on that Sunday,
  // which the target does not open. The start moves to the year's first slot; the end has
  // no counterpart and is marked, not the start.
  TConversionDatee dimanche = conversion;
  dimanche.DateDebut = lundi2Sept - 1;
  std::int32_t debut = 2, fin = 5;
  EXPECT_FALSE(ConvertirPlageDateeEntreBases(tousLesJours, lundiVendredi, dimanche, debut, fin));
  EXPECT_EQ(debut, 0);
  EXPECT_EQ(fin, PlaceDateeAucune);

  // A range wholly before the target's year.
  TGrilleSemaine plusTard = lundiVendredi;
  plusTard.DebutAnnee = lundi2Sept + 7;
  debut = 0;
  fin = 3;
  EXPECT_FALSE(ConvertirPlageDateeEntreBases(lundiVendredi, plusTard, conversion, debut, fin));
  EXPECT_EQ(fin, PlaceDateeAucune);

  // Bounded walks: no open day in either grid, or an absurd range.
  for (const TGrilleSemaine* g : {&aucunJour, &lundiVendredi}) {
    debut = 12;
    fin = 15;
    const TGrilleSemaine& source = g == &aucunJour ? aucunJour : lundiVendredi;
    const TGrilleSemaine& cible = g == &aucunJour ? lundiVendredi : aucunJour;
    EXPECT_FALSE(ConvertirPlageDateeEntreBases(source, cible, conversion, debut, fin));
    EXPECT_EQ(debut, PlaceDateeAucune);
  }
  debut = 0;
  fin = std::numeric_limits<std::int32_t>::max();
  EXPECT_FALSE(ConvertirPlageDateeEntreBases(lundiVendredi, lundiVendredi, conversion, debut, fin));
  EXPECT_EQ(fin, PlaceDateeAucune);

  // By base number.
  TContexteApplication contexte;
  TGrilleFixe s, t;
  s.Valeur = t.Valeur = lundiVendredi;
  ServicesParametres(contexte, 0).Grille = &s;
  ServicesParametres(contexte, 1).Grille = &t;
  debut = 12;
  fin = 15;
  EXPECT_TRUE(ConvertirPlageDateeEntreBases(contexte, 0, 1, conversion, debut, fin));
  EXPECT_EQ(ConvertirPlaceDateeEntreBases(contexte, 0, 1, conversion, 12), 12);
  ServicesParametres(contexte, 0).Grille = nullptr;
  ServicesParametres(contexte, 1).Grille = nullptr;
}

}  // namespace
}  // namespace brevanor::test
