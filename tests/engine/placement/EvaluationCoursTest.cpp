// The course evaluation over a base of two days of ten steps (30 minutes each, the midday
// window at step 5): the best place and its tie-breaking, the free places, the score, a placed
// course's own place, the cache of free-place counts, and on grids of other sizes the allowed
// places.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/constraints/ValeursPlaces.h"
#include "engine/constraints/subjects/ContraintesMatiereClasse.h"
#include "engine/placement/EvaluationCours.h"
#include "engine/placement/OutilsPlacement.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

// The odd weeks of the year, and the even ones.
constexpr TMotSemaines impaires = [] {
  TMotSemaines m = 0;
  for (std::int32_t s = 1; s <= 52; s += 2) m |= MotSemaine(s);
  return m;
}();
constexpr TMotSemaines paires = MotAnnee & ~impaires;

class EvaluationCoursEssai : public PlacementEssai {
 protected:
  TEvaluationCours& Evaluateur() { return EvaluationCours(contexte, 0); }
  TypeEvaluationCours Evaluer(std::uint32_t c) {
    TypeEvaluationCours r;
    Evaluateur().EvaluerCoursAvecRecherche(c, MotAnnee, r);
    return r;
  }
  void EcrirePeriode(std::uint32_t c, std::uint8_t periode) {
    TypeCours a = Lire(c);
    a.Periode = periode;
    ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), c, &a));
  }
};

}  // namespace

// Equal values everywhere: the place nearest the midday window wins (or the earliest under
// "Au plus tôt dans la journée"), then the earlier step, then the earlier day.
TEST_F(EvaluationCoursEssai, LesPlacesDeMemeValeurSeDepartagent) {
  struct Cas {
    const char* Nom;
    bool AutourDeMidi;
    std::uint32_t Duree;
    std::vector<std::uint32_t> Occupees;  // places of one-step courses of the same teacher
    std::uint32_t Attendue;
  } const cas[] = {
      {"ending at midday and starting at it: the earlier step", true, 1, {}, 4},
      {"the step before midday taken: the same step of the second day", true, 1, {4}, 14},
      {"on both days: the one starting at midday", true, 1, {4, 14}, 5},
      {"two steps ending at midday", true, 2, {}, 3},
      {"as early as possible", false, 1, {}, 0},
      {"as early as possible, the first steps taken", false, 2, {0, 11}, 1},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Nom);
    // Each case with a teacher of its own.
    const std::uint32_t enseignant = AjouterRessource(GenreProfesseur);
    for (std::uint32_t p : k.Occupees)
      ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(Cours(1, {{GenreProfesseur, enseignant}}), p)));
    Moteur().PlacerAutourDeMidi = k.AutourDeMidi;
    const std::uint32_t c = Cours(k.Duree, {{GenreProfesseur, enseignant}});
    const TypeEvaluationCours r = Evaluer(c);
    EXPECT_EQ(r.Place, k.Attendue);
    EXPECT_EQ(r.Periode, PS_SemaineAB);
    EXPECT_EQ(r.Semaines, MotAnnee);
    EXPECT_FALSE(r.Deplace);
    // Free places: every start that stays within its day and meets no other course.
    std::uint32_t libres = 0;
    for (std::uint32_t p = 0; p < 20; ++p) {
      bool libre = p % 10 + k.Duree <= 10;
      for (std::uint32_t o : k.Occupees) libre = libre && !(o >= p && o < p + k.Duree);
      libres += libre ? 1 : 0;
    }
    EXPECT_EQ(r.NombrePlaces, libres);
    // All places of equal value: the score is the allowed places' weight alone (no day left out).
    EXPECT_EQ(r.Note, static_cast<std::int32_t>(10 * libres * libres));
    // Mode 1 gives the count alone.
    TypeEvaluationCours compte;
    Evaluateur().EvaluerPlacesCours(c, EvaluationNombrePlaces, 0, {}, MotAnnee, false, compte);
    EXPECT_EQ(compte.NombrePlaces, libres);
    EXPECT_EQ(compte.Place, NonPlace());
  }
}

