// The subject weights logic: the subjects a course brings, course weights and their cache,
// the loads of a class per half-day and per week, and the upkeep of the relations.
#include <gtest/gtest.h>

#include "engine/OutilsPoidsMatieres.h"
#include "engine/OutilsRegles.h"
#include "engine/constraints/subjects/PoidsMatieres.h"

using namespace brevanor;
using essai::CoursRegle;

namespace {
using TRelationsEssai = essai::TRelationsPoidsEssai;

struct PoidsFixture {
  essai::TEcole Ecole;
  essai::TReglesEcole Regles{Ecole};
  TParametresGrilleMoteur Parametres = essai::ParametresRegles(5, 12, 2);
  TPoidsMatieres Poids{Ecole, Parametres, Regles, &Regles};
  TRelationsEssai Relations{Regles};
  std::uint32_t Classe = Ecole.AjouterRessource(GenreMoteurClasse);
  std::uint32_t Prof1 = Ecole.AjouterRessource(GenreMoteurProfesseur);
  std::uint32_t Prof2 = Ecole.AjouterRessource(GenreMoteurProfesseur);
  PoidsFixture() {
    Parametres.FinMatin = 6;
    Parametres.DebutApresMidi = 6;
    Poids.DefinirRelations(&Relations);
  }
  std::uint32_t Cours(TCoursMoteur c, std::uint32_t matiere) {
    c.Matiere = matiere;
    const std::uint32_t n = Ecole.AjouterCours(c);
    Ecole.Lier(n, GenreMoteurClasse, Classe);
    return n;
  }
  std::vector<std::uint32_t> Matieres(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource, bool forcer) {
    std::vector<std::uint32_t> m;
    Poids.MatieresDuCoursPourRessource(cours, genre, ressource, forcer, m);
    return m;
  }
};
}  // namespace

TEST(PoidsMatieres, MatieresDesProfesseursDuCours) {
  PoidsFixture f;
  const std::uint32_t c = f.Cours(CoursRegle(0, 2), 7);
  f.Ecole.DefinirMatiereRelation(f.Ecole.Lier(c, GenreMoteurProfesseur, f.Prof1), 3);
  f.Ecole.DefinirMatiereRelation(f.Ecole.Lier(c, GenreMoteurProfesseur, f.Prof2), 5);
  EXPECT_EQ(f.Matieres(c, GenreMoteurClasse, f.Classe, false), (std::vector<std::uint32_t>{3, 5}));
  EXPECT_EQ(f.Matieres(c, GenreMoteurClasse, f.Classe, true), (std::vector<std::uint32_t>{3, 5, 7}));
  // A teacher brings the subject it teaches; a resource outside the course brings nothing.
  EXPECT_EQ(f.Matieres(c, GenreMoteurProfesseur, f.Prof2, false), (std::vector<std::uint32_t>{5}));
  const std::uint32_t autre = f.Ecole.AjouterRessource(GenreMoteurClasse);
  EXPECT_TRUE(f.Matieres(c, GenreMoteurClasse, autre, true).empty());
  // Teachers without a subject of their own: the course's subject.
  const std::uint32_t d = f.Cours(CoursRegle(0, 2), 8);
  f.Ecole.DefinirMatiereRelation(f.Ecole.Lier(d, GenreMoteurProfesseur, f.Prof1), 0);
  EXPECT_EQ(f.Matieres(d, GenreMoteurClasse, f.Classe, false), (std::vector<std::uint32_t>{8}));
}

TEST(PoidsMatieres, MatieresDunPereEtDeSesFils) {
  PoidsFixture f;
  TCoursMoteur pere = CoursRegle(0, 4);
  pere.Parente = ParentePere;
  const std::uint32_t p = f.Cours(pere, 9);
  const std::uint32_t partie = f.Ecole.AjouterPartie(f.Classe);
  for (std::uint32_t m : {4u, 6u}) {
    TCoursMoteur fils = CoursRegle(0, 2);
    fils.Parente = ParenteFils;
    fils.CoursPere = p;
    fils.Matiere = m;
    f.Ecole.Lier(f.Ecole.AjouterCours(fils), GenreMoteurPartie, partie);
  }
  EXPECT_EQ(f.Matieres(p, GenreMoteurClasse, f.Classe, false), (std::vector<std::uint32_t>{4, 6}));
  EXPECT_EQ(f.Matieres(p, GenreMoteurClasse, f.Classe, true), (std::vector<std::uint32_t>{4, 6, 9}));
  // A child with forcing adds its father's subject.
  EXPECT_EQ(f.Matieres(f.Ecole.CoursFils(p)[0], GenreMoteurPartie, partie, true), (std::vector<std::uint32_t>{4, 9}));
  // A father weighs 0; its children carry the weights (and are cached).
  f.Regles.Poids[{f.Classe, 4}] = 6;
  EXPECT_EQ(f.Poids.PoidsDuCours(GenreMoteurClasse, f.Classe, p, true), 0u);
  EXPECT_EQ(f.Poids.TailleCache(), 1u);
  EXPECT_EQ(f.Poids.PoidsDuCours(GenreMoteurPartie, partie, f.Ecole.CoursFils(p)[0], true), 6u);
}

