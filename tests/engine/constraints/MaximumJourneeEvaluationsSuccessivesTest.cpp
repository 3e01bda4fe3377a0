// The daily maximum of a resource evaluated for course after course by one set of rules, with
// and without diagnostics, over the whole grid or at one place: each evaluation refuses the
// same places and weeks, with the same causes and values, as a set built for it alone, whatever
// the evaluations before it consumed.
#include <gtest/gtest.h>

#include <vector>

#include "engine/OutilsRegles.h"

using namespace brevanor;
using essai::CoursRegle;

namespace maximum_journee_successives {

constexpr std::uint32_t PasParJour = 10, Jours = 5;

// A class of at most 5 steps a day, each week on its own. Courses of the class in the way:
// steps 6 and 7 of day 0 every week, steps 6 and 7 of day 2 on weeks 1 to 10, step 0 of day 4
// on weeks 30 to 52; days 1 and 3 hold none. The courses evaluated: 4, 6, 3, 1 and 5 steps.
struct Ecole : essai::TMaximumJourneeClasse {
  std::vector<std::uint32_t> Evalues;
  Ecole() {
    Cours(CoursRegle(2 * PasParJour + 6, 2, EtatPose, essai::SemainesEntre(1, 10)), {{GenreMoteurClasse, Classe}});
    Cours(CoursRegle(4 * PasParJour, 1, EtatPose, essai::SemainesEntre(30, 52)), {{GenreMoteurClasse, Classe}});
    for (const std::uint32_t duree : {4u, 6u, 3u, 1u, 5u})
      Evalues.push_back(Cours(CoursRegle(0, duree, EtatNonPlace), {{GenreMoteurClasse, Classe}}));
  }
  enum TMode { SansDiagnostics, AvecDiagnostics, ALaPlace };
  void Lancer(std::uint32_t cours, TMode mode, std::uint32_t place) {
    if (Jeu == nullptr) Construire();
    if (mode == SansDiagnostics)
      Jeu->RemplirValeursPlaces(cours, MotAnnee, 1, false, {}, *Valeurs);
    else if (mode == AvecDiagnostics)
      Evaluer(cours);
    else
      EvaluerALaPlace(cours, place);
  }
  // Per place and week: refused or not, the day's maximum among the causes, the value.
  struct TResultat {
    std::vector<bool> Refus, Cause;
    std::vector<std::int32_t> Valeurs;
    bool operator==(const TResultat&) const = default;
  };
  TResultat Resultat() const {
    TResultat r;
    for (std::uint32_t p = 0; p < Jours * PasParJour; ++p)
      for (std::int32_t w = 1; w <= 52; ++w) {
        r.Refus.push_back(Refuse(p, w));
        r.Cause.push_back(RefusePour(p, w, DiagMaximumHoraireRessourceJourneeQ));
        r.Valeurs.push_back(Valeur(p, w));
      }
    return r;
  }
};

TEST(MaximumJourneeEvaluationsSuccessives, ChaqueEvaluationRefuseCommeUnJeuNeuf) {
  const struct {
    std::size_t Cours;  // in Evalues
    Ecole::TMode Mode;
    std::uint32_t Place;
  } suite[] = {
      // The 6 steps refuse every start and take every capacity below 1; the 3 steps after them
      // refuse only where the courses in the way are.
      {1, Ecole::SansDiagnostics, 0}, {2, Ecole::SansDiagnostics, 0}, {0, Ecole::SansDiagnostics, 0},
      {1, Ecole::AvecDiagnostics, 0}, {3, Ecole::SansDiagnostics, 0}, {4, Ecole::AvecDiagnostics, 0},
      {2, Ecole::AvecDiagnostics, 0}, {1, Ecole::ALaPlace, 2 * PasParJour + 1}, {0, Ecole::SansDiagnostics, 0},
      {4, Ecole::ALaPlace, 4 * PasParJour}, {4, Ecole::SansDiagnostics, 0}, {2, Ecole::ALaPlace, 1},
      {3, Ecole::AvecDiagnostics, 0},
  };
  Ecole suivie;
  std::size_t refusees = 0;
  for (std::size_t k = 0; k < std::size(suite); ++k) {
    const auto& e = suite[k];
    suivie.Lancer(suivie.Evalues[e.Cours], e.Mode, e.Place);
    Ecole seule;
    seule.Lancer(seule.Evalues[e.Cours], e.Mode, e.Place);
    const Ecole::TResultat attendu = seule.Resultat();
    EXPECT_TRUE(suivie.Resultat() == attendu) << "evaluation " << k;
    for (const bool c : attendu.Cause) refusees += c;
  }
  // The sequence holds refusals of the day's maximum.
  EXPECT_GT(refusees, 0u);
}

}  // namespace maximum_journee_successives
