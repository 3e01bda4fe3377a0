// The course evaluation's best and second best places when a place's values differ from week to
// week (lessons of the teacher or the class on the odd weeks, the even weeks or every week), for
// an every-week course and a fortnight one: the best place, its week kind, the count of free
// places and the score are those of the places ranked one by one by their minimum over the weeks
// of their kind, whatever their value on the kind's first week, level with the second best's or
// not.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <random>
#include <tuple>
#include <vector>

#include "engine/constraints/ContexteEvaluation.h"
#include "engine/constraints/ValeursPlaces.h"
#include "engine/placement/EvaluationCours.h"
#include "engine/placement/OutilsPlacement.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

class EvaluationCoursSemaines : public PlacementEssai {
 protected:
  TEvaluationCours& Evaluateur() { return EvaluationCours(contexte, 0); }
  void EcrirePeriode(std::uint32_t c, std::uint8_t periode) {
    TypeCours a = Lire(c);
    a.Periode = periode;
    ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), c, &a));
  }
};

}  // namespace

TEST_F(EvaluationCoursSemaines, MeilleurEtSecondSelonLeMinimumDesSemaines) {
  const auto& frequences = ContexteEvaluation(contexte, 0)->Parametres().Frequences;
  const TypeDomaineHebdomadaire impaires = DomaineDe(frequences[1]), paires = DomaineDe(frequences[2]);
  constexpr std::uint32_t nombrePlaces = 20;
  std::mt19937 hasard(67);
  std::uint32_t premiereAuDessus = 0, premiereEnDessous = 0, notesParSecond = 0, departagesParDistance = 0;
  std::uint32_t meilleursSurB = 0, premiereAEgalite = 0;
  for (std::uint32_t essai = 0; essai < 60; ++essai) {
    SCOPED_TRACE(essai);
    Moteur().PlacerAutourDeMidi = essai % 2 == 0;
    const bool quinzaine = essai % 4 >= 2;
    const std::uint32_t duree = 1 + essai % 3;
    const std::uint32_t enseignant = AjouterRessource(GenreProfesseur);
    const std::uint32_t eleves = AjouterRessource(GenreClasse);
    // Lessons on the odd weeks, on the even weeks or on every week: the places they leave gaps
    // around take values that differ between the first week of a kind and its other weeks.
    const std::uint32_t lecons = 2 + hasard() % 5;
    for (std::uint32_t k = 0; k < lecons; ++k) {
      const std::uint32_t c = k % 2 == 0 ? Cours(1, {{GenreProfesseur, enseignant}}) : Cours(1, {{GenreClasse, eleves}});
      const std::uint32_t forme = hasard() % 3;
      const std::uint32_t place = hasard() % nombrePlaces;
      if (forme == 0) (void)Placer(c, place, PS_SemaineA, impaires);
      if (forme == 1) (void)Placer(c, place, PS_SemaineB, paires);
      if (forme == 2) (void)Placer(c, place);
    }
    const std::uint32_t c = Cours(duree, {{GenreProfesseur, enseignant}, {GenreClasse, eleves}});
    if (quinzaine) EcrirePeriode(c, PS_SemaineQ);
    TypeEvaluationCours r;
    Evaluateur().EvaluerCoursAvecRecherche(c, MotAnnee, r);
    const TValeursPlaces& v = Evaluateur().Valeurs();
    const TMotSemaines u = r.Semaines;
    ASSERT_NE(u & MotAnnee, 0u);
    // The week kinds tried in their order, each with its weeks: every week alone, or week A
    // then week B.
    std::vector<std::pair<std::uint8_t, TMotSemaines>> sortes;
    if (quinzaine) {
      sortes = {{PS_SemaineA, u & frequences[1]}, {PS_SemaineB, u & frequences[2]}};
    } else {
      ASSERT_EQ(r.Periode, PS_SemaineAB);
      sortes = {{PS_SemaineAB, u}};
    }
    // Every place of every kind the course may take, ranked (unsoftened first, the higher
    // minimum, the nearer midday, the earlier step of the day, the earlier tried).
    using TRang = std::tuple<bool, std::int64_t, std::uint32_t, std::uint32_t, std::uint32_t>;
    std::vector<TRang> places;
    std::uint32_t libres = 0;
    for (std::uint32_t k = 0; k < sortes.size(); ++k) {
      const TMotSemaines s = sortes[k].second;
      if (s == 0) continue;
      for (std::uint32_t p = 0; p < nombrePlaces; ++p) {
        const bool sansRefus = v.EstSansRefusSurSemaines(s, p);
        if (!sansRefus && !v.EstLibreSurSemaines(s, p)) continue;
        libres += sansRefus ? 1 : 0;
        places.emplace_back(!sansRefus, -std::int64_t{v.MinimumSurSemaines(s, p)}, Evaluateur().DistanceMidi(p, duree),
                            p % 10, k * nombrePlaces + p);
      }
    }
    std::stable_sort(places.begin(), places.end());
    ASSERT_GE(places.size(), 2u);
    const auto& [assoupli1, moinsValeur1, distance1, pas1, rang1] = places[0];
    const auto& [assoupli2, moinsValeur2, distance2, pas2, rang2] = places[1];
    EXPECT_EQ(r.Place, rang1 % nombrePlaces);
    EXPECT_EQ(r.Periode, sortes[rang1 / nombrePlaces].first);
    EXPECT_EQ(r.NombrePlaces, libres);
    if (moinsValeur1 == moinsValeur2 && distance1 != distance2) ++departagesParDistance;
    if (r.Periode == PS_SemaineB) ++meilleursSurB;
    // The places of the second best's softening whose first week lies at or above its value
    // while their minimum is below it, and those below it on their first week already.
    for (const auto& [assoupli, moinsValeur, distance, pas, rang] : places) {
      if (assoupli != assoupli2) continue;
      const TMotSemaines s = sortes[rang / nombrePlaces].second & MotAnnee;
      const std::int32_t valeurPremiere = v.Valeur(std::countr_zero(s), rang % nombrePlaces);
      if (valeurPremiere >= -moinsValeur2 && -moinsValeur < -moinsValeur2) ++premiereAuDessus;
      if (valeurPremiere < -moinsValeur2) ++premiereEnDessous;
      // Level with the second best on the first week: the tie there, decided by the distance
      // from midday or the step, tells a place that loses whatever its minimum.
      if (valeurPremiere == -moinsValeur2 && rang != rang2) ++premiereAEgalite;
    }
    // The score: the second's value less the best's, with the allowed places' weight (no day
    // left out), the allowed places those free on the course's weeks.
    std::int64_t autorisees = 0;
    for (std::uint32_t p = 0; p < nombrePlaces; ++p) autorisees += v.EstLibreSurSemaines(u, p) ? 1 : 0;
    if (!assoupli2) {
      ++notesParSecond;
      EXPECT_EQ(r.Note, static_cast<std::int32_t>(moinsValeur1 - moinsValeur2 + 10 * autorisees * autorisees));
    }
  }
  // The cases hold places whose first week alone would not tell them from the second best, places
  // already below it on their first week, best places parted by their distance from midday and
  // fortnight courses best on week B.
  EXPECT_GT(premiereAuDessus, 0u);
  EXPECT_GT(premiereEnDessous, 0u);
  EXPECT_GT(premiereAEgalite, 0u);
  EXPECT_GT(notesParSecond, 0u);
  EXPECT_GT(departagesParDistance, 0u);
  EXPECT_GT(meilleursSurB, 0u);
}
