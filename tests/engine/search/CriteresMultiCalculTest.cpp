// The criteria of a multi-calculation: the standard ranges, the check that a table holds them,
// the count of combinations, writing a combination into the options, and the failed courses
// counted simple or complex.
#include <gtest/gtest.h>

#include <tuple>

#include "engine/OutilsEcole.h"
#include "engine/search/CriteresMultiCalcul.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"

using namespace brevanor;

namespace {
// This is the option set against which tables are judged standard. Its entry 4 is already -200, so
// criteresStandard called without an argument builds from unchanged defaults.
const TOptionsCalcul criteresDefauts = OptionsCalculParDefautPays(2);

// Only entry 4 is replaced, because the initialisation takes two option sets, the base's current
// options and the defaults. Passing another value makes the two sets differ in that single entry.
TCriteresMultiCalcul criteresStandard(std::int32_t option4 = -200) {
  TCriteresMultiCalcul t;
  TOptionsCalcul base = criteresDefauts;
  base[4] = option4;
  t.InitialiserCriteresStandard(base, criteresDefauts);
  return t;
}
}  // namespace

TEST(CriteresMultiCalcul, PlagesStandard) {
  // Options 2, 3, 4, 8 and 9 are negative here, while the table holds their opposites: option 4 at
  // -200 gives a range that starts at 200.
  EXPECT_EQ(criteresDefauts, (TOptionsCalcul{10, 30, -10, -10, -200, 50, 15, 30, -20, -70, -30}));
  EXPECT_EQ(OptionsCalculParDefautPays(1)[2], -100);
  const TCriteresMultiCalcul t = criteresStandard();
  // Start, end, step of criteria 1 to 9; criterion 4 from the base's current option 4.
  const TPlagesCriteres attendu{{{30, 300, 50}, {10, 600, 50}, {10, 10, 1}, {200, 200, 200}, {50, 50, 1},
                                 {15, 15, 1}, {30, 30, 1}, {20, 20, 1}, {70, 70, 1}}};
  EXPECT_EQ(t.Plages(), attendu);
  // Only criteria 1 and 2 have several values: (300 - 30) / 50 makes 5 whole steps, so 6 values,
  // and (600 - 10) / 50 makes 11, so 12; 6 x 12 = 72.
  EXPECT_EQ(t.NombreCombinaisonsCriteres(), 72);
  for (std::size_t n = 1; n <= NombreCriteresMultiCalcul; ++n) EXPECT_EQ(t.Critere(n).Cellule, n);
  // The half-hour gaps left: option 4 is 0, the criterion one value at 0.
  const TCriteresMultiCalcul sansTrous = criteresStandard(0);
  EXPECT_EQ(sansTrous.Critere(4).Debut, 0);
  EXPECT_EQ(sansTrous.Critere(4).Fin, 0);
  // A range from 0 to 0 counts as one value; counted as none, it would bring the whole product
  // down to 0.
  EXPECT_EQ(sansTrous.NombreCombinaisonsCriteres(), 72);
}

TEST(CriteresMultiCalcul, CriteresSontStandardSelonLesChampsCompares) {
  struct Cas {
    std::size_t Critere;
    std::int32_t TCritereMultiCalcul::*Champ;
    std::int32_t Valeur;
    bool Standard;
  };
  // Each row changes one field of a standard table. Criteria 1 and 2 are compared down to their
  // step, criteria 3 and 9 by their bounds but not their step, and criterion 4 passes with either
  // bound changed, since it follows the base. The current value plays no part.
  const Cas cas[] = {
      {1, &TCritereMultiCalcul::Debut, 31, false}, {1, &TCritereMultiCalcul::Pas, 49, false},
      {2, &TCritereMultiCalcul::Fin, 550, false},  {2, &TCritereMultiCalcul::Pas, 10, false},
      {3, &TCritereMultiCalcul::Pas, 7, true},     {3, &TCritereMultiCalcul::Fin, 11, false},
      {4, &TCritereMultiCalcul::Debut, 5, true},   {4, &TCritereMultiCalcul::Fin, 9, true},
      {9, &TCritereMultiCalcul::Debut, 69, false}, {9, &TCritereMultiCalcul::Pas, 3, true},
      {1, &TCritereMultiCalcul::Courant, 80, true}};
  for (const Cas& c : cas) {
    TCriteresMultiCalcul t = criteresStandard();
    t.Critere(c.Critere).*c.Champ = c.Valeur;
    EXPECT_EQ(t.CriteresSontStandard(criteresDefauts), c.Standard) << c.Critere << " " << c.Valeur;
  }
  // The reminder ranges are set whatever the values.
  TCriteresMultiCalcul t;
  EXPECT_FALSE(t.CriteresSontStandard(criteresDefauts));
  // Criteria 4 and 8 have a maximum of 0 although their standard values are 200 and 20, so the
  // standard table does not stay within these ranges.
  const std::int32_t maxima[] = {1000, 1000, 500, 0, 100, 500, 100, 0, 500};
  for (std::size_t n = 1; n <= NombreCriteresMultiCalcul; ++n) {
    EXPECT_EQ(t.Critere(n).Minimum, 0);
    EXPECT_EQ(t.Critere(n).Maximum, maxima[n - 1]) << n;
  }
}

