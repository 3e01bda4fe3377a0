// A room that takes several courses at once, evaluated with plain place values (the courses in
// the way counted per place and week) and with place values whose refusal of a start is the
// virtual one (the room's values consumed week by week): the same refused and forbidden weeks,
// causes and courses in the way at every start, on rooms whose counts reach from none to far
// above what the room leaves the course, on some weeks only.
#include <gtest/gtest.h>

#include <memory>

#include "engine/OutilsRegles.h"
#include "engine/constraints/EtatEvaluation.h"
#include "engine/constraints/OutilsRefus.h"

using namespace brevanor;
using essai::CoursRegle;
using essai::SemainesEntre;
using essai::SemainesQ1;
using essai::SemainesQ2;

TEST(SalleComptes, CommeLaConsommationDeChaqueSemaine) {
  constexpr std::uint32_t places = 50;
  for (const std::uint32_t capacite : {2u, 3u, 5u, 9u})
    for (const std::uint32_t duree : {1u, 2u, 3u})
      for (const std::uint32_t occurrences : {1u, 2u}) {
        SCOPED_TRACE(testing::Message() << "capacity " << capacite << ", " << duree << " steps, " << occurrences
                                        << " times");
        essai::TEvaluationRegles f;
        const std::uint32_t salle = f.Ecole.AjouterRessource(GenreMoteurSalle, capacite);
        // From none to many courses at each place, of one to three steps, on every week, one
        // fortnight or a few weeks, in the three states.
        std::uint32_t i = 0;
        for (std::uint32_t j = 0; j < places; ++j)
          for (std::uint32_t k = 0; k < (j * 5 + 2) % (capacite + 6); ++k, ++i) {
            const std::uint8_t etat = i % 5 == 0 ? EtatImpose : i % 3 == 0 ? EtatToujoursPose : EtatPose;
            const std::uint8_t periode = i % 4 == 1 ? PeriodeSemaineA : i % 4 == 3 ? PeriodeSemaineB : PeriodeSemaineAB;
            const TMotSemaines semaines = i % 7 == 4 ? MotSemaine(3) | MotSemaine(20) | MotSemaine(41) : MotAnnee;
            const std::uint32_t d = std::min<std::uint32_t>(1 + i % 3, 10 - j % 10);
            f.Cours(CoursRegle(j, d, etat, semaines, periode), {{GenreMoteurSalle, salle}});
          }
        const std::uint32_t c = f.Cours(CoursRegle(0, duree, EtatNonPlace), {});
        for (std::uint32_t k = 0; k < occurrences; ++k) f.Ecole.Lier(c, GenreMoteurSalle, salle);
        f.Construire();
        essai::TValeursPlacesTemoin semaineParSemaine(f.Etat, f.Parametres.Dimensions);
        f.Jeu->RemplirValeursPlaces(c, MotAnnee, 1, false, {}, semaineParSemaine);
        f.Jeu->RemplirValeursPlaces(c, MotAnnee, 1, false, {}, *f.Valeurs);
        essai::RefusComparer(*f.Valeurs, semaineParSemaine, "room");
        std::uint32_t refus = 0;
        for (std::uint32_t s = 0; s < places; ++s) refus += f.Valeurs->SemainesRefusees(s) != 0;
        EXPECT_GT(refus, 0u);
      }
}

