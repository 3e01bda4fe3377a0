// The rules on the other courses of a resource: week spread, the other parts of a class,
// fortnight balance, non-simultaneity and room capacity.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <tuple>

#include "engine/OutilsRegles.h"

using namespace brevanor;
using essai::CoursRegle;
using essai::TEvaluationRegles;

namespace {
struct RepartitionFixture : TEvaluationRegles {
  std::uint32_t Prof = Ecole.AjouterRessource(GenreMoteurProfesseur);
  std::uint32_t Classe = Ecole.AjouterRessource(GenreMoteurClasse);
};
}  // namespace

TEST(ContraintesRepartition, CauseSelonLEtatDuCoursGenant) {
  RepartitionFixture f;
  const std::uint32_t c = f.Cours(CoursRegle(0, 1, EtatNonPlace), {{GenreMoteurProfesseur, f.Prof}});
  const struct {
    std::uint8_t Etat;
    std::uint32_t Place, Cause;
  } cas[] = {{EtatImpose, 3, DiagOccupeVerrouilleDure}, {EtatToujoursPose, 5, DiagOccupeVerrouilleSouple},
             {EtatPose, 7, DiagOccupe}};
  for (const auto& k : cas) f.Cours(CoursRegle(k.Place, 1, k.Etat), {{GenreMoteurProfesseur, f.Prof}});
  f.Evaluer(c);
  for (const auto& k : cas) EXPECT_EQ(f.Valeurs->Causes(1, k.Place), TypeDiagnostics::De({k.Cause})) << k.Place;
  EXPECT_FALSE(f.Refuse(4, 1));
}

TEST(ContraintesRepartition, GenantDeQuinzaineEtRessourceMultiple) {
  RepartitionFixture f;
  const std::uint32_t c = f.Cours(CoursRegle(0, 2, EtatNonPlace), {{GenreMoteurClasse, f.Classe}});
  f.Cours(CoursRegle(12, 1, EtatPose, MotAnnee, PeriodeSemaineA), {{GenreMoteurClasse, f.Classe}});
  f.Cours(CoursRegle(16, 1, EtatPose, MotAnnee, PeriodeSemaineQ), {{GenreMoteurClasse, f.Classe}});
  f.Evaluer(c);
  EXPECT_EQ(f.SemainesCause(12, DiagOccupe), essai::SemainesQ1);
  EXPECT_EQ(f.SemainesCause(11, DiagOccupe), essai::SemainesQ1);
  EXPECT_EQ(f.SemainesCause(16, DiagOccupe), MotAnnee);
  // A teacher who can hold two courses at once is not blocked.
  const std::uint32_t double_ = f.Ecole.AjouterRessource(GenreMoteurProfesseur, 2);
  const std::uint32_t d = f.Cours(CoursRegle(0, 1, EtatNonPlace), {{GenreMoteurProfesseur, double_}});
  f.Cours(CoursRegle(4, 1), {{GenreMoteurProfesseur, double_}});
  f.Evaluer(d);
  EXPECT_FALSE(f.Refuse(4, 1));
}

TEST(ContraintesRepartition, CapaciteDUneSalle) {
  RepartitionFixture f;
  const std::uint32_t salle = f.Ecole.AjouterRessource(GenreMoteurSalle, 2);
  const std::uint32_t c = f.Cours(CoursRegle(0, 1, EtatNonPlace), {{GenreMoteurSalle, salle}});
  f.Cours(CoursRegle(4, 1), {{GenreMoteurSalle, salle}});
  f.Cours(CoursRegle(6, 1, EtatImpose), {{GenreMoteurSalle, salle}});
  f.Cours(CoursRegle(6, 1), {{GenreMoteurSalle, salle}});
  f.Evaluer(c);
  // One course at 4 leaves room for one more; two at 6 fill the room.
  EXPECT_FALSE(f.Refuse(4, 1));
  EXPECT_TRUE(f.RefusePour(6, 1, DiagPicOccupation));
  EXPECT_TRUE(f.RefusePour(6, 1, DiagOccupeVerrouilleDure));
  // A course that needs the room three times is refused everywhere before any course.
  const std::uint32_t trois = f.Cours(CoursRegle(0, 1, EtatNonPlace), {});
  for (int i = 0; i < 3; ++i) f.Ecole.Lier(trois, GenreMoteurSalle, salle);
  f.Evaluer(trois);
  for (std::uint32_t p = 0; p < 50; ++p) EXPECT_TRUE(f.RefusePour(p, 1, DiagOccupe)) << p;
  for (std::uint32_t p : {0u, 49u}) EXPECT_EQ(f.Valeurs->Causes(1, p), TypeDiagnostics::De({DiagOccupe})) << p;
}

