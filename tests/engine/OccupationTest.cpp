/*
 * Checks the occupation figures of resources, from the arithmetic up to the yearly grid. Fractions
 * and duration statistics are tested on plain values. The walk of related courses, the load built
 * on it and the yearly grid are each tested on a small school built by hand with TEcole. Each test
 * makes its own school, so course and resource numbers start again at 1 and no state passes
 * between tests.
 */
#include <gtest/gtest.h>

#include "engine/OccupationRessources.h"
#include "engine/OutilsEcole.h"
#include "engine/ZoKAnnuel.h"

using namespace brevanor;

namespace {
TCoursMoteur occupationCours(std::uint32_t place, std::uint32_t duree, std::uint8_t statut = StatutEnseignement) {
  TCoursMoteur c;
  c.Place = place;
  c.Duree = duree;
  c.Etat = EtatPose;
  c.Periode = PeriodeSemaineAB;
  c.StatutCours = statut;
  c.DomaineCours = MotAnnee;
  return c;
}
}  // namespace

// A reduced fraction carries its sign on the numerator and has one form for each value: 4/-6
// becomes -2/3 and 0/5 becomes 0/1. A zero denominator is accepted and gives 1/0. The equality
// checks rely on that single form.
TEST(OccupationFractions, SimplifierEtOperations) {
  struct {
    std::int64_t N, D, AttenduN, AttenduD;
  } const cas[] = {{4, -6, -2, 3}, {0, 5, 0, 1}, {6, 0, 1, 0}, {9, 3, 3, 1}, {7, 5, 7, 5}};
  for (const auto& c : cas) EXPECT_EQ(Simplifier({c.N, c.D}), (TypeFraction{c.AttenduN, c.AttenduD})) << c.N << "/" << c.D;
  EXPECT_EQ(AjouterFractions({1, 2}, {1, 3}), (TypeFraction{5, 6}));
  EXPECT_EQ(DiviserFractions({1, 2}, {3, 4}), (TypeFraction{2, 3}));
  EXPECT_EQ(PGCD(0, 5), 5);
}

// The last argument of AjouterDuree is the number of steps in an hour, here 2. One step is thus
// exactly half an hour and two exactly one hour, which tests both bounds: a duration equal to a
// bound falls in the "at most" count.
TEST(OccupationStatistiques, DureesEtScore) {
  TypeStatistiquesRessource s;
  AjouterDuree(s, 0, 2);
  EXPECT_EQ(s, TypeStatistiquesRessource{});
  AjouterDuree(s, 1, 2);
  EXPECT_EQ(s.NombreAuPlusDemiHeure, 1u);
  AjouterDuree(s, 2, 2);
  EXPECT_EQ(s.NombreAuPlusUneHeure, 1u);
  EXPECT_EQ(s.NombrePlusDemiHeure, 1u);
  // Without this emptying, NombrePlusDemiHeure would keep the 1 left by the two-step course and
  // the check below would read 2.
  ViderStatistiques(s);
  AjouterDuree(s, 3, 2);
  EXPECT_EQ(s.NombrePlusUneHeure, 1u);
  EXPECT_EQ(s.NombrePlusDemiHeure, 1u);
  EXPECT_EQ(s.TotalHeuresEntieres, 2u);
  EXPECT_EQ(s.TotalReste, 1u);
  s.MesureC = 4;
  s.NombreSemaines = 2;
  s.MesureE = 5;
  // (3 x 1 + 2 x 4) x 100 / 3 = 366, then (5 div 2) x 20 = 40.
  EXPECT_EQ(ScoreStatistiques(s, {2, 1, 0, 0, true, false}, 10, 20), 366u + 40u);
  // With no criterion set the score is 0, although s still holds measures.
  EXPECT_EQ(ScoreStatistiques(s, {}, 10, 20), 0u);
}

