// The course mask of a father: its own relations are those whose resource none of its children
// holds (a class held through one of its parts), over its whole length; the children's
// resources are those of the father being built, never those of a father built before. The
// course filling a step on each week, and each week's bounds, from relations of other weeks.
#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "engine/OutilsEcole.h"
#include "engine/OutilsRegles.h"
#include "engine/constraints/MasqueCours.h"

using namespace brevanor;

namespace {

TCoursMoteur pereCours(std::uint32_t place, std::uint32_t duree, std::uint8_t parente, std::uint32_t pere = 0) {
  TCoursMoteur c = essai::CoursRegle(place, duree, EtatNonPlace);
  c.Parente = parente;
  c.CoursPere = pere;
  return c;
}

template <std::size_t N>
void VerifierPas(const TMasqueCours& m, const std::array<std::int32_t, N>& cours,
                 const std::array<std::int32_t, N>& presences) {
  ASSERT_EQ(m.NombrePas(), N);
  for (const std::int32_t w : {1, 26, 52}) {
    SCOPED_TRACE(w);
    for (std::uint32_t k = 0; k < N; ++k) {
      EXPECT_EQ(m.CoursDuPas(w, k), cours[k]) << k;
      EXPECT_EQ(m.Presence(w, k), presences[k]) << k;
    }
  }
}

TEST(MasqueCoursPere, RelationsPropresDuPereSansLesRessourcesDeSesFils) {
  essai::TEcole e;
  const std::uint32_t p = e.AjouterRessource(GenreMoteurProfesseur), q = e.AjouterRessource(GenreMoteurProfesseur),
                      classe = e.AjouterRessource(GenreMoteurClasse), salle = e.AjouterRessource(GenreMoteurSalle);
  const std::uint32_t partie = e.AjouterPartie(classe);
  // A father of 3 steps with a teacher of its own, a class one child holds through its part and
  // a room the other child holds.
  const std::uint32_t pere = e.AjouterCours(pereCours(0, 3, ParentePere));
  const std::uint32_t f1 = e.AjouterCours(pereCours(0, 1, ParenteFils, pere));
  const std::uint32_t f2 = e.AjouterCours(pereCours(2, 1, ParenteFils, pere));
  e.Lier(pere, GenreMoteurProfesseur, p);
  e.Lier(pere, GenreMoteurClasse, classe);
  e.Lier(pere, GenreMoteurSalle, salle);
  e.Lier(f1, GenreMoteurPartie, partie);
  e.Lier(f2, GenreMoteurSalle, salle);
  // A second father of 2 steps: its room is its own, its child holds a teacher.
  const std::uint32_t autre = e.AjouterCours(pereCours(0, 2, ParentePere));
  const std::uint32_t f3 = e.AjouterCours(pereCours(0, 1, ParenteFils, autre));
  e.Lier(autre, GenreMoteurSalle, salle);
  e.Lier(f3, GenreMoteurProfesseur, q);
  const auto P = static_cast<std::int32_t>(pere), A = static_cast<std::int32_t>(autre),
             c1 = static_cast<std::int32_t>(f1), c2 = static_cast<std::int32_t>(f2),
             c3 = static_cast<std::int32_t>(f3);
  constexpr std::int32_t M = TMasqueCours::CoursMultiples;

  TMasqueCours m;
  for (int tour = 0; tour < 2; ++tour) {
    SCOPED_TRACE(tour);
    // Every resource counted: the father's teacher over its three steps, each child's own.
    m.Construire(e, pere, 0, 0, 0, 0, false, MotAnnee);
    ASSERT_TRUE(m.EstPere());
    VerifierPas<3>(m, {M, P, M}, {2, 1, 2});
    // The class counted: through the first child's part only, the father's class being held.
    m.Construire(e, pere, 0, 0, GenreMoteurClasse, classe, false, MotAnnee);
    VerifierPas<3>(m, {M, P, M}, {1, 0, 0});
    // The room's linked relations: the second child's only.
    m.Construire(e, pere, GenreMoteurSalle, salle, 0, 0, false, MotAnnee);
    VerifierPas<3>(m, {0, 0, c2}, {2, 1, 2});
    // The other father just after: its room, which the first father's child held, is its own.
    m.Construire(e, autre, 0, 0, 0, 0, false, MotAnnee);
    VerifierPas<2>(m, {M, A}, {2, 1});
    m.Construire(e, autre, GenreMoteurSalle, salle, GenreMoteurSalle, salle, false, MotAnnee);
    VerifierPas<2>(m, {A, A}, {1, 1});
    // A child alone: its own relations at the start of its mask.
    m.Construire(e, f1, 0, 0, 0, 0, false, MotAnnee);
    VerifierPas<1>(m, {c1}, {1});
    m.Construire(e, f3, 0, 0, 0, 0, false, MotAnnee);
    VerifierPas<1>(m, {c3}, {1});
  }
}

TMotSemaines pereSemaines(std::int32_t a, std::int32_t b) {
  TMotSemaines m = 0;
  for (std::int32_t w = a; w <= b; ++w) m |= MotSemaine(w);
  return m;
}

TEST(MasqueCoursPere, CoursDuPasEtBornesDesRelationsDAutresSemaines) {
  essai::TEcole e;
  const std::uint32_t p = e.AjouterRessource(GenreMoteurProfesseur), q = e.AjouterRessource(GenreMoteurProfesseur),
                      classe = e.AjouterRessource(GenreMoteurClasse);
  const TMotSemaines premiereMoitie = pereSemaines(1, 26), secondeMoitie = pereSemaines(27, 52);
  // A father of 2 steps: one child on the first step of the first half-year, another on the
  // same step of the second, and a teacher of the father's own on both steps every week.
  const std::uint32_t pere = e.AjouterCours(pereCours(0, 2, ParentePere));
  const std::uint32_t f1 = e.AjouterCours(pereCours(0, 1, ParenteFils, pere));
  const std::uint32_t f2 = e.AjouterCours(pereCours(0, 1, ParenteFils, pere));
  e.Lier(f1, GenreMoteurProfesseur, q, premiereMoitie);
  e.Lier(f2, GenreMoteurProfesseur, q, secondeMoitie);
  e.Lier(pere, GenreMoteurProfesseur, p);
  // A course of 3 steps whose teacher holds the first half-year only and its class every week.
  const std::uint32_t simple = e.AjouterCours(pereCours(0, 3, ParenteSimple));
  e.Lier(simple, GenreMoteurProfesseur, p, premiereMoitie);
  e.Lier(simple, GenreMoteurClasse, classe);
  const auto P = static_cast<std::int32_t>(pere), S = static_cast<std::int32_t>(simple),
             c1 = static_cast<std::int32_t>(f1), c2 = static_cast<std::int32_t>(f2);
  constexpr std::int32_t M = TMasqueCours::CoursMultiples;

  TMasqueCours m;
  for (int tour = 0; tour < 2; ++tour) {
    SCOPED_TRACE(tour);
    // The children alone (their teacher's linked relations): each on its half of the year.
    m.Construire(e, pere, GenreMoteurProfesseur, q, 0, 0, false, MotAnnee);
    for (const std::int32_t w : {1, 26}) EXPECT_EQ(m.CoursDuPas(w, 0), c1) << w;
    for (const std::int32_t w : {27, 52}) EXPECT_EQ(m.CoursDuPas(w, 0), c2) << w;
    for (const std::int32_t w : {1, 27}) {
      EXPECT_EQ(m.CoursDuPas(w, 1), 0) << w;
      EXPECT_EQ(m.DernierPas(w), 0) << w;
    }
    // With the father's teacher: two courses on the first step of every week.
    m.Construire(e, pere, 0, 0, 0, 0, false, MotAnnee);
    for (const std::int32_t w : {1, 26, 27, 52}) {
      SCOPED_TRACE(w);
      EXPECT_EQ(m.CoursDuPas(w, 0), M);
      EXPECT_EQ(m.CoursDuPas(w, 1), P);
      EXPECT_EQ(m.NombrePasOccupes(w), 2);
      EXPECT_EQ(m.PremierPas(w), 0);
      EXPECT_EQ(m.DernierPas(w), 1);
    }
    // The course: its class gives the bounds of the second half-year, which its teacher lacks.
    m.Construire(e, simple, 0, 0, 0, 0, false, MotAnnee);
    for (const std::int32_t w : {1, 26, 27, 52}) {
      SCOPED_TRACE(w);
      EXPECT_EQ(m.PremierPas(w), 0);
      EXPECT_EQ(m.DernierPas(w), 2);
      EXPECT_EQ(m.NombrePasOccupes(w), 3);
      for (std::uint32_t k = 0; k < 3; ++k) EXPECT_EQ(m.CoursDuPas(w, k), S) << k;
      EXPECT_EQ(m.Presence(w, 1), w <= 26 ? 2 : 1);
    }
  }
}

// The father's own relations as its children's resources leave them: a teacher held by a child
// left out of the steps or weeks (read at the first question), a class held through a part met
// after a part of another class, a class held by a child itself; another father built between.
TEST(MasqueCoursPere, RessourcesTenuesParDesFilsDecritsOuEcartes) {
  essai::TEcole e;
  const std::uint32_t p = e.AjouterRessource(GenreMoteurProfesseur), q = e.AjouterRessource(GenreMoteurProfesseur),
                      salle = e.AjouterRessource(GenreMoteurSalle), a = e.AjouterRessource(GenreMoteurClasse),
                      b = e.AjouterRessource(GenreMoteurClasse), c = e.AjouterRessource(GenreMoteurClasse);
  const std::uint32_t b1 = e.AjouterPartie(b), a1 = e.AjouterPartie(a);
  // A father of 3 steps: its teachers p and q, classes a and c and a room; its first child on
  // step 0 holds the parts b1 then a1, the second on step 2 holds q on the second half-year,
  // the third on step 1 holds the class c.
  const std::uint32_t pere = e.AjouterCours(pereCours(0, 3, ParentePere));
  const std::uint32_t f1 = e.AjouterCours(pereCours(0, 1, ParenteFils, pere));
  const std::uint32_t f2 = e.AjouterCours(pereCours(2, 1, ParenteFils, pere));
  const std::uint32_t f3 = e.AjouterCours(pereCours(1, 1, ParenteFils, pere));
  for (const auto& [genre, n] : std::array<std::pair<std::uint8_t, std::uint32_t>, 5>{
           {{GenreMoteurProfesseur, p}, {GenreMoteurProfesseur, q}, {GenreMoteurClasse, a}, {GenreMoteurClasse, c},
            {GenreMoteurSalle, salle}}})
    e.Lier(pere, genre, n);
  e.Lier(f1, GenreMoteurPartie, b1);
  e.Lier(f1, GenreMoteurPartie, a1);
  e.Lier(f2, GenreMoteurProfesseur, q, pereSemaines(27, 52));
  e.Lier(f3, GenreMoteurClasse, c);
  // Another father of 2 steps: p held by its child, q its own.
  const std::uint32_t autre = e.AjouterCours(pereCours(0, 2, ParentePere));
  const std::uint32_t g1 = e.AjouterCours(pereCours(0, 2, ParenteFils, autre));
  e.Lier(autre, GenreMoteurProfesseur, p);
  e.Lier(autre, GenreMoteurProfesseur, q);
  e.Lier(g1, GenreMoteurProfesseur, p);
  const auto P = static_cast<std::int32_t>(pere), A = static_cast<std::int32_t>(autre),
             c2 = static_cast<std::int32_t>(f2);
  constexpr std::int32_t M = TMasqueCours::CoursMultiples;

  // By step, the course filling it and the presences on weeks 1 and 52.
  struct TCas {
    std::uint32_t Cours;
    std::uint8_t Genre2;
    std::uint32_t Ressource2;
    std::uint8_t Genre1;
    std::uint32_t Ressource1;
    bool PasUnique;
    std::vector<std::array<std::int32_t, 4>> Pas;  // course week 1, week 52, presence week 1, week 52
  };
  const std::vector<TCas> cas = {
      // Every resource: p and the room the father's own; q, a and c held.
      {pere, 0, 0, 0, 0, false, {{M, M, 4, 4}, {M, M, 3, 3}, {P, M, 2, 3}}},
      // One step: the second and third children left out, their q and c held all the same.
      {pere, 0, 0, 0, 0, true, {{M, M, 4, 4}}},
      {pere, 0, 0, GenreMoteurProfesseur, q, true, {{M, M, 0, 0}}},
      // The class a counted through its part only, c through the third child only.
      {pere, 0, 0, GenreMoteurClasse, a, false, {{M, M, 1, 1}, {M, M, 0, 0}, {P, M, 0, 0}}},
      {pere, 0, 0, GenreMoteurClasse, c, false, {{M, M, 0, 0}, {M, M, 1, 1}, {P, M, 0, 0}}},
      {pere, 0, 0, GenreMoteurProfesseur, q, false, {{M, M, 0, 0}, {M, M, 0, 0}, {P, M, 0, 1}}},
      // The linked relations of q: the second child's only; of p: the father's over its steps.
      {pere, GenreMoteurProfesseur, q, 0, 0, false, {{0, 0, 4, 4}, {0, 0, 3, 3}, {0, c2, 2, 3}}},
      {pere, GenreMoteurProfesseur, p, 0, 0, false, {{P, P, 4, 4}, {P, P, 3, 3}, {P, P, 2, 3}}},
      {autre, 0, 0, 0, 0, false, {{M, M, 2, 2}, {M, M, 2, 2}}},
      {autre, GenreMoteurProfesseur, q, GenreMoteurProfesseur, q, false, {{A, A, 1, 1}, {A, A, 1, 1}}},
  };
  TMasqueCours m;
  for (int tour = 0; tour < 2; ++tour)
    for (std::size_t n = 0; n < cas.size(); ++n) {
      SCOPED_TRACE(testing::Message() << "tour " << tour << ", case " << n);
      const TCas& x = cas[n];
      m.Construire(e, x.Cours, x.Genre2, x.Ressource2, x.Genre1, x.Ressource1, x.PasUnique, MotAnnee);
      ASSERT_EQ(m.NombrePas(), x.Pas.size());
      for (std::uint32_t k = 0; k < x.Pas.size(); ++k) {
        EXPECT_EQ(m.CoursDuPas(1, k), x.Pas[k][0]) << k;
        EXPECT_EQ(m.CoursDuPas(52, k), x.Pas[k][1]) << k;
        EXPECT_EQ(m.Presence(1, k), x.Pas[k][2]) << k;
        EXPECT_EQ(m.Presence(52, k), x.Pas[k][3]) << k;
      }
    }
}

}  // namespace
