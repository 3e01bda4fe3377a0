// The verifier's half-day zones: indices and wrap of the week, sizes and capacities built
// from the grid settings, free steps under limits, the zone orders and the day record.
#include <gtest/gtest.h>

#include <vector>

#include "engine/verifier/Verificateur.h"
#include "engine/verifier/Zones.h"

using namespace brevanor;

namespace {

// A = 8, B = 10, S = 16, without half-board.
TGrilleZones zonesGrille(std::uint32_t jours) {
  TGrilleZones g;
  g.PasParJour = 16;
  g.DebutPause = 8;
  g.FinPause = 10;
  g.NombreJours = jours;
  return g;
}

struct TZonesEssai {
  TVerificateur Verif{1};
  TVZones* Zones = nullptr;
  explicit TZonesEssai(const TGrilleZones& g) {
    Verif.ConstruireZones(g);
    Zones = Verif.ZonesCourantes();
  }
};

// Grids of a resource: the places given are unavailable (bit 29) for class 1 in week 0;
// the half-days given are free.
class TGrillesZonesEssai : public IGrillesZones {
 public:
  std::vector<std::uint32_t> Indisponibles, Libres;
  std::uint32_t Drapeaux(std::int32_t classe, std::int32_t semaine, std::uint32_t place) const override {
    if (classe != 1 || semaine != 0) return 0;
    for (std::uint32_t p : Indisponibles)
      if (p == place) return 1u << 29;
    return 0;
  }
  bool DansDemiJourneeLibre(std::uint32_t place) const override {
    for (std::uint32_t p : Libres)
      if (p == place) return true;
    return false;
  }
};

std::vector<std::uint32_t> zonesOrdre(const TTableauZones& t) { return {t.begin(), t.end()}; }

TEST(ZonesVerificateur, IndicesAndTheEndsOfTheWeek) {
  EXPECT_EQ(1u, PartenaireZone(0));
  EXPECT_EQ(12u, PartenaireZone(13));
  EXPECT_EQ(14u, ResumeZone(6));
  EXPECT_EQ(15u, ResumeZone(7));
  EXPECT_EQ(15u, ResumeDemi(1));

  TZonesEssai cinq(zonesGrille(5));
  ASSERT_NE(nullptr, cinq.Zones);
  EXPECT_EQ(9u, cinq.Zones->DernierIndice());
  const std::uint32_t cas5[][3] = {{0, 16, 2}, {1, 16, 3}, {4, 2, 6}, {8, 6, 16}, {9, 7, 16}};
  for (const auto& c : cas5) {
    EXPECT_EQ(c[1], cinq.Zones->JourPrecedent(c[0])) << c[0];
    EXPECT_EQ(c[2], cinq.Zones->JourSuivant(c[0])) << c[0];
  }
  TZonesEssai sept(zonesGrille(7));
  EXPECT_EQ(13u, sept.Zones->DernierIndice());
  const std::uint32_t cas7[][3] = {{0, 12, 2}, {1, 13, 3}, {12, 10, 0}, {13, 11, 1}};
  for (const auto& c : cas7) {
    EXPECT_EQ(c[1], sept.Zones->JourPrecedent(c[0])) << c[0];
    EXPECT_EQ(c[2], sept.Zones->JourSuivant(c[0])) << c[0];
  }
}

TEST(ZonesVerificateur, SizesOfAPlainWeekAndItsGlobalOrder) {
  TZonesEssai e(zonesGrille(5));
  const TVZone* matin = e.Zones->Zone(0);
  const TVZone* soir = e.Zones->Zone(1);
  EXPECT_EQ((std::vector<std::uint32_t>{9, 8, 10}), (std::vector<std::uint32_t>{matin->Taille(0), matin->Taille(1), matin->Taille(2)}));
  EXPECT_EQ((std::vector<std::uint32_t>{7, 6, 8}), (std::vector<std::uint32_t>{soir->Taille(0), soir->Taille(1), soir->Taille(2)}));
  EXPECT_EQ(9u, e.Zones->CapaciteZone(0));
  EXPECT_TRUE(matin->Coupure());
  EXPECT_EQ(soir, matin->Partenaire());
  EXPECT_EQ(7u, e.Zones->PlusPetiteCapacite());
  EXPECT_TRUE(e.Verif.DepasseCapaciteMinimale(8));
  EXPECT_FALSE(e.Verif.DepasseCapaciteMinimale(7));

  TTableauZones lignes[2];
  e.Zones->CopierZonesUtilisables(lignes);
  // A split day: both halves hold the day's total.
  EXPECT_EQ(16u, lignes[0][0]);
  EXPECT_EQ(16u, lignes[0][1]);
  EXPECT_EQ(5u, lignes[0][14]);
  EXPECT_EQ(5u, lignes[1][15]);
  // The mornings (larger) first, even days before odd days; 16 after the tenth zone.
  EXPECT_EQ((std::vector<std::uint32_t>{0, 4, 8, 2, 6, 1, 5, 9, 3, 7, 16, 16, 16, 16, 16, 16}),
            zonesOrdre(e.Zones->OrdreGlobal()));
}

TEST(ZonesVerificateur, FreeHalfDaysWidenTheOtherHalfAndHalfBoardKeepsItsMorning) {
  TGrilleZones g = zonesGrille(3);
  g.ApresMidisLibres = 1 << 0;  // day 0: the morning may run through the break
  g.MatinsLibres = 1 << 1;      // day 1: the afternoon starts at the break
  g.DemiPension = true;
  g.JoursDemiPension = 1 << 2 | 1 << 0;
  g.Services[1] = {true, 10, 12};
  TZonesEssai e(g);
  const TVZone* z0 = e.Zones->Zone(0);
  // Day 0 takes part in half-board: its morning keeps the half-board size (10), not wide.
  EXPECT_EQ(10u, z0->Capacite(0));
  EXPECT_FALSE(z0->Coupure());
  EXPECT_FALSE(e.Zones->Zone(1)->Ouverte());
  EXPECT_EQ(0u, e.Zones->CapaciteZone(1));
  // Day 1: the afternoon is wide (S - A) whatever the half-board.
  EXPECT_EQ(8u, e.Zones->CapaciteZone(3));
  EXPECT_FALSE(e.Zones->Zone(2)->Ouverte());
  // Day 2, a half-board day worked whole: morning 10 without split, afternoon after the break.
  EXPECT_EQ(10u, e.Zones->CapaciteZone(4));
  EXPECT_EQ(6u, e.Zones->CapaciteZone(5));
  TTableauZones lignes[2];
  e.Zones->CopierZonesUtilisables(lignes);
  EXPECT_EQ(0u, lignes[0][4]);
  EXPECT_EQ(17u, lignes[1][4]);
  EXPECT_EQ(17u, lignes[1][5]);

  g = zonesGrille(2);
  g.ApresMidisLibres = g.MatinsLibres = 3;
  TZonesEssai vide(g);
  EXPECT_EQ(SansLimite, vide.Zones->PlusPetiteCapacite());
  EXPECT_FALSE(vide.Verif.DepasseCapaciteMinimale(100));
}

TEST(ZonesVerificateur, FreeStepsUnderUnavailabilityAndLimits) {
  TZonesEssai e(zonesGrille(5));
  TVZone* m = e.Zones->Zone(0);
  m->FixerIndisponibles(1, 2, 4);
  m->FixerIndisponibles(0, 3, 12);
  EXPECT_EQ(9u, m->CapaciteLibre(1, 0, 0));
  EXPECT_EQ(5u, m->CapaciteLibre(1, 2, 0));
  EXPECT_EQ(0u, m->CapaciteLibre(0, 3, 0));
  const TLimitesZone aucune = {SansLimite, SansLimite, SansLimite};
  EXPECT_EQ(9u, m->Libre(0, nullptr, 0, &aucune, true));
  const TLimitesZone limites = {3, SansLimite, 5};
  EXPECT_EQ(3u, m->Libre(0, nullptr, 0, &limites, false));
  EXPECT_EQ(10u, m->Libre(0, nullptr, 2, nullptr, false));
  EXPECT_EQ(5u, m->LibreJournee(0, nullptr, &limites));
  EXPECT_EQ(16u, m->LibreJourneeBrute(0, 0));
  EXPECT_EQ(-1, m->RangDansJournee(0, nullptr));
  EXPECT_EQ(1, m->Partenaire()->RangDansJournee(0, nullptr));
}

TEST(ZonesVerificateur, SortParametersReuseAnOrderWhileTheMaximaDoNotChange) {
  const std::pair<TypeDiagnostics, std::uint8_t> types[] = {
      {TypeDiagnostics::De({DiagOccupe}), 0},
      {TypeDiagnostics::De({DiagMaximumHoraireRessourceMatinAB}), 1},
      {TypeDiagnostics::De({DiagMaximumHoraireRessourceJourneeQ, 4}), 2},
      {TypeDiagnostics::De({DiagMaximumHoraireRessourceJourneeQ}), 3},
      {TypeDiagnostics::De({11, 8, 6}), 4},
      {TypeDiagnostics::De({11}), 5}};
  for (const auto& [ensemble, type] : types) EXPECT_EQ(type, TypeTriDe(ensemble)) << ensemble.Bits;
  EXPECT_EQ(133, DrapeauxTypeTri(4));

  TZonesEssai e(zonesGrille(5));
  TVParamTri* p = e.Zones->ParametresTri(1, 0);
  EXPECT_EQ(p, e.Zones->ParametresTri(1, 0));
  EXPECT_NE(p, e.Zones->ParametresTri(1, 1));
  TTableauZones ordre;
  const TypeDiagnostics maxMatin = TypeDiagnostics::De({DiagMaximumHoraireRessourceMatinAB});
  // Mornings limited to 2 steps: the afternoons come first.
  p->PreparerOrdre(maxMatin, 0, {2, SansLimite, SansLimite}, ordre);
  const std::vector<std::uint32_t> apresMidis = {1, 5, 9, 3, 7, 0, 4, 8, 2, 6, 16, 16, 16, 16, 16, 16};
  EXPECT_EQ(apresMidis, zonesOrdre(ordre));
  p->PreparerOrdre(maxMatin, 0, {SansLimite, 2, SansLimite}, ordre);
  EXPECT_EQ(apresMidis, zonesOrdre(ordre));  // same maxima: the order is reused
  p->PreparerOrdre(TypeDiagnostics::De({DiagMaximumHoraireRessourceSoirAB}), 0, {SansLimite, 2, SansLimite}, ordre);
  EXPECT_EQ((std::vector<std::uint32_t>{0, 4, 8, 2, 6, 1, 5, 9, 3, 7, 16, 16, 16, 16, 16, 16}), zonesOrdre(ordre));
}

TEST(ZonesVerificateur, ShortenedDayLimitsUnpackAndSetThresholds) {
  std::uint32_t n = 0, pas = 0;
  EXPECT_TRUE(DecompacterJoursEcourtes(20005, n, pas));
  EXPECT_EQ(2u, n);
  EXPECT_EQ(5u, pas);
  EXPECT_FALSE(DecompacterJoursEcourtes(5, n, pas));
  EXPECT_FALSE(DecompacterJoursEcourtes(0, n, pas));
  EXPECT_EQ(0u, CompacterJoursEcourtes(0, 5));
  EXPECT_EQ(30004u, CompacterJoursEcourtes(3, 4));

  TZonesEssai e(zonesGrille(5));
  struct Cas {
    std::uint32_t pas, matin, soir;
  };
  // Morning capacity 9, afternoon 7, S = 16; a limit beyond the day counts as the day.
  const Cas cas[] = {{3, 7, SansLimite}, {12, 1, 5}, {40, 1, 1}};
  for (const Cas& c : cas) {
    e.Zones->ReinitialiserRessource();
    e.Zones->FixerSeuils(0, c.pas);
    EXPECT_EQ(c.matin, e.Zones->Seuil(0, 1, 3, 4)) << c.pas;
    EXPECT_EQ(c.soir, e.Zones->Seuil(0, 0, 2, 5)) << c.pas;
    EXPECT_EQ(SansLimite, e.Zones->Seuil(1, 0, 0, 4));
  }
}

TEST(ZonesVerificateur, ResourceTablesCountUnavailableStepsPerZoneAndLowerThresholds) {
  TZonesEssai e(zonesGrille(5));
  TGrillesZonesEssai g;
  g.Indisponibles = {0, 1, 2, 3, 16 + 15, 32 + 4};
  g.Libres = {32 + 4};  // a free half-day counts nothing
  e.Zones->PreparerRessource(g, true, CompacterJoursEcourtes(1, 3), 5);
  EXPECT_EQ(4u, e.Zones->Indisponibles(0, 0, 1));
  EXPECT_EQ(1u, e.Zones->Indisponibles(0, 3, 1));
  EXPECT_EQ(0u, e.Zones->Indisponibles(0, 2, 1));
  EXPECT_EQ(0u, e.Zones->Indisponibles(0, 4, 1));
  EXPECT_EQ(0u, e.Zones->Indisponibles(1, 0, 1));
  EXPECT_EQ(0u, e.Zones->Indisponibles(0, 0, 2));
  EXPECT_EQ(5u, e.Zones->Zone(0)->CapaciteLibre(0, 1, 0));
  // A late start of 3 steps: threshold 7 in every morning; the unavailable step 3 of day 0
  // lowers it for class 1 of week 0 only. The early end (5) does not unpack: no threshold.
  EXPECT_EQ(6u, e.Zones->Seuil(0, 0, 1, 0));
  EXPECT_EQ(7u, e.Zones->Seuil(0, 0, 2, 0));
  EXPECT_EQ(7u, e.Zones->Seuil(0, 1, 1, 0));
  EXPECT_EQ(SansLimite, e.Zones->Seuil(1, 0, 1, 1));
  EXPECT_EQ(2, e.Zones->ListeDuGenre(genrev::ParamTri)->Nombre());

  e.Zones->PreparerRessource(g, false, 0, 0);
  EXPECT_EQ(SansLimite, e.Zones->Seuil(0, 0, 1, 0));
  EXPECT_EQ(4u, e.Zones->Indisponibles(0, 0, 1));
}

TEST(ZonesVerificateur, TheSubjectZoneSetIsACopyOfTheCurrentOne) {
  TZonesEssai e(zonesGrille(4));
  auto* matiere = dynamic_cast<TVZonesMatiere*>(e.Verif.ElementDuGenre(genrev::Zones, 1));
  ASSERT_NE(nullptr, matiere);
  EXPECT_NE(static_cast<TVZones*>(matiere), e.Zones);
  EXPECT_EQ(7u, matiere->DernierIndice());
  EXPECT_EQ(zonesOrdre(e.Zones->OrdreGlobal()), zonesOrdre(matiere->OrdreGlobal()));
  ASSERT_NE(nullptr, matiere->Zone(3));
  EXPECT_EQ(matiere, matiere->Zone(3)->Zones());
  EXPECT_EQ(e.Zones->CapaciteZone(3), matiere->CapaciteZone(3));
  EXPECT_EQ(7u, matiere->PlusPetiteCapacite());
}

TEST(ZonesVerificateur, DayRecordReservesSplitsAndMatchesTheOtherWeek) {
  TZonesEssai e(zonesGrille(5));
  TVZoneJournee j(e.Zones, true, 0, 0, 1);  // morning 9, afternoon 7
  EXPECT_EQ(2u, j.IndiceDemi(0));
  EXPECT_EQ(16u, j.Libres(2));
  TTableauZones demande{};
  demande[2] = 4;
  demande[3] = 7;
  EXPECT_FALSE(j.Reserver(demande));
  EXPECT_EQ(5u, j.Reste(0));
  EXPECT_EQ(0u, j.Reste(1));
  EXPECT_EQ(5u, j.Reste(2));
  EXPECT_EQ(11u, j.Demande(2, demande));

  // A course of 12 steps starting in the morning: 9 there, 3 in the afternoon.
  TVZoneJournee a(e.Zones, true, 0, 0, 1);
  a.Repartir(2, 12, nullptr);
  EXPECT_EQ(9u, a.Reste(0));
  EXPECT_EQ(3u, a.Reste(1));
  struct Cas {
    std::uint32_t ici0, ici1, autre0, autre1, duree;
    bool compatible;
  };
  const Cas cas[] = {
      {3, 4, 3, 4, 6, true},    // the other has at least as much in both halves
      {2, 6, 1, 9, 6, false},   // short here in the morning and less there
      {2, 6, 3, 4, 6, true},    // 4 + 2 cover it
      {2, 6, 3, 4, 7, false},
      {7, 9, 9, 1, 5, false},   // the afternoon here alone would take it
      {8, 3, 6, 5, 8, true},    // halves exchanged: 6 + 3 >= 8
      {8, 3, 4, 5, 8, false},
      {8, 3, 9, 2, 8, false},
  };
  for (const Cas& c : cas) {
    TVZoneJournee ici(e.Zones, true, 0, 0, 0), autre(e.Zones, true, 0, 1, 0);
    ici.FixerReste(0, c.ici0);
    ici.FixerReste(1, c.ici1);
    autre.FixerReste(0, c.autre0);
    autre.FixerReste(1, c.autre1);
    EXPECT_EQ(c.compatible, ici.Compatible(0, c.duree, autre)) << c.ici0 << c.ici1 << c.autre0 << c.autre1 << c.duree;
  }
}

}  // namespace