// The refused starts against a plain count: a start whose steps stay in the day is refused on
// a week for an occupation exactly where, at one of its steps, the courses in the way of the
// room on that week are at least what the room takes (the course there once). Courses in the
// way of one to three steps, on a fortnight, on a few weeks or on weeks the evaluation leaves
// out; counted and week by week.
TEST(SalleComptes, RefusOuLeCompteAtteintLaCapacite) {
  constexpr std::uint32_t places = 50, pj = 10;
  const TMotSemaines quelques = MotSemaine(3) | MotSemaine(20) | MotSemaine(41);
  for (const std::uint32_t capacite : {2u, 3u})
    for (const std::uint32_t duree : {1u, 3u})
      for (const TMotSemaines evaluees : std::initializer_list<TMotSemaines>{MotAnnee, SemainesQ1, SemainesQ2 & SemainesEntre(1, 30), quelques}) {
        SCOPED_TRACE(testing::Message() << "capacity " << capacite << ", " << duree << " steps, weeks " << evaluees);
        essai::TEvaluationRegles f;
        const std::uint32_t salle = f.Ecole.AjouterRessource(GenreMoteurSalle, capacite);
        struct TGenant {
          std::uint32_t Place, Duree;
          TMotSemaines Semaines;
        };
        std::vector<TGenant> genants;
        std::uint32_t i = 0;
        for (std::uint32_t j = 0; j < places; ++j)
          for (std::uint32_t k = 0; k < (j * 3 + 1) % (capacite + 3); ++k, ++i) {
            const std::uint8_t etat = i % 5 == 0 ? EtatImpose : i % 3 == 0 ? EtatToujoursPose : EtatPose;
            const std::uint8_t periode = i % 4 == 1 ? PeriodeSemaineA : i % 4 == 3 ? PeriodeSemaineB : PeriodeSemaineAB;
            const TMotSemaines semaines = i % 7 == 4 ? quelques : i % 11 == 6 ? SemainesEntre(45, 52) : MotAnnee;
            const std::uint32_t d = std::min<std::uint32_t>(1 + i % 3, pj - j % pj);
            f.Cours(CoursRegle(j, d, etat, semaines, periode), {{GenreMoteurSalle, salle}});
            genants.push_back({j, d, semaines & SemainesDeFrequence(f.Parametres, periode)});
          }
        const std::uint32_t c = f.Cours(CoursRegle(0, duree, EtatNonPlace), {{GenreMoteurSalle, salle}});
        f.Construire();
        essai::TValeursPlacesTemoin semaineParSemaine(f.Etat, f.Parametres.Dimensions);
        f.Jeu->RemplirValeursPlaces(c, evaluees, 1, false, {}, semaineParSemaine);
        f.Jeu->RemplirValeursPlaces(c, evaluees, 1, false, {}, *f.Valeurs);
        std::uint32_t refus = 0;
        for (std::uint32_t s = 0; s < places; ++s) {
          if (s % pj + duree > pj) continue;
          TMotSemaines attendues = 0;
          PourChaqueSemaine(evaluees & MotAnnee, [&](std::int32_t w) {
            for (std::uint32_t p = s; p < s + duree; ++p) {
              std::uint32_t compte = 0;
              for (const TGenant& g : genants)
                compte += g.Place <= p && p < g.Place + g.Duree && MotContient(g.Semaines, w);
              if (compte >= capacite) attendues |= MotSemaine(w);
            }
          });
          for (const TValeursPlaces* v : {static_cast<const TValeursPlaces*>(f.Valeurs.get()),
                                          static_cast<const TValeursPlaces*>(&semaineParSemaine)}) {
            TMotSemaines occupees = 0;
            PourChaqueSemaine(MotAnnee, [&](std::int32_t w) {
              const TypeDiagnostics causes = v->Causes(w, s);
              if (causes.Contient(DiagOccupe) || causes.Contient(DiagOccupeVerrouilleSouple) ||
                  causes.Contient(DiagOccupeVerrouilleDure))
                occupees |= MotSemaine(w);
            });
            EXPECT_EQ(occupees, attendues) << "start " << s << (v == f.Valeurs.get() ? " counted" : " week by week");
          }
          refus += attendues != 0;
        }
        EXPECT_GT(refus, 0u);
      }
}