// A father evaluated with its children in a room for two: a start is refused where, on a week,
// the children in the room at an offset and the courses already there exceed the room's
// capacity; presences and occupations that differ from week to week (a child and a course in
// one fortnight only) are read week by week.
TEST(ContraintesRepartition, CapaciteDUneSalleAuxFilsDUnPere) {
  RepartitionFixture f;
  const std::uint32_t salle = f.Ecole.AjouterRessource(GenreMoteurSalle, 2);
  TCoursMoteur pere = CoursRegle(0, 3, EtatNonPlace);
  pere.Parente = ParentePere;
  const std::uint32_t p = f.Cours(pere, {{GenreMoteurSalle, salle}});
  // In the room: offset 0 on every week, offset 1 on Q1 weeks, offset 2 twice on Q1 weeks.
  std::array<std::array<std::int32_t, 3>, 2> presence{{{1, 1, 2}, {1, 0, 0}}};  // Q1, Q2
  for (const auto& [decalage, duree, semaines] :
       {std::tuple{0u, 1u, MotAnnee}, {1u, 2u, essai::SemainesQ1}, {2u, 1u, essai::SemainesQ1}}) {
    TCoursMoteur fils = CoursRegle(decalage, duree, EtatNonPlace, semaines);
    fils.Parente = ParenteFils;
    fils.CoursPere = p;
    f.Cours(fils, {{GenreMoteurSalle, salle}});
  }
  // Already in the room: one course at 12 on every week, one at 25 on Q2 weeks, two at 33.
  std::array<std::array<std::int32_t, 50>, 2> occupees{};
  for (const auto& [place, semaines] : {std::pair{12u, MotAnnee}, {25u, essai::SemainesQ2}, {33u, MotAnnee}, {33u, MotAnnee}}) {
    f.Cours(CoursRegle(place, 1, EtatPose, semaines), {{GenreMoteurSalle, salle}});
    for (std::size_t q = 0; q < 2; ++q)
      if ((semaines & (q == 0 ? essai::SemainesQ1 : essai::SemainesQ2)) != 0) ++occupees[q][place];
  }
  f.Evaluer(p);
  std::uint32_t refusees = 0;
  for (std::uint32_t s = 0; s < 50; ++s) {
    TMotSemaines attendues = 0;
    for (std::size_t q = 0; q < 2 && s % 10 + 3 <= 10; ++q)
      for (std::uint32_t k = 0; k < 3; ++k)
        if (s % 10 + k < 10 && presence[q][k] + occupees[q][s + k] > 2)
          attendues |= q == 0 ? essai::SemainesQ1 : essai::SemainesQ2;
    EXPECT_EQ(f.SemainesCause(s, DiagPicOccupation), attendues & MotAnnee) << s;
    refusees += attendues != 0;
  }
  EXPECT_EQ(refusees, 4u);
}