TEST(CriteresMultiCalcul, NombreDeValeursEtCombinaisons) {
  struct Cas {
    std::int32_t Debut, Fin, Pas;
    std::int64_t Valeurs;
  };
  // The count is the distance between the bounds divided by the step, rounded down, plus one, in
  // either direction: 300 down to 30 by 50 gives 6. A negative step gives a single value. The last
  // row spans all 32-bit integers and needs a 64-bit distance and count.
  const Cas cas[] = {{30, 300, 50, 6}, {300, 30, 50, 6}, {10, 10, 1, 1}, {5, 4, 1, 2}, {0, 0, 0, 1},
                     {4, 100, -3, 1},  {-2147483647 - 1, 2147483647, 1, 4294967296LL}};
  for (const Cas& c : cas) {
    TCritereMultiCalcul critere;
    critere.Debut = c.Debut;
    critere.Fin = c.Fin;
    critere.Pas = c.Pas;
    EXPECT_EQ(critere.NombreValeurs(), c.Valeurs) << c.Debut << ".." << c.Fin << " / " << c.Pas;
  }
  // Past 100,000 the product is no longer multiplied.
  TCriteresMultiCalcul t = criteresStandard();
  t.Critere(1).Debut = 0;
  t.Critere(1).Fin = 50000;
  t.Critere(1).Pas = 1;  // 50,001 values, then 12
  EXPECT_EQ(t.NombreCombinaisonsCriteres(), 600012);
  t.Critere(3).Fin = 11;  // 2 values: 600,012 is past the bound
  EXPECT_EQ(t.NombreCombinaisonsCriteres(), 600012);
  // Criterion 1 now runs from 0 to 0, one value, so the product stays under the bound and
  // criterion 3 is multiplied in again: 1 x 12 x 2 = 24.
  t.Critere(1).Fin = 0;
  EXPECT_EQ(t.NombreCombinaisonsCriteres(), 24);
}

TEST(CriteresMultiCalcul, CombinaisonEcriteDansLesOptions) {
  TCriteresMultiCalcul t = criteresStandard();
  const std::int32_t courants[] = {130, 60, 10, 200, 50, 15, 30, 20, 70};
  for (std::size_t n = 1; n <= NombreCriteresMultiCalcul; ++n) t.Critere(n).Courant = courants[n - 1];
  // Entries 0 and 10 belong to no criterion; they are filled beforehand to show that writing a
  // combination leaves them alone.
  TOptionsCalcul options{};
  options[0] = 7;
  options[10] = -30;
  t.AppliquerCombinaison(options);
  EXPECT_EQ(options, (TOptionsCalcul{7, 130, -60, -10, -200, 50, 15, 30, -20, -70, -30}));
  t.RemettreCourantsAZero();
  EXPECT_EQ(t.Courants(), (std::array<std::int32_t, NombreCriteresMultiCalcul>{}));
  std::int32_t cellule = 0;
  // The lowest 32-bit integer has no positive counterpart, so its opposite is expected to be
  // itself. A plain signed negation would be undefined behaviour.
  AffecterOppose(-2147483647 - 1, cellule);
  EXPECT_EQ(cellule, -2147483647 - 1);
}

