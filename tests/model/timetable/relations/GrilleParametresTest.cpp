// The grid parameters of a base read from its settings record (the week's days and steps,
// the school week and year), by base number, and the open days and yearly places.
#include <gtest/gtest.h>

#include "model/OutilsGrille.h"
#include "model/courses/Cours.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"

namespace brevanor::test {
namespace {

TEST(GrilleParametres, LaGrilleSeLitDesReglagesDeLaBase) {
  TypeInfosBase infos;
  infos.Cardinaux[0] = 2;   // steps per sequence
  infos.Cardinaux[1] = 8;   // sequences per day
  infos.Cardinaux[2] = 5;   // days
  infos.Cardinaux[3] = 1;   // the week starts on Sunday
  infos.Cardinaux[4] = 35;  // weeks
  infos.Durees[0] = 1.0 / 24;
  infos.DatesHeures[0] = 45537;  // 2 Sep 2024
  infos.DatesHeures[1] = 45842;  // 4 Jul 2025
  infos.JoursOuvres = 0b0111110;  // Monday to Friday of a week from Sunday
  infos.SemainesVacances = TypeDomaineHebdomadaire::Intervalle(8, 9);
  infos.DomainesFrequences[1] = TypeDomaineHebdomadaire::Intervalle(1, 3);

  const TGrilleSemaine g = GrilleDesInfos(infos);
  EXPECT_EQ(g.PasParHeure, 2u);
  EXPECT_EQ(g.PasParJour, 16u);
  EXPECT_EQ(g.HeuresParJour(), 8u);
  EXPECT_EQ(g.NombreJours, 5u);
  EXPECT_EQ(g.PlacesParSemaine(), 80u);
  EXPECT_DOUBLE_EQ(g.LongueurHeure, 1.0 / 24);
  EXPECT_DOUBLE_EQ(g.LongueurPas, 1.0 / 48);
  EXPECT_EQ(g.PremierJourSemaine, 1u);
  EXPECT_EQ(g.NombreSemaines, 35u);
  EXPECT_EQ(g.DebutAnnee, 45537);
  EXPECT_EQ(g.FinAnnee, 45842);
  EXPECT_FALSE(g.JourOuvre(0));
  EXPECT_TRUE(g.JourOuvre(1));
  EXPECT_FALSE(g.JourOuvre(7));
  EXPECT_EQ(g.SemainesFeriees, TypeDomaineHebdomadaire::Intervalle(8, 9));
  EXPECT_EQ(DomaineFrequence(g, 1), TypeDomaineHebdomadaire::Intervalle(1, 3));
  EXPECT_EQ(DomaineFrequence(g, 3), TypeDomaineHebdomadaire{});
}

TEST(GrilleParametres, UnRecordSansSequencesGardeSesPasEtLesValeursParDefaut) {
  TypeInfosBase infos;  // 20 steps of 30 minutes, no sequence, day or week setting
  infos.Cardinaux = {};
  infos.Cardinaux[3] = 9;   // no such weekday
  infos.Cardinaux[4] = 60;  // more weeks than a year holds
  const TGrilleSemaine g = GrilleDesInfos(infos);
  EXPECT_EQ(g.PasParJour, 20u);
  EXPECT_EQ(g.NombreJours, 7u);
  EXPECT_EQ(g.PlacesParSemaine(), 140u);
  EXPECT_DOUBLE_EQ(g.LongueurPas, 30.0 / 1440);
  EXPECT_EQ(g.PasParHeure, 2u);
  EXPECT_EQ(g.PremierJourSemaine, 2u);
  EXPECT_EQ(g.NombreSemaines, 52u);
  infos.Cardinaux[4] = 0;
  EXPECT_EQ(GrilleDesInfos(infos).NombreSemaines, 36u);
}

TEST(GrilleParametres, ParNumeroLesParametresInstallesPuisLaBase) {
  TContexteApplication contexte;
  TGrilleFixe grille1;
  grille1.Valeur = GrilleEssai(20, 30, {0, 1, 2});
  ServicesParametres(contexte, 1).Grille = &grille1;
  EXPECT_EQ(GrilleDeNumero(contexte, 1).PasParJour, 30u);
  // No parameters and no base: the grid's defaults.
  EXPECT_EQ(GrilleDeNumero(contexte, 2).PasParJour, TGrilleSemaine{}.PasParJour);
  contexte.DefinirNumeroBaseCourante(1);
  EXPECT_EQ(GrilleCourante(contexte).NombreJours, 3u);
  ServicesParametres(contexte, 1).Grille = nullptr;
}

TEST(GrilleParametres, JoursOuvresEtPlacesAnnuelles) {
  // Open on Monday, Tuesday and Thursday of a week from Monday; 10 steps a day.
  const TGrilleSemaine g = GrilleEssai(30, 10, {0, 1, 3});
  struct {
    std::uint32_t rang, jour;
  } const rangs[] = {{0, 0}, {1, 1}, {2, 3}, {3, 7}};
  for (const auto& r : rangs) EXPECT_EQ(JourOuvreNumero(g, r.rang), r.jour) << r.rang;
  EXPECT_EQ(NombreJoursOuvres(g, 0), 0u);
  EXPECT_EQ(NombreJoursOuvres(g, 3), 2u);
  EXPECT_EQ(NombreJoursOuvres(g, 99), 3u);

  struct {
    std::uint32_t place;
    std::int32_t semaine;
    std::uint32_t attendue;
  } const places[] = {
      {3, 1, 3},                       // Monday
      {23, 1, 33},                     // Thursday, step 3
      {23, 2, 33 + 70},                // a week of seven days later
      {30, 1, PlaceAnnuelleAucune},    // off the grid (NONPLACE)
      {3, 0, PlaceAnnuelleAucune},     // no such week
      {3, 53, PlaceAnnuelleAucune},
  };
  for (const auto& p : places) EXPECT_EQ(PlaceAnnuelle(g, p.place, p.semaine), p.attendue) << p.place;
  // A grid whose days outnumber its open days: the day without open day has no yearly place.
  TGrilleSemaine h = g;
  h.NombreJours = 4;
  h.PlaceNonPlacee = 40;
  EXPECT_EQ(PlaceAnnuelle(h, 35, 1), PlaceAnnuelleAucune);
}

// The place off the grid read alone is the whole grid's, whatever settings make it: sequences,
// the steps of the record when sequences are unset or too many, impossible days; an installed
// grid is asked for it, and no base gives the grid's default.
TEST(GrilleParametres, LaPlaceHorsGrilleEstCelleDeLaGrilleEntiere) {
  TContexteApplication contexte;
  TNetBaseZoK* base = Creer<TNetBaseZoK>(&contexte, 0, "", ".ZOK", nullptr, nullptr);
  struct {
    std::uint32_t pasParSequence, sequencesParJour, jours;
    std::uint16_t pasParJour;
    std::uint32_t attendue;
  } const cas[] = {
      {2, 8, 5, 20, 80},           // sequences: 16 steps on 5 days
      {0, 8, 5, 12, 60},           // no step per sequence: the record's steps
      {2, 0, 6, 12, 72},           // no sequence
      {0x1000, 0x10, 3, 18, 54},   // more steps than a day holds: the record's steps
      {0xFFFF, 1, 2, 9, 0x1FFFE},  // just within
      {3, 4, 0, 9, 84},            // no day: seven
      {3, 4, 8, 9, 84},            // more days than a week: seven
      {1, 1, 7, 9, 7},
  };
  for (const auto& c : cas) {
    TypeInfosBase& infos = base->Infos();
    infos.Cardinaux[0] = c.pasParSequence;
    infos.Cardinaux[1] = c.sequencesParJour;
    infos.Cardinaux[2] = c.jours;
    infos.PasParJour = c.pasParJour;
    EXPECT_EQ(PlaceNonPlaceeDeBase(base), c.attendue) << c.pasParSequence << " " << c.sequencesParJour;
    EXPECT_EQ(GrilleDeBase(base).PlaceNonPlacee, c.attendue) << c.pasParSequence << " " << c.sequencesParJour;
    EXPECT_EQ(TCours::NonPlace(base), c.attendue) << c.pasParSequence << " " << c.sequencesParJour;
  }
  TGrilleFixe installee;
  installee.Valeur = GrilleEssai(30, 10, {0, 1, 3});
  installee.Valeur.PlaceNonPlacee = 99;  // not days x steps: read from the installed grid only
  ServicesParametres(contexte, base->GetNumero()).Grille = &installee;
  EXPECT_EQ(TCours::NonPlace(base), 99u);
  // The program's parameters read the record, whatever is installed; no base: the defaults.
  EXPECT_EQ(TParametresGrilleBase(base).Grille().PlaceNonPlacee, 7u);
  EXPECT_EQ(TParametresGrilleBase(nullptr).Grille().PlaceNonPlacee, TGrilleSemaine{}.PlaceNonPlacee);
  ServicesParametres(contexte, base->GetNumero()).Grille = nullptr;
  Liberer(base);
  EXPECT_EQ(TCours::NonPlace(nullptr), TGrilleSemaine{}.PlaceNonPlacee);
}

}  // namespace
}  // namespace brevanor::test