TEST(ContraintesRepartition, EquilibreDesQuinzaines) {
  RepartitionFixture f;
  f.Parametres.Regles.EquilibrerQuinzainesMatiere = true;
  f.Services.PoidsMatieres = nullptr;
  auto cours = [&](std::uint8_t periode, std::uint8_t etat, std::uint32_t place, std::uint32_t duree) {
    TCoursMoteur k = CoursRegle(place, duree, etat, SemainesDeFrequence(f.Parametres, periode) & MotAnnee, periode);
    k.Matiere = 3;
    return f.Cours(k, {{GenreMoteurClasse, f.Classe}});
  };
  cours(PeriodeSemaineB, EtatPose, 20, 2);
  cours(PeriodeSemaineA, EtatPose, 30, 1);
  // The subjects of the evaluated course come from the set's subject list.
  struct TMatiereSeule : IPoidsMatieres {
    void MatieresDuCours(std::uint32_t, std::uint8_t, std::uint32_t, std::vector<std::uint32_t>& m) override {
      m.push_back(3);
    }
  } matieres;
  f.Services.PoidsMatieres = &matieres;
  const std::uint32_t q = cours(PeriodeSemaineQ, EtatNonPlace, 0, 1);
  const std::uint32_t b = cours(PeriodeSemaineB, EtatNonPlace, 0, 1);
  // Q2 carries 2 steps, Q1 1: the either-fortnight course loses the Q2 weeks.
  f.Evaluer(q);
  EXPECT_EQ(f.SemainesCause(0, DiagRepartitionQuinzaine), essai::SemainesQ2);
  EXPECT_EQ(f.SemainesCause(45, DiagRepartitionQuinzaine), essai::SemainesQ2);
  // A Q2 course loses nothing when Q1 is the lighter one.
  f.Evaluer(b);
  EXPECT_EQ(f.SemainesCause(0, DiagRepartitionQuinzaine), 0u);
  // Equal loads: nothing.
  cours(PeriodeSemaineA, EtatPose, 35, 1);
  f.Evaluer(q);
  EXPECT_EQ(f.SemainesCause(0, DiagRepartitionQuinzaine), 0u);
}

TEST(ContraintesRepartition, RepartitionSurLesSemaines) {
  RepartitionFixture f;
  // Places per week by week: 10 on weeks 1 and 2, 4 on week 3, 9 on week 4.
  std::array<std::uint32_t, 52> charge{};
  charge.fill(10);
  charge[2] = 4;
  charge[3] = 9;
  f.Regles.Charges[{GenreMoteurClasse, f.Classe}] = charge;
  const std::uint32_t c = f.Cours(CoursRegle(0, 1, EtatNonPlace), {{GenreMoteurClasse, f.Classe}});
  const TMotSemaines semaines = MotSemaine(1) | MotSemaine(3) | MotSemaine(4);
  f.Evaluer(c, semaines, {}, 0);
  // Deficits 0, 6 and 1 (minimum 0): bonuses 2 x min(d, 10) div 2.
  EXPECT_EQ(f.Valeur(7, 1), 0);
  EXPECT_EQ(f.Valeur(7, 3), 6);
  EXPECT_EQ(f.Valeur(7, 4), 1);
  // Only with the resource evaluation.
  f.Evaluer(c, semaines, {}, 1);
  EXPECT_EQ(f.Valeur(7, 3), 0);
}

// The week spread, summed once for all the resources of one evaluation, is summed again at the
// next evaluation of the same course on the same weeks: loads changed between the two count.
TEST(ContraintesRepartition, RepartitionSurLesSemainesRelueAChaqueEvaluation) {
  RepartitionFixture f;
  std::array<std::uint32_t, 52> charge{};
  charge.fill(10);
  charge[2] = 4;
  f.Regles.Charges[{GenreMoteurClasse, f.Classe}] = charge;
  const std::uint32_t c = f.Cours(CoursRegle(0, 1, EtatNonPlace), {{GenreMoteurClasse, f.Classe}});
  const TMotSemaines semaines = MotSemaine(1) | MotSemaine(3);
  f.Evaluer(c, semaines, {}, 0);
  EXPECT_EQ(f.Valeur(7, 1), 0);
  EXPECT_EQ(f.Valeur(7, 3), 6);
  charge[0] = 7;
  charge[2] = 10;
  f.Regles.Charges[{GenreMoteurClasse, f.Classe}] = charge;
  f.Evaluer(c, semaines, {}, 0);
  EXPECT_EQ(f.Valeur(7, 1), 3);
  EXPECT_EQ(f.Valeur(7, 3), 0);
}

