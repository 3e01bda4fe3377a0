// A subject's occupation in the zones during the subject check: the zones its constraints
// forbid, the maxima they set, and what it accepts in a zone or over a day.
#include <gtest/gtest.h>

#include <vector>

#include "engine/verifier/OccupationMatiere.h"
#include "engine/verifier/Verificateur.h"
#include "engine/verifier/Zones.h"

using namespace brevanor;

namespace {

struct TOccupationEssai {
  TVerificateur Verif{1};
  TVZones* Zones = nullptr;
  explicit TOccupationEssai(std::uint32_t jours) {
    TGrilleZones g;
    g.PasParJour = 16;
    g.DebutPause = 8;
    g.FinPause = 10;
    g.NombreJours = jours;
    Verif.ConstruireZones(g);
    Zones = Verif.ZonesCourantes();
  }
};

std::vector<std::uint32_t> occupationInterdites(const TVOccupationMatiere& o) {
  std::vector<std::uint32_t> r;
  for (std::uint32_t i = 0; i < 14; ++i)
    if (o.Interdite(i)) r.push_back(i);
  return r;
}

TEST(OccupationMatiereVerificateur, ConstraintsForbidZonesOfTheSecondSubjectOnly) {
  TOccupationEssai cinq(5), sept(7);
  struct Cas {
    std::uint8_t genre;
    std::uint32_t seconde, zone;
    bool journee;
    std::uint32_t jours;
    std::vector<std::uint32_t> interdites;
  };
  const Cas cas[] = {
      {0, 7, 4, false, 5, {4}},
      {0, 7, 4, true, 5, {4, 5}},
      {0, 8, 4, true, 5, {}},
      {1, 7, 5, false, 5, {4, 5}},
      {2, 7, 4, false, 5, {2, 3, 4, 5, 6, 7}},
      {2, 7, 0, false, 5, {0, 1, 2, 3}},
      {2, 7, 1, false, 7, {0, 1, 2, 3, 12, 13}},
      {2, 8, 4, false, 5, {}},
      {3, 7, 4, false, 5, {}},
      {9, 7, 4, true, 5, {}},
  };
  for (const Cas& c : cas) {
    TVZones* zones = c.jours == 7 ? sept.Zones : cinq.Zones;
    TVOccupationMatiere o(zones, 7);
    TVZoneJournee j(zones, c.journee, 0, 0, JourZone(c.zone));
    o.AppliquerContrainte(c.zone, {7, c.seconde, c.genre, 2}, &j);
    EXPECT_EQ(c.interdites, occupationInterdites(o)) << int(c.genre) << " " << c.zone;
  }
}

TEST(OccupationMatiereVerificateur, MaximaBindOnlyWhereTheSubjectAlreadyHasCourses) {
  TOccupationEssai e(5);
  TVOccupationMatiere o(e.Zones, 7);
  TVZoneJournee inactif;
  o.AppliquerContrainte(4, {8, 7, 4, 3}, &inactif);  // morning maximum, whichever subject is second
  o.AppliquerContrainte(4, {7, 8, 4, 5}, &inactif);
  o.AppliquerContrainte(4, {7, 8, 5, 4}, nullptr);
  EXPECT_EQ(3u, o.MaximumDemi(0));
  EXPECT_EQ(SansLimite, o.MaximumDemi(1));
  EXPECT_EQ(4u, o.MaximumJournee());
  EXPECT_TRUE(o.AccepteHeures(4, 8));  // an empty zone of an empty day takes anything
  o.Ajouter(4, 2, nullptr);
  EXPECT_EQ(2u, o.Heures(4));
  EXPECT_EQ(1u, o.NombreCours(4));
  EXPECT_TRUE(o.AccepteHeures(4, 1));
  EXPECT_FALSE(o.AccepteHeures(4, 2));
  EXPECT_TRUE(o.AccepteHeures(5, 2));
  EXPECT_FALSE(o.AccepteHeures(5, 3));  // the day would hold 5 hours
  EXPECT_TRUE(o.AccepteHeures(6, 8));

  TVZoneJournee j(e.Zones, true, 0, 0, 2);  // 9 and 7 free
  o.AppliquerContrainte(5, {7, 8, 4, 6}, &j);  // over the day: both halves
  EXPECT_EQ(3u, o.MaximumDemi(0));
  EXPECT_EQ(6u, o.MaximumDemi(1));
  EXPECT_TRUE(o.AccepteCoursSurJournee(4, 2, &j));
  EXPECT_EQ(1u, j.Reste(0));  // cut to the morning's maximum less its hours
  EXPECT_EQ(7u, j.Reste(1));
  EXPECT_FALSE(o.AccepteCoursSurJournee(4, 3, &j));  // the day maximum 4 with 2 already there

  TVOccupationMatiere p(e.Zones, 8);
  TVZoneJournee k(e.Zones, true, 0, 0, 1);
  k.FixerReste(0, 1);
  k.FixerReste(1, 3);
  p.Ajouter(2, 4, &k);
  EXPECT_EQ(1u, p.Heures(2));
  EXPECT_EQ(3u, p.Heures(3));
  EXPECT_EQ(1u, p.NombreCours(3));
  p.AppliquerContrainte(3, {8, 8, 4, 1}, nullptr);
  TVZoneJournee l(e.Zones, true, 0, 0, 1);
  EXPECT_FALSE(p.AccepteCoursSurJournee(3, 1, &l));  // the afternoon already reaches its maximum
  p.AppliquerContrainte(6, {8, 8, 0, 0}, nullptr);
  TVZoneJournee m(e.Zones, true, 0, 0, 3);
  EXPECT_FALSE(p.AccepteCoursSurJournee(7, 1, &m));  // its morning is forbidden
}

}  // namespace
