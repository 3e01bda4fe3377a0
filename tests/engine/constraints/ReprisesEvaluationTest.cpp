// Work an evaluation does once where its answer cannot change: the lunch windows of the days
// given at the start of each evaluation, the course's steps of each week read again only after
// a week where they change, each week's compared week read in line, and the costs of a day's
// starts kept by all they are computed from.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <tuple>
#include <vector>

#include "engine/OutilsRegles.h"
#include "engine/constraints/EvaluationRessource.h"
#include "engine/constraints/MasqueCours.h"

using namespace brevanor;
using essai::CoursRegle;
using essai::TEvaluationRegles;

namespace {
TMotSemaines reprisesSemaines(std::initializer_list<std::int32_t> semaines) {
  TMotSemaines m = 0;
  for (const std::int32_t w : semaines) m |= MotSemaine(w);
  return m;
}

// Weeks a to b.
TMotSemaines reprisesEntre(std::int32_t a, std::int32_t b) {
  TMotSemaines m = 0;
  for (std::int32_t w = a; w <= b; ++w) m |= MotSemaine(w);
  return m;
}

// Days of 10 steps, 2 an hour, morning 0 to 3, afternoon from 6, with the lunch break; weeks
// 2k - 1 and 2k partners.
TParametresGrilleMoteur reprisesParametres() {
  TParametresGrilleMoteur parametres = essai::ParametresRegles(5, 10, 2);
  parametres.FinMatin = 4;
  parametres.DebutApresMidi = 6;
  parametres.Regles.PauseMidi = true;
  for (std::int32_t w = 1; w + 1 <= 52; w += 2) {
    parametres.Regles.SemainesPartenaires[static_cast<std::size_t>(w)] = static_cast<std::uint8_t>(w + 1);
    parametres.Regles.SemainesPartenaires[static_cast<std::size_t>(w + 1)] = static_cast<std::uint8_t>(w);
  }
  return parametres;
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
    ctx.FenetresDJ.fill({77, 88});
    for (TypeInfoDJ& info : ctx.InfosDJ) {
      info.Fenetres.push_back({1, 2});
      info.Repartitions.push_back({});
    }
    ctx.MarquerInfosDJ();
    if (unique)
      f.EvaluerALaPlace(c, jourPlace * pj + 1, semaines);
    else
      f.Evaluer(c, semaines);
    for (std::uint32_t jour = 0; jour < 7; ++jour)
      for (std::int32_t w = 1; w <= 52; ++w) {
        const TypeInfoDJ& info = *ctx.InfoDJ(jour, w);
        const TFenetreDJ& ecrite = *ctx.FenetreDJ(jour, w);
        const bool fenetre = jour < jours && (!unique || jour == jourPlace) && MotContient(semaines, w);
        EXPECT_EQ(ecrite.DebutFenetre, fenetre ? 6u : 0u) << "day " << jour << " week " << w;
        EXPECT_EQ(ecrite.FinFenetre, fenetre ? 4u : 0u) << "day " << jour << " week " << w;
        EXPECT_TRUE(info.Fenetres.empty() && info.Repartitions.empty()) << "day " << jour << " week " << w;
      }
  }
}

