// One resource evaluation fed resource after resource, of every kind and weekly load: each
// evaluation of the places weighs its costs by the resource it holds, as a new evaluation of
// that resource costs them one by one.
#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <vector>

#include "engine/OutilsRegles.h"
#include "engine/constraints/ContexteContraintesCours.h"
#include "engine/constraints/EvaluationRessource.h"

using namespace brevanor;
using essai::CoursRegle;

TEST(PoidsEvaluationRessources, ChaqueRessourceSelonSonGenreEtSaCharge) {
  essai::TEcole ecole;
  essai::TReglesEcole regles{ecole};
  // Days of 10 steps, morning 0 to 3, mid-day 4 and 5, afternoon from 6, 2 steps an hour; the
  // weights that the kinds set (5: the empty day, 6: the wish, 9: no whole hours) and others.
  TParametresGrilleMoteur parametres = essai::ParametresRegles(5, 10, 2);
  parametres.FinMatin = 4;
  parametres.DebutApresMidi = 6;
  parametres.Regles.PauseMidi = true;
  parametres.Regles.Poids = {};
  for (const auto& [k, v] : {std::pair{1, 100}, {2, 3}, {3, 2}, {4, 10}, {5, 7}, {6, 4}, {9, 6}, {10, 5}})
    parametres.Regles.Poids[static_cast<std::size_t>(k)] = v;
  TEtatEvaluation etat;
  TServicesContraintes services = regles.Services();
  const std::uint32_t cours = ecole.AjouterCours(CoursRegle(0, 3, EtatNonPlace));
  // Teachers of several weekly loads between the classes and rooms.
  std::vector<std::tuple<std::uint8_t, std::uint32_t>> ressources;
  for (const std::uint32_t minutes : {0u, 150u, 600u, 1500u}) {
    const std::uint32_t prof = ecole.AjouterRessource(GenreMoteurProfesseur);
    regles.Minutes[{GenreMoteurProfesseur, prof}] = minutes;
    ressources.emplace_back(GenreMoteurProfesseur, prof);
    ressources.emplace_back(GenreMoteurClasse, ecole.AjouterRessource(GenreMoteurClasse));
    ressources.emplace_back(GenreMoteurSalle, ecole.AjouterRessource(GenreMoteurSalle));
  }
  const std::uint32_t n = parametres.Dimensions.NombrePlaces;
  const auto remplir = [&](TEvaluationRessource& e, std::uint8_t genre, std::uint32_t ressource, std::uint32_t k) {
    e.Reinitialiser(genre, ressource);
    e.AjouterCours(2 + k % 3, 3 + k % 3, MotAnnee, 1);
    e.AjouterCours(21, 21, MotAnnee, 1);
    e.AjouterVoeu(31, 33, MotAnnee);
    e.AjouterVoeu(13 + k % 4, 14 + k % 4, MotAnnee);
  };
  TEvaluationRessource suivie(ecole, parametres, etat, &services, 0, 0, GenreMoteurProfesseur, MotAnnee);
  std::set<std::int32_t> couts;
  for (std::uint32_t tour = 0; tour < 2; ++tour)
    for (std::uint32_t k = 0; k < ressources.size(); ++k) {
      const auto [genre, ressource] = ressources[k];
      SCOPED_TRACE(testing::Message() << "kind " << int{genre} << " resource " << ressource);
      TContexteContraintesCours ctx(parametres, ecole, etat, &services);
      ctx.Element = cours;
      TValeursPlaces valeurs(etat, parametres.Dimensions);
      remplir(suivie, genre, ressource, k + tour);
      suivie.EvaluerPlaces(valeurs, ctx, MotAnnee, nullptr);
      TEvaluationRessource neuve(ecole, parametres, etat, &services, 0, 0, genre, MotAnnee);
      remplir(neuve, genre, ressource, k + tour);
      for (const std::int32_t w : {1, 2, 52})
        for (std::uint32_t p = 0; p < n; ++p) {
          const std::int32_t attendu = neuve.CoutPlace(cours, w, nullptr, p, w);
          couts.insert(attendu);
          ASSERT_EQ(valeurs.Valeur(w, p), attendu) << "week " << w << " place " << p;
        }
    }
  // The kinds and loads give the places many costs.
  EXPECT_GT(couts.size(), 10u);
}

// A resource costs nothing when every weight its kind leaves (a teacher's weight 5 times the days
// its weekly load leaves free, a class's 3, none of a room's 5 and 6, weight 9 without the share
// of courses of no whole hours) is 0: a teacher whose load fills the week with weight 5 alone,
// whatever weight 9 is while it does not count, and not while another weight counts.
TEST(PoidsEvaluationRessources, SansCoutSelonLesPoidsQueLeGenreLaisse) {
  struct Cas {
    std::uint8_t Genre;
    std::uint32_t Minutes;
    std::vector<std::pair<int, int>> Poids;
    std::int32_t Poids9ParDefaut;
    bool SansCout;
  };
  const Cas cas[] = {
      {GenreMoteurProfesseur, 0, {}, 0, true},
      {GenreMoteurProfesseur, 0, {{5, 4}}, 0, false},
      {GenreMoteurProfesseur, 100000, {{5, 4}}, 0, true},
      {GenreMoteurProfesseur, 100000, {{5, 4}, {9, 6}}, 0, true},
      {GenreMoteurProfesseur, 100000, {{5, 4}, {9, 6}}, 1, false},
      {GenreMoteurProfesseur, 100000, {{5, 4}, {2, 3}}, 0, false},
      {GenreMoteurProfesseur, 100000, {{10, 1}}, 0, false},
      {GenreMoteurSalle, 0, {{5, 4}, {6, 2}}, 0, true},
      {GenreMoteurSalle, 0, {{6, 2}, {1, 1}}, 0, false},
      {GenreMoteurClasse, 0, {}, 0, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << "kind " << int{c.Genre} << ", minutes " << c.Minutes << ", weights "
                                    << c.Poids.size() << ", weight 9 by default " << c.Poids9ParDefaut);
    essai::TEcole ecole;
    essai::TReglesEcole regles{ecole};
    TParametresGrilleMoteur parametres = essai::ParametresRegles(5, 10, 2);
    parametres.Regles.Poids = {};
    for (const auto& [k, v] : c.Poids) parametres.Regles.Poids[static_cast<std::size_t>(k)] = v;
    parametres.Regles.Poids9ParDefaut = c.Poids9ParDefaut;
    TEtatEvaluation etat;
    const std::uint32_t ressource = ecole.AjouterRessource(c.Genre);
    regles.Minutes[{c.Genre, ressource}] = c.Minutes;
    TServicesContraintes services = regles.Services();
    const TEvaluationRessource e(ecole, parametres, etat, &services, 0, ressource, c.Genre, MotAnnee);
    EXPECT_EQ(e.SansCout(), c.SansCout);
  }
}
