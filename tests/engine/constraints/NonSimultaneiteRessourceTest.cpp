// A resource never twice at once, evaluated against the teacher's courses counted by hand: the
// starts refused on each week, their strongest occupation cause and the courses in the way, for
// courses of one to three steps and for fathers whose children hold the teacher at every offset
// on every week or at one offset on one fortnight only; with and without diagnostics.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/OutilsRegles.h"

using namespace brevanor;
using essai::CoursRegle;

namespace {
constexpr std::uint32_t NombrePlaces = 50, PlacesParJour = 10;

struct TGenantProf {
  std::uint32_t Cours, Place, Duree, Cause;
  TMotSemaines Semaines;
};

// A teacher with courses of one to three steps, every week or one fortnight, in the three states.
struct ProfOccupe : essai::TEvaluationRegles {
  std::uint32_t Prof = Ecole.AjouterRessource(GenreMoteurProfesseur);
  std::vector<TGenantProf> Genants;

  // Without courses, the teacher alone.
  explicit ProfOccupe(bool avecCours = true) {
    std::uint32_t i = 0;
    for (std::uint32_t j = 0; avecCours && j < NombrePlaces; j += 1 + i % 3, ++i) {
      if (i % 7 == 3) continue;
      const std::uint8_t etat = i % 5 == 0 ? EtatImpose : i % 3 == 0 ? EtatToujoursPose : EtatPose;
      const std::uint8_t periode = i % 4 == 1 ? PeriodeSemaineA : i % 4 == 3 ? PeriodeSemaineB : PeriodeSemaineAB;
      const std::uint32_t duree = std::min<std::uint32_t>(1 + i % 3, PlacesParJour - j % PlacesParJour);
      const std::uint32_t c = Cours(CoursRegle(j, duree, etat, MotAnnee, periode), {{GenreMoteurProfesseur, Prof}});
      const std::uint32_t cause = essai::CauseOccupationEtat(etat);
      const TMotSemaines semaines = essai::SemainesDePeriode(periode);
      Genants.push_back({c, j, duree, cause, semaines});
    }
  }
  // Checks every start of the evaluated course of `duree` steps whose offset k holds the teacher
  // on the weeks presences[k]: a course of the teacher at p..q refuses a start s on its weeks at
  // the first offset of s that reaches p..q.
  void Verifier(std::uint32_t duree, const std::vector<TMotSemaines>& presences) {
    std::uint32_t refus = 0;
    for (std::uint32_t s = 0; s < NombrePlaces; ++s) {
      if (s % PlacesParJour + duree > PlacesParJour) continue;
      for (std::int32_t w = 1; w <= 52; ++w) {
        std::uint32_t forte = DiagAucun;
        std::vector<std::uint32_t> attendus;
        for (const TGenantProf& g : Genants) {
          if (!MotContient(g.Semaines, w) || g.Place + g.Duree <= s || g.Place >= s + duree) continue;
          const std::uint32_t k = g.Place > s ? g.Place - s : 0;
          if (!MotContient(presences[k], w)) continue;
          forte = std::max(forte, g.Cause);
          attendus.push_back(g.Cours);
        }
        ASSERT_EQ(Refuse(s, w), forte != DiagAucun) << s << " " << w;
        ASSERT_EQ(CauseOccupationLaPlusForte(Valeurs->Causes(w, s)), forte) << s << " " << w;
        std::vector<std::uint32_t> genants;
        Valeurs->Genants().DeLaSemaine(s, w, genants);
        std::ranges::sort(attendus);
        ASSERT_EQ(genants, attendus) << s << " " << w;
        refus += forte != DiagAucun;
      }
    }
    EXPECT_GT(refus, 0u);
  }
};
}  // namespace

TEST(NonSimultaneiteRessource, DebutsRefusesParLesCoursDuProfesseur) {
  for (const std::uint32_t duree : {1u, 2u, 3u})
    for (const bool avecDiagnostics : {false, true}) {
      SCOPED_TRACE(testing::Message() << duree << " steps, diagnostics " << avecDiagnostics);
      ProfOccupe f;
      const std::uint32_t c = f.Cours(CoursRegle(0, duree, EtatNonPlace), {{GenreMoteurProfesseur, f.Prof}});
      f.Construire();
      f.Jeu->RemplirValeursPlaces(c, MotAnnee, 1, avecDiagnostics, {}, *f.Valeurs);
      f.Verifier(duree, std::vector<TMotSemaines>(duree, MotAnnee));
    }
}