// A father of 4 steps whose children hold steps 0-1 on weeks 3 to 17 and steps 2-3 on weeks 9
// to 30, then 0-1 again on weeks 41 to 44: its steps change at weeks 3, 9, 18, 31, 41 and 45.
// Evaluated on sets of weeks that hold those weeks, skip them, or hold one week of a run
// alone, with or without its partner week (weeks 2k - 1 and 2k), every place of every week
// takes the cost of that place and week costed alone against the week it is compared with.
TEST(ReprisesEvaluation, PasDuCoursLusAuxSemainesOuIlsChangent) {
  essai::TEcole ecole;
  essai::TReglesEcole regles{ecole};
  TParametresGrilleMoteur parametres = reprisesParametres();
  parametres.Regles.Poids = {};
  for (const auto& [k, v] : {std::pair{1, 100}, {2, 3}, {3, 2}, {4, 10}, {5, 7}, {6, 4}, {10, 5}})
    parametres.Regles.Poids[static_cast<std::size_t>(k)] = v;
  TEtatEvaluation etat;
  TServicesContraintes services = regles.Services();
  const std::uint32_t classe = ecole.AjouterRessource(GenreMoteurClasse);
  TCoursMoteur pere = CoursRegle(0, 4, EtatNonPlace);
  pere.Parente = ParentePere;
  const std::uint32_t numeroPere = ecole.AjouterCours(pere);
  for (const auto& [debut, domaine] :
       {std::pair{0u, reprisesEntre(3, 17) | reprisesEntre(41, 44)}, {2u, reprisesEntre(9, 30)}}) {
    TCoursMoteur fils = CoursRegle(debut, 2, EtatNonPlace);
    fils.Parente = ParenteFils;
    fils.CoursPere = numeroPere;
    ecole.Lier(ecole.AjouterCours(fils), GenreMoteurClasse, classe, domaine);
  }
  TMasqueCours masque;
  masque.Construire(ecole, numeroPere, 0, 0, 0, 0, false, MotAnnee);
  ASSERT_NE(masque.SemainesDuDecalage(0), masque.SemainesDuDecalage(2));
  const std::uint32_t n = parametres.Dimensions.NombrePlaces;
  const auto remplir = [&](TEvaluationRessource& e) {
    e.Reinitialiser(GenreMoteurClasse, classe);
    e.AjouterCours(1, 1, MotAnnee, 1);
    e.AjouterCours(13, 14, reprisesEntre(1, 20), 1);
    e.AjouterCours(27, 27, reprisesEntre(10, 40), 1);
    e.AjouterVoeu(31, 33, MotAnnee);
  };
  const std::vector<TMotSemaines> ensembles{
      MotAnnee,
      reprisesSemaines({2, 8, 10, 17, 19, 30, 32, 40, 42, 46}),
      reprisesSemaines({1, 9, 31, 45}),
      reprisesSemaines({5, 12, 25, 43, 50}),
      reprisesSemaines({20}),
      reprisesEntre(18, 52),
      essai::SemainesQ1};
  TEvaluationRessource gardee(ecole, parametres, etat, &services, 0, 0, GenreMoteurClasse, MotAnnee);
  std::uint32_t comptes = 0;
  for (const TMotSemaines semaines : ensembles) {
    TContexteContraintesCours ctx(parametres, ecole, etat, &services);
    ctx.Element = numeroPere;
    TValeursPlaces valeurs(etat, parametres.Dimensions);
    remplir(gardee);
    gardee.EvaluerPlaces(valeurs, ctx, semaines, &masque);
    TEvaluationRessource neuve(ecole, parametres, etat, &services, 0, 0, GenreMoteurClasse, MotAnnee);
    remplir(neuve);
    for (std::int32_t w = 1; w <= 52; ++w)
      for (std::uint32_t p = 0; p < n; ++p) {
        if (!MotContient(semaines, w)) {
          EXPECT_EQ(valeurs.Valeur(w, p), 0) << "week " << w << " place " << p;
          continue;
        }
        const std::int32_t comparee = neuve.SemaineComparee(w, semaines, neuve.PeriodesClasse());
        const std::int32_t attendu = neuve.CoutPlace(numeroPere, w, &masque, p, comparee);
        comptes += attendu != 0 ? 1 : 0;
        ASSERT_EQ(valeurs.Valeur(w, p), attendu) << "week " << w << " place " << p << " set " << semaines;
      }
  }
  EXPECT_GT(comptes, 0u);
}