TEST(CriteresMultiCalcul, TableDuContexteDepuisLaBaseCourante) {
  TContexteApplication sansBase;
  EXPECT_EQ(CriteresMultiCalcul(sansBase).Critere(4).Debut, 0);
  EXPECT_EQ(CriteresMultiCalcul(sansBase).Critere(1).Debut, 30);

  TContexteApplication contexte;
  TNetBaseZoK* base = Creer<TNetBaseZoK>(&contexte, 0, "criteres.ZOK", ".ZOK", nullptr, nullptr);
  // The option is set before the table of this context is first requested, so that the table
  // starts from -150.
  base->Infos().OptionsCalculs[4] = -150;
  TCriteresMultiCalcul& t = CriteresMultiCalcul(contexte);
  EXPECT_EQ(t.Critere(4).Debut, 150);
  // The start follows the base's option, but the step stays at the default's 200.
  EXPECT_EQ(t.Critere(4).Pas, 200);
  t.Critere(1).Courant = 80;
  EXPECT_EQ(CriteresMultiCalcul(contexte).Critere(1).Courant, 80);  // one table per context
  Liberer(base);
}

TEST(CriteresMultiCalcul, EchecsSimplesEtComplexes) {
  essai::TEcole e;
  const std::uint32_t p1 = e.AjouterRessource(GenreMoteurProfesseur), p2 = e.AjouterRessource(GenreMoteurProfesseur);
  const std::uint32_t c1 = e.AjouterRessource(GenreMoteurClasse), c2 = e.AjouterRessource(GenreMoteurClasse);
  const std::uint32_t a = e.AjouterPartie(c1), b = e.AjouterPartie(c1);
  const std::uint32_t salle1 = e.AjouterRessource(GenreMoteurSalle), salle2 = e.AjouterRessource(GenreMoteurSalle);
  const TMotSemaines semaines = MotSemaine(1) | MotSemaine(2);
  // Unless told otherwise, a course built here has the teaching status and no parent link, so each
  // case below names only what sets it apart.
  auto cours = [&](std::uint8_t etat, std::uint8_t statut = StatutEnseignement, std::uint8_t parente = ParenteSimple) {
    TCoursMoteur c;
    c.Etat = etat;
    c.StatutCours = statut;
    c.Parente = parente;
    c.DomaineCours = MotAnnee;
    return e.AjouterCours(c);
  };
  // Simple: one of each, or two rooms, or a second teacher outside the weeks.
  e.Lier(cours(EtatEnEchec), GenreMoteurProfesseur, p1);
  const std::uint32_t deuxSalles = cours(EtatEnEchec);
  e.Lier(deuxSalles, GenreMoteurSalle, salle1);
  e.Lier(deuxSalles, GenreMoteurSalle, salle2);
  // The second teacher is linked in week 9 only, so this course is simple over weeks 1 and 2 and
  // complex over the year.
  const std::uint32_t horsSemaines = cours(EtatEnEchec);
  e.Lier(horsSemaines, GenreMoteurProfesseur, p1);
  e.Lier(horsSemaines, GenreMoteurProfesseur, p2, MotSemaine(9));
  // Complex: two teachers, two classes, two parts.
  for (auto [genre, x, y] : {std::tuple{GenreMoteurProfesseur, p1, p2}, {GenreMoteurClasse, c1, c2}, {GenreMoteurPartie, a, b}}) {
    const std::uint32_t n = cours(EtatEnEchec);
    e.Lier(n, genre, x);
    e.Lier(n, genre, y);
  }
  // Not counted: placed, another status, a child course.
  for (const std::uint32_t n : {cours(EtatPose), cours(EtatNonPlace), cours(EtatEnEchec, StatutPermanence),
                                cours(EtatEnEchec, StatutEnseignement, ParenteFils)}) {
    e.Lier(n, GenreMoteurProfesseur, p1);
    e.Lier(n, GenreMoteurProfesseur, p2);
  }
  EXPECT_EQ(CompterEchecsSimplesEtComplexes(e, StatutEnseignement, semaines), (TEchecsCalcul{3, 3}));
  // Over the whole year the week 9 link counts, which moves one course from simple to complex: 3
  // and 3 become 2 and 4.
  EXPECT_EQ(CompterEchecsSimplesEtComplexes(e, StatutEnseignement, MotAnnee), (TEchecsCalcul{2, 4}));
  // The single failed course of this status has two teachers, hence one complex failure and no
  // simple one.
  EXPECT_EQ(CompterEchecsSimplesEtComplexes(e, StatutPermanence, semaines), (TEchecsCalcul{0, 1}));
}
