// The course evaluation's best and second best places on place values of many levels and ties:
// the best place and the score are those of the places ranked one by one (unsoftened first, the
// higher value, the nearer midday or the earlier step under "Au plus tôt dans la journée", the
// earlier step of the day, the earlier place).
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <tuple>
#include <vector>

#include "engine/constraints/ValeursPlaces.h"
#include "engine/placement/EvaluationCours.h"
#include "engine/placement/OutilsPlacement.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

class EvaluationCoursDepartage : public PlacementEssai {
 protected:
  TEvaluationCours& Evaluateur() { return EvaluationCours(contexte, 0); }
  // The best place, the count of places without refusal and the score of a course evaluated on
  // the grid of that many places and steps a day, against every place ranked one by one (the
  // distance from midday measured place by place), the teacher's second day taken whole by a
  // lesson when asked.
  void ComparerAuClassement(std::uint32_t nombrePlaces, std::uint32_t pasParJour, std::uint32_t graine,
                            std::uint32_t essais, bool secondJourPris = false);
};

}  // namespace

void EvaluationCoursDepartage::ComparerAuClassement(std::uint32_t nombrePlaces, std::uint32_t pasParJour,
                                                     std::uint32_t graine, std::uint32_t essais, bool secondJourPris) {
  std::mt19937 hasard(graine);
  std::uint32_t departagesParDistance = 0, notesParSecond = 0;
  for (std::uint32_t essai = 0; essai < essais; ++essai) {
    SCOPED_TRACE(essai);
    const bool autourDeMidi = essai % 2 == 0;
    const std::uint32_t duree = 1 + essai % 3;
    // A teacher and a class of their own, with a few lessons here and there: the gaps they leave
    // give the places values of several levels, many of them equal.
    const std::uint32_t enseignant = AjouterRessource(GenreProfesseur);
    const std::uint32_t eleves = AjouterRessource(GenreClasse);
    if (secondJourPris) {
      const std::uint32_t journee = Cours(pasParJour, {{GenreProfesseur, enseignant}});
      ASSERT_FALSE(TEmploiDuTemps::EstRefuse(Placer(journee, pasParJour)));
    }
    const std::uint32_t lecons = (1 + hasard() % 4) * std::max(1u, nombrePlaces / 20);
    for (std::uint32_t k = 0; k < lecons; ++k) {
      const std::uint32_t c = k % 2 == 0 ? Cours(1, {{GenreProfesseur, enseignant}}) : Cours(1, {{GenreClasse, eleves}});
      (void)Placer(c, hasard() % nombrePlaces);
    }
    Moteur().PlacerAutourDeMidi = autourDeMidi;
    const std::uint32_t c = Cours(duree, {{GenreProfesseur, enseignant}, {GenreClasse, eleves}});
    TypeEvaluationCours r;
    Evaluateur().EvaluerCoursAvecRecherche(c, MotAnnee, r);
    ASSERT_EQ(r.Periode, PS_SemaineAB);
    const TValeursPlaces& v = Evaluateur().Valeurs();
    const TMotSemaines s = r.Semaines;
    // Every place the course may take, ranked.
    using TRang = std::tuple<bool, std::int64_t, std::uint32_t, std::uint32_t, std::uint32_t>;
    std::vector<TRang> places;
    std::uint32_t libres = 0;
    for (std::uint32_t p = 0; p < nombrePlaces; ++p) {
      const bool sansRefus = v.EstSansRefusSurSemaines(s, p);
      if (!sansRefus && !v.EstLibreSurSemaines(s, p)) continue;
      libres += sansRefus ? 1 : 0;
      places.emplace_back(!sansRefus, -std::int64_t{v.MinimumSurSemaines(s, p)}, Evaluateur().DistanceMidi(p, duree),
                          p % pasParJour, p);
    }
    std::stable_sort(places.begin(), places.end());
    ASSERT_GE(places.size(), 2u);
    const auto& [assoupli1, moinsValeur1, distance1, pas1, place1] = places[0];
    const auto& [assoupli2, moinsValeur2, distance2, pas2, place2] = places[1];
    EXPECT_EQ(r.Place, place1);
    EXPECT_EQ(r.NombrePlaces, libres);
    if (moinsValeur1 == moinsValeur2 && distance1 != distance2) ++departagesParDistance;
    // The score: the second's value less the best's, with the allowed places' weight (no day
    // left out).
    const auto autorisees = static_cast<std::int64_t>(places.size());
    if (!assoupli2) {
      ++notesParSecond;
      EXPECT_EQ(r.Note, static_cast<std::int32_t>(moinsValeur1 - moinsValeur2 + 10 * autorisees * autorisees));
    }
  }
  // The cases hold best places parted from the second by their distance from midday alone.
  EXPECT_GT(departagesParDistance, 0u);
  EXPECT_GT(notesParSecond, 0u);
}

TEST_F(EvaluationCoursDepartage, MeilleurEtSecondCommeLesPlacesClasseesUneAUne) {
  ComparerAuClassement(20, 10, 58, 24);
}

// Grids of more days and more steps: the walk follows the day of each place it measures, over
// days with few free places and, where the second day is taken whole, over a day with none.
TEST_F(EvaluationCoursDepartage, MeilleurEtSecondSurDesGrillesDeTroisOuCinqJours) {
  for (const auto& [jours, pas, pris] : {std::tuple{5u, 10u, false}, std::tuple{3u, 7u, true},
                                         std::tuple{2u, 40u, false}, std::tuple{5u, 3u, true},
                                         std::tuple{5u, 10u, true}}) {
    SCOPED_TRACE(testing::Message() << jours << " x " << pas << (pris ? ", second day taken" : ""));
    GrilleDeJours(jours, pas);
    ComparerAuClassement(jours * pas, pas, 59 + jours * pas, 24, pris);
  }
}