// One evaluation kept over a run of evaluations of courses of 1 to 3 steps and a father (its
// steps changing over the year), for a teacher, a class and a room whose days differ or not,
// under two sets of weights and two occupancy rates (above and below the bar where the short
// gaps weigh more), each run twice: every place of the weeks read takes the cost of that place
// and week costed alone by an evaluation made anew.
TEST(ReprisesEvaluation, CoutsDesDebutsGardesSelonTousLeursCalculs) {
  struct TTauxDonne : ITauxOccupation {
    std::uint32_t Taux = 0;
    std::uint32_t TauxOccupation(std::uint8_t, std::uint32_t, TMotSemaines, std::uint8_t) override { return Taux; }
  } taux;
  essai::TEcole ecole;
  essai::TReglesEcole regles{ecole};
  TParametresGrilleMoteur parametres = reprisesParametres();
  using TPoids = std::vector<std::pair<int, int>>;
  const std::array<TPoids, 2> poids{TPoids{{1, 100}, {2, 10}, {3, 8}, {4, 10}, {5, 7}, {6, 4}, {9, 6}, {10, 5}},
                                    TPoids{{1, 40}, {2, 3}, {3, 20}, {5, 1}, {6, 9}, {10, 2}}};
  TEtatEvaluation etat;
  TServicesContraintes services = regles.Services();
  services.Taux = &taux;
  std::vector<std::pair<std::uint32_t, const TMasqueCours*>> cours;
  for (std::uint32_t d = 1; d <= 3; ++d) cours.emplace_back(ecole.AjouterCours(CoursRegle(0, d, EtatNonPlace)), nullptr);
  TCoursMoteur pere = CoursRegle(0, 3, EtatNonPlace);
  pere.Parente = ParentePere;
  const std::uint32_t numeroPere = ecole.AjouterCours(pere);
  const std::uint32_t classePere = ecole.AjouterRessource(GenreMoteurClasse);
  for (const auto& [debut, domaine] : {std::pair{0u, reprisesSemaines({1, 2, 3, 4})}, {1u, essai::SemainesQ1}}) {
    TCoursMoteur fils = CoursRegle(debut, debut == 0 ? 1 : 2, EtatNonPlace);
    fils.Parente = ParenteFils;
    fils.CoursPere = numeroPere;
    ecole.Lier(ecole.AjouterCours(fils), GenreMoteurClasse, classePere, domaine);
  }
  TMasqueCours masque;
  masque.Construire(ecole, numeroPere, 0, 0, 0, 0, false, MotAnnee);
  cours.emplace_back(numeroPere, &masque);
  std::vector<std::pair<std::uint8_t, std::uint32_t>> ressources;
  for (const std::uint8_t genre : {GenreMoteurProfesseur, GenreMoteurClasse, GenreMoteurSalle}) {
    const std::uint32_t ressource = ecole.AjouterRessource(genre);
    regles.Minutes[{genre, ressource}] = 150;
    ressources.emplace_back(genre, ressource);
  }
  const auto remplir = [&](TEvaluationRessource& e, std::uint8_t genre, std::uint32_t ressource, bool autre) {
    e.Reinitialiser(genre, ressource);
    e.AjouterCours(2, 3, MotAnnee, 1);
    e.AjouterCours(12, 12, reprisesSemaines({1, 3}), 1);
    e.AjouterCours(17, 17, MotAnnee, 1);
    e.AjouterIndisponibiliteSouple(27, 28, MotSemaine(2));
    e.AjouterVoeu(31, 33, MotAnnee);
    if (autre) e.AjouterCours(5, 5, MotAnnee, 1);
  };
  const std::uint32_t n = parametres.Dimensions.NombrePlaces;
  TEvaluationRessource gardee(ecole, parametres, etat, &services, 0, 0, GenreMoteurProfesseur, MotAnnee);
  std::set<std::int32_t> couts;
  for (int tour = 0; tour < 2; ++tour)
    for (const TPoids& jeu : poids)
      for (const std::uint32_t t : {50u, 95u})
        for (const auto& [genre, ressource] : ressources)
          for (const bool autre : {false, true})
            for (const auto& [c, masqueDuCours] : cours) {
              taux.Taux = t;
              parametres.Regles.Poids = {};
              for (const auto& [k, v] : jeu) parametres.Regles.Poids[static_cast<std::size_t>(k)] = v;
              TContexteContraintesCours ctx(parametres, ecole, etat, &services);
              ctx.Element = c;
              TValeursPlaces valeurs(etat, parametres.Dimensions);
              remplir(gardee, genre, ressource, autre);
              gardee.EvaluerPlaces(valeurs, ctx, MotAnnee, masqueDuCours);
              TEvaluationRessource neuve(ecole, parametres, etat, &services, 0, 0, genre, MotAnnee);
              remplir(neuve, genre, ressource, autre);
              for (const std::int32_t w : {1, 2, 3, 4, 5, 30})
                for (std::uint32_t p = 0; p < n; ++p) {
                  const std::int32_t attendu =
                      neuve.CoutPlace(c, w, masqueDuCours, p, neuve.SemaineComparee(w, MotAnnee, neuve.PeriodesClasse()));
                  couts.insert(attendu);
                  ASSERT_EQ(valeurs.Valeur(w, p), attendu)
                      << "round " << tour << " rate " << t << " kind " << int{genre} << " other " << autre << " course "
                      << c << " week " << w << " place " << p;
                }
            }
  EXPECT_GT(couts.size(), 10u);
}
