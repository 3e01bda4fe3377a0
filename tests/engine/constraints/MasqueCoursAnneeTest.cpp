// The course mask of relations on the whole year (each week of the year at once) beside
// relations on some weeks, built again in place for courses of other lengths: every week's
// presences, courses of the steps, filled steps and bounds.
#include <gtest/gtest.h>

#include <array>

#include "engine/OutilsEcole.h"
#include "engine/OutilsRegles.h"
#include "engine/constraints/MasqueCours.h"

using namespace brevanor;

namespace {

TMotSemaines masqueSemaines(std::int32_t a, std::int32_t b) {
  TMotSemaines m = 0;
  for (std::int32_t w = a; w <= b; ++w) m |= MotSemaine(w);
  return m;
}

TCoursMoteur masqueCours(std::uint32_t place, std::uint32_t duree, std::uint8_t parente = ParenteSimple,
                         std::uint32_t pere = 0) {
  TCoursMoteur c = essai::CoursRegle(place, duree, EtatNonPlace);
  c.Parente = parente;
  c.CoursPere = pere;
  return c;
}

struct TAttendu {
  std::int32_t Premier, Dernier, Occupes;
  std::array<std::int32_t, 3> CoursDesPas, Presences;
};

void Verifier(const TMasqueCours& m, std::int32_t premiere, std::int32_t derniere, const TAttendu& a) {
  for (std::int32_t w = premiere; w <= derniere; ++w) {
    SCOPED_TRACE(w);
    EXPECT_EQ(m.PremierPas(w), a.Premier);
    EXPECT_EQ(m.DernierPas(w), a.Dernier);
    EXPECT_EQ(m.NombrePasOccupes(w), a.Occupes);
    for (std::uint32_t k = 0; k < 3; ++k) {
      EXPECT_EQ(m.CoursDuPas(w, k), a.CoursDesPas[k]) << k;
      EXPECT_EQ(m.Presence(w, k), a.Presences[k]) << k;
      EXPECT_EQ(MotContient(m.SemainesDuDecalage(k), w), a.CoursDesPas[k] != 0) << k;
    }
  }
}

TEST(MasqueCoursAnnee, SemainesDeLAnneeEntiereEtSemainesDetailleesTourATour) {
  essai::TEcole e;
  const std::uint32_t prof = e.AjouterRessource(GenreMoteurProfesseur), classe = e.AjouterRessource(GenreMoteurClasse),
                      salle = e.AjouterRessource(GenreMoteurSalle);
  // A course of 3 steps: its teacher and class every week, its room but on weeks 10 to 12.
  const std::uint32_t simple = e.AjouterCours(masqueCours(0, 3));
  e.Lier(simple, GenreMoteurProfesseur, prof);
  e.Lier(simple, GenreMoteurClasse, classe);
  e.Lier(simple, GenreMoteurSalle, salle, MotAnnee & ~masqueSemaines(10, 12));
  // A father of 3 steps: a child at steps 0-1 with the class every week, one at steps 1-2 in
  // the room every week.
  const std::uint32_t pere = e.AjouterCours(masqueCours(0, 3, ParentePere));
  const std::uint32_t f1 = e.AjouterCours(masqueCours(0, 2, ParenteFils, pere));
  const std::uint32_t f2 = e.AjouterCours(masqueCours(1, 2, ParenteFils, pere));
  e.Lier(f1, GenreMoteurClasse, classe);
  e.Lier(f2, GenreMoteurSalle, salle);
  const auto s = static_cast<std::int32_t>(simple), c1 = static_cast<std::int32_t>(f1),
             c2 = static_cast<std::int32_t>(f2);
  constexpr std::int32_t M = TMasqueCours::CoursMultiples;

  TMasqueCours m;
  for (int tour = 0; tour < 2; ++tour) {
    SCOPED_TRACE(tour);
    // The class's presence counted.
    m.Construire(e, simple, 0, 0, GenreMoteurClasse, classe, false, MotAnnee);
    ASSERT_EQ(m.NombrePas(), 3u);
    Verifier(m, 1, 52, {0, 2, 3, {s, s, s}, {1, 1, 1}});
    // Every resource's presence: three relations, two on weeks 10 to 12.
    m.Construire(e, simple, 0, 0, 0, 0, false, MotAnnee);
    Verifier(m, 1, 9, {0, 2, 3, {s, s, s}, {3, 3, 3}});
    Verifier(m, 10, 12, {0, 2, 3, {s, s, s}, {2, 2, 2}});
    Verifier(m, 13, 52, {0, 2, 3, {s, s, s}, {3, 3, 3}});
    // The father: step 1 filled by both children.
    m.Construire(e, pere, 0, 0, 0, 0, false, MotAnnee);
    ASSERT_TRUE(m.EstPere());
    Verifier(m, 1, 52, {0, 2, 3, {c1, M, c2}, {1, 2, 1}});
    m.Construire(e, pere, 0, 0, GenreMoteurClasse, classe, false, MotAnnee);
    Verifier(m, 1, 52, {0, 2, 3, {c1, M, c2}, {1, 1, 0}});
    // Only the relations linked to the room: the second child's.
    m.Construire(e, pere, GenreMoteurSalle, salle, 0, 0, false, MotAnnee);
    Verifier(m, 1, 52, {1, 2, 2, {0, c2, c2}, {1, 2, 1}});
    // One step, on weeks 1 to 26: the weeks asked without a relation keep the bounds of none.
    m.Construire(e, simple, GenreMoteurSalle, salle, 0, 0, true, masqueSemaines(1, 26));
    ASSERT_EQ(m.NombrePas(), 1u);
    Verifier(m, 1, 9, {0, 0, 1, {s, 0, 0}, {3, 0, 0}});
    Verifier(m, 10, 12, {1, 0, 0, {0, 0, 0}, {2, 0, 0}});
    Verifier(m, 13, 26, {0, 0, 1, {s, 0, 0}, {3, 0, 0}});
    Verifier(m, 27, 52, {0, 0, 0, {0, 0, 0}, {0, 0, 0}});
  }
}

}  // namespace