// Two room groups of two or three rooms. The first takes fewer courses at once than it has
// rooms, with courses in the way on its rooms (and on the group) at the same places on
// different weeks or fortnights, up to five at a place, so that some places reach what the
// group leaves the course and others not, the walk ending on either. The second takes five,
// with from none to six courses in the way at a place on every week: counts of four and five
// that reach nothing at places where the first group's counts were as high. Counted and week
// by week, the same refusals, causes and courses in the way, and the same step left by the
// group's walk (an empty step started again or not), for a course in a room of each group
// evaluated in turn on a few week sets, each walk after the last one's counts were cleared.
TEST(SalleComptes, GroupesDeSallesCommeLaConsommationDeChaqueSemaine) {
  constexpr std::uint32_t places = 50, pj = 10;
  const TMotSemaines quelques = MotSemaine(3) | MotSemaine(20) | MotSemaine(41);
  std::uint32_t etapesTenues = 0, etapesVides = 0;
  for (const std::uint32_t salles : {2u, 3u})
    for (const std::uint32_t capacite : {salles - 1, salles})
      for (const std::uint32_t fin : {7u, 23u, 38u, 49u}) {
        essai::TEvaluationRegles f;
        const auto groupeDe = [&](std::vector<std::uint32_t>& membres, std::uint32_t tient) {
          const std::uint32_t groupe = f.Ecole.AjouterRessource(GenreMoteurSalle, tient);
          for (std::uint32_t k = 0; k < salles; ++k) {
            membres.push_back(f.Ecole.AjouterRessource(GenreMoteurSalle));
            f.Ecole.MettreDansGroupe(membres.back(), groupe);
          }
          return groupe;
        };
        std::vector<std::uint32_t> membres, grands;
        const std::uint32_t groupe = groupeDe(membres, capacite);
        groupeDe(grands, 5);
        // At each place up to the last, one course in the way on each of some rooms (and then
        // on the group), each on its own weeks: every week, one fortnight, a few weeks or the
        // last weeks, so that two rooms held on different weeks count on their weeks only.
        std::uint32_t i = 0;
        for (std::uint32_t j = 0; j <= fin; ++j)
          for (std::uint32_t k = 0; k < (j * 5 + 1) % (salles + 3); ++k, ++i) {
            const std::uint8_t etat = i % 5 == 0 ? EtatImpose : i % 3 == 0 ? EtatToujoursPose : EtatPose;
            const std::uint8_t periode = i % 4 == 1 ? PeriodeSemaineA : i % 4 == 3 ? PeriodeSemaineB : PeriodeSemaineAB;
            const TMotSemaines semaines = i % 7 == 4 ? quelques : i % 11 == 6 ? SemainesEntre(45, 52) : MotAnnee;
            const std::uint32_t d = std::min<std::uint32_t>(1 + i % 2, pj - j % pj);
            const std::uint32_t salle = k < salles ? membres[k] : groupe;
            f.Cours(CoursRegle(j, d, etat, semaines, periode), {{GenreMoteurSalle, salle}});
          }
        for (std::uint32_t j = 0; j < places; ++j)
          for (std::uint32_t k = 0; k < (j * 3) % 7; ++k)
            f.Cours(CoursRegle(j, 1, EtatPose), {{GenreMoteurSalle, grands[k % salles]}});
        const std::uint32_t c = f.Cours(CoursRegle(0, 1, EtatNonPlace), {{GenreMoteurSalle, membres[0]}});
        const std::uint32_t grand = f.Cours(CoursRegle(0, 1, EtatNonPlace), {{GenreMoteurSalle, grands[0]}});
        f.Construire();
        for (const TMotSemaines evaluees : std::initializer_list<TMotSemaines>{MotAnnee, SemainesQ2, quelques})
          for (const std::uint32_t cours : {c, grand}) {
            SCOPED_TRACE(testing::Message() << salles << " rooms, capacity " << capacite << ", last place " << fin
                                            << ", weeks " << evaluees << ", course " << cours);
            essai::TValeursPlacesTemoin semaineParSemaine(f.Etat, f.Parametres.Dimensions);
            f.Jeu->RemplirValeursPlaces(cours, evaluees, 1, false, {}, semaineParSemaine);
            f.Jeu->RemplirValeursPlaces(cours, evaluees, 1, false, {}, *f.Valeurs);
            essai::RefusComparer(*f.Valeurs, semaineParSemaine, "room group");
            std::uint32_t refus = 0;
            bool tenue = false;
            for (std::uint32_t s = 0; s < places; ++s) {
              refus += f.Valeurs->SemainesRefusees(s) != 0;
              tenue = tenue || semaineParSemaine.SemainesInterditesEtape(s) != 0 ||
                      semaineParSemaine.SemainesRefuseesEtape(s) != 0;
            }
            EXPECT_GT(refus, 0u);
            (tenue ? etapesTenues : etapesVides) += 1;
          }
      }
  // The walks end on a step that holds a refusal and on an empty one.
  EXPECT_GT(etapesTenues, 0u);
  EXPECT_GT(etapesVides, 0u);
}