// A placed course: its own place is kept when as good as the best; an imposed course is
// never to be moved; a course placed elsewhere is.
TEST_F(EvaluationCoursEssai, LaPlaceDUnCoursPlace) {
  struct Cas {
    const char* Nom;
    std::uint32_t Place;
    std::uint8_t Etat;
    std::uint32_t Attendue;
    bool Deplace;
  } const cas[] = {
      {"placed at the best place", 4, EC_Pose, 4, false},
      {"placed at the same step of the other day", 14, EC_Pose, 14, false},
      {"placed as near midday but later in the day", 5, EC_Pose, 4, true},
      {"placed farther from midday", 8, EC_Pose, 4, true},
      {"always placed farther from midday", 8, EC_ToujoursPose, 4, true},
      {"imposed farther from midday", 8, EC_Impose, 4, false},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Nom);
    const std::uint32_t c = Cours(1, {{GenreProfesseur, AjouterRessource(GenreProfesseur)}});
    ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(c, k.Place)));
    Etat(c, k.Etat);
    const TypeEvaluationCours r = Evaluer(c);
    EXPECT_EQ(r.Place, k.Attendue);
    EXPECT_EQ(r.Deplace, k.Deplace);
  }
}

// No place at all: the score comes from the duration and the resources.
TEST_F(EvaluationCoursEssai, UnCoursSansPlaceEstNoteParSaDureeEtSesRessources) {
  const std::uint32_t c = Cours(11, {{GenreProfesseur, prof}, {GenreClasse, classe}});
  TypeEvaluationCours r = Evaluer(c);
  EXPECT_EQ(r.Place, NonPlace());
  EXPECT_EQ(r.NombrePlaces, 0u);
  EXPECT_EQ(r.Semaines, MotAnnee);
  // 11 steps of 30 minutes: 11 half-hours; two resources.
  EXPECT_EQ(r.Note, -10 * (31 * 11 + 2));
  base->Infos().OptionsCalculs[0] = 3;  // the base's weight, read by the next evaluation
  r = Evaluer(c);
  EXPECT_EQ(r.Note, -30 * (31 * 11 + 2));
  // Duration 0 and a course that is not normal teaching are not valued.
  const std::uint32_t annule = Cours(1, {{GenreProfesseur, prof}}, SC_Annule);
  r = Evaluer(annule);
  EXPECT_EQ(r.Place, NonPlace());
  EXPECT_EQ(r.Note, 0);
  EXPECT_EQ(r.NombrePlaces, 0u);
}

// With calculation option 10 negative a fortnight course scores 800 lower; an every-week
// course is not touched. A fortnight course is valued on week A then week B.
TEST_F(EvaluationCoursEssai, LOptionDeSuperpositionDesQuinzaines) {
  const std::uint32_t quinzaine = Cours(1, {{GenreProfesseur, prof}});
  EcrirePeriode(quinzaine, PS_SemaineQ);
  const std::uint32_t hebdomadaire = Cours(1, {{GenreProfesseur, prof2}});
  const TypeEvaluationCours q0 = Evaluer(quinzaine), h0 = Evaluer(hebdomadaire);
  EXPECT_EQ(q0.Periode, PS_SemaineA);
  EXPECT_EQ(q0.Place, 4u);
  EXPECT_EQ(q0.NombrePlaces, 40u);  // 20 places in each fortnight
  base->Infos().OptionsCalculs[10] = -1;
  EXPECT_EQ(Evaluer(quinzaine).Note, q0.Note - 800);
  EXPECT_EQ(Evaluer(hebdomadaire).Note, h0.Note);
}

// The count cache: kept until a course around the course moves.
TEST_F(EvaluationCoursEssai, LeCacheDesNombresDePlacesSuitLesChangements) {
  const std::uint32_t c = Cours(1, {{GenreProfesseur, prof}, {GenreClasse, classe}});
  EXPECT_EQ(Evaluateur().NombrePlacesCours(c), 20u);
  std::uint32_t n = 0;
  ASSERT_TRUE(Moteur().NombresPlaces.Lire(c, n));
  // A course of another teacher and class changes nothing around it.
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(Cours(1, {{GenreProfesseur, prof2}, {GenreClasse, classe2}}), 3)));
  EXPECT_TRUE(Moteur().NombresPlaces.Lire(c, n));
  // A course of its class (through the class part) does.
  const std::uint32_t voisin = Cours(2, {{GenreProfesseur, prof2}, {GenrePartieDeClasse, partie}});
  ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(voisin, 13)));
  EXPECT_FALSE(Moteur().NombresPlaces.Lire(c, n));
  EXPECT_EQ(Evaluateur().NombrePlacesCours(c), 18u);
  Deposer(voisin);
  EXPECT_FALSE(Moteur().NombresPlaces.Lire(c, n));
  EXPECT_EQ(Evaluateur().NombrePlacesCours(c), 20u);
}

