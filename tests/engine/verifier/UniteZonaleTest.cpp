// The zonal placement units of a fortnight: what a zone accepts under the limits of the set,
// how a list is spread over the two weeks, and the hours a failure is told were left over.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "engine/OutilsAllocations.h"
#include "engine/verifier/UniteZonale.h"
#include "engine/verifier/Verificateur.h"
#include "engine/verifier/Zones.h"

using namespace brevanor;

namespace {

// A resource with its courses (kind 7) and the limits of its table.
class TRessourceUniteEssai : public TVElementDe {
 public:
  TRessourceUniteEssai() : TVElementDe(nullptr, genrev::Professeurs) {}
  TVPool* ListeDuGenre(std::int32_t genre) override { return genre == genrev::Cours ? &Cours : nullptr; }
  bool LireLimite(std::uint32_t diagnostic, std::int32_t sousIndice, std::uint32_t& valeur, bool& active) override {
    auto it = Limites.find({diagnostic, sousIndice});
    active = it != Limites.end();
    if (active) valeur = it->second;
    return true;
  }
  TVCoursZonal* Ajouter(std::uint8_t frequence, std::uint32_t duree, std::uint32_t multiplicite = 1) {
    return CreerElement<TVCoursZonal>(this, frequence, duree, multiplicite);
  }
  TVPool Cours;
  std::map<std::pair<std::uint32_t, std::int32_t>, std::uint32_t> Limites;
};

// Five days of 16 steps (mornings 9, afternoons 7), ten worked half-days.
TVZones* unitesConstruire(TVerificateur& v) {
  TGrilleZones g;
  g.PasParJour = 16;
  g.DebutPause = 8;
  g.FinPause = 10;
  g.NombreJours = 5;
  v.ConstruireZones(g);
  TParametresVerificateur p;
  p.DemiJourneesTravaillees = 10;
  p.JourneesTravaillees = 5;
  v.FixerParametres(p);
  return v.ZonesCourantes();
}

struct TUnitesEssai {
  TVerificateur Verif{1};
  TVZones* Zones = unitesConstruire(Verif);
  TRessourceUniteEssai Ressource;
  TVUniteDeCalculPlacementZonal U0{Zones, &Verif, 0}, U1{Zones, &Verif, 1};
  TUnitesEssai() {
    U0.FixerPartenaire(&U1);
    U1.FixerPartenaire(&U0);
  }
  std::int32_t Preparer(TypeDiagnostics s) {
    Liste = TVListe(&Ressource.Cours);
    TypeDiagnostics sortie;
    return U0.Preparer(s, &Liste, &Liste, Ressource, sortie);
  }
  TVListe Liste;
};

TEST(UniteZonaleVerificateur, ANothingLeftSetAnswersOneAndUnavailabilitySetsTheClass) {
  TUnitesEssai e;
  EXPECT_EQ(1, e.Preparer(TypeDiagnostics::Intervalle(33, 36)));
  EXPECT_EQ(1, e.Preparer(TypeDiagnostics::De({DiagMaximumHoraireRessourceMatinAB})));
  // The maxima vanish without limits: the unavailability alone is left, nothing to check.
  EXPECT_EQ(1, e.Preparer(TypeDiagnostics::De({DiagMaximumHoraireRessourceMatinAB, DiagIndisponibiliteCours})));
  EXPECT_EQ(0, e.Preparer(TypeDiagnostics::De({DiagMaximumHoraireRessourceMatinAB, DiagIndisponibiliteCours, DiagOccupe})));
  EXPECT_EQ(2, e.U0.Classe());
  EXPECT_EQ(2, e.U1.Classe());
  EXPECT_EQ(0, e.Preparer(TypeDiagnostics::De({DiagOccupe, DiagIndisponibiliteDureRessource})));
  EXPECT_EQ(1, e.U0.Classe());
}

TEST(UniteZonaleVerificateur, MaximaOfHoursBindOnlyInZonesAndDaysThatHoldCourses) {
  TUnitesEssai e;
  e.Ressource.Limites = {{{5, 0}, 4}, {{6, 0}, 4}, {{4, 0}, 6}};
  const TypeDiagnostics s = TypeDiagnostics::Intervalle(4, 6);
  ASSERT_EQ(0, e.Preparer(s));
  EXPECT_EQ((TLimitesZone{4, 4, 6}), e.U0.Limites(1));
  TRessourceUniteEssai autre;
  const TVCoursZonal deux(&autre, 0, 2), trois(&autre, 0, 3), quatre(&autre, 0, 4), cinq(&autre, 0, 5);
  bool plein = false;
  e.U0.PoserCours(0, s, plein, trois);
  EXPECT_FALSE(plein);
  EXPECT_FALSE(e.U0.AccepteCours(0, s, deux));  // 3 + 2 above the morning's 4
  EXPECT_TRUE(e.U0.AccepteCours(2, s, cinq));   // an empty day takes it: capacity 9
  EXPECT_FALSE(e.U0.AccepteCours(1, s, quatre));  // the day would hold 7 of 6
  EXPECT_TRUE(e.U0.AccepteCours(1, s, trois));
  EXPECT_FALSE(e.U0.AccepteCours(2, s, TVCoursZonal(&autre, 0, 10)));  // above the zone's capacity
}

TEST(UniteZonaleVerificateur, HalfDaysWorkedAndGuaranteedFreeDays) {
  TUnitesEssai e;
  TRessourceUniteEssai autre;
  const TVCoursZonal un(&autre, 0, 1);
  bool plein = false;
  e.Ressource.Limites = {{{13, 9}, 1}, {{13, 11}, 1}};
  const TypeDiagnostics demi = TypeDiagnostics::De({DiagDemiJourneeTravaillee});
  ASSERT_EQ(0, e.Preparer(demi));
  e.U0.PoserCours(3, demi, plein, un);  // the afternoon of day 1
  EXPECT_FALSE(e.U0.AccepteCours(2, demi, un));  // no full day
  EXPECT_TRUE(e.U0.AccepteCours(0, demi, un));
  e.U0.PoserCours(0, demi, plein, un);
  EXPECT_FALSE(e.U0.AccepteCours(4, demi, un));  // a second worked morning
  EXPECT_TRUE(e.U0.AccepteCours(0, demi, un));

  e.Ressource.Limites = {{{12, 8}, 1}};
  const TypeDiagnostics libres = TypeDiagnostics::De({DiagPlageHoraireGarantie});
  ASSERT_EQ(0, e.Preparer(libres));
  for (std::uint32_t z : {0u, 2u, 4u}) e.U0.PoserCours(z, libres, plein, un);
  EXPECT_TRUE(e.U0.AccepteCours(6, libres, un));
  e.U0.PoserCours(6, libres, plein, un);
  EXPECT_FALSE(e.U0.AccepteCours(8, libres, un));  // the fifth day is the guaranteed free one
  EXPECT_TRUE(e.U0.AccepteCours(7, libres, un));   // a day already worked
}

TEST(UniteZonaleVerificateur, EitherFortnightGoesToWeekBWhenWeekAIsFullAndEveryWeekNeedsBoth) {
  TUnitesEssai e;
  for (int i = 0; i < 5; ++i) (void)e.Ressource.Ajouter(0, 9);  // every morning of week A
  for (int i = 0; i < 5; ++i) (void)e.Ressource.Ajouter(0, 7);  // every afternoon of week A
  (void)e.Ressource.Ajouter(3, 5);
  TVCoursZonal* chaqueSemaine = e.Ressource.Ajouter(2, 1);
  const TypeDiagnostics s = TypeDiagnostics::De({DiagOccupe, DiagIndisponibiliteCours});
  ASSERT_EQ(0, e.Preparer(s));
  EXPECT_EQ(11, e.U0.PlacerListe(s, 0, nullptr));
  EXPECT_EQ(5u, e.U1.Heures()[0]);  // the first zone of week B's order
  EXPECT_FALSE(e.U0.TousPlaces());
  EXPECT_FALSE(e.U0.EstPlace(*chaqueSemaine));
  TVListe restants;
  EXPECT_EQ(1, e.U0.ListeNonPlaces(restants));
  EXPECT_EQ(chaqueSemaine, restants.Element(0));

  // Unplaced: an every-week course of 1 step counts for both weeks.
  TVEchec echec(&e.Verif, s);
  e.U0.ReporterNonPlaces(echec);
  EXPECT_EQ(1u, echec.ValeurEchec(0, 2));
  EXPECT_EQ(2u, echec.HeuresNonPlacees);

  e.U0.ViderDemandes();
  EXPECT_EQ(0u, e.U1.Heures()[0]);
  e.U0.Liberer();
  EXPECT_EQ(chaqueSemaine->PositionElement() + 1, e.U0.ListeNonPlaces(restants));
}

TEST(UniteZonaleVerificateur, ACourseLongerThanAnyZoneSpreadsOverADayInBothWeeks) {
  TUnitesEssai e;
  (void)e.Ressource.Ajouter(0, 12);
  (void)e.Ressource.Ajouter(2, 12);
  const TypeDiagnostics s = TypeDiagnostics::De({DiagOccupe, DiagIndisponibiliteCours});
  ASSERT_EQ(0, e.Preparer(s));
  EXPECT_EQ(2, e.U0.PlacerListe(s, 0, nullptr));
  // Day 0 takes the first (9 in the morning, 3 in the afternoon), day 2 the second in both weeks.
  EXPECT_EQ(9u, e.U0.Heures()[0]);
  EXPECT_EQ(3u, e.U0.Heures()[1]);
  EXPECT_EQ(9u, e.U0.Heures()[4]);
  EXPECT_EQ(9u, e.U1.Heures()[4]);
  EXPECT_EQ(3u, e.U1.Heures()[5]);
  EXPECT_EQ(0u, e.U1.Heures()[0]);
  EXPECT_FALSE(e.U0.ZoneUtilisable(1, true));
  EXPECT_TRUE(e.U0.ZoneUtilisable(2, true));
  EXPECT_TRUE(e.U0.TousPlaces());
}

TEST(UniteZonaleVerificateur, AnEveryWeekDayWhoseWeeksSplitDifferentlyRecordsNothingAndFails) {
  TUnitesEssai e;
  TRessourceUniteEssai autre;
  const TypeDiagnostics s = TypeDiagnostics::De({DiagOccupe, DiagIndisponibiliteCours});
  ASSERT_EQ(0, e.Preparer(s));
  bool plein = false;
  e.U1.PoserCours(0, s, plein, TVCoursZonal(&autre, 1, 4));  // week B's morning keeps 5 steps
  const TVCoursZonal douze(&autre, 2, 12);
  TVZoneJournee* j = e.U0.JourneePour(0, true);
  ASSERT_NE(nullptr, j);
  EXPECT_FALSE(e.U0.PlacerSurJournee(*j, 0, plein, douze, s));
  EXPECT_EQ(0u, e.U0.Heures()[0]);
  EXPECT_EQ(4u, e.U1.Heures()[0]);
  EXPECT_EQ(0u, e.U1.Heures()[1]);
}

TEST(UniteZonaleVerificateur, LeftOverHoursByFrequencyWithTheirWeights) {
  TUnitesEssai e;
  (void)e.Ressource.Ajouter(2, 2);
  (void)e.Ressource.Ajouter(0, 3, 2);
  ASSERT_EQ(0, e.Preparer(TypeDiagnostics::De({DiagOccupe})));
  TVEchec echec(&e.Verif, TypeDiagnostics::De({DiagOccupe}));
  e.U0.ReporterNonPlaces(echec);
  EXPECT_EQ(3u, echec.ValeurEchec(0, 0));
  EXPECT_EQ(6u, echec.ValeurEchec(1, 0));
  EXPECT_EQ(7u, echec.HeuresNonPlacees);  // 3 + 2 + 2: the every-week course twice
  EXPECT_EQ(10u, echec.HeuresNonPlaceesPonderees);
}

}  // namespace

