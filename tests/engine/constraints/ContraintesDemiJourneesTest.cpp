// The working-time rules: guaranteed free days and half-days, worked half-days and the
// guaranteed shortened days.
#include <gtest/gtest.h>

#include "engine/OutilsRegles.h"

using namespace brevanor;
using essai::CoursRegle;
using essai::TEvaluationRegles;

namespace {
struct DemiJourneesFixture : TEvaluationRegles {
  std::uint32_t Prof = Ecole.AjouterRessource(GenreMoteurProfesseur);
  std::uint32_t Classe = Ecole.AjouterRessource(GenreMoteurClasse);
  TypeParametresContraintesRessource& Reglages(std::uint8_t genre, std::uint32_t numero) {
    TypeParametresContraintesRessource& p = Regles.Parametres[{genre, numero}];
    p.MaxMatinsTravailles = p.MaxApresMidisTravailles = SansMaxDemiJournees;
    return p;
  }
  // A course of the resource on each day given, at step `pas` of the day.
  void CoursLesJours(std::uint8_t genre, std::uint32_t numero, std::initializer_list<std::uint32_t> jours,
                     std::uint32_t pas = 1, std::uint32_t duree = 1) {
    for (std::uint32_t j : jours) Cours(CoursRegle(j * 10 + pas, duree), {{genre, numero}});
  }
  TMotSemaines Refusees(std::uint32_t premiere, std::uint32_t derniere, std::uint32_t cause) const {
    TMotSemaines places = 0;
    for (std::uint32_t p = premiere; p <= derniere; ++p)
      if (RefusePour(p, 1, cause)) places |= TMotSemaines{1} << (p - premiere);
    return places;
  }
};
}  // namespace

TEST(ContraintesDemiJournees, JoursLibresGarantisEtJourFerme) {
  DemiJourneesFixture f;
  f.Parametres.DemiJourneeLibre[4] = {true, true};
  f.Reglages(GenreMoteurProfesseur, f.Prof).JoursLibresGarantis = 1;
  f.CoursLesJours(GenreMoteurProfesseur, f.Prof, {0, 1, 2});
  const std::uint32_t c = f.Cours(CoursRegle(0, 1, EtatNonPlace), {{GenreMoteurProfesseur, f.Prof}});
  // The closed day counts first as the free day: day 3 may be taken.
  f.Evaluer(c);
  EXPECT_EQ(f.Refusees(30, 39, DiagPlageHoraireGarantie), 0u);
  // Two free days to keep: the closed one and day 3, which is refused whole.
  f.Reglages(GenreMoteurProfesseur, f.Prof).JoursLibresGarantis = 2;
  f.Evaluer(c);
  EXPECT_EQ(f.Refusees(30, 39, DiagPlageHoraireGarantie), 0x3FFu);
  EXPECT_EQ(f.Refusees(0, 9, DiagPlageHoraireGarantie), 0u);
  // A class has no guaranteed free days.
  const std::uint32_t k = f.Cours(CoursRegle(0, 1, EtatNonPlace), {{GenreMoteurClasse, f.Classe}});
  f.Reglages(GenreMoteurClasse, f.Classe).JoursLibresGarantis = 2;
  f.Evaluer(k);
  EXPECT_EQ(f.Refusees(30, 39, DiagPlageHoraireGarantie), 0u);
}

TEST(ContraintesDemiJournees, DemiJoursLibresGarantis) {
  DemiJourneesFixture f;
  // Mornings 0 to 4, afternoons 5 to 9; the teacher works every morning but day 4's and
  // every afternoon; one free half-day to keep: day 4's morning.
  f.Reglages(GenreMoteurProfesseur, f.Prof).DemiJoursLibresGarantis = 1;
  f.CoursLesJours(GenreMoteurProfesseur, f.Prof, {0, 1, 2, 3}, 1);
  f.CoursLesJours(GenreMoteurProfesseur, f.Prof, {0, 1, 2, 3, 4}, 7);
  const std::uint32_t c = f.Cours(CoursRegle(0, 1, EtatNonPlace), {{GenreMoteurProfesseur, f.Prof}});
  f.Evaluer(c);
  EXPECT_EQ(f.Refusees(40, 49, DiagPlageHoraireGarantie), 0x1Fu);
  EXPECT_EQ(f.Refusees(20, 29, DiagPlageHoraireGarantie), 0u);
}