// The allowed places of the last evaluation's values, on grids of two, three and five days (a
// day of an odd number of steps among them): those where none of the weeks asked is forbidden,
// day by day, less the days left out (the fullest first), as the weeks read one by one give
// them; none on no week.
TEST_F(EvaluationCoursEssai, LesPlacesAutoriseesSontCellesQuAucuneSemaineNInterdit) {
  struct Refus {
    TMotSemaines Semaines;
    std::uint32_t Place;
  };
  // The refusals of each case on a grid of that many days and steps.
  using TRefus = std::vector<Refus> (*)(std::uint32_t jours, std::uint32_t pas);
  struct Cas {
    const char* Nom;
    TRefus Refuses;
  };
  const Cas cas[] = {
      {"nothing forbidden: equal days", [](std::uint32_t, std::uint32_t) { return std::vector<Refus>{}; }},
      {"the grid's first and last places on every week",
       [](std::uint32_t jours, std::uint32_t pas) {
         return std::vector<Refus>{{MotAnnee, 0}, {MotAnnee, jours * pas - 1}};
       }},
      {"each day's last place on the odd weeks, the next day's first on the even ones",
       [](std::uint32_t jours, std::uint32_t pas) {
         std::vector<Refus> r;
         for (std::uint32_t j = 0; j < jours; ++j) r.push_back({impaires, j * pas + pas - 1});
         for (std::uint32_t j = 1; j < jours; ++j) r.push_back({paires, j * pas});
         return r;
       }},
      {"single weeks of both halves of the year",
       [](std::uint32_t, std::uint32_t pas) {
         return std::vector<Refus>{
             {MotSemaine(1), 1}, {MotSemaine(52), 2}, {MotSemaine(17), pas}, {MotSemaine(40), pas}};
       }},
      {"the first day whole on the odd weeks, a place of the last on the even ones",
       [](std::uint32_t jours, std::uint32_t pas) {
         std::vector<Refus> r;
         for (std::uint32_t s = 0; s < pas; ++s) r.push_back({impaires, s});
         r.push_back({paires, jours * pas - 2});
         return r;
       }},
      {"the last day whole on every week",
       [](std::uint32_t jours, std::uint32_t pas) {
         std::vector<Refus> r;
         for (std::uint32_t s = 0; s < pas; ++s) r.push_back({MotAnnee, (jours - 1) * pas + s});
         return r;
       }},
  };
  const TMotSemaines semainesEssayees[] = {
      MotAnnee, impaires, paires, MotSemaine(17), MotSemaine(1) | MotSemaine(52), MotSemaine(40), 0};
  for (const auto& [jours, pas] : {std::pair{2u, 10u}, std::pair{3u, 7u}, std::pair{5u, 3u}}) {
    SCOPED_TRACE(testing::Message() << jours << " x " << pas);
    GrilleDeJours(jours, pas);
    for (const Cas& k : cas) {
      SCOPED_TRACE(k.Nom);
      // A course of a teacher of its own with a course in the way at the second day's first step.
      const std::uint32_t enseignant = AjouterRessource(GenreProfesseur);
      ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(Cours(1, {{GenreProfesseur, enseignant}}), pas)));
      (void)Evaluer(Cours(1, {{GenreProfesseur, enseignant}}));
      TValeursPlaces& valeurs = Evaluateur().Valeurs();
      for (const Refus& r : k.Refuses(jours, pas))
        (void)valeurs.InterdireUnePlaceSurSemaines(r.Semaines, r.Place, 1, 1, false);
      for (const TMotSemaines semaines : semainesEssayees) {
        SCOPED_TRACE(semaines);
        std::vector<std::uint32_t> parJour(jours);
        for (std::uint32_t p = 0; p < jours * pas; ++p) {
          bool libre = semaines != 0;
          PourChaqueSemaine(semaines, [&](std::int32_t w) { libre = libre && valeurs.EstLibre(w, p); });
          parJour[p / pas] += libre ? 1 : 0;
        }
        std::uint32_t total = 0;
        for (std::uint32_t n : parJour) total += n;
        std::uint32_t reste = total;
        for (std::uint32_t ecartes = 0; ecartes <= jours + 1; ++ecartes) {
          std::uint32_t lu = 12345;
          EXPECT_EQ(Evaluateur().CompterPlacesAutorisees(ecartes, semaines, &lu), reste) << ecartes;
          EXPECT_EQ(lu, total);
          const auto plus = std::max_element(parJour.begin(), parJour.end());
          reste -= *plus;
          *plus = 0;
        }
        EXPECT_EQ(Evaluateur().CompterPlacesAutorisees(0, semaines, nullptr), total);
      }
    }
  }
}

