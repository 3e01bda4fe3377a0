// Work an evaluation does once where its answer cannot change: the lunch windows of the days
// given at the start of each evaluation.
#include <gtest/gtest.h>

#include <array>
#include <tuple>
#include <vector>

#include "engine/OutilsRegles.h"

using namespace brevanor;
using essai::CoursRegle;
using essai::TEvaluationRegles;

namespace {
TMotSemaines reprisesSemaines(std::initializer_list<std::int32_t> semaines) {
  TMotSemaines m = 0;
  for (const std::int32_t w : semaines) m |= MotSemaine(w);
  return m;
}
}  // namespace

// Each evaluation starts from every day and week of the context emptied of what the one
// before left (windows, lunch windows met, split records), the window set on the weeks
// evaluated of the days admitted (every day of the grid, or the day of the single place
// asked), and no window on the other weeks, days or days past the grid.
TEST(ReprisesEvaluation, FenetresDesJoursDonneesAChaqueEvaluation) {
  TEvaluationRegles f;
  f.Parametres.FinMatin = 4;
  f.Parametres.DebutApresMidi = 6;
  const std::uint32_t prof = f.Ecole.AjouterRessource(GenreMoteurProfesseur);
  const std::uint32_t c = f.Cours(CoursRegle(0, 1, EtatNonPlace), {{GenreMoteurProfesseur, prof}});
  f.Construire();
  const std::uint32_t jours = f.Parametres.Dimensions.NombreJours, pj = f.Parametres.Dimensions.PlacesParJour;
  ASSERT_LT(jours, 7u);
  TContexteContraintesCours& ctx = f.Jeu->ContexteCours();
  const TMotSemaines quelques = reprisesSemaines({1, 3, 4, 27, 52});
  // (weeks evaluated, single place or none, the day admitted alone or all)
  const std::vector<std::tuple<TMotSemaines, bool, std::uint32_t>> cas{
      {MotAnnee, false, 0}, {quelques, false, 0}, {quelques, true, 2}, {MotAnnee, true, jours - 1},
      {essai::SemainesQ2, false, 0}};
  for (const auto& [semaines, unique, jourPlace] : cas) {
    for (TypeInfoDJ& info : ctx.InfosDJ) {
      info.DebutFenetre = 77;
      info.FinFenetre = 88;
      info.Fenetres.push_back({1, 2});
      info.Repartitions.push_back({});
    }
    if (unique)
      f.EvaluerALaPlace(c, jourPlace * pj + 1, semaines);
    else
      f.Evaluer(c, semaines);
    for (std::uint32_t jour = 0; jour < 7; ++jour)
      for (std::int32_t w = 1; w <= 52; ++w) {
        const TypeInfoDJ& info = *ctx.InfoDJ(jour, w);
        const bool fenetre = jour < jours && (!unique || jour == jourPlace) && MotContient(semaines, w);
        EXPECT_EQ(info.DebutFenetre, fenetre ? 6u : 0u) << "day " << jour << " week " << w;
        EXPECT_EQ(info.FinFenetre, fenetre ? 4u : 0u) << "day " << jour << " week " << w;
        EXPECT_TRUE(info.Fenetres.empty() && info.Repartitions.empty()) << "day " << jour << " week " << w;
      }
  }
}