// The week spread over two classes and a part of uneven loads, against each relation's deficits
// counted from its own most loaded week: the course not placed, placed on every week evaluated,
// placed on some of them (a placed course is evaluated on its own weeks, its steps off their
// loads, never below 0). Each of the course's three resources evaluated adds the spread once.
// Some of the resources loaded alike on every week (those the rule leaves out of its sums): the
// values stay those of the deficits counted with them, none at all when every load is even.
TEST(ContraintesRepartition, RepartitionSurLesSemainesDeRessourcesChargeesInegalement) {
  const TMotSemaines evaluees = essai::SemainesEntre(1, 40) & ~MotSemaine(7);
  struct TCas {
    const char* Nom;
    std::uint8_t Etat;
    TMotSemaines Semaines;
    std::size_t Egales;  // the first resources loaded alike on every week
  };
  for (const TCas& cas : {TCas{"non placé", EtatNonPlace, MotAnnee, 0}, TCas{"placé toute l'année", EtatPose, MotAnnee, 0},
                          TCas{"placé en partie", EtatPose, essai::SemainesEntre(5, 30), 0},
                          TCas{"non placé, une classe chargée également", EtatNonPlace, MotAnnee, 1},
                          TCas{"placé toute l'année, deux classes chargées également", EtatPose, MotAnnee, 2},
                          TCas{"placé en partie, une classe chargée également", EtatPose, essai::SemainesEntre(5, 30), 1},
                          TCas{"toutes chargées également", EtatPose, MotAnnee, 3}}) {
    SCOPED_TRACE(cas.Nom);
    RepartitionFixture f;
    const std::uint32_t autre = f.Ecole.AjouterRessource(GenreMoteurClasse);
    const std::uint32_t partie = f.Ecole.AjouterRessource(GenreMoteurPartie);
    std::uint32_t graine = 7;
    const auto tirer = [&graine] {
      graine = graine * 1103515245u + 12345u;
      return (graine >> 16) % 9;
    };
    const std::uint32_t duree = 3;
    std::vector<std::array<std::uint32_t, 52>> charges;
    for (const TGenreNumeroMoteur r : {TGenreNumeroMoteur{GenreMoteurClasse, f.Classe},
                                       TGenreNumeroMoteur{GenreMoteurClasse, autre},
                                       TGenreNumeroMoteur{GenreMoteurPartie, partie}}) {
      std::array<std::uint32_t, 52> charge{};
      for (std::uint32_t& c : charge) c = tirer();
      if (charges.size() < cas.Egales) charge.fill(2 + 3 * static_cast<std::uint32_t>(charges.size()));
      f.Regles.Charges[{r.Genre, r.Numero}] = charge;
      charges.push_back(charge);
    }
    const std::uint32_t c = f.Cours(CoursRegle(0, duree, cas.Etat, cas.Semaines),
                                    {{GenreMoteurClasse, f.Classe}, {GenreMoteurClasse, autre}, {GenreMoteurPartie, partie}});
    f.Evaluer(c, evaluees, {}, 0);

    const bool place = cas.Etat == EtatPose;
    const TMotSemaines semaines = place ? evaluees & cas.Semaines : evaluees;
    std::array<std::int64_t, 52> deficit{};
    for (const std::array<std::uint32_t, 52>& charge : charges) {
      std::array<std::int64_t, 52> v{};
      std::int64_t plus = 0;
      for (std::int32_t w = 1; w <= 52; ++w) {
        if (!MotContient(semaines, w)) continue;
        const std::size_t i = static_cast<std::size_t>(w - 1);
        v[i] = place ? std::max<std::int64_t>(0, std::int64_t{charge[i]} - duree) : charge[i];
        plus = std::max(plus, v[i]);
      }
      for (std::int32_t w = 1; w <= 52; ++w)
        if (MotContient(semaines, w)) deficit[static_cast<std::size_t>(w - 1)] += plus - v[static_cast<std::size_t>(w - 1)];
    }
    std::int64_t minimum = INT64_MAX;
    for (std::int32_t w = 1; w <= 52; ++w)
      if (MotContient(semaines, w)) minimum = std::min(minimum, deficit[static_cast<std::size_t>(w - 1)]);
    const std::int64_t pj = f.Parametres.Dimensions.PlacesParJour, u = f.Parametres.Dimensions.FacteursPas[1];
    std::set<std::int64_t> bonus;
    for (std::int32_t w = 1; w <= 52; ++w) {
      if (!MotContient(semaines, w)) continue;
      const std::int64_t d = std::min(deficit[static_cast<std::size_t>(w - 1)] - minimum, pj);
      bonus.insert(2 * d / u);
      EXPECT_EQ(f.Valeur(12, w), 3 * (2 * d / u)) << w;
    }
    if (cas.Egales < 3) {
      EXPECT_GT(bonus.size(), 3u);
    } else {
      EXPECT_EQ(bonus, std::set<std::int64_t>{0});
    }
  }
}