// The count alone (mode 1) on grids of two, three and five days (an odd number of places among
// them): the places without refusal on each week kind's weeks, as the full evaluation's walk
// counts them and as the refused weeks read place by place give them, for courses of one to
// three steps and a fortnight course, with courses in the way at the grid's first and last
// places and inside a day.
TEST_F(EvaluationCoursEssai, LeCompteSeulEstCeluiDesPlacesSansRefus) {
  for (const auto& [jours, pas] : {std::pair{2u, 10u}, std::pair{3u, 7u}, std::pair{5u, 3u}}) {
    SCOPED_TRACE(testing::Message() << jours << " x " << pas);
    GrilleDeJours(jours, pas);
    const std::uint32_t places = jours * pas;
    for (const std::vector<std::uint32_t>& occupees :
         {std::vector<std::uint32_t>{}, std::vector<std::uint32_t>{0}, std::vector<std::uint32_t>{places - 1},
          std::vector<std::uint32_t>{0, pas + 1, places - 1}}) {
      for (const auto& [duree, quinzaine] :
           {std::pair{1u, false}, std::pair{2u, false}, std::pair{3u, false}, std::pair{1u, true}}) {
        SCOPED_TRACE(testing::Message() << occupees.size() << " in the way, " << duree << " steps"
                                        << (quinzaine ? ", a fortnight" : ""));
        // Each case with a teacher of its own.
        const std::uint32_t enseignant = AjouterRessource(GenreProfesseur);
        for (std::uint32_t p : occupees)
          ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(Cours(1, {{GenreProfesseur, enseignant}}), p)));
        const std::uint32_t c = Cours(duree, {{GenreProfesseur, enseignant}});
        if (quinzaine) EcrirePeriode(c, PS_SemaineQ);
        const TypeEvaluationCours complete = Evaluer(c);
        TypeEvaluationCours compte;
        Evaluateur().EvaluerPlacesCours(c, EvaluationNombrePlaces, 0, {}, MotAnnee, false, compte);
        EXPECT_EQ(compte.NombrePlaces, complete.NombrePlaces);
        if (quinzaine) continue;
        std::uint32_t sansRefus = 0;
        for (std::uint32_t p = 0; p < places; ++p)
          sansRefus += Evaluateur().Valeurs().EstSansRefusSurSemaines(complete.Semaines, p) ? 1 : 0;
        EXPECT_EQ(compte.NombrePlaces, sansRefus);
        // A course of that many steps starts at every step that leaves it within its day and
        // meets no course in the way.
        std::uint32_t attendues = 0;
        for (std::uint32_t p = 0; p < places; ++p) {
          bool libre = p % pas + duree <= pas;
          for (std::uint32_t o : occupees) libre = libre && !(o >= p && o < p + duree);
          attendues += libre ? 1 : 0;
        }
        EXPECT_EQ(compte.NombrePlaces, attendues);
      }
    }
  }
}