TEST(ContraintesDemiJournees, DemiJourneesTravaillees) {
  DemiJourneesFixture f;
  const std::uint32_t c = f.Cours(CoursRegle(0, 1, EtatNonPlace), {{GenreMoteurProfesseur, f.Prof}});
  f.CoursLesJours(GenreMoteurProfesseur, f.Prof, {0, 1, 2, 3, 4}, 1);
  f.CoursLesJours(GenreMoteurProfesseur, f.Prof, {0, 1, 2, 3, 4}, 7);
  // No maximum and half-day work off: the rule does not run.
  f.Reglages(GenreMoteurProfesseur, f.Prof);
  f.Evaluer(c);
  EXPECT_EQ(f.Refusees(0, 49, DiagDemiJourneeTravaillee), 0u);
  // At most one morning: the mornings of the days without one are refused.
  const std::uint32_t k = f.Cours(CoursRegle(0, 1, EtatNonPlace), {{GenreMoteurClasse, f.Classe}});
  f.CoursLesJours(GenreMoteurClasse, f.Classe, {0}, 1);
  f.Reglages(GenreMoteurClasse, f.Classe).MaxMatinsTravailles = 1;
  f.Evaluer(k);
  EXPECT_EQ(f.Refusees(10, 19, DiagDemiJourneeTravaillee), 0x1Fu);
  EXPECT_EQ(f.Refusees(0, 9, DiagDemiJourneeTravaillee), 0u);
}

TEST(ContraintesDemiJournees, TravailEnDemiJournee) {
  DemiJourneesFixture f;
  f.Reglages(GenreMoteurClasse, f.Classe).TravailEnDemiJournee = true;
  f.CoursLesJours(GenreMoteurClasse, f.Classe, {0}, 1);
  const std::uint32_t k = f.Cours(CoursRegle(0, 1, EtatNonPlace), {{GenreMoteurClasse, f.Classe}});
  f.Evaluer(k);
  // Below every maximum, the afternoon of the day whose morning is worked is refused.
  EXPECT_EQ(f.Refusees(0, 9, DiagDemiJourneeTravaillee), 0x3E0u);
  EXPECT_EQ(f.Refusees(10, 19, DiagDemiJourneeTravaillee), 0u);
  // A two-step course from step 4 takes both half-days of a fresh day.
  const std::uint32_t long_ = f.Cours(CoursRegle(0, 2, EtatNonPlace), {{GenreMoteurClasse, f.Classe}});
  f.Evaluer(long_);
  EXPECT_EQ(f.Refusees(10, 19, DiagDemiJourneeTravaillee), 0x10u);
}

TEST(ContraintesDemiJournees, JoursEcourtesGarantis) {
  DemiJourneesFixture f;
  // One day a week starts after step 2; the mornings of days 0 to 3 already start earlier.
  f.Reglages(GenreMoteurProfesseur, f.Prof).JoursEcourtesMatin = {1, 2};
  f.CoursLesJours(GenreMoteurProfesseur, f.Prof, {0, 1, 2, 3}, 0);
  // A course between the limits counts for nothing.
  f.CoursLesJours(GenreMoteurProfesseur, f.Prof, {4}, 5);
  const std::uint32_t c = f.Cours(CoursRegle(0, 1, EtatNonPlace), {{GenreMoteurProfesseur, f.Prof}});
  f.Evaluer(c);
  EXPECT_EQ(f.Refusees(40, 49, DiagJoursEcourtesGarantis), 0x3u);
  EXPECT_EQ(f.Refusees(0, 39, DiagJoursEcourtesGarantis), 0u);
  // With one day to spare nothing is refused.
  f.Reglages(GenreMoteurProfesseur, f.Prof).JoursEcourtesMatin = {0, 2};
  f.Evaluer(c);
  EXPECT_EQ(f.Refusees(0, 49, DiagJoursEcourtesGarantis), 0u);
}