// What the room leaves each course, and so the least count that reaches it, from one walk to
// the next of the same rules: courses there once, twice and three times in a room taking three
// (leaving three, two and one), and four times (leaving none: every start refused, every week
// of a course in the way consumed), evaluated in turn in an order that raises and lowers what
// is left, among them a course in a room taking nine. Counted and week by week, the same
// refusals, causes and courses in the way at each walk.
TEST(SalleComptes, CeQueLaSalleLaisseDUneEvaluationALAutre) {
  constexpr std::uint32_t places = 50, pj = 10;
  essai::TEvaluationRegles f;
  const std::uint32_t salle = f.Ecole.AjouterRessource(GenreMoteurSalle, 3);
  const std::uint32_t grande = f.Ecole.AjouterRessource(GenreMoteurSalle, 9);
  // From none to eight courses in the way at a place, on every week, a fortnight or a few weeks.
  std::uint32_t i = 0;
  for (std::uint32_t j = 0; j < places; ++j)
    for (std::uint32_t k = 0; k < (j * 7 + 3) % 9; ++k, ++i) {
      const std::uint8_t periode = i % 4 == 1 ? PeriodeSemaineA : i % 4 == 3 ? PeriodeSemaineB : PeriodeSemaineAB;
      const TMotSemaines semaines = i % 5 == 2 ? MotSemaine(3) | MotSemaine(20) | MotSemaine(41) : MotAnnee;
      const std::uint32_t d = std::min<std::uint32_t>(1 + i % 2, pj - j % pj);
      f.Cours(CoursRegle(j, d, i % 6 == 0 ? EtatImpose : EtatPose, semaines, periode),
              {{GenreMoteurSalle, salle}, {GenreMoteurSalle, grande}});
    }
  std::vector<std::uint32_t> fois;
  for (std::uint32_t n = 1; n <= 4; ++n) {
    fois.push_back(f.Cours(CoursRegle(0, 1, EtatNonPlace), {}));
    for (std::uint32_t k = 0; k < n; ++k) f.Ecole.Lier(fois.back(), GenreMoteurSalle, salle);
  }
  const std::uint32_t dansLaGrande = f.Cours(CoursRegle(0, 1, EtatNonPlace), {{GenreMoteurSalle, grande}});
  f.Construire();
  std::uint32_t refus = 0;
  for (const std::uint32_t cours : {fois[0], fois[2], dansLaGrande, fois[1], fois[3], fois[0], fois[3], fois[2]}) {
    SCOPED_TRACE(testing::Message() << "course " << cours);
    essai::TValeursPlacesTemoin semaineParSemaine(f.Etat, f.Parametres.Dimensions);
    f.Jeu->RemplirValeursPlaces(cours, MotAnnee, 1, false, {}, semaineParSemaine);
    f.Jeu->RemplirValeursPlaces(cours, MotAnnee, 1, false, {}, *f.Valeurs);
    essai::RefusComparer(*f.Valeurs, semaineParSemaine, "room");
    for (std::uint32_t s = 0; s < places; ++s) refus += f.Valeurs->SemainesRefusees(s) != 0;
  }
  EXPECT_GT(refus, 0u);
}