// A class's neighbours by subject count each course of its linked resources once: a course of
// the class and of its part, met through both, weighs its constraint's kind once (kind 1: one,
// kind 2: two, kind 3: none), beside a course of the part alone; a course of another class, a
// course of the evaluated one's subject without a constraint and the evaluated course itself
// add nothing. The count goes over several walks in a row (each class of the course, then the
// evaluation again), so a mark left by an earlier walk counts no course as met; a course made
// after them counts at the next.
TEST_F(EvaluationCoursEssai, LesVoisinsParMatiereComptentChaqueCoursUneFois) {
  const std::uint32_t maths = AjouterMatiere("Maths"), physique = AjouterMatiere("Physique"),
                      chimie = AjouterMatiere("Chimie"), dessin = AjouterMatiere("Dessin");
  const auto coursDe = [&](std::uint32_t matiere, std::initializer_list<TGenreRessourceEtNumero> ressources) {
    const std::uint32_t c = Cours(1, ressources);
    TypeCours a = Lire(c);
    a.Matiere = matiere;
    EXPECT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), c, &a));
    return c;
  };
  for (const auto& [m1, m2, genre] : {std::tuple{maths, physique, 1}, std::tuple{maths, chimie, 2},
                                      std::tuple{maths, dessin, 3}}) {
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(TContrainteMatiereClasse::Creer(base, classe, m1, m2, static_cast<std::uint8_t>(genre), 0, false,
                                                false, &r));
  }
  coursDe(physique, {{GenreClasse, classe}, {GenrePartieDeClasse, partie}});
  coursDe(chimie, {{GenrePartieDeClasse, partie}});
  coursDe(dessin, {{GenreClasse, classe}});
  coursDe(maths, {{GenreClasse, classe}});
  coursDe(physique, {{GenreClasse, classe2}});
  const std::uint32_t evalue = coursDe(maths, {{GenreClasse, classe}, {GenreClasse, classe2}});
  for (int fois = 0; fois < 3; ++fois) {
    SCOPED_TRACE(fois);
    const TCaracteristiquesCours car = Evaluateur().CaracteristiquesCours(evalue, MotAnnee);
    EXPECT_EQ(car.Ressources, 2u);
    EXPECT_EQ(car.Voisins, 3u);
  }
  // A course of the class made after those walks: the next walk reads its relation (kind 2).
  coursDe(chimie, {{GenreClasse, classe}});
  EXPECT_EQ(Evaluateur().CaracteristiquesCours(evalue, MotAnnee).Voisins, 5u);
}

// The kind a neighbour weighs is that of the class's first constraint between its subject and
// the evaluated course's, whichever of the two the constraint names first (a succession and an
// incompatibility on one pair among them): each course of the class adds the weight of
// ContrainteEntreMatieres for its subject, a constraint between two other subjects none.
TEST_F(EvaluationCoursEssai, LesVoisinsParMatierePrennentLaContrainteDansLesDeuxSens) {
  // The evaluated course's subject numbered between the others, whatever order the class keeps
  // a constraint's two subjects in.
  const std::uint32_t physique = AjouterMatiere("Physique"), dessin = AjouterMatiere("Dessin"),
                      maths = AjouterMatiere("Maths"), chimie = AjouterMatiere("Chimie"),
                      musique = AjouterMatiere("Musique");
  const auto coursDe = [&](std::uint32_t matiere) {
    const std::uint32_t c = Cours(1, {{GenreClasse, classe}});
    TypeCours a = Lire(c);
    a.Matiere = matiere;
    EXPECT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), c, &a));
    return c;
  };
  for (const auto& [m1, m2, genre] :
       {std::tuple{physique, maths, 2}, std::tuple{chimie, maths, 3}, std::tuple{maths, chimie, 1},
        std::tuple{dessin, maths, 1}, std::tuple{physique, musique, 2}}) {
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(TContrainteMatiereClasse::Creer(base, classe, m1, m2, static_cast<std::uint8_t>(genre), 0, false,
                                                false, &r));
  }
  std::uint32_t attendus = 0;
  for (const std::uint32_t m : {physique, physique, chimie, dessin, musique}) {
    coursDe(m);
    const std::uint8_t genre = Evaluateur().ContrainteEntreMatieres(classe, maths, m);
    attendus += genre == 6 || genre == 3 ? 0 : (genre == 2 ? 2 : 1);
  }
  EXPECT_EQ(attendus, 2u + 2u + 1u + 1u);
  const std::uint32_t evalue = coursDe(maths);
  EXPECT_EQ(Evaluateur().CaracteristiquesCours(evalue, MotAnnee).Voisins, attendus);
}