TEST(OccupationCousins, StatutsEtGroupes) {
  essai::TEcole e;
  const std::uint32_t classe = e.AjouterRessource(GenreMoteurClasse);
  const std::uint32_t partie = e.AjouterPartie(classe);
  const std::uint32_t groupe = e.AjouterRessource(GenreMoteurGroupe);
  e.AjouterComposante(groupe, GenreMoteurClasse, classe);
  const std::uint32_t normal = e.AjouterCours(occupationCours(1, 1));
  e.Lier(normal, GenreMoteurClasse, classe);
  const std::uint32_t annule = e.AjouterCours(occupationCours(2, 1, StatutAnnule));
  e.Lier(annule, GenreMoteurPartie, partie);
  const std::uint32_t conseil = e.AjouterCours(occupationCours(3, 1, StatutConseil));
  e.Lier(conseil, GenreMoteurPartie, partie);
  const std::uint32_t deGroupe = e.AjouterCours(occupationCours(4, 1));
  e.Lier(deGroupe, GenreMoteurGroupe, groupe);
  for (auto [statuts, attendus] : {std::pair{StatutsEnseignement, std::vector<std::uint32_t>{normal}},
                                   {StatutsParSemaine, std::vector<std::uint32_t>{normal, annule}}}) {
    std::vector<std::uint32_t> cours;
    // The cancelled course hangs on the part, so finding it from the class proves that parts are
    // walked. The council is left out by both status sets, and the group's course is not reached
    // from its component. The comparison also fixes the order of the result.
    CollecterCousinsDeRessource(e, GenreMoteurClasse, classe, statuts, MotAnnee, nullptr, cours, false, false);
    EXPECT_EQ(cours, attendus) << int(statuts);
  }
  // From the group: its component class is walked, never the group itself.
  std::vector<std::uint32_t> cours;
  CollecterCousinsDeRessource(e, GenreMoteurGroupe, groupe, StatutsParSemaine, MotAnnee, nullptr, cours, false, false);
  EXPECT_EQ(cours, (std::vector<std::uint32_t>{normal}));
  // The load of the class over 2 weeks: its three courses of 1 step every week (2 x 2 x 1
  // each, over 2 x 2) give 3, and its part, walked with its class, adds 3 x 1.
  EXPECT_EQ(ChargeRessource(e, MotSemaine(3) | MotSemaine(4), GenreMoteurClasse, classe, false), (TypeFraction{6, 1}));
  EXPECT_EQ(ChargeRessource(e, MotSemaine(3) | MotSemaine(4), GenreMoteurPartie, partie, true), (TypeFraction{3, 1}));
}

TEST(OccupationAnnuelle, ValeursEtComptage) {
  essai::TEcole e;
  const std::uint32_t prof = e.AjouterRessource(GenreMoteurProfesseur);
  const std::uint32_t salle = e.AjouterRessource(GenreMoteurSalle, 2);
  const std::uint32_t a = e.AjouterCours(occupationCours(3, 2)), b = e.AjouterCours(occupationCours(4, 1));
  const std::uint32_t horsGrille = e.AjouterCours(occupationCours(19, 2));
  // Teacher and room get the same three courses, so both fillings below can be compared place by
  // place.
  for (std::uint32_t c : {a, b, horsGrille}) {
    e.Lier(c, GenreMoteurProfesseur, prof);
    e.Lier(c, GenreMoteurSalle, salle);
  }
  TZoKAnnuelRessource z(e, false, 20);
  z.Remplir(GenreMoteurProfesseur, prof, true, MotSemaine(6), 0, false);
  // Course a covers places 3 and 4 and b covers 4. Place 3 therefore holds the number of a, while
  // place 4, shared by both, holds the special value instead of a course number. Row 0 sums up the
  // year, and week 7 was not asked for.
  EXPECT_EQ(z.ValeurCase(6, 3), a);
  EXPECT_EQ(z.ValeurCase(6, 4), 16777215u);
  EXPECT_EQ(z.ValeurCase(0, 4), 16777215u);
  EXPECT_EQ(z.ValeurCase(7, 3), 0u);
  EXPECT_EQ(z.ValeurCase(6, 19), 0u);  // reaching the not-placed value: not marked
  // Weeks outside the grid are ignored, so the marks survive; -1 empties everything, including the
  // count of resources.
  z.Vider(53);
  z.Vider(-2);
  EXPECT_EQ(z.ValeurCase(6, 3), a);
  z.Vider(-1);
  EXPECT_EQ(z.NombreRessources(), 0u);
  z.Remplir(GenreMoteurSalle, salle, false, MotSemaine(6) | MotSemaine(8), 0, false);
  EXPECT_TRUE(z.ModeComptage());
  EXPECT_EQ(z.ValeurCase(6, 3), 1u);
  EXPECT_EQ(z.ValeurCase(6, 4), 2u);
  EXPECT_EQ(z.ValeurCase(0, 4), 2u);  // the highest count of the year
  EXPECT_EQ(z.LireCase(60, 4), 0u);
}