namespace {

TEST(UniteZonaleVerificateur, ACopiedUnitGoesOnFromTheSameStateInBothWeeksWithoutItsPlacedCourses) {
  TUnitesEssai e;
  for (int i = 0; i < 3; ++i) (void)e.Ressource.Ajouter(2, 4);
  e.Ressource.Limites = {{{4, 0}, 6}};
  const TypeDiagnostics s = TypeDiagnostics::De({DiagOccupe, DiagMaximumHoraireRessourceJourneeAB});
  ASSERT_EQ(0, e.Preparer(s));
  EXPECT_EQ(3, e.U0.PlacerListe(s, 0, nullptr));

  TVUniteDeCalculPlacementZonal c0{e.Zones, &e.Verif, 0}, c1{e.Zones, &e.Verif, 1};
  c0.FixerPartenaire(&c1);
  c1.FixerPartenaire(&c0);
  c0.CopierEtat(e.U0);
  EXPECT_EQ(e.U0.Heures(), c0.Heures());
  EXPECT_EQ(e.U1.Heures(), c1.Heures());
  EXPECT_EQ(e.U0.NombreCours(), c0.NombreCours());
  EXPECT_EQ(e.U0.Ordre(), c0.Ordre());
  EXPECT_EQ(e.U0.Limites(1), c1.Limites(1));
  EXPECT_FALSE(c0.EstPlace(*static_cast<TVCoursZonal*>(e.Ressource.Cours.Element(0))));
  // The copy goes on under the same day maximum: a zone whose day holds 4 hours refuses 4 more.
  std::uint32_t pleine = 16;
  for (std::uint32_t z = 0; z < 10 && pleine == 16; ++z)
    if (c0.Heures()[z] == 4) pleine = z;
  ASSERT_NE(16u, pleine);
  const TVCoursZonal quatre(&e.Ressource, 2, 4);
  EXPECT_FALSE(c0.AccepteCours(pleine, s, quatre));
  EXPECT_FALSE(c1.AccepteCours(pleine, s, quatre));
}

TEST(UniteZonaleVerificateur, InterleavingPutsTheSmallerPartBetweenTheCoursesOfTheLarger) {
  struct {
    const char* Matieres;  // 's' a course of the subject, 'o' another
    const char* Attendu;
  } const cas[] = {
      {"ssooo", "osoSo"},  // two of the subject among three others
      {"ooss", "soSo"},    // a tie: the subject's courses keep their order
      {"sssso", "soSss"},  // one other course after the first
      {"oooo", "oooo"},    // nothing to interleave
  };
  for (const auto& c : cas) {
    TRessourceUniteEssai r;
    TVListe liste;
    std::map<TVElementDe*, char> marques;
    std::int32_t rangMatiere = 0;
    for (const char* m = c.Matieres; *m != 0; ++m) {
      TVCoursZonal* cours = r.Ajouter(0, 1);
      (void)liste.Ajouter(cours);
      marques[cours] = *m == 's' ? (rangMatiere++ == 1 ? 'S' : 's') : 'o';
    }
    EntrelacerListe(liste, [&](const TVElementDe* e) { return marques.at(const_cast<TVElementDe*>(e)) != 'o'; });
    std::string lu;
    for (std::int32_t i = 0; i < liste.Nombre(); ++i) lu += marques.at(liste.Element(i));
    EXPECT_EQ(std::string(c.Attendu), lu) << c.Matieres;
  }
}

}  // namespace

