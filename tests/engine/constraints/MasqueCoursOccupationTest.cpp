// What the course mask gives besides its steps: the places a week fills, the pedagogical
// weights of its classes, an empty mask outside the course's weeks, and the occupation of a
// father's steps by the resources of one of its children.
#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "engine/OutilsEcole.h"
#include "engine/OutilsRegles.h"
#include "engine/constraints/MasqueCours.h"
#include "engine/constraints/ParametresMoteur.h"

using namespace brevanor;

namespace {

// A weight per (genre, class or part); 1 when not given.
struct TPoidsEssai : IPoidsMatieres {
  std::map<std::pair<std::uint8_t, std::uint32_t>, std::uint32_t> Poids;
  void MatieresDuCours(std::uint32_t, std::uint8_t, std::uint32_t, std::vector<std::uint32_t>&) override {}
  std::uint32_t PoidsDuCours(std::uint8_t genre, std::uint32_t ressource, std::uint32_t, bool) override {
    const auto it = Poids.find({genre, ressource});
    return it != Poids.end() ? it->second : 1;
  }
};

TCoursMoteur coursFamille(std::uint32_t place, std::uint32_t duree, std::uint8_t etat, std::uint8_t parente,
                          std::uint32_t pere = 0, std::uint8_t periode = PeriodeSemaineAB) {
  TCoursMoteur c = essai::CoursRegle(place, duree, etat, MotAnnee, periode);
  c.Parente = parente;
  c.CoursPere = pere;
  return c;
}

}  // namespace

// A course of three steps at place 4 with a class on weeks 1 to 10 and a part on weeks 5 to 20:
// the places of a week, the weights per week (a relation's weight on each of its steps), filter
// 2 keeping only what is linked to it, and weeks outside the course's giving an empty mask.
TEST(MasqueCoursOccupation, PlacesWeightsAndWeeksOutsideTheCourse) {
  essai::TEcole e;
  const std::uint32_t classe = e.AjouterRessource(GenreMoteurClasse), autre = e.AjouterRessource(GenreMoteurClasse);
  const std::uint32_t partie = e.AjouterPartie(classe);
  const std::uint32_t prof = e.AjouterRessource(GenreMoteurProfesseur);
  TCoursMoteur c = essai::CoursRegle(4, 3, EtatPose, essai::SemainesEntre(1, 30));
  const std::uint32_t cours = e.AjouterCours(c);
  e.Lier(cours, GenreMoteurClasse, classe, essai::SemainesEntre(1, 10));
  e.Lier(cours, GenreMoteurPartie, partie, essai::SemainesEntre(5, 20));
  e.Lier(cours, GenreMoteurProfesseur, prof);
  TPoidsEssai poids;
  poids.Poids[{GenreMoteurClasse, classe}] = 2;
  poids.Poids[{GenreMoteurPartie, partie}] = 5;

  TMasqueCours m;
  m.Construire(e, cours, 0, 0, 0, 0, false, MotAnnee);
  EXPECT_EQ(m.PlacesOccupees(3, 4).to_ulong(), 0b1110000ul);
  EXPECT_EQ(m.PlacesOccupees(40, 4).none(), true);  // no step filled that week
  EXPECT_EQ(m.PlacesOccupees(3, 254).count(), 2u);  // places past 255 left out
  struct TCas {
    std::uint8_t Genre2;
    std::uint32_t Ressource2;
    std::int32_t Semaine, Poids;
  };
  for (const TCas& k : {TCas{0, 0, 3, 6}, TCas{0, 0, 7, 21}, TCas{0, 0, 15, 15}, TCas{0, 0, 25, 0},
                        TCas{GenreMoteurPartie, partie, 3, 6}, TCas{GenreMoteurPartie, partie, 7, 21},
                        TCas{GenreMoteurClasse, autre, 7, 0}, TCas{GenreMoteurProfesseur, prof, 7, 0}}) {
    SCOPED_TRACE(::testing::Message() << int{k.Genre2} << " " << k.Ressource2 << " week " << k.Semaine);
    m.Construire(e, cours, k.Genre2, k.Ressource2, 0, 0, false, MotAnnee);
    EXPECT_EQ(m.Poids(e, poids)[static_cast<std::size_t>(k.Semaine - 1)], k.Poids);
  }
  // Weeks the course may not take: nothing filled, no place, no weight.
  m.Construire(e, cours, 0, 0, 0, 0, false, essai::SemainesEntre(31, 52));
  EXPECT_TRUE(m.EstVide());
  EXPECT_TRUE(m.PlacesOccupees(35, 4).none());
  EXPECT_EQ(m.Poids(e, poids), std::vector<std::int32_t>(52, 0));
}

// A father of four steps at place 10, its child at offset 0 holding a teacher of one course at a
// time and a room of two: another course of the teacher at places 12 and 13 in week A takes
// steps 2 and 3 of week A; the room is over-full only where two other courses hold it; a
// sibling holding the teacher counts at its offset while the father is off the grid. The child
// itself never counts, and a cycle of fathers ends the reading.
TEST(MasqueCoursOccupation, TheFathersStepsTakenByTheResourcesOfAChild) {
  essai::TEcole e;
  const std::uint32_t prof = e.AjouterRessource(GenreMoteurProfesseur);
  const std::uint32_t salle = e.AjouterRessource(GenreMoteurSalle, 2);
  const std::uint32_t pere = e.AjouterCours(coursFamille(10, 4, EtatPose, ParentePere));
  const std::uint32_t fils = e.AjouterCours(coursFamille(0, 1, EtatPose, ParenteFils, pere));
  e.Lier(fils, GenreMoteurProfesseur, prof);
  e.Lier(fils, GenreMoteurSalle, salle);
  const std::uint32_t autreProf = e.AjouterCours(coursFamille(12, 2, EtatPose, ParenteSimple, 0, PeriodeSemaineA));
  e.Lier(autreProf, GenreMoteurProfesseur, prof);
  for (const std::uint32_t place : {10u, 11u, 11u}) {
    const std::uint32_t s = e.AjouterCours(coursFamille(place, 1, EtatPose, ParenteSimple));
    e.Lier(s, GenreMoteurSalle, salle);
  }
  std::vector<std::uint32_t> a, b;
  OccupationRessourcesDuFils(e, fils, a, b);
  EXPECT_EQ(a, (std::vector<std::uint32_t>{0, 1, 1, 1}));
  EXPECT_EQ(b, (std::vector<std::uint32_t>{0, 1, 0, 0}));

  // Off the grid: the siblings at their offsets, the other courses not.
  e.Un(pere).Etat = EtatNonPlace;
  const std::uint32_t frere = e.AjouterCours(coursFamille(3, 1, EtatPose, ParenteFils, pere, PeriodeSemaineB));
  e.Lier(frere, GenreMoteurProfesseur, prof);
  OccupationRessourcesDuFils(e, fils, a, b);
  EXPECT_EQ(a, (std::vector<std::uint32_t>{0, 0, 0, 0}));
  EXPECT_EQ(b, (std::vector<std::uint32_t>{0, 0, 0, 1}));

  // A course that is no child leaves the arrays as they were; so does a child its own father.
  std::vector<std::uint32_t> x{7}, y{7};
  OccupationRessourcesDuFils(e, autreProf, x, y);
  EXPECT_EQ(x, std::vector<std::uint32_t>{7});
  e.Un(fils).CoursPere = fils;
  OccupationRessourcesDuFils(e, fils, x, y);
  EXPECT_EQ(y, std::vector<std::uint32_t>{7});
}
