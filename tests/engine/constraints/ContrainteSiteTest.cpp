// The site rule: travel times, changes of site at the breaks and the changes of a day.
#include <gtest/gtest.h>

#include "engine/OutilsRegles.h"
#include "engine/constraints/ContrainteSite.h"

using namespace brevanor;
using essai::CoursRegle;
using essai::TEvaluationRegles;

namespace {
struct SiteFixture : TEvaluationRegles {
  std::uint32_t Prof = Ecole.AjouterRessource(GenreMoteurProfesseur);
  std::uint32_t SalleA = Ecole.AjouterRessource(GenreMoteurSalle);
  std::uint32_t SalleB = Ecole.AjouterRessource(GenreMoteurSalle);
  SiteFixture() {
    Ecole.Sites[SalleA] = 1;
    Ecole.Sites[SalleB] = 2;
    Parametres.Regles.ModeTransitionsSites = 1;
    Parametres.Regles.MaxTransitionsProfesseurs = 3;
  }
  std::uint32_t Sur(std::uint32_t salle, std::uint32_t place, std::uint32_t duree, std::uint8_t etat = EtatPose) {
    return Cours(CoursRegle(place, duree, etat), {{GenreMoteurProfesseur, Prof}, {GenreMoteurSalle, salle}});
  }
  TMotSemaines Refusees(std::uint32_t cause) const {
    TMotSemaines places = 0;
    for (std::uint32_t p = 0; p < 10; ++p)
      if (RefusePour(p, 1, cause)) places |= TMotSemaines{1} << p;
    return places;
  }
};
}  // namespace

TEST(ContrainteSite, CodesDesSites) {
  const std::uint32_t un[] = {4}, autre[] = {5}, deux[] = {4, 5};
  EXPECT_EQ(CodeSites({}), 0);
  EXPECT_EQ(CodeSites(un), 4);
  EXPECT_EQ(CodeSites(deux), -1);
  EXPECT_FALSE(SitesDifferents(un, un));
  EXPECT_TRUE(SitesDifferents(un, autre));
  EXPECT_TRUE(SitesDifferents(deux, deux));
  EXPECT_FALSE(SitesDifferents({}, deux));
  EXPECT_TRUE(CodesSitesDifferents(-1, -1));
  EXPECT_FALSE(CodesSitesDifferents(0, 3));
}

TEST(ContrainteSite, DureeDeTrajet) {
  SiteFixture f;
  f.Regles.Trajets[{1, 2}] = 3;
  f.Regles.Trajets[{2, 1}] = 3;
  f.Sur(f.SalleB, 4, 2);
  const std::uint32_t c = f.Sur(f.SalleA, 0, 2, EtatNonPlace);
  f.Evaluer(c);
  // The starts that would occupy a step of [6, 8] after it, of [1, 3] before it.
  EXPECT_EQ(f.Refusees(DiagSitesIncompatiblesDureeTrajet), 0b0111101111u);
  // One step each way: [6, 6] after it, [3, 3] before it.
  f.Regles.Trajets[{1, 2}] = 1;
  f.Regles.Trajets[{2, 1}] = 1;
  f.Evaluer(c);
  EXPECT_EQ(f.Refusees(DiagSitesIncompatiblesDureeTrajet), 0b0001101100u);
  // A travel time past the day is taken as the day: [6, 9] after it.
  f.Regles.Trajets[{2, 1}] = 4000000000u;
  f.Evaluer(c);
  EXPECT_EQ(f.Refusees(DiagSitesIncompatiblesDureeTrajet), 0b0111101100u);
  // Without a travel record, the rest of the day on both sides.
  f.Regles.Trajets.clear();
  f.Evaluer(c);
  EXPECT_EQ(f.Refusees(DiagSitesIncompatiblesDureeTrajet), 0b0111101111u);
  // The same site: nothing; sites not managed: nothing.
  const std::uint32_t memeSite = f.Sur(f.SalleB, 0, 2, EtatNonPlace);
  f.Evaluer(memeSite);
  EXPECT_EQ(f.Refusees(DiagSitesIncompatiblesDureeTrajet), 0u);
  f.Parametres.Regles.ModeTransitionsSites = 0;
  f.Evaluer(c);
  EXPECT_EQ(f.Refusees(DiagSitesIncompatiblesDureeTrajet), 0u);
}

TEST(ContrainteSite, ChangementsAuxPauses) {
  SiteFixture f;
  f.Parametres.Regles.ModeTransitionsSites = 2;
  f.Parametres.Regles.Pauses = {TPauseSiteMoteur{true, 4}, TPauseSiteMoteur{true, 8}, TPauseSiteMoteur{}};
  f.Regles.Trajets[{1, 2}] = 0;
  f.Regles.Trajets[{2, 1}] = 0;
  f.Sur(f.SalleB, 5, 2);
  const std::uint32_t c = f.Sur(f.SalleA, 0, 1, EtatNonPlace);
  f.Evaluer(c);
  EXPECT_EQ(f.Refusees(DiagSitesIncompatiblesHeureTransition), (1u << 4) | (1u << 7));
  EXPECT_EQ(f.Refusees(DiagSitesIncompatiblesDureeTrajet), 0u);
}

TEST(ContrainteSite, NombreDeChangementsDansLaJournee) {
  SiteFixture f;
  f.Parametres.Regles.MaxTransitionsProfesseurs = 1;
  f.Regles.Trajets[{1, 2}] = 0;
  f.Regles.Trajets[{2, 1}] = 0;
  f.Sur(f.SalleB, 2, 1);
  f.Sur(f.SalleA, 6, 1);
  const std::uint32_t c = f.Sur(f.SalleA, 0, 1, EtatNonPlace);
  f.Evaluer(c);
  // One change already: the gap before the course on the other site would make a second.
  EXPECT_EQ(f.Refusees(DiagSitesIncompatiblesNbTransitions), 0b11u);
  f.Parametres.Regles.MaxTransitionsProfesseurs = 2;
  f.Evaluer(c);
  EXPECT_EQ(f.Refusees(DiagSitesIncompatiblesNbTransitions), 0u);
}

TEST(ContrainteSite, SitesCandidatsDuJeu) {
  SiteFixture f;
  f.Regles.Trajets[{1, 2}] = 1;
  f.Regles.Trajets[{2, 1}] = 1;
  f.Regles.Trajets[{1, 3}] = 1;
  f.Regles.Trajets[{3, 1}] = 1;
  const std::uint32_t salleC = f.Ecole.AjouterRessource(GenreMoteurSalle);
  f.Ecole.Sites[salleC] = 1;
  f.Sur(salleC, 3, 1);
  // The course without room placed right after it: a candidate site 2 is retained, site 1 not.
  const std::uint32_t c = f.Cours(CoursRegle(4, 1), {{GenreMoteurProfesseur, f.Prof}});
  f.Construire();
  std::vector<std::uint32_t> retenus;
  const std::uint32_t candidats[] = {1, 2};
  f.Jeu->SitesIncompatibles(c, candidats, false, false, MotAnnee, retenus);
  EXPECT_EQ(retenus, std::vector<std::uint32_t>{2});
}