TEST(NonSimultaneiteRessource, PereSelonLesSemainesDeSesFils) {
  for (const bool auPremierFils : {false, true})
    for (const bool avecDiagnostics : {false, true}) {
      SCOPED_TRACE(testing::Message() << "second child on one fortnight " << auPremierFils << ", diagnostics "
                                      << avecDiagnostics);
      ProfOccupe f;
      TCoursMoteur pere = CoursRegle(0, 2, EtatNonPlace);
      pere.Parente = ParentePere;
      const std::uint32_t p = f.Cours(pere, {{GenreMoteurProfesseur, f.Prof}});
      const std::vector<TMotSemaines> presences{MotAnnee, auPremierFils ? essai::SemainesQ1 : MotAnnee};
      for (std::uint32_t k = 0; k < 2; ++k) {
        TCoursMoteur fils = CoursRegle(k, 1, EtatNonPlace, presences[k]);
        fils.Parente = ParenteFils;
        fils.CoursPere = p;
        f.Cours(fils, {{GenreMoteurProfesseur, f.Prof}});
      }
      f.Construire();
      f.Jeu->RemplirValeursPlaces(p, MotAnnee, 1, avecDiagnostics, {}, *f.Valeurs);
      f.Verifier(2, presences);
    }
}

// Children of placed fathers in the way, among the teacher's courses or alone (the walk's first
// course in the way then a child): each refuses at its father's place plus its own offset, on
// its weeks, with its state's cause, named by its father.
TEST(NonSimultaneiteRessource, FilsGenantsALaPlaceDeLeurPere) {
  for (const std::uint32_t duree : {1u, 2u})
    for (const bool filsDAbord : {false, true}) {
      SCOPED_TRACE(testing::Message() << duree << " steps, a child first " << filsDAbord);
      ProfOccupe f(!filsDAbord);
      // Fathers at 21 (children at offsets 0 and 3, one locked hard, one on Q2) and at 40 (a
      // child at offset 7, of two steps).
      struct TFilsEssai {
        std::uint32_t Decalage, Duree;
        std::uint8_t Etat, Periode;
      };
      const struct {
        std::uint32_t Place, Duree;
        std::vector<TFilsEssai> Fils;
      } peres[] = {{21, 4, {{0, 1, EtatImpose, PeriodeSemaineAB}, {3, 1, EtatPose, PeriodeSemaineB}}},
                   {40, 9, {{7, 2, EtatToujoursPose, PeriodeSemaineAB}}}};
      std::vector<TGenantProf> fils;
      for (const auto& pere : peres) {
        TCoursMoteur c = CoursRegle(pere.Place, pere.Duree, EtatPose);
        c.Parente = ParentePere;
        const std::uint32_t numero = f.Cours(c, {});
        for (const TFilsEssai& x : pere.Fils) {
          TCoursMoteur e = CoursRegle(x.Decalage, x.Duree, x.Etat, MotAnnee, x.Periode);
          e.Parente = ParenteFils;
          e.CoursPere = numero;
          f.Cours(e, {{GenreMoteurProfesseur, f.Prof}});
          fils.push_back({numero, pere.Place + x.Decalage, x.Duree, essai::CauseOccupationEtat(x.Etat),
                          essai::SemainesDePeriode(x.Periode)});
        }
      }
      f.Genants.insert(f.Genants.end(), fils.begin(), fils.end());
      const std::uint32_t c = f.Cours(CoursRegle(0, duree, EtatNonPlace), {{GenreMoteurProfesseur, f.Prof}});
      f.Construire();
      f.Jeu->RemplirValeursPlaces(c, MotAnnee, 1, false, {}, *f.Valeurs);
      f.Verifier(duree, std::vector<TMotSemaines>(duree, MotAnnee));
    }
}