namespace {
// The rules' evaluation over a school whose relations carry a stamp, moved by each link added.
struct TEvaluationEstampillee : essai::TEvaluationReglesDe<essai::TEcoleEstampillee> {
  void Lier(std::uint32_t cours, std::uint32_t salle, TMotSemaines semaines = 0) {
    Ecole.Lier(cours, GenreMoteurSalle, salle, semaines);
    ++Ecole.Estampille;
  }
};
}  // namespace

// The course's own count in its room and in the room's group, kept from one evaluation to the
// next while the relations keep their stamp (read again at each one without a stamp): with one
// course in the way at a place of a room (and of its group) taking two, a course there once
// leaves the place, one there twice does not, one there once on each half of the year leaves
// it; a relation added between two evaluations of one course, in the room or in its group,
// counts at the next. The courses evaluated in turn, each kept beside the others.
TEST(SalleComptes, OccurrencesDuCoursAChaqueEvaluation) {
  for (const bool estampillee : {true, false}) {
    SCOPED_TRACE(estampillee);
    TEvaluationEstampillee f;
    f.Ecole.Estampillee = estampillee;
    const std::uint32_t groupe = f.Ecole.AjouterRessource(GenreMoteurSalle, 2);
    const std::uint32_t salle = f.Ecole.AjouterRessource(GenreMoteurSalle, 2);
    f.Ecole.MettreDansGroupe(salle, groupe);
    f.Cours(CoursRegle(3, 1, EtatPose), {{GenreMoteurSalle, salle}});
    f.Cours(CoursRegle(6, 1, EtatPose), {{GenreMoteurSalle, groupe}});
    const std::uint32_t une = f.Cours(CoursRegle(0, 1, EtatNonPlace), {{GenreMoteurSalle, salle}});
    const std::uint32_t deux =
        f.Cours(CoursRegle(0, 1, EtatNonPlace), {{GenreMoteurSalle, salle}, {GenreMoteurSalle, salle}});
    const std::uint32_t moities = f.Cours(CoursRegle(0, 1, EtatNonPlace), {});
    f.Lier(moities, salle, SemainesQ1);
    f.Lier(moities, salle, SemainesQ2);
    const std::uint32_t avecGroupe = f.Cours(CoursRegle(0, 1, EtatNonPlace), {{GenreMoteurSalle, salle}});
    f.Construire();
    // Whether the places with a course in the way in the room (3) and in the group (6) are
    // refused on some week, and a place without one (4) never.
    const auto refus = [&](std::uint32_t cours) {
      f.Jeu->RemplirValeursPlaces(cours, MotAnnee, 1, false, {}, *f.Valeurs);
      EXPECT_EQ(f.Valeurs->SemainesRefusees(4), TMotSemaines{0}) << "course " << cours;
      return std::pair(f.Valeurs->SemainesRefusees(3) != 0, f.Valeurs->SemainesRefusees(6) != 0);
    };
    struct TCas {
      std::uint32_t Cours;
      bool Salle, Groupe;
    };
    for (const TCas& cas : std::initializer_list<TCas>{{une, false, false},
                                                      {deux, true, false},
                                                      {une, false, false},
                                                      {moities, false, false},
                                                      {deux, true, false},
                                                      {avecGroupe, false, false}})
      EXPECT_EQ(refus(cas.Cours), std::pair(cas.Salle, cas.Groupe)) << "course " << cas.Cours;
    // A course evaluated again right after one of its relations was added, then the others
    // (the relation of one changes no other's count). In the room and in its group, the course
    // counts twice for each.
    f.Lier(avecGroupe, groupe);
    EXPECT_EQ(refus(avecGroupe), std::pair(true, true));
    EXPECT_EQ(refus(une), std::pair(false, false));
    f.Lier(une, salle);
    EXPECT_EQ(refus(une), std::pair(true, false));
    EXPECT_EQ(refus(moities), std::pair(false, false));
    EXPECT_EQ(refus(deux), std::pair(true, false));
  }
}