namespace {

TEST(UniteZonaleVerificateur, TheSpareCapacityOfEachWeekHonoursTheMaximaOfHours) {
  struct {
    std::map<std::pair<std::uint32_t, std::int32_t>, std::uint32_t> Limites;
    std::uint32_t ParSemaine;  // the five days of an empty week
  } const cas[] = {
      {{}, 80},
      {{{{4, 0}, 6}}, 30},               // 6 steps a day
      {{{{5, 0}, 4}, {{6, 0}, 4}}, 40},  // 4 steps a morning, 4 an afternoon
  };
  const TypeDiagnostics s = TypeDiagnostics::De({DiagOccupe, DiagMaximumHoraireRessourceJourneeAB,
                                                 DiagMaximumHoraireRessourceMatinAB, DiagMaximumHoraireRessourceSoirAB});
  for (const auto& c : cas) {
    TUnitesEssai e;
    e.Ressource.Limites = c.Limites;
    TypeDiagnostics sortie;
    e.Liste = TVListe(&e.Ressource.Cours);
    ASSERT_EQ(0, e.U0.Preparer(s, &e.Liste, &e.Liste, e.Ressource, sortie));
    std::int64_t totaux[2] = {0, 0};
    EXPECT_EQ(c.ParSemaine, e.U0.CapaciteRestante(sortie, totaux));
    EXPECT_EQ(c.ParSemaine, totaux[0]);
    EXPECT_EQ(c.ParSemaine, totaux[1]);
  }
  // A week-A course of 5 steps leaves 75 in week A and all 80 in week B.
  TUnitesEssai e;
  (void)e.Ressource.Ajouter(0, 5);
  ASSERT_EQ(0, e.Preparer(TypeDiagnostics::De({DiagOccupe})));
  ASSERT_EQ(1, e.U0.PlacerListe(TypeDiagnostics::De({DiagOccupe}), 0, nullptr));
  std::int64_t totaux[2] = {0, 0};
  EXPECT_EQ(75u, e.U0.CapaciteRestante(TypeDiagnostics::De({DiagOccupe}), totaux));
  EXPECT_EQ(80, totaux[1]);
}

TEST(UniteZonaleVerificateur, PlacingAListAllocatesNothing) {
  TUnitesEssai e;
  e.Ressource.Limites = {{{5, 0}, 6}, {{4, 0}, 10}, {{13, 9}, 4}};
  for (std::uint8_t f : {0, 1, 2, 3}) {
    (void)e.Ressource.Ajouter(f, 3);
    (void)e.Ressource.Ajouter(f, 12);  // over both halves of a day
  }
  for (int i = 0; i < 12; ++i) (void)e.Ressource.Ajouter(static_cast<std::uint8_t>(i % 4), 4);
  const TypeDiagnostics s = TypeDiagnostics::De({4, 5, 6, DiagDemiJourneeTravaillee, DiagOccupe, DiagIndisponibiliteCours});
  ASSERT_EQ(0, e.Preparer(s));
  std::int32_t places = 0;
  EXPECT_EQ(0, essai::AllocationsDe([&] { places = e.U0.PlacerListe(s, 0, nullptr); }));
  EXPECT_GT(places, 8);
  EXPECT_FALSE(e.U0.TousPlaces());  // some left over: the failure paths ran too
}

}  // namespace