TEST(PoidsMatieres, PoidsDuCoursEtCache) {
  PoidsFixture f;
  const std::uint32_t c = f.Cours(CoursRegle(0, 2), 7);
  // No subject with a relation: 1 without memorising, 0 and nothing cached with.
  EXPECT_EQ(f.Poids.PoidsDuCours(GenreMoteurClasse, f.Classe, c, false), 1u);
  EXPECT_EQ(f.Poids.PoidsDuCours(GenreMoteurClasse, f.Classe, c, true), 0u);
  EXPECT_EQ(f.Poids.TailleCache(), 0u);
  // Two classes of one course: the weight cached for one is never given for the other.
  const std::uint32_t classe2 = f.Ecole.AjouterRessource(GenreMoteurClasse);
  f.Ecole.Lier(c, GenreMoteurClasse, classe2);
  f.Regles.Poids[{f.Classe, 7}] = 4;
  f.Regles.Poids[{classe2, 7}] = 9;
  EXPECT_EQ(f.Poids.PoidsDuCours(GenreMoteurClasse, f.Classe, c, true), 4u);
  EXPECT_EQ(f.Poids.PoidsDuCours(GenreMoteurClasse, classe2, c, true), 9u);
  f.Regles.Poids[{f.Classe, 7}] = 2;
  EXPECT_EQ(f.Poids.PoidsDuCours(GenreMoteurClasse, f.Classe, c, true), 4u);
  f.Poids.ReinitialiserCachePoidsCours();
  EXPECT_EQ(f.Poids.PoidsDuCours(GenreMoteurClasse, f.Classe, c, true), 2u);
  EXPECT_EQ(f.Poids.PoidsDuCours(GenreMoteurProfesseur, f.Prof1, c, true), 0u);
}

TEST(PoidsMatieres, ChargesDesDemiJournees) {
  PoidsFixture f;
  f.Regles.Poids[{f.Classe, 1}] = 3;
  // 3 steps from step 4 of day 1, the morning ending at step 6: 2 steps of morning.
  const std::uint32_t c = f.Cours(CoursRegle(16, 3), 1);
  TTableauSemaines matin{}, apresMidi{}, jour{};
  f.Poids.PoidsClasseParJour(f.Classe, 1, 1, matin, {}, 0);
  f.Poids.PoidsClasseParJour(f.Classe, 1, 2, apresMidi, {}, 0);
  f.Poids.PoidsClasseParJour(f.Classe, 1, 3, jour, {}, 0);
  EXPECT_EQ(matin[0], 6);
  EXPECT_EQ(apresMidi[0], 3);
  EXPECT_EQ(jour[0], 9);
  const std::uint32_t exclus[] = {c};
  f.Poids.PoidsClasseParJour(f.Classe, 1, 3, jour, exclus, 0);
  EXPECT_EQ(jour[0], 0);
  // The same course in hand placed at step 4 of day 2, as the contribution.
  std::array<TTableauSemaines, 3> t{};
  f.Poids.ContributionPoidsCours(c, f.Classe, 28, t, 2, PeriodeSemaineAB);
  EXPECT_EQ(t[0][5], 6);
  EXPECT_EQ(t[1][5], 3);
  EXPECT_EQ(t[2][5], 9);
  // In hours (2 steps an hour, rounded up) beside the course already placed on day 2.
  f.Cours(CoursRegle(24, 2), 1);
  std::array<std::uint32_t, 4> heures{};
  f.Poids.PoidsDemiJourneesClasse(GenreMoteurClasse, f.Classe, 2, heures, MotAnnee, PeriodeSemaineAB, 28, exclus);
  EXPECT_EQ(heures, (std::array<std::uint32_t, 4>{0, 6, 8, 2}));
  // Two courses in hand leave the result as it was.
  const std::uint32_t deux[] = {c, c + 1};
  f.Poids.PoidsDemiJourneesClasse(GenreMoteurClasse, f.Classe, 2, heures, MotAnnee, PeriodeSemaineAB, 28, deux);
  EXPECT_EQ(heures, (std::array<std::uint32_t, 4>{0, 6, 8, 2}));
}