// A father whose children are placed on different weeks, over a class loaded alike on every
// week and one loaded unevenly: each child's steps come off some of the weeks evaluated only, so
// the even load counts. The values are those of the loads copied out and summed relation by
// relation.
TEST(ContraintesRepartition, RepartitionSurLesSemainesDUnPereAuxFilsDeSemainesDifferentes) {
  RepartitionFixture f;
  const std::uint32_t autre = f.Ecole.AjouterRessource(GenreMoteurClasse);
  std::array<std::uint32_t, 52> egale{}, inegale{};
  egale.fill(6);
  for (std::size_t i = 0; i < 52; ++i) inegale[i] = static_cast<std::uint32_t>(i * 7 % 5);
  f.Regles.Charges[{GenreMoteurClasse, f.Classe}] = egale;
  f.Regles.Charges[{GenreMoteurClasse, autre}] = inegale;
  TCoursMoteur pere = CoursRegle(0, 2, EtatNonPlace);
  pere.Parente = ParentePere;
  const std::uint32_t p = f.Cours(pere, {{GenreMoteurClasse, f.Classe}, {GenreMoteurClasse, autre}});
  for (const TMotSemaines semaines : {essai::SemainesEntre(1, 20), essai::SemainesEntre(15, 40)}) {
    TCoursMoteur fils = CoursRegle(0, 2, EtatPose, semaines);
    fils.Parente = ParenteFils;
    fils.CoursPere = p;
    f.Cours(fils, {{GenreMoteurClasse, f.Classe}, {GenreMoteurClasse, autre}});
  }
  const auto valeurs = [&](bool enPlace) {
    f.Regles.ChargesEnPlace = enPlace;
    f.Evaluer(p, essai::SemainesEntre(1, 40), {}, 0);
    std::vector<std::int32_t> v;
    for (std::int32_t w = 1; w <= 52; ++w)
      for (std::uint32_t s = 0; s < f.Parametres.Dimensions.NombrePlaces; ++s) v.push_back(f.Valeur(s, w));
    return v;
  };
  const std::vector<std::int32_t> copiees = valeurs(false);
  EXPECT_GT(std::set<std::int32_t>(copiees.begin(), copiees.end()).size(), 2u);
  EXPECT_EQ(valeurs(true), copiees);
}

TEST(ContraintesRepartition, CoursDesAutresParties) {
  RepartitionFixture f;
  f.Parametres.Regles.Poids[1] = 6;
  const std::uint32_t a = f.Ecole.AjouterPartie(f.Classe), b = f.Ecole.AjouterPartie(f.Classe),
                      liee = f.Ecole.AjouterPartie(f.Classe);
  f.Ecole.LierParties(a, liee);
  const std::uint32_t c = f.Cours(CoursRegle(0, 1, EtatNonPlace), {{GenreMoteurPartie, a}});
  f.Cours(CoursRegle(12, 2), {{GenreMoteurPartie, b}});
  f.Cours(CoursRegle(30, 1), {{GenreMoteurPartie, liee}});
  f.Evaluer(c, MotAnnee, {}, 0);
  EXPECT_EQ(f.Valeur(12, 1), 3);
  EXPECT_EQ(f.Valeur(13, 1), 3);
  EXPECT_EQ(f.Valeur(30, 1), 0);
}