// A course of a teacher and a class, and one of the class alone: the settings of each resource
// are asked of the tables' state once for all the rules of its pass, and every rule follows a
// change of either resource's settings from one evaluation to the next (the state moved on),
// whichever course the evaluation before was of.
TEST(ContraintesDemiJournees, ReglagesLusUneFoisParPassageEtSuivisDUneEvaluationALAutre) {
  DemiJourneesFixture f;
  f.Regles.EtatParametres = 1;
  auto& prof = f.Reglages(GenreMoteurProfesseur, f.Prof);
  auto& classe = f.Reglages(GenreMoteurClasse, f.Classe);
  // The teacher's mornings of days 0 to 3 start early; the class works day 0's morning.
  f.CoursLesJours(GenreMoteurProfesseur, f.Prof, {0, 1, 2, 3}, 0);
  f.CoursLesJours(GenreMoteurClasse, f.Classe, {0}, 1);
  const std::uint32_t deux =
      f.Cours(CoursRegle(0, 1, EtatNonPlace), {{GenreMoteurProfesseur, f.Prof}, {GenreMoteurClasse, f.Classe}});
  const std::uint32_t seule = f.Cours(CoursRegle(0, 1, EtatNonPlace), {{GenreMoteurClasse, f.Classe}});
  constexpr std::int32_t sans = SansMaxDemiJournees;
  const struct {
    std::int32_t Ecourtes;  // the teacher's shortened mornings a week (earliest start step 2)
    std::int32_t Matins;    // the class's maximum of worked mornings
    std::int32_t Libres;    // the teacher's guaranteed free days
    bool Change;            // the settings changed: the state moves on, each resource is read again
    bool ClasseSeule;       // the class's course evaluated, else the course of both
    TMotSemaines Ecourtees, Travaillees, Garanties;  // refused steps of days 4, 1 and 4
  } suite[] = {
      {1, 1, 0, true, false, 0x3, 0x1F, 0},      {1, sans, 0, true, true, 0, 0, 0},
      {1, 1, 0, true, true, 0, 0x1F, 0},         {0, 1, 0, true, false, 0, 0x1F, 0},
      {0, 1, 0, false, false, 0, 0x1F, 0},       {0, sans, 0, true, false, 0, 0, 0},
      {1, sans, 1, true, false, 0x3, 0, 0x3FF},  {1, 1, 0, true, false, 0x3, 0x1F, 0},
  };
  for (std::size_t i = 0; i < std::size(suite); ++i) {
    const auto& e = suite[i];
    prof.JoursEcourtesMatin = {e.Ecourtes, 2};
    prof.JoursLibresGarantis = e.Libres;
    classe.MaxMatinsTravailles = e.Matins;
    if (e.Change) ++f.Regles.EtatParametres;
    const std::size_t lectures = f.Regles.LecturesParametres, etats = f.Regles.EtatsDemandes;
    f.Evaluer(e.ClasseSeule ? seule : deux);
    const std::size_t ressources = e.ClasseSeule ? 1 : 2;
    EXPECT_EQ(f.Refusees(40, 49, DiagJoursEcourtesGarantis), e.Ecourtees) << "step " << i;
    EXPECT_EQ(f.Refusees(10, 19, DiagDemiJourneeTravaillee), e.Travaillees) << "step " << i;
    EXPECT_EQ(f.Refusees(40, 49, DiagPlageHoraireGarantie), e.Garanties) << "step " << i;
    EXPECT_EQ(f.Regles.LecturesParametres - lectures, e.Change ? ressources : 0u) << "step " << i;
    EXPECT_EQ(f.Regles.EtatsDemandes - etats, ressources) << "step " << i;
  }
}