TEST(PoidsMatieres, PoidsParSemaine) {
  PoidsFixture f;
  f.Regles.Poids[{f.Classe, 1}] = 2;
  TCoursMoteur semaineA = CoursRegle(0, 3, EtatNonPlace, MotAnnee, PeriodeSemaineA);
  const std::uint32_t a = f.Cours(semaineA, 1);
  TRelationMoteur r;
  f.Ecole.LireRelation(f.Ecole.RelationsDuCours(a)[0], r);
  TCoursMoteur lu;
  f.Ecole.LireCours(a, lu);
  TTableauSemaines t{};
  // Not placed, week A: half its duration on Q1 weeks, the rest on Q2 weeks.
  f.Poids.PoidsParSemaineDuCours(lu, r, t);
  EXPECT_EQ(t[0], 2);   // week 1, Q1: 2 x (3 div 2)
  EXPECT_EQ(t[1], 4);   // week 2, Q2: 2 x (3 - 1)
  // An empty period shown, or a course of no duration, adds nothing and never faults.
  f.Poids.DefinirDomaineCourant(0);
  t.fill(0);
  f.Poids.PoidsParSemaineDuCours(lu, r, t);
  EXPECT_EQ(t, TTableauSemaines{});
  f.Poids.DefinirDomaineCourant(MotAnnee);
  f.Cours(CoursRegle(12, 0), 1);
  TTableauSemaines jour{};
  f.Poids.PoidsClasseParJour(f.Classe, 1, 3, jour, {}, 0);
  EXPECT_EQ(jour, TTableauSemaines{});
}

TEST(PoidsMatieres, ChargeHebdomadaireEtCapacite) {
  PoidsFixture f;
  f.Parametres.Regles.LimiteMaximale = 20;
  f.Parametres.Regles.LimiteMatin = 3;
  f.Regles.Poids[{f.Classe, 1}] = 5;
  f.Cours(CoursRegle(0, 4), 1);
  TTableauSemaines r{};
  f.Poids.PoidsClasseParJour(f.Classe, 0, 0, r, {}, 0);
  EXPECT_EQ(r[0], 20);
  EXPECT_EQ(r[1], 0);
  EXPECT_EQ(f.Poids.CapaciteClasse(f.Classe), 5 * 2 * 3 + 5 * 2 * 20);
  // A class unavailable everywhere has capacity 0 and exceeds it with any load.
  f.Regles.Dispos[{ProprietaireClasse, f.Classe}] = {{0, 59, 2, MotAnnee}};
  EXPECT_EQ(f.Poids.CapaciteClasse(f.Classe), 0);
  f.Poids.PoidsClasseParJour(f.Classe, 0, 0, r, {}, 0);
  EXPECT_EQ(r[1], 1);
}

TEST(PoidsMatieres, EntretienDesRelations) {
  PoidsFixture f;
  const std::uint32_t c = f.Cours(CoursRegle(0, 2), 7);
  f.Regles.Poids[{f.Classe, 7}] = 4;
  f.Regles.Poids[{f.Classe, 8}] = 4;
  f.Regles.Poids[{0, 8}] = 1;
  EXPECT_TRUE(f.Poids.RelationClasseMatiereJustifiee(f.Classe, 7));
  EXPECT_FALSE(f.Poids.RelationClasseMatiereJustifiee(f.Classe, 8));
  f.Poids.MettreAJourRelationsClasseMatiere(false);
  EXPECT_TRUE(f.Regles.Poids.contains({f.Classe, 7}));
  EXPECT_FALSE(f.Regles.Poids.contains({f.Classe, 8}));
  EXPECT_TRUE(f.Regles.Poids.contains({0, 8}));
  // The courses' upkeep creates the missing relations and notes the classes touched.
  const std::uint32_t d = f.Cours(CoursRegle(0, 2), 11);
  const std::uint32_t liste[] = {c, d};
  f.Poids.MettreAJourRelationsDesCours(liste, false, {});
  EXPECT_EQ(f.Regles.Poids.at({f.Classe, 11}), 1u);
  EXPECT_EQ(f.Poids.ClassesTouchees(), std::vector<std::uint32_t>{f.Classe});
  const std::uint32_t classes[] = {f.Classe};
  const std::uint32_t matieres[] = {7, 11};
  f.Poids.AffecterPoids(6, classes, matieres);
  EXPECT_EQ(f.Regles.Poids.at({f.Classe, 11}), 6u);
  EXPECT_EQ(f.Poids.PoidsDuCours(GenreMoteurClasse, f.Classe, d, true), 6u);
}
