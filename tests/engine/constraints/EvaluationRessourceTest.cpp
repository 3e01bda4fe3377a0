// The evaluation of a resource's timetable: day records, gap tally and summary, place
// costs, statistics, and its feeding by the course constraint set.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/OutilsRegles.h"
#include "engine/constraints/EvaluationRessource.h"
#include "engine/constraints/MasqueCours.h"

using namespace brevanor;
using essai::CoursRegle;
using essai::TEvaluationRegles;

namespace {
// Days of 10 steps, morning 0 to 3, mid-day 4 and 5, afternoon from 6, 2 steps an hour.
TParametresGrilleMoteur evalParametres(std::uint32_t pasParHeure = 2) {
  TParametresGrilleMoteur p = essai::ParametresRegles(5, 10, pasParHeure);
  p.FinMatin = 4;
  p.DebutApresMidi = 6;
  return p;
}

// The same with the half-board on the days given.
TParametresGrilleMoteur evalParametresDemiPension(const std::array<bool, 7>& jours) {
  TParametresGrilleMoteur p = evalParametres();
  p.AvecDemiPension = true;
  p.JourDemiPension = jours;
  return p;
}

// The same with the lunch break and only the weights given.
TParametresGrilleMoteur evalParametresPoids(std::initializer_list<std::pair<int, int>> poids) {
  TParametresGrilleMoteur p = evalParametres();
  p.Regles.PauseMidi = true;
  p.Regles.Poids = {};
  for (const auto& [k, v] : poids) p.Regles.Poids[static_cast<std::size_t>(k)] = v;
  return p;
}

// A father of 4 steps whose children, of the class, hold steps 0-1 on weeks 1 to 20 and 2-3 on
// weeks 11 to 30: its mask holds no step after week 30.
std::uint32_t evalPereMasque(essai::TEcole& ecole, std::uint32_t classe) {
  TCoursMoteur pere = CoursRegle(0, 4, EtatNonPlace);
  pere.Parente = ParentePere;
  const std::uint32_t numero = ecole.AjouterCours(pere);
  for (const auto& [debut, premiere, derniere] : {std::tuple{0u, 1, 20}, {2u, 11, 30}}) {
    TCoursMoteur fils = CoursRegle(debut, 2, EtatNonPlace);
    fils.Parente = ParenteFils;
    fils.CoursPere = numero;
    TMotSemaines domaine = 0;
    for (std::int32_t w = premiere; w <= derniere; ++w) domaine |= MotSemaine(w);
    ecole.Lier(ecole.AjouterCours(fils), GenreMoteurClasse, classe, domaine);
  }
  return numero;
}

// Courses of 1 to 3 steps and a masked father, on weights that all count, weeks 2k - 1 and 2k
// partners or none.
struct PlacesFixture {
  essai::TEcole Ecole;
  essai::TReglesEcole Regles{Ecole};
  TParametresGrilleMoteur Parametres =
      evalParametresPoids({{1, 100}, {2, 3}, {3, 2}, {4, 10}, {5, 7}, {6, 4}, {9, 6}, {10, 5}});
  TEtatEvaluation Etat;
  TServicesContraintes Services = Regles.Services();
  TMasqueCours Masque;
  std::vector<std::pair<std::uint32_t, const TMasqueCours*>> Cours;
  explicit PlacesFixture(bool partenaires) {
    if (partenaires)
      for (std::int32_t w = 1; w + 1 <= 52; w += 2) {
        Parametres.Regles.SemainesPartenaires[static_cast<std::size_t>(w)] = static_cast<std::uint8_t>(w + 1);
        Parametres.Regles.SemainesPartenaires[static_cast<std::size_t>(w + 1)] = static_cast<std::uint8_t>(w);
      }
    for (std::uint32_t d = 1; d <= 3; ++d) Cours.emplace_back(Ecole.AjouterCours(CoursRegle(0, d, EtatNonPlace)), nullptr);
    const std::uint32_t numeroPere = evalPereMasque(Ecole, Ecole.AjouterRessource(GenreMoteurClasse));
    Masque.Construire(Ecole, numeroPere, 0, 0, 0, 0, false, MotAnnee);
    Cours.emplace_back(numeroPere, &Masque);
  }
};

struct EvaluationFixture {
  essai::TEcole Ecole;
  essai::TReglesEcole Regles{Ecole};
  TParametresGrilleMoteur Parametres = evalParametres();
  TEtatEvaluation Etat;
  TServicesContraintes Services = Regles.Services();
  std::uint32_t Prof = Ecole.AjouterRessource(GenreMoteurProfesseur);
  TEvaluationRessource Evaluation{Ecole, Parametres, Etat, &Services, 0, 0, GenreMoteurProfesseur, MotAnnee};
  EvaluationFixture() { Evaluation.Reinitialiser(GenreMoteurProfesseur, Prof); }
  TDecompteTrous Jour(std::uint32_t jour = 0, std::int32_t semaine = 1) {
    TDecompteTrous d;
    const TJourEvaluation& j = Evaluation.Jour(semaine, jour);
    Evaluation.EvaluerJournee(d, jour, j.Occupees, nullptr, j.Voeux, j.IndisponiblesDures | j.IndisponiblesSouples);
    return d;
  }
};
}  // namespace

TEST(EvaluationRessource, JourSansCoursEtTrous) {
  EvaluationFixture f;
  const TDecompteTrous vide = f.Jour();
  EXPECT_EQ(vide.JoursVides, 1u);
  const TResumeJour s = f.Evaluation.Resumer(vide);
  // The free run of the whole day (10 steps, squared, x 4 / 2 x 2) and 100 for the empty day.
  EXPECT_EQ(vide.SommeCarres, 100u);
  EXPECT_EQ(s[1], 100 + 100);
  EXPECT_EQ(s[5], 5);
  // Lessons at steps 0 and 9: the gap of 8 steps counts as the largest gap, 4.
  EXPECT_EQ(f.Evaluation.TrouMaximal(), 4u);
  f.Evaluation.AjouterCours(0, 0, MotAnnee, 1);
  f.Evaluation.AjouterCours(9, 9, MotAnnee, 2);
  const TDecompteTrous d = f.Jour();
  EXPECT_EQ(d.JoursVides, 0u);
  EXPECT_EQ(d.TotalTrous, 4u);
  EXPECT_EQ(d.NombreTrous, 1u);
  EXPECT_EQ(d.SommeCarres, 16u);
  EXPECT_EQ(f.Evaluation.Resumer(d)[2], 4);
  // Weeks outside the evaluation's weeks add nothing.
  EXPECT_EQ(f.Jour(0, 1).TotalTrous, 4u);
  TEvaluationRessource courte(f.Ecole, f.Parametres, f.Etat, &f.Services, 0, 0, GenreMoteurProfesseur, MotSemaine(2));
  courte.AjouterCours(0, 0, MotSemaine(1), 1);
  EXPECT_TRUE(courte.Jour(1, 0).Occupees.none());
}

// A day of more than 64 steps is read past its first word: the gaps of a lesson block that
// crosses step 64 are those of the whole day, as in a day of 10 steps. A day of exactly 64
// steps, read from one word, finds its lessons at its first and last steps, a block reaching
// the last step included.
TEST(EvaluationRessource, TrousDUnJourDePlusDe64Pas) {
  struct TCas {
    std::uint32_t Pas;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> Lecons;
    std::uint32_t TotalTrous, SommeCarres;
  };
  // The largest gap counted is the longer of the morning (4 steps) and the afternoon.
  const TCas cas[] = {{10, {{0, 0}, {9, 9}}, 4, 16},
                      {70, {{0, 0}, {69, 69}}, 64, 64 * 64},
                      {70, {{0, 0}, {60, 67}}, 59, 59 * 59 + 2 * 2},
                      {64, {{0, 0}, {63, 63}}, 58, 58 * 58},
                      {64, {{0, 0}, {10, 63}}, 9, 9 * 9}};
  for (const TCas& c : cas) {
    essai::TEcole ecole;
    essai::TReglesEcole regles{ecole};
    TParametresGrilleMoteur parametres = essai::ParametresRegles(5, c.Pas, 2);
    parametres.FinMatin = 4;
    parametres.DebutApresMidi = 6;
    TEtatEvaluation etat;
    TServicesContraintes services = regles.Services();
    const std::uint32_t prof = ecole.AjouterRessource(GenreMoteurProfesseur);
    TEvaluationRessource evaluation{ecole, parametres, etat, &services, 0, 0, GenreMoteurProfesseur, MotAnnee};
    evaluation.Reinitialiser(GenreMoteurProfesseur, prof);
    std::uint32_t n = 1;
    for (const auto& [premier, dernier] : c.Lecons) evaluation.AjouterCours(premier, dernier, MotAnnee, n++);
    TDecompteTrous d;
    const TJourEvaluation& j = evaluation.Jour(1, 0);
    evaluation.EvaluerJournee(d, 0, j.Occupees, nullptr, j.Voeux, j.IndisponiblesDures | j.IndisponiblesSouples);
    EXPECT_EQ(d.TotalTrous, c.TotalTrous) << c.Pas << " steps";
    EXPECT_EQ(d.SommeCarres, c.SommeCarres) << c.Pas << " steps";
    EXPECT_EQ(d.NombreTrous, 1u) << c.Pas << " steps";
    EXPECT_EQ(d.JoursVides, 0u) << c.Pas << " steps";
  }
}

// A day of 10 steps and the same day in a grid of 74 steps whose steps 10 to 73 are hard
// unavailable give the same tally: the first is read from one word by bit scans, the second
// step by step. Random days (lessons, hard and soft unavailabilities, wishes, a compared week,
// a lunch window with a shortest break) are tallied and costed in both, at every start of
// courses of 1 to 3 steps.
TEST(EvaluationRessource, UnJourLuParMotCommePasAPas) {
  struct TGrille {
    essai::TEcole Ecole;
    essai::TReglesEcole Regles{Ecole};
    TParametresGrilleMoteur Parametres;
    TEtatEvaluation Etat;
    TServicesContraintes Services = Regles.Services();
    std::uint32_t Prof = Ecole.AjouterRessource(GenreMoteurProfesseur);
    std::vector<std::uint32_t> Cours;
    std::unique_ptr<TEvaluationRessource> Evaluation;
    explicit TGrille(std::uint32_t pas) : Parametres(essai::ParametresRegles(5, pas, 2)) {
      // The morning and afternoon end where no gap of 10 steps is cut to the largest gap.
      Parametres.FinMatin = 9;
      Parametres.DebutApresMidi = 9;
      Parametres.Regles.PauseMidi = true;
      Parametres.AvecDemiPension = true;
      Parametres.ServicesDemiPension[0].Debut = 0;
      Parametres.ServicesDemiPension[0].Fin = 1;
      Parametres.Regles.Poids = {};
      for (const auto& [k, v] : {std::pair{1, 100}, {2, 3}, {4, 10}, {5, 7}, {6, 4}, {10, 5}})
        Parametres.Regles.Poids[static_cast<std::size_t>(k)] = v;
      Etat.Compteurs.FenetreMidi[0] = {4, 6};
      for (std::uint32_t d = 1; d <= 3; ++d) Cours.push_back(Ecole.AjouterCours(CoursRegle(0, d, EtatNonPlace)));
    }
    void Recommencer() {
      Evaluation = std::make_unique<TEvaluationRessource>(Ecole, Parametres, Etat, &Services, 0, 0,
                                                          GenreMoteurProfesseur, MotAnnee);
      Evaluation->Reinitialiser(GenreMoteurProfesseur, Prof);
      if (Parametres.Dimensions.PlacesParJour > 10)
        Evaluation->AjouterIndisponibiliteDure(10, Parametres.Dimensions.PlacesParJour - 1, MotAnnee);
    }
    TDecompteTrous Jour(std::int32_t semaine, bool comparee) const {
      TDecompteTrous d;
      const TJourEvaluation& j = Evaluation->Jour(semaine, 0);
      Evaluation->EvaluerJournee(d, 0, j.Occupees, comparee ? &Evaluation->Jour(2, 0).Occupees : nullptr, j.Voeux,
                                 j.IndisponiblesDures | j.IndisponiblesSouples);
      return d;
    }
  };
  const auto egaux = [](const TDecompteTrous& a, const TDecompteTrous& b) {
    return std::tie(a.SommeCarres, a.TotalTrous, a.NombreTrous, a.JoursVides, a.VoeuxOccupes, a.NombreNonHeures,
                    a.NombreCourts, a.EcartSemaines) == std::tie(b.SommeCarres, b.TotalTrous, b.NombreTrous,
                                                                 b.JoursVides, b.VoeuxOccupes, b.NombreNonHeures,
                                                                 b.NombreCourts, b.EcartSemaines);
  };
  TGrille mot(10), pasAPas(74);
  std::mt19937 tirage(67);
  std::uint32_t joursAvecTrous = 0, coutsNonNuls = 0;
  for (int essai = 0; essai < 400; ++essai) {
    mot.Recommencer();
    pasAPas.Recommencer();
    std::string description;
    for (std::uint32_t s = 0; s < 10; ++s) {
      const auto genre = tirage() % 8;
      const auto ajouter = [&](auto ajout, TMotSemaines semaines) {
        ((*mot.Evaluation).*ajout)(s, s, semaines);
        ((*pasAPas.Evaluation).*ajout)(s, s, semaines);
      };
      if (genre < 3) {
        mot.Evaluation->AjouterCours(s, s, MotSemaine(1), 1);
        pasAPas.Evaluation->AjouterCours(s, s, MotSemaine(1), 1);
      } else if (genre == 3) {
        ajouter(&TEvaluationRessource::AjouterIndisponibiliteDure, MotSemaine(1));
      } else if (genre == 4) {
        ajouter(&TEvaluationRessource::AjouterIndisponibiliteSouple, MotSemaine(1));
      } else if (genre == 5) {
        ajouter(&TEvaluationRessource::AjouterVoeu, MotSemaine(1));
      }
      if (tirage() % 3 == 0) {
        mot.Evaluation->AjouterCours(s, s, MotSemaine(2), 2);
        pasAPas.Evaluation->AjouterCours(s, s, MotSemaine(2), 2);
      }
      description += "ooodsv.."[genre];
    }
    for (const bool comparee : {false, true}) {
      const TDecompteTrous a = mot.Jour(1, comparee), b = pasAPas.Jour(1, comparee);
      ASSERT_TRUE(egaux(a, b)) << description << (comparee ? " compared" : "");
      if (a.NombreTrous != 0) ++joursAvecTrous;
    }
    for (std::size_t k = 0; k < mot.Cours.size(); ++k)
      for (std::uint32_t s = 0; s < 10; ++s) {
        const std::int32_t a = mot.Evaluation->CoutPlace(mot.Cours[k], 1, nullptr, s, 2);
        ASSERT_EQ(a, pasAPas.Evaluation->CoutPlace(pasAPas.Cours[k], 1, nullptr, s, 2))
            << description << " duration " << k + 1 << " at " << s;
        if (a != 0) ++coutsNonNuls;
      }
  }
  // The days drawn hold gaps, and the places costs.
  EXPECT_GT(joursAvecTrous, 100u);
  EXPECT_GT(coutsNonNuls, 1000u);
}

// The summaries of days and the changes a course makes in them, which an evaluation keeps from
// one resource and one evaluation to the next, answer as a day evaluated anew: the same days
// for a teacher, a class and a room (weighed apart), with their hard and soft unavailabilities
// swapped, under other lunch windows, with and without the lunch break or the alignment from
// the afternoon, with and without a compared week, cost every start as an evaluation made for
// each.
TEST(EvaluationRessource, JoursRetenusCommeEvaluesANeuf) {
  essai::TEcole ecole;
  essai::TReglesEcole regles{ecole};
  TParametresGrilleMoteur parametres = evalParametres();
  parametres.AvecDemiPension = true;
  parametres.ServicesDemiPension[0].Debut = 0;
  parametres.ServicesDemiPension[0].Fin = 1;
  parametres.Regles.Poids = {};
  for (const auto& [k, v] : {std::pair{1, 100}, {2, 3}, {3, 2}, {4, 10}, {5, 7}, {6, 4}, {9, 6}, {10, 5}})
    parametres.Regles.Poids[static_cast<std::size_t>(k)] = v;
  TEtatEvaluation etat;
  TServicesContraintes services = regles.Services();
  const std::array<std::pair<std::uint8_t, std::uint32_t>, 3> ressources{
      {{GenreMoteurProfesseur, ecole.AjouterRessource(GenreMoteurProfesseur)},
       {GenreMoteurClasse, ecole.AjouterRessource(GenreMoteurClasse)},
       {GenreMoteurSalle, ecole.AjouterRessource(GenreMoteurSalle)}}};
  std::vector<std::uint32_t> cours;
  for (std::uint32_t d = 1; d <= 3; ++d) cours.push_back(ecole.AjouterCours(CoursRegle(0, d, EtatNonPlace)));
  TEvaluationRessource gardee(ecole, parametres, etat, &services, 0, 0, GenreMoteurProfesseur, MotAnnee);
  std::mt19937 tirage(23);
  std::uint32_t differents = 0;
  for (int essai = 0; essai < 30; ++essai) {
    std::array<std::uint32_t, 10> genres{};
    std::array<bool, 10> deuxieme{};
    std::string description;
    for (std::uint32_t s = 0; s < 10; ++s) {
      genres[s] = tirage() % 8;
      deuxieme[s] = tirage() % 3 == 0;
      description += "ooodsv.."[genres[s]];
    }
    for (const bool echange : {false, true})
      for (const auto& [genre, ressource] : ressources) {
        const auto remplir = [&](TEvaluationRessource& e) {
          e.Reinitialiser(genre, ressource);
          for (std::uint32_t s = 0; s < 10; ++s) {
            if (genres[s] < 3) e.AjouterCours(s, s, MotSemaine(1), 1);
            if (genres[s] == (echange ? 4u : 3u)) e.AjouterIndisponibiliteDure(s, s, MotSemaine(1));
            if (genres[s] == (echange ? 3u : 4u)) e.AjouterIndisponibiliteSouple(s, s, MotSemaine(1));
            if (genres[s] == 5) e.AjouterVoeu(s, s, MotSemaine(1));
            if (deuxieme[s]) e.AjouterCours(s, s, MotSemaine(2), 2);
          }
        };
        std::vector<std::int32_t> premiers;
        // The afternoon from step 5 when aligned from it, so that the alignment moves the hours.
        for (const auto& [pause, alignement, debut, fin] :
             {std::tuple{true, false, 4u, 6u}, {true, false, 2u, 8u}, {false, false, 4u, 6u}, {true, false, 3u, 7u},
              {true, true, 4u, 6u}}) {
          parametres.Regles.PauseMidi = pause;
          parametres.Regles.AlignementApresMidi = alignement;
          parametres.DebutApresMidi = alignement ? 5 : 6;
          etat.Compteurs.FenetreMidi[0] = {debut, fin};
          remplir(gardee);
          TEvaluationRessource neuve(ecole, parametres, etat, &services, 0, 0, genre, MotAnnee);
          remplir(neuve);
          std::size_t i = 0;
          for (std::size_t k = 0; k < cours.size(); ++k)
            for (const std::int32_t comparee : {1, 2})
              for (std::uint32_t s = 0; s < 10; ++s, ++i) {
                const std::int32_t a = gardee.CoutPlace(cours[k], 1, nullptr, s, comparee);
                ASSERT_EQ(a, neuve.CoutPlace(cours[k], 1, nullptr, s, comparee))
                    << description << (echange ? " swapped" : "") << " kind " << int{genre} << " window " << debut << "-"
                    << fin << (pause ? "" : " no break") << (alignement ? " aligned" : "") << " duration " << k + 1
                    << " at " << s << (comparee == 2 ? " compared" : "");
                if (premiers.size() <= i)
                  premiers.push_back(a);
                else if (premiers[i] != a)
                  ++differents;
              }
        }
      }
  }
  // The windows, the break and the alignment weigh on the costs of the same days.
  EXPECT_GT(differents, 500u);
}

// An evaluation kept while its days change answers as one made anew at every call: the starts of
// a day costed against its own week and against another week in turn, lessons, unavailabilities
// and wishes added between the calls to the day costed and to the week it is compared with, and
// the same key asked again after each change.
TEST(EvaluationRessource, CoutsDUneJourneeQuiChangeEntreLesAppels) {
  essai::TEcole ecole;
  essai::TReglesEcole regles{ecole};
  TParametresGrilleMoteur parametres = evalParametres();
  parametres.Regles.Poids = {};
  for (const auto& [k, v] : {std::pair{1, 100}, {2, 3}, {4, 10}, {5, 7}, {6, 4}, {10, 5}})
    parametres.Regles.Poids[static_cast<std::size_t>(k)] = v;
  TEtatEvaluation etat;
  TServicesContraintes services = regles.Services();
  const std::uint32_t prof = ecole.AjouterRessource(GenreMoteurProfesseur);
  std::vector<std::uint32_t> cours;
  for (std::uint32_t d = 1; d <= 3; ++d) cours.push_back(ecole.AjouterCours(CoursRegle(0, d, EtatNonPlace)));
  TEvaluationRessource gardee(ecole, parametres, etat, &services, 0, 0, GenreMoteurProfesseur, MotAnnee);
  gardee.Reinitialiser(GenreMoteurProfesseur, prof);
  std::vector<std::tuple<int, std::uint32_t, TMotSemaines>> changements;
  std::mt19937 tirage(26);
  std::uint32_t changeants = 0;
  for (int etape = 0; etape < 60; ++etape) {
    TEvaluationRessource neuve(ecole, parametres, etat, &services, 0, 0, GenreMoteurProfesseur, MotAnnee);
    neuve.Reinitialiser(GenreMoteurProfesseur, prof);
    for (const auto& [genre, pas, semaines] : changements) {
      if (genre == 0) neuve.AjouterCours(pas, pas, semaines, 1);
      if (genre == 1) neuve.AjouterIndisponibiliteDure(pas, pas, semaines);
      if (genre == 2) neuve.AjouterIndisponibiliteSouple(pas, pas, semaines);
      if (genre == 3) neuve.AjouterVoeu(pas, pas, semaines);
    }
    for (std::size_t k = 0; k < cours.size(); ++k)
      for (std::uint32_t s = 0; s < 10; ++s)
        for (const std::int32_t comparee : {1, 2, 1}) {
          const std::int32_t a = gardee.CoutPlace(cours[k], 1, nullptr, s, comparee);
          ASSERT_EQ(a, neuve.CoutPlace(cours[k], 1, nullptr, s, comparee))
              << "after " << changements.size() << " changes, duration " << k + 1 << " at " << s
              << (comparee == 2 ? " compared" : "");
        }
    // The last start costed once more after the change: the key it was costed with is kept.
    const std::int32_t avant = gardee.CoutPlace(cours[0], 1, nullptr, 4, 2);
    const int genre = static_cast<int>(tirage() % 4);
    const std::uint32_t pas = tirage() % 10;
    const TMotSemaines semaines = tirage() % 2 == 0 ? MotSemaine(1) : MotSemaine(2);
    changements.emplace_back(genre, pas, semaines);
    if (genre == 0) gardee.AjouterCours(pas, pas, semaines, 1);
    if (genre == 1) gardee.AjouterIndisponibiliteDure(pas, pas, semaines);
    if (genre == 2) gardee.AjouterIndisponibiliteSouple(pas, pas, semaines);
    if (genre == 3) gardee.AjouterVoeu(pas, pas, semaines);
    if (gardee.CoutPlace(cours[0], 1, nullptr, 4, 2) != avant) ++changeants;
  }
  // The changes move the costs of the start asked again.
  EXPECT_GT(changeants, 2u);
}

// One evaluation kept through the days of two teachers in turn (each met again after the other),
// lunch windows and the alignment from the afternoon changed between its calls with no reset:
// every cost equals that of an evaluation made anew for that teacher, window and alignment.
TEST(EvaluationRessource, CoutsGardesAuFilDesJoursEtDesFenetresDuMidi) {
  essai::TEcole ecole;
  essai::TReglesEcole regles{ecole};
  TParametresGrilleMoteur parametres = evalParametresPoids({{1, 100}, {2, 3}, {4, 10}, {5, 7}, {6, 4}, {10, 5}});
  // The afternoon from step 5, so that the alignment from it moves the hours.
  parametres.DebutApresMidi = 5;
  TEtatEvaluation etat;
  TServicesContraintes services = regles.Services();
  const std::array<std::uint32_t, 2> profs{ecole.AjouterRessource(GenreMoteurProfesseur),
                                           ecole.AjouterRessource(GenreMoteurProfesseur)};
  std::vector<std::uint32_t> cours;
  for (std::uint32_t d = 1; d <= 3; ++d) cours.push_back(ecole.AjouterCours(CoursRegle(0, d, EtatNonPlace)));
  const auto remplir = [&](TEvaluationRessource& e, std::size_t i) {
    e.Reinitialiser(GenreMoteurProfesseur, profs[i]);
    if (i == 0) {
      e.AjouterCours(1, 1, MotSemaine(1), 1);
      e.AjouterCours(7, 8, MotSemaine(1), 1);
      e.AjouterIndisponibiliteSouple(9, 9, MotAnnee);
    } else {
      e.AjouterCours(2, 3, MotSemaine(1), 1);
      e.AjouterCours(8, 8, MotSemaine(2), 1);
      e.AjouterVoeu(0, 0, MotAnnee);
    }
  };
  struct TLecture {
    std::array<std::uint32_t, 2> Fenetre;
    bool Alignement;
  };
  const std::array<TLecture, 5> lectures{
      {{{4, 6}, false}, {{2, 8}, false}, {{3, 7}, false}, {{5, 9}, false}, {{4, 6}, true}}};
  const auto lire = [&](std::size_t f) {
    etat.Compteurs.FenetreMidi[0] = lectures[f].Fenetre;
    parametres.Regles.AlignementApresMidi = lectures[f].Alignement;
  };
  // The costs of evaluations made anew: teacher, window and alignment, duration, compared week,
  // start.
  std::map<std::tuple<std::size_t, std::size_t, std::size_t, std::int32_t, std::uint32_t>, std::int32_t> attendus;
  std::map<std::tuple<std::size_t, std::size_t, std::int32_t, std::uint32_t>, std::set<std::int32_t>> selonFenetre;
  for (std::size_t i = 0; i < profs.size(); ++i)
    for (std::size_t f = 0; f < lectures.size(); ++f) {
      lire(f);
      TEvaluationRessource neuve(ecole, parametres, etat, &services, 0, 0, GenreMoteurProfesseur, MotAnnee);
      remplir(neuve, i);
      for (std::size_t k = 0; k < cours.size(); ++k)
        for (const std::int32_t comparee : {1, 2})
          for (std::uint32_t s = 0; s < 10; ++s) {
            const std::int32_t a = neuve.CoutPlace(cours[k], 1, nullptr, s, comparee);
            attendus[{i, f, k, comparee, s}] = a;
            selonFenetre[{i, k, comparee, s}].insert(a);
          }
    }
  TEvaluationRessource gardee(ecole, parametres, etat, &services, 0, 0, GenreMoteurProfesseur, MotAnnee);
  for (const std::size_t i : {0, 1, 0, 1}) {
    remplir(gardee, i);
    for (std::size_t k = 0; k < cours.size(); ++k)
      for (const std::int32_t comparee : {1, 2, 1})
        // The window or the alignment moves between two starts of one key, and back.
        for (const std::size_t f : {0, 1, 2, 3, 0, 4, 0})
          for (std::uint32_t s = 0; s < 10; ++s) {
            lire(f);
            ASSERT_EQ(gardee.CoutPlace(cours[k], 1, nullptr, s, comparee), (attendus[{i, f, k, comparee, s}]))
                << "teacher " << i << " window " << lectures[f].Fenetre[0] << "-" << lectures[f].Fenetre[1]
                << (lectures[f].Alignement ? " aligned" : "") << " duration " << k + 1 << " at " << s
                << (comparee == 2 ? " compared" : "");
          }
  }
  // The windows and the alignment weigh on the costs of the same starts.
  std::size_t changeants = 0;
  for (const auto& [cle, couts] : selonFenetre) changeants += couts.size() > 1 ? 1 : 0;
  EXPECT_GT(changeants, 20u);
}

// The places of a course evaluated over the weeks are costed as one by one: a teacher with a
// weekly load, a class and a room, lessons that make a few weeks or many weeks differ (more than
// the sets kept), weeks of one class of alike weeks between those of another (a lesson every
// third week), partner weeks compared or none, places refused on the first week of a set, so
// that the first week free changes from one start of a day to the next and back, a course whose
// mask holds other steps from one week to the next among alike weeks, and sets of weeks evaluated
// with holes, some without the weeks where the mask's steps change (11, 21, 31).
TEST(EvaluationRessource, PlacesEvalueesCommeCouteesUneAUne) {
  const auto semainesDe = [](auto garder) {
    TMotSemaines m = 0;
    for (std::int32_t w = 1; w <= 52; ++w)
      if (garder(w)) m |= MotSemaine(w);
    return m;
  };
  const TMotSemaines paires = semainesDe([](std::int32_t w) { return w % 2 == 0; });
  const TMotSemaines sansChangements = semainesDe([](std::int32_t w) { return w != 11 && w != 21 && w != 31; });
  const TMotSemaines tiers = semainesDe([](std::int32_t w) { return w % 3 == 0; });
  std::uint32_t comparees = 0;
  std::set<std::int32_t> couts;
  for (const bool partenaires : {true, false}) {
    PlacesFixture f(partenaires);
    const std::uint32_t n = f.Parametres.Dimensions.NombrePlaces;
    for (const std::uint8_t genre : {GenreMoteurProfesseur, GenreMoteurClasse, GenreMoteurSalle}) {
      const std::uint32_t ressource = f.Ecole.AjouterRessource(genre);
      f.Regles.Minutes[{genre, ressource}] = 150;
      const auto remplir = [&](TEvaluationRessource& e, std::int32_t derniere) {
        e.Reinitialiser(genre, ressource);
        e.AjouterCours(2, 3, MotAnnee, 1);
        e.AjouterCours(12, 12, MotSemaine(1) | MotSemaine(3), 1);
        e.AjouterCours(15, 16, tiers, 1);
        e.AjouterIndisponibiliteSouple(27, 28, MotSemaine(2));
        e.AjouterVoeu(31, 33, MotAnnee);
        for (std::int32_t w = 4; w <= derniere; ++w) {
          const std::uint32_t pas = 40 + static_cast<std::uint32_t>(w % 10);
          e.AjouterCours(pas, pas, MotSemaine(w), 1);
        }
      };
      TEvaluationRessource gardee(f.Ecole, f.Parametres, f.Etat, &f.Services, 0, 0, genre, MotAnnee);
      // Week 4 alone, or weeks 4 to 14 each their own: the weeks after them are in sets kept (one
      // for each of the mask's shapes), or costed one by one.
      for (const std::int32_t derniere : {4, 14})
        for (const TMotSemaines evaluees : {MotAnnee, paires, sansChangements, tiers | MotSemaine(50)})
          for (const auto& [c, masqueDuCours] : f.Cours) {
            TContexteContraintesCours ctx(f.Parametres, f.Ecole, f.Etat, &f.Services);
            ctx.Element = c;
            TValeursPlaces valeurs(f.Etat, f.Parametres.Dimensions);
            // Refused on weeks 5, 11 and 21 here and there: the first week free of the set that
            // holds one of them is the next at those starts, that week at the others.
            for (const std::int32_t w : {5, 11, 21})
              for (const std::uint32_t p : {1u, 4u, 5u, 13u, 22u, 36u}) valeurs.InterdireUnePlace(w, p, 1, 0, true);
            remplir(gardee, derniere);
            gardee.EvaluerPlaces(valeurs, ctx, evaluees, masqueDuCours);
            TEvaluationRessource neuve(f.Ecole, f.Parametres, f.Etat, &f.Services, 0, 0, genre, MotAnnee);
            remplir(neuve, derniere);
            for (std::int32_t w = 1; w <= 52; ++w) {
              const std::int32_t comparee = neuve.SemaineComparee(w, evaluees, neuve.PeriodesClasse());
              comparees += comparee != w ? 1 : 0;
              for (std::uint32_t p = 0; p < n; ++p) {
                if (!valeurs.EstLibre(w, p)) continue;
                const std::int32_t attendu =
                    MotContient(evaluees, w) ? neuve.CoutPlace(c, w, masqueDuCours, p, comparee) : 0;
                couts.insert(attendu);
                ASSERT_EQ(valeurs.Valeur(w, p), attendu)
                    << (partenaires ? "partners " : "") << "kind " << int{genre} << " course " << c << " week " << w
                    << " place " << p << " weeks apart to " << derniere << " weeks " << evaluees;
              }
            }
          }
    }
  }
  EXPECT_GT(comparees, 0u);
  EXPECT_GT(couts.size(), 10u);
}

// The days costed from their starts free on some week: a day refused on every week, or on the
// weeks of the set alone, adds nothing; a day free at its last start alone, or on one fortnight
// alone, or from a later week at its first start than at the next, is costed at each free place;
// a start whose kept cost is 0 adds nothing. One evaluation kept through the patterns of refusals
// in turn, each evaluated twice (the second reading the costs the first kept), gives every free
// place and week the cost of that place asked alone of an evaluation made anew, and leaves every
// refused place and week as it was.
TEST(EvaluationRessource, JoursRefusesEtCoutsNulsCommeCoutesUnAUn) {
  TMotSemaines paires = 0, dernieres = 0;
  for (std::int32_t w = 2; w <= 52; w += 2) paires |= MotSemaine(w);
  for (std::int32_t w = 40; w <= 52; ++w) dernieres |= MotSemaine(w);
  // The places refused, as (first, last, weeks), days of 10 steps.
  using TRefus = std::vector<std::tuple<std::uint32_t, std::uint32_t, TMotSemaines>>;
  const std::vector<TRefus> motifs = {
      {},
      {{0, 9, MotAnnee},
       {10, 18, MotAnnee},
       {20, 29, ~paires},
       {30, 30, MotSemaine(1) | MotSemaine(2) | MotSemaine(3)},
       {31, 31, MotSemaine(1)}},
      {{0, 48, MotAnnee}, {49, 49, ~dernieres}},
      {{0, 49, MotAnnee}},
      {{0, 9, paires}, {20, 39, paires}}};
  std::uint32_t nonNuls = 0, nuls = 0, finsDeJour = 0;
  for (const bool partenaires : {false, true}) {
    PlacesFixture f(partenaires);
    const std::uint32_t n = f.Parametres.Dimensions.NombrePlaces, pj = f.Parametres.Dimensions.PlacesParJour;
    for (const std::uint8_t genre : {GenreMoteurProfesseur, GenreMoteurClasse, GenreMoteurSalle}) {
      const std::uint32_t ressource = f.Ecole.AjouterRessource(genre);
      f.Regles.Minutes[{genre, ressource}] = 150;
      // Lessons on days 0, 1 and 4, none on day 2, wishes on day 3.
      const auto remplir = [&](TEvaluationRessource& e) {
        e.Reinitialiser(genre, ressource);
        e.AjouterCours(2, 3, MotAnnee, 1);
        e.AjouterCours(12, 12, MotSemaine(1) | MotSemaine(3), 1);
        e.AjouterCours(15, 16, paires, 1);
        e.AjouterIndisponibiliteSouple(27, 28, MotSemaine(2));
        e.AjouterVoeu(31, 33, MotAnnee);
        for (std::int32_t w = 4; w <= 9; ++w) e.AjouterCours(40 + static_cast<std::uint32_t>(w), 40 + 9, MotSemaine(w), 1);
      };
      TEvaluationRessource gardee(f.Ecole, f.Parametres, f.Etat, &f.Services, 0, 0, genre, MotAnnee);
      for (const TMotSemaines evaluees : {MotAnnee, paires | MotSemaine(1)})
        for (const auto& [c, masqueDuCours] : f.Cours) {
          // Each place and week costed alone.
          TEvaluationRessource neuve(f.Ecole, f.Parametres, f.Etat, &f.Services, 0, 0, genre, MotAnnee);
          remplir(neuve);
          std::vector<std::int32_t> attendus(std::size_t{n} * 53, 0);
          for (std::int32_t w = 1; w <= 52; ++w)
            if (MotContient(evaluees, w))
              for (std::uint32_t p = 0; p < n; ++p)
                attendus[std::size_t{p} * 53 + static_cast<std::size_t>(w)] = neuve.CoutPlace(
                    c, w, masqueDuCours, p, neuve.SemaineComparee(w, evaluees, neuve.PeriodesClasse()));
          for (std::size_t m = 0; m < motifs.size(); ++m)
            for (int tour = 0; tour < 2; ++tour) {
              TContexteContraintesCours ctx(f.Parametres, f.Ecole, f.Etat, &f.Services);
              ctx.Element = c;
              TValeursPlaces valeurs(f.Etat, f.Parametres.Dimensions);
              for (const auto& [premier, dernier, semaines] : motifs[m])
                for (std::uint32_t p = premier; p <= dernier; ++p)
                  valeurs.InterdireUnePlaceSurSemaines(semaines & MotAnnee, p, 1, 0, true);
              remplir(gardee);
              gardee.EvaluerPlaces(valeurs, ctx, evaluees, masqueDuCours);
              for (std::int32_t w = 1; w <= 52; ++w)
                for (std::uint32_t p = 0; p < n; ++p) {
                  const bool libre = valeurs.EstLibre(w, p);
                  const std::int32_t attendu = libre ? attendus[std::size_t{p} * 53 + static_cast<std::size_t>(w)] : 0;
                  ASSERT_EQ(valeurs.Valeur(w, p), attendu)
                      << (partenaires ? "partners " : "") << "kind " << int{genre} << " course " << c << " weeks "
                      << evaluees << " refusals " << m << " turn " << tour << " week " << w << " place " << p
                      << (libre ? "" : " refused");
                  if (!libre || !MotContient(evaluees, w)) continue;
                  (attendu != 0 ? nonNuls : nuls) += 1;
                  if (attendu != 0 && p % pj == pj - 1 && m > 0) ++finsDeJour;
                }
            }
        }
    }
  }
  EXPECT_GT(nonNuls, 1000u);
  EXPECT_GT(nuls, 1000u);
  EXPECT_GT(finsDeJour, 100u);
}

// A day whose kept costs hold some of its free starts and not the others (refused when it was
// first costed, free now): the starts kept are written from the kept costs, the others costed
// then, and every free place and week takes the cost of that place asked alone of an evaluation
// made anew, a refused one left as it was. Even starts refused on every week, then none, then the
// odd ones on the even weeks, then none again, through one evaluation kept for each course.
TEST(EvaluationRessource, DebutsGardesEtNouveauxDUnMemeJourCommeCoutesUnAUn) {
  TMotSemaines paires = 0;
  for (std::int32_t w = 2; w <= 52; w += 2) paires |= MotSemaine(w);
  const std::array<std::pair<std::uint32_t, TMotSemaines>, 4> motifs = {
      std::pair{0u, MotAnnee}, {0u, TMotSemaines{0}}, {1u, paires}, {0u, TMotSemaines{0}}};
  std::uint32_t nonNuls = 0;
  PlacesFixture f(false);
  const std::uint32_t n = f.Parametres.Dimensions.NombrePlaces;
  for (const std::uint8_t genre : {GenreMoteurProfesseur, GenreMoteurClasse}) {
    const std::uint32_t ressource = f.Ecole.AjouterRessource(genre);
    f.Regles.Minutes[{genre, ressource}] = 150;
    const auto remplir = [&](TEvaluationRessource& e) {
      e.Reinitialiser(genre, ressource);
      e.AjouterCours(2, 3, MotAnnee, 1);
      e.AjouterCours(15, 16, paires, 1);
      e.AjouterVoeu(31, 33, MotAnnee);
      e.AjouterCours(45, 46, MotSemaine(4), 1);
    };
    for (const auto& [c, masqueDuCours] : f.Cours) {
      TEvaluationRessource neuve(f.Ecole, f.Parametres, f.Etat, &f.Services, 0, 0, genre, MotAnnee);
      remplir(neuve);
      TEvaluationRessource gardee(f.Ecole, f.Parametres, f.Etat, &f.Services, 0, 0, genre, MotAnnee);
      for (std::size_t m = 0; m < motifs.size(); ++m) {
        const auto& [parite, refusees] = motifs[m];
        TContexteContraintesCours ctx(f.Parametres, f.Ecole, f.Etat, &f.Services);
        ctx.Element = c;
        TValeursPlaces valeurs(f.Etat, f.Parametres.Dimensions);
        for (std::uint32_t p = parite; p < n && refusees != 0; p += 2)
          valeurs.InterdireUnePlaceSurSemaines(refusees, p, 1, 0, true);
        remplir(gardee);
        gardee.EvaluerPlaces(valeurs, ctx, MotAnnee, masqueDuCours);
        for (std::int32_t w = 1; w <= 52; ++w)
          for (std::uint32_t p = 0; p < n; ++p) {
            const bool libre = valeurs.EstLibre(w, p);
            const std::int32_t attendu =
                libre ? neuve.CoutPlace(c, w, masqueDuCours, p, neuve.SemaineComparee(w, MotAnnee, neuve.PeriodesClasse()))
                      : 0;
            ASSERT_EQ(valeurs.Valeur(w, p), attendu) << "kind " << int{genre} << " course " << c << " refusals " << m
                                                     << " week " << w << " place " << p << (libre ? "" : " refused");
            nonNuls += attendu != 0 ? 1 : 0;
          }
      }
    }
  }
  EXPECT_GT(nonNuls, 1000u);
}

// A resource whose kind's weights are all 0 (a class's empty half-days weigh 3 whatever is
// given) costs every place 0 while the bounds of a cost hold 0, and a cost bounded above 0 or
// below it gives its bound; with the empty days' weight alone, a day with a lesson costs nothing
// and an empty one does; each weight alone that its kind reads costs some places. The lessons lie
// on days 0 and 1 (on day 1 on weeks 1 to 4 only), with wishes on days 0 and 3. One evaluation
// kept through every case in turn gives every free place and week the cost of that place asked
// alone of an evaluation made anew, and leaves every refused place as it was.
TEST(EvaluationRessource, PoidsNulsEtBornesDesCoutsCommeCoutesUnAUn) {
  struct TCas {
    int Poids = 0;  // the one weight given (its value from the fixture), none at 0
    std::int32_t Min = -2147483647, Max = 2147483647;
    bool Debug = false;
  };
  const std::vector<TCas> cas = {{0},         {1},      {0, 2},          {2},       {3}, {0, -2147483647, -3},
                                 {4},         {5},      {0, 0, 0, true}, {6},       {9}, {10},
                                 {0, 1, 1},   {0, -1, -1}};
  PlacesFixture f(true);
  const std::array<std::int32_t, NombrePoidsPlacement> donnes = f.Parametres.Regles.Poids;
  const std::uint32_t n = f.Parametres.Dimensions.NombrePlaces;
  std::map<std::pair<int, std::size_t>, std::uint32_t> nonNuls;
  for (const std::uint8_t genre : {GenreMoteurProfesseur, GenreMoteurClasse, GenreMoteurSalle}) {
    const std::uint32_t ressource = f.Ecole.AjouterRessource(genre);
    f.Regles.Minutes[{genre, ressource}] = 150;
    const auto remplir = [&](TEvaluationRessource& e) {
      e.Reinitialiser(genre, ressource);
      e.AjouterCours(2, 3, MotAnnee, 1);
      e.AjouterCours(12, 12, MotSemaine(1) | MotSemaine(3), 1);
      e.AjouterCours(15, 16, MotSemaine(2) | MotSemaine(4), 1);
      e.AjouterIndisponibiliteSouple(27, 28, MotSemaine(2));
      e.AjouterVoeu(5, 6, MotAnnee);
      e.AjouterVoeu(31, 33, MotAnnee);
    };
    TEvaluationRessource gardee(f.Ecole, f.Parametres, f.Etat, &f.Services, 0, 0, genre, MotAnnee);
    for (std::size_t k = 0; k < cas.size(); ++k) {
      f.Parametres.Regles.Poids = {};
      if (cas[k].Poids != 0)
        f.Parametres.Regles.Poids[static_cast<std::size_t>(cas[k].Poids)] = donnes[static_cast<std::size_t>(cas[k].Poids)];
      f.Etat.Compteurs.CoutPlaceMin = cas[k].Min;
      f.Etat.Compteurs.CoutPlaceMax = cas[k].Max;
      f.Etat.OptionsDebug.Placement = cas[k].Debug;
      for (const auto& [c, masqueDuCours] : f.Cours) {
        TContexteContraintesCours ctx(f.Parametres, f.Ecole, f.Etat, &f.Services);
        ctx.Element = c;
        TValeursPlaces valeurs(f.Etat, f.Parametres.Dimensions);
        for (const std::uint32_t p : {1u, 13u, 22u}) valeurs.InterdireUnePlace(5, p, 1, 0, true);
        remplir(gardee);
        gardee.EvaluerPlaces(valeurs, ctx, MotAnnee, masqueDuCours);
        TEvaluationRessource neuve(f.Ecole, f.Parametres, f.Etat, &f.Services, 0, 0, genre, MotAnnee);
        remplir(neuve);
        for (std::int32_t w = 1; w <= 52; w += 3)
          for (std::uint32_t p = 0; p < n; ++p) {
            const bool libre = valeurs.EstLibre(w, p);
            const std::int32_t attendu =
                libre ? neuve.CoutPlace(c, w, masqueDuCours, p, neuve.SemaineComparee(w, MotAnnee, {})) : 0;
            ASSERT_EQ(valeurs.Valeur(w, p), attendu)
                << "kind " << int{genre} << " case " << k << " course " << c << " week " << w << " place " << p;
            nonNuls[{genre, k}] += attendu != 0 ? 1 : 0;
          }
      }
    }
  }
  const auto compte = [&](std::uint8_t genre, std::size_t k) { return nonNuls[std::pair<int, std::size_t>{genre, k}]; };
  for (const std::uint8_t genre : {GenreMoteurProfesseur, GenreMoteurClasse, GenreMoteurSalle}) {
    // A class's empty half-days weigh 3 whatever the weights given.
    if (genre == GenreMoteurClasse)
      EXPECT_GT(compte(genre, 0), 0u);
    else
      EXPECT_EQ(compte(genre, 0), 0u) << int{genre};
    EXPECT_EQ(compte(genre, 8), 0u) << int{genre};
    for (const std::size_t k : {1u, 2u, 5u, 6u, 11u, 12u, 13u}) EXPECT_GT(compte(genre, k), 0u) << int{genre} << " " << k;
  }
  EXPECT_GT(compte(GenreMoteurProfesseur, 3), 0u);
  EXPECT_GT(compte(GenreMoteurClasse, 4), 0u);
}

// With the empty days' weight alone (a class, the weights given all 0), a day holding a lesson
// costs nothing and an empty one does, on each set of alike weeks as its own weeks hold it:
// lessons on day 1 on the odd weeks alone, on day 2 from week 27 on, on day 3 every week, days 0
// and 4 empty. One evaluation kept through the weeks evaluated gives every free place and week
// the cost of that place asked alone of an evaluation made anew, and the empty days of every set
// are costed: day 1 on the even weeks, day 2 before week 27.
TEST(EvaluationRessource, JoursVidesSeulsSelonLesSemainesDeChaqueEnsemble) {
  PlacesFixture f(false);
  f.Parametres.Regles.Poids = {};
  const std::uint32_t n = f.Parametres.Dimensions.NombrePlaces, pj = f.Parametres.Dimensions.PlacesParJour;
  ASSERT_GE(n, 5 * pj);
  TMotSemaines impaires = 0, secondes = 0;
  for (std::int32_t w = 1; w <= 52; ++w) {
    if (w % 2 == 1) impaires |= MotSemaine(w);
    if (w >= 27) secondes |= MotSemaine(w);
  }
  const std::uint32_t classe = f.Ecole.AjouterRessource(GenreMoteurClasse);
  const auto remplir = [&](TEvaluationRessource& e) {
    e.Reinitialiser(GenreMoteurClasse, classe);
    e.AjouterCours(pj + 2, pj + 3, impaires, 1);
    e.AjouterCours(2 * pj + 5, 2 * pj + 5, secondes, 1);
    e.AjouterCours(3 * pj, 3 * pj + 1, MotAnnee, 1);
  };
  // Per day, the weeks where some place costs something.
  std::array<TMotSemaines, 5> couteesParJour{};
  TEvaluationRessource gardee(f.Ecole, f.Parametres, f.Etat, &f.Services, 0, 0, GenreMoteurClasse, MotAnnee);
  for (const TMotSemaines evaluees : {MotAnnee, MotAnnee & ~impaires, secondes | MotSemaine(2)})
    for (const auto& [c, masqueDuCours] : f.Cours) {
      TContexteContraintesCours ctx(f.Parametres, f.Ecole, f.Etat, &f.Services);
      ctx.Element = c;
      TValeursPlaces valeurs(f.Etat, f.Parametres.Dimensions);
      for (const std::uint32_t p : {1u, pj + 4, 4 * pj + 2}) valeurs.InterdireUnePlace(6, p, 1, 0, true);
      remplir(gardee);
      gardee.EvaluerPlaces(valeurs, ctx, evaluees, masqueDuCours);
      TEvaluationRessource neuve(f.Ecole, f.Parametres, f.Etat, &f.Services, 0, 0, GenreMoteurClasse, MotAnnee);
      remplir(neuve);
      for (std::int32_t w = 1; w <= 52; ++w)
        for (std::uint32_t p = 0; p < n; ++p) {
          const bool libre = valeurs.EstLibre(w, p);
          const std::int32_t attendu =
              libre && MotContient(evaluees, w)
                  ? neuve.CoutPlace(c, w, masqueDuCours, p, neuve.SemaineComparee(w, evaluees, neuve.PeriodesClasse()))
                  : 0;
          ASSERT_EQ(valeurs.Valeur(w, p), attendu)
              << "course " << c << " weeks " << evaluees << " week " << w << " place " << p;
          if (attendu != 0 && p / pj < 5) couteesParJour[p / pj] |= MotSemaine(w);
        }
    }
  EXPECT_EQ(couteesParJour[0], MotAnnee);
  EXPECT_EQ(couteesParJour[1], MotAnnee & ~impaires);
  EXPECT_EQ(couteesParJour[2], MotAnnee & ~secondes);
  EXPECT_EQ(couteesParJour[3], TMotSemaines{0});
  EXPECT_EQ(couteesParJour[4], MotAnnee);
}

// The starts of a day read four at a time, then one by one past the last group of four: a day
// where one start alone is free, at each place of the day in turn, on every week, on the odd
// weeks alone, or on weeks of one half of the weeks' word alone (week 31, week 32, weeks 1 and
// 52: a start free on the second half alone is free), the other days free, on days of 8 steps (two whole groups) and of 10 (two groups
// and two starts), gives each free place and week the cost of that place asked alone of an
// evaluation made anew and leaves every refused place as it was. The teacher and the class hold
// lessons on some days, some of them on the odd weeks alone; the teacher's gaps weigh 0, the
// class's do not.
TEST(EvaluationRessource, DebutsLibresLusQuatreAQuatre) {
  TMotSemaines impaires = 0;
  for (std::int32_t w = 1; w <= 52; w += 2) impaires |= MotSemaine(w);
  std::uint32_t couts = 0, nonNuls = 0;
  for (const std::uint32_t pj : {8u, 10u}) {
    essai::TEcole ecole;
    essai::TReglesEcole regles{ecole};
    TParametresGrilleMoteur parametres = essai::ParametresRegles(5, pj, 2);
    parametres.FinMatin = 4;
    parametres.DebutApresMidi = 6;
    parametres.Regles.PauseMidi = true;
    parametres.Regles.Poids = {};
    for (const auto& [k, v] : {std::pair{1, 100}, {2, 0}, {3, 2}, {4, 10}, {5, 7}, {9, 6}, {10, 5}})
      parametres.Regles.Poids[static_cast<std::size_t>(k)] = v;
    for (std::int32_t w = 1; w + 1 <= 52; w += 2) {
      parametres.Regles.SemainesPartenaires[static_cast<std::size_t>(w)] = static_cast<std::uint8_t>(w + 1);
      parametres.Regles.SemainesPartenaires[static_cast<std::size_t>(w + 1)] = static_cast<std::uint8_t>(w);
    }
    TEtatEvaluation etat;
    TServicesContraintes services = regles.Services();
    const std::uint32_t n = parametres.Dimensions.NombrePlaces;
    const std::uint32_t c = ecole.AjouterCours(CoursRegle(0, 2, EtatNonPlace));
    for (const std::uint8_t genre : {GenreMoteurProfesseur, GenreMoteurClasse}) {
      const std::uint32_t ressource = ecole.AjouterRessource(genre);
      regles.Minutes[{genre, ressource}] = 150;
      // Lessons on days 0 and 1 (one of them on the odd weeks) and 3, none on days 2 and 4.
      const auto remplir = [&](TEvaluationRessource& e) {
        e.Reinitialiser(genre, ressource);
        e.AjouterCours(1, 2, MotAnnee, 1);
        e.AjouterCours(pj + 5, pj + 5, impaires, 1);
        e.AjouterCours(pj + 7, pj + 7, MotAnnee, 1);
        e.AjouterCours(3 * pj, 3 * pj + 1, impaires, 1);
      };
      TEvaluationRessource neuve(ecole, parametres, etat, &services, 0, 0, genre, MotAnnee);
      remplir(neuve);
      std::vector<std::int32_t> attendus(std::size_t{n} * 53, 0);
      for (std::int32_t w = 1; w <= 52; ++w)
        for (std::uint32_t p = 0; p < n; ++p)
          attendus[std::size_t{p} * 53 + static_cast<std::size_t>(w)] =
              neuve.CoutPlace(c, w, nullptr, p, neuve.SemaineComparee(w, MotAnnee, neuve.PeriodesClasse()));
      TEvaluationRessource gardee(ecole, parametres, etat, &services, 0, 0, genre, MotAnnee);
      for (const std::uint32_t jour : {0u, 2u, 3u})
        for (std::uint32_t libre = 0; libre < pj; ++libre)
          for (const TMotSemaines semainesLibres :
               {MotAnnee, impaires, MotSemaine(31), MotSemaine(32), MotSemaine(1) | MotSemaine(52)}) {
            TContexteContraintesCours ctx(parametres, ecole, etat, &services);
            ctx.Element = c;
            TValeursPlaces valeurs(etat, parametres.Dimensions);
            for (std::uint32_t s = 0; s < pj; ++s)
              valeurs.InterdireUnePlaceSurSemaines(s == libre ? MotAnnee & ~semainesLibres : MotAnnee, jour * pj + s, 1,
                                                   0, true);
            remplir(gardee);
            gardee.EvaluerPlaces(valeurs, ctx, MotAnnee, nullptr);
            for (std::int32_t w = 1; w <= 52; ++w)
              for (std::uint32_t p = 0; p < n; ++p) {
                const bool estLibre = valeurs.EstLibre(w, p);
                const std::int32_t attendu = estLibre ? attendus[std::size_t{p} * 53 + static_cast<std::size_t>(w)] : 0;
                ASSERT_EQ(valeurs.Valeur(w, p), attendu)
                    << "steps " << pj << " kind " << int{genre} << " day " << jour << " free start " << libre
                    << " free weeks " << semainesLibres << " week " << w << " place " << p;
                if (estLibre && p / pj == jour) {
                  ++couts;
                  nonNuls += attendu != 0 ? 1 : 0;
                }
              }
          }
    }
  }
  // Each free start alone was costed on its free weeks, mostly not at 0.
  EXPECT_EQ(couts, 2u * 3u * (8u + 10u) * (52u + 26u + 1u + 1u + 2u));
  EXPECT_GT(nonNuls, couts / 2);
}

// The steps a course sets in the day it is costed in: those its mask gives the week (a father
// whose children hold steps 0-1 on weeks 1 to 20 and 2-3 on weeks 11 to 30), or all of its
// duration without a mask, from the start, and none past the end of the day. Each cost is the
// weighed change of the day's summary with those steps set, the day evaluated step by step.
TEST(EvaluationRessource, PasDuCoursSelonSonMasqueEtLaFinDuJour) {
  essai::TEcole ecole;
  essai::TReglesEcole regles{ecole};
  const TParametresGrilleMoteur parametres = evalParametresPoids({{1, 100}, {6, 4}, {10, 5}});
  TEtatEvaluation etat;
  TServicesContraintes services = regles.Services();
  const std::uint32_t prof = ecole.AjouterRessource(GenreMoteurProfesseur);
  const std::uint32_t classe = ecole.AjouterRessource(GenreMoteurClasse);
  const auto semaines = [](std::int32_t a, std::int32_t b) {
    TMotSemaines m = 0;
    for (std::int32_t w = a; w <= b; ++w) m |= MotSemaine(w);
    return m;
  };
  const std::uint32_t p = evalPereMasque(ecole, classe);
  TMasqueCours masque;
  masque.Construire(ecole, p, 0, 0, 0, 0, false, MotAnnee);
  ASSERT_EQ(masque.NombrePas(), 4u);
  const std::uint32_t simple = ecole.AjouterCours(CoursRegle(0, 3, EtatNonPlace));
  TEvaluationRessource evaluation(ecole, parametres, etat, &services, 0, 0, GenreMoteurProfesseur, MotAnnee);
  evaluation.Reinitialiser(GenreMoteurProfesseur, prof);
  evaluation.AjouterCours(4, 4, MotAnnee, 1);
  evaluation.AjouterCours(11, 11, semaines(1, 15), 1);
  evaluation.AjouterCours(18, 18, semaines(20, 40), 1);
  evaluation.AjouterVoeu(6, 8, MotAnnee);
  evaluation.AjouterVoeu(17, 19, MotAnnee);
  const std::uint32_t pj = parametres.Dimensions.PlacesParJour;
  std::set<std::uint64_t> formes;
  for (const auto& [cours, avecMasque, duree] : {std::tuple{p, true, 4u}, {simple, false, 3u}})
    for (const std::int32_t w : {5, 15, 25, 35})
      for (const std::int32_t comparee : {w, w + 1})
        for (std::uint32_t place = 0; place < 2 * pj; ++place) {
          const std::uint32_t jour = place / pj, s = place % pj;
          const TJourEvaluation& j = evaluation.Jour(w, jour);
          const TPasJour* r = comparee != w ? &evaluation.Jour(comparee, jour).Occupees : nullptr;
          const TPasJour x = j.IndisponiblesDures | j.IndisponiblesSouples;
          TPasJour avec = j.Occupees;
          std::uint64_t forme = 0;
          for (std::uint32_t k = 0; k < duree && s + k < pj; ++k)
            if (!avecMasque || MotContient(masque.SemainesDuDecalage(k), w)) {
              avec.set(s + k);
              forme |= std::uint64_t{1} << k;
            }
          formes.insert(forme);
          TDecompteTrous sans, avecCours;
          evaluation.EvaluerJournee(sans, jour, j.Occupees, r, j.Voeux, x);
          evaluation.EvaluerJournee(avecCours, jour, avec, r, j.Voeux, x);
          const TResumeJour a = evaluation.Resumer(avecCours), b = evaluation.Resumer(sans);
          const std::int32_t attendu = (a[1] - b[1]) + 4 * (a[6] - b[6]) + 5 * (a[10] - b[10]);
          ASSERT_EQ(evaluation.CoutPlace(cours, w, avecMasque ? &masque : nullptr, place, comparee), attendu)
              << (avecMasque ? "masked" : "plain") << " week " << w << " place " << place
              << (comparee != w ? " compared" : "");
        }
  // Every shape of the mask's weeks and every cut at the end of the day is met.
  for (const std::uint64_t forme : {0b0011ull, 0b1111ull, 0b1100ull, 0ull, 0b0111ull, 0b0001ull})
    EXPECT_TRUE(formes.contains(forme)) << forme;
}

TEST(EvaluationRessource, PeriodesTouchees) {
  EvaluationFixture f;
  f.Evaluation.AjouterCours(1, 1, MotAnnee, 1);
  EXPECT_EQ(f.Evaluation.Jour(1, 0).SeulCoursCourt[0], 1u);
  // A lesson wholly inside the mid-day counts only there and clears both bytes.
  f.Evaluation.AjouterCours(4, 5, MotAnnee, 2);
  const TJourEvaluation& j = f.Evaluation.Jour(1, 0);
  EXPECT_EQ(j.Compteurs, (std::array<std::uint32_t, 3>{1, 1, 0}));
  EXPECT_EQ(j.SeulCoursCourt[0], 0u);
  // A lesson over the morning and the mid-day touches both.
  f.Evaluation.AjouterCours(13, 14, MotAnnee, 3);
  EXPECT_EQ(f.Evaluation.Jour(1, 1).Compteurs, (std::array<std::uint32_t, 3>{1, 1, 0}));
  std::array<std::uint8_t, 156> occupees{};
  f.Evaluation.DemiJourneesOccupees(MotSemaine(1), occupees);
  EXPECT_EQ(occupees[0], 0b11u);
  EXPECT_EQ(occupees[1], 0b11u);
  EXPECT_EQ(occupees[2], 0u);
}

// The steps of a lesson, of any length from any step of days of 10, 64, 70 and 256 steps (cut at
// the end of the day), and the mid-day that a half-board day (day 0, not day 1) makes hard
// unavailable and no longer wished once it has lessons in the morning and in the afternoon: each
// step as the lesson's bounds and the day's periods give it, read one by one.
TEST(EvaluationRessource, PasDesLeconsEtDuMidiUnAUn) {
  std::uint32_t midis = 0;
  for (const std::uint32_t pj : {10u, 64u, 70u, 256u}) {
    TParametresGrilleMoteur parametres = essai::ParametresRegles(2, pj, 2);
    const std::uint32_t m = pj * 4 / 10, a = pj * 6 / 10;
    parametres.FinMatin = m;
    parametres.DebutApresMidi = a;
    parametres.AvecDemiPension = true;
    parametres.JourDemiPension = {true, false, false, false, false, false, false};
    essai::TEcole ecole;
    essai::TReglesEcole regles{ecole};
    TEtatEvaluation etat;
    TServicesContraintes services = regles.Services();
    const std::uint32_t prof = ecole.AjouterRessource(GenreMoteurProfesseur);
    TEvaluationRessource e(ecole, parametres, etat, &services, 0, 0, GenreMoteurProfesseur, MotAnnee);
    const auto plage = [](std::uint32_t premier, std::uint32_t dernier) {
      TPasJour t;
      for (std::uint32_t x = premier; x <= dernier; ++x) t.set(x);
      return t;
    };
    for (const std::uint32_t jour : {0u, 1u})
      for (const std::uint32_t debut : {0u, 1u, m - 1, m, a - 1, a, 62u, 63u, 64u, 65u, pj - 1})
        for (const std::uint32_t duree : {1u, 2u, 3u, 65u, pj}) {
          if (debut >= pj) continue;
          e.Reinitialiser(GenreMoteurProfesseur, prof);
          e.AjouterVoeu(jour * pj, jour * pj + pj - 1, MotAnnee);
          e.AjouterCours(jour * pj + debut, jour * pj + debut + duree - 1, MotAnnee, 1);
          const std::uint32_t fin = std::min(debut + duree - 1, pj - 1);
          const bool midi = jour == 0 && debut < m && fin >= a;
          midis += midi ? 1 : 0;
          const TJourEvaluation& j = e.Jour(1, jour);
          ASSERT_EQ(j.Occupees, plage(debut, fin)) << pj << " steps, day " << jour << " from " << debut << " for " << duree;
          ASSERT_EQ(j.IndisponiblesDures, midi ? plage(m, a - 1) : TPasJour{})
              << pj << " steps, day " << jour << " from " << debut << " for " << duree;
          ASSERT_EQ(j.Voeux, midi ? plage(0, pj - 1) & ~plage(m, a - 1) : plage(0, pj - 1))
              << pj << " steps, day " << jour << " from " << debut << " for " << duree;
          // A lesson at each end of the day brings the morning and the afternoon together.
          e.AjouterCours(jour * pj, jour * pj, MotAnnee, 1);
          e.AjouterCours(jour * pj + pj - 1, jour * pj + pj - 1, MotAnnee, 1);
          ASSERT_EQ(j.Occupees, plage(debut, fin) | plage(0, 0) | plage(pj - 1, pj - 1));
          ASSERT_EQ(j.IndisponiblesDures, jour == 0 ? plage(m, a - 1) : TPasJour{}) << pj << " steps, day " << jour;
        }
  }
  EXPECT_GT(midis, 10u);
}

TEST(EvaluationRessource, CoutDUnePlace) {
  EvaluationFixture f;
  f.Parametres.Regles.Poids = {};
  f.Parametres.Regles.Poids[4] = 10;
  const std::uint32_t c = f.Ecole.AjouterCours(CoursRegle(0, 2, EtatNonPlace));
  // A two-step course at an odd step leaves the hours: alignment 1.
  EXPECT_EQ(f.Evaluation.CoutPlace(c, 1, nullptr, 3, 1), 10);
  EXPECT_EQ(f.Evaluation.CoutPlace(c, 1, nullptr, 2, 1), 0);
  // With one step an hour the flag is never set.
  EvaluationFixture g;
  g.Parametres = evalParametres(1);
  g.Parametres.Regles.Poids = {};
  g.Parametres.Regles.Poids[4] = 10;
  const std::uint32_t d = g.Ecole.AjouterCours(CoursRegle(0, 2, EtatNonPlace));
  TEvaluationRessource une(g.Ecole, g.Parametres, g.Etat, &g.Services, 0, 0, GenreMoteurProfesseur, MotAnnee);
  for (std::uint32_t p : {2u, 3u}) EXPECT_EQ(une.CoutPlace(d, 1, nullptr, p, 1), 0) << p;
  // A first lesson at steps 2 and 3 of an empty day: S1 goes from 100 + 100 to (2 x 2 +
  // 6 x 6) x 4 / 4 = 40.
  f.Parametres.Regles.Poids = {};
  f.Parametres.Regles.Poids[1] = 100;
  EXPECT_EQ(f.Evaluation.CoutPlace(c, 1, nullptr, 2, 1), -160);
  // The cost stays within the engine's bounds.
  f.Etat.Compteurs.CoutPlaceMin = -30;
  EXPECT_EQ(f.Evaluation.CoutPlace(c, 1, nullptr, 2, 1), -30);
}

TEST(EvaluationRessource, PoidsSelonLeGenre) {
  EvaluationFixture f;
  f.Parametres.Regles.Poids = {};
  f.Parametres.Regles.Poids[6] = 4;
  f.Parametres.Regles.Poids[5] = 7;
  const std::uint32_t c = f.Ecole.AjouterCours(CoursRegle(0, 1, EtatNonPlace));
  f.Evaluation.AjouterVoeu(3, 3, MotAnnee);
  // A teacher: the wish occupied (W6), the empty day filled (W5 scaled by the free half-days
  // of the week: 5 days, no weekly hours).
  EXPECT_EQ(f.Evaluation.CoutPlace(c, 1, nullptr, 3, 1), 4 - 5 * 7 * 5);
  // A room: neither the wish weight nor W5.
  const std::uint32_t salle = f.Ecole.AjouterRessource(GenreMoteurSalle);
  TEvaluationRessource s(f.Ecole, f.Parametres, f.Etat, &f.Services, 0, salle, GenreMoteurSalle, MotAnnee);
  s.AjouterVoeu(3, 3, MotAnnee);
  EXPECT_EQ(s.CoutPlace(c, 1, nullptr, 3, 1), 0);
}

TEST(EvaluationRessource, Statistiques) {
  EvaluationFixture f;
  f.Evaluation.AjouterCours(0, 0, MotSemaine(1), 1);
  f.Evaluation.AjouterCours(3, 3, MotSemaine(1), 2);
  TypeStatistiquesRessource s;
  f.Evaluation.Statistiques(MotSemaine(1), s);
  EXPECT_EQ(s.NombreSemaines, 1u);
  EXPECT_EQ(s.Nombre, 1u);  // the gap of steps 1 and 2
  // Free half-days: day 0's afternoon and both half-days of the four other days.
  EXPECT_EQ(s.MesureD, 9u);
  EXPECT_EQ(s.MesureE, 4u);
  EXPECT_EQ(f.Evaluation.PlacesLibresTravaillees(MotSemaine(1)), 4u - 2u);
  f.Evaluation.AjouterCours(20, 20, MotSemaine(2), 3);
  EXPECT_EQ(f.Evaluation.DifferenceSemaines(MotSemaine(1), MotSemaine(2)), 3u);
  EXPECT_EQ(f.Evaluation.DifferenceSemaines(MotSemaine(1), 0), 0u);
}

namespace {
// A teacher whose availability wishes place 3 of day 1 away (weight 5), with a lesson placed
// and a course not placed, the set's evaluation of resources fed by the resource's evaluation.
struct TEvaluationNourrieEssai {
  TEvaluationNourrieEssai() {
    f.Parametres.Regles.Poids = {};
    f.Parametres.Regles.Poids[6] = 5;
    Evaluation = std::make_unique<TEvaluationRessourceMoteur>(f.Ecole, f.Parametres, f.Etat, &f.Services);
    f.Services.EvaluationRessource = Evaluation.get();
    const std::uint32_t prof = f.Ecole.AjouterRessource(GenreMoteurProfesseur);
    f.Regles.Dispos[{ProprietaireProfesseur, prof}] = {{3, 3, 0, MotAnnee}};
    f.Cours(CoursRegle(12, 1), {{GenreMoteurProfesseur, prof}});
    Cours = f.Cours(CoursRegle(0, 1, EtatNonPlace), {{GenreMoteurProfesseur, prof}});
  }
  TEvaluationRegles f{evalParametres()};
  std::unique_ptr<TEvaluationRessourceMoteur> Evaluation;
  std::uint32_t Cours = 0;
};
}  // namespace

TEST(EvaluationRessource, NourrieParLeJeu) {
  TEvaluationNourrieEssai nourrie;
  TEvaluationRegles& f = nourrie.f;
  TEvaluationRessourceMoteur& evaluation = *nourrie.Evaluation;
  const std::uint32_t c = nourrie.Cours;
  // Mode 1: the wish weight of the availability rule alone; mode 0 adds its cost.
  f.Evaluer(c, MotAnnee, {}, 1);
  EXPECT_EQ(f.Valeur(3, 1), 5);
  f.Evaluer(c, MotAnnee, {}, 0);
  EXPECT_EQ(f.Valeur(3, 1), 10);
  EXPECT_TRUE(evaluation.Evaluation().Jour(1, 1).Occupees.test(2));
}

// The evaluation reads the course's context of the values it is given: values bound to a
// context of another kind, or to none, are left as they are, and values bound to the course's
// context get the resource's costs, whatever kinds came before; the set's own evaluations keep
// their answer between them.
TEST(EvaluationRessource, ValeursDeContextesDeGenresDiversATour) {
  struct TContexteAutre : TContexteContraintes {
    using TContexteContraintes::TContexteContraintes;
  };
  TEvaluationNourrieEssai nourrie;
  TEvaluationRegles& f = nourrie.f;
  TEvaluationRessourceMoteur& evaluation = *nourrie.Evaluation;
  const std::uint32_t c = nourrie.Cours;
  f.Evaluer(c, MotAnnee, {}, 0);
  ASSERT_EQ(f.Valeur(3, 1), 10);
  const std::uint32_t n = f.Parametres.Dimensions.NombrePlaces;
  TContexteContraintes simple(f.Parametres.Dimensions);
  TContexteAutre autre(f.Parametres.Dimensions);
  TContexteContraintes* const contextes[] = {&simple, &f.Jeu->Contexte(), &autre, nullptr, &f.Jeu->Contexte()};
  TValeursPlaces valeurs(f.Etat, f.Parametres.Dimensions);
  for (int tour = 0; tour < 3; ++tour) {
    for (std::size_t k = 0; k < std::size(contextes); ++k) {
      TContexteContraintes* const ctx = contextes[tour == 1 ? std::size(contextes) - 1 - k : k];
      valeurs.Reinitialiser(ctx, nullptr, false, MotAnnee);
      evaluation.EvaluerPlaces(valeurs, MotAnnee);
      std::int32_t somme = 0;
      for (std::uint32_t p = 0; p < n; ++p) somme += valeurs.Valeur(1, p);
      if (ctx == &f.Jeu->Contexte()) {
        EXPECT_EQ(valeurs.Valeur(1, 3), 5) << tour << " " << k;
        EXPECT_EQ(somme, 5) << tour << " " << k;
      } else {
        EXPECT_EQ(somme, 0) << tour << " " << k;
      }
      valeurs.TerminerCalcul();
      f.Evaluer(c, MotAnnee, {}, 0);
      EXPECT_EQ(f.Valeur(3, 1), 10) << tour << " " << k;
    }
  }
}

// What the set hands for a resource whose evaluation costs nothing (a teacher, the weights all 0)
// is added to its days only where they are read, in the order handed: on the half-board day 0, a
// wish at mid-day before the lessons of the morning and the afternoon is taken off by them, one
// after them stays. Handed with the weights all 0 or given, and evaluated with them all 0 or
// given, the places have the cost of each place asked alone of an evaluation handed the same in
// the same order (0 where nothing is costed) and the days read after are its days; what was
// handed for a resource before the next one is given is left out.
TEST(EvaluationRessource, RemisesSansCoutAjouteesAuxJoursALaLecture) {
  PlacesFixture f(false);
  f.Parametres.AvecDemiPension = true;
  f.Parametres.JourDemiPension[0] = true;
  const std::array<std::int32_t, NombrePoidsPlacement> donnes = f.Parametres.Regles.Poids;
  const std::uint32_t n = f.Parametres.Dimensions.NombrePlaces;
  const std::uint32_t prof = f.Ecole.AjouterRessource(GenreMoteurProfesseur);
  const std::uint32_t autre = f.Ecole.AjouterRessource(GenreMoteurProfesseur);
  f.Regles.Minutes[{GenreMoteurProfesseur, prof}] = 150;
  f.Regles.Minutes[{GenreMoteurProfesseur, autre}] = 150;
  // (kind: 0 to 2 an availability, 3 a lesson; first, last, weeks) in the order handed.
  using TRemise = std::tuple<std::uint8_t, std::uint32_t, std::uint32_t, TMotSemaines>;
  const std::vector<TRemise> remises = {{0, 4, 5, MotAnnee},        {3, 1, 2, MotAnnee},
                                        {3, 7, 8, MotAnnee},        {0, 14, 15, MotSemaine(2)},
                                        {3, 12, 12, MotSemaine(1) | MotSemaine(3)},
                                        {1, 27, 28, MotSemaine(2)}, {2, 33, 34, MotAnnee},
                                        {0, 4, 4, MotSemaine(5)}};
  std::uint32_t nonNuls = 0;
  for (const bool poidsRemis : {false, true})
    for (const bool poidsEvalues : {false, true})
      for (const bool suivante : {false, true}) {
        f.Parametres.Regles.Poids = poidsRemis ? donnes : std::array<std::int32_t, NombrePoidsPlacement>{};
        TEvaluationRessourceMoteur evaluation(f.Ecole, f.Parametres, f.Etat, &f.Services);
        evaluation.Commencer(n, MotAnnee);
        evaluation.GenreEvalue(GenreMoteurProfesseur, prof);
        for (const auto& [genre, premiere, derniere, semaines] : remises)
          if (genre == 3)
            evaluation.OccupationGenante(1, premiere, derniere - premiere + 1, semaines);
          else
            evaluation.Disponibilite(genre, premiere, derniere, semaines);
        if (suivante) evaluation.GenreEvalue(GenreMoteurProfesseur, autre);
        f.Parametres.Regles.Poids = poidsEvalues ? donnes : std::array<std::int32_t, NombrePoidsPlacement>{};
        const std::uint32_t c = f.Cours.front().first;
        TContexteContraintesCours ctx(f.Parametres, f.Ecole, f.Etat, &f.Services);
        ctx.Element = c;
        TValeursPlaces valeurs(f.Etat, f.Parametres.Dimensions);
        valeurs.Reinitialiser(&ctx, nullptr, false, MotAnnee);
        valeurs.InterdireUnePlace(3, 13, 1, 0, true);
        evaluation.EvaluerPlaces(valeurs, MotAnnee);
        TEvaluationRessource neuve(f.Ecole, f.Parametres, f.Etat, &f.Services, 0, 0, GenreMoteurProfesseur, MotAnnee);
        neuve.CalculerSansPoidsFractions();
        neuve.Reinitialiser(GenreMoteurProfesseur, suivante ? autre : prof);
        if (!suivante)
          for (const auto& [genre, premiere, derniere, semaines] : remises) {
            if (genre == 0) neuve.AjouterVoeu(premiere, derniere, semaines);
            if (genre == 1) neuve.AjouterIndisponibiliteSouple(premiere, derniere, semaines);
            if (genre == 2) neuve.AjouterIndisponibiliteDure(premiere, derniere, semaines);
            if (genre == 3) neuve.AjouterCours(premiere, derniere, semaines, 1);
          }
        for (std::int32_t w = 1; w <= 52; ++w)
          for (std::uint32_t p = 0; p < n; ++p) {
            const std::int32_t attendu =
                valeurs.EstLibre(w, p) ? neuve.CoutPlace(c, w, nullptr, p, neuve.SemaineComparee(w, MotAnnee, {})) : 0;
            ASSERT_EQ(valeurs.Valeur(w, p), attendu) << poidsRemis << poidsEvalues << suivante << " week " << w
                                                     << " place " << p;
            nonNuls += attendu != 0 ? 1 : 0;
          }
        const TEvaluationRessource& lue = evaluation.Evaluation();
        for (std::int32_t w = 1; w <= 52; ++w)
          for (std::uint32_t d = 0; d < 5; ++d) {
            const TJourEvaluation &x = lue.Jour(w, d), &y = neuve.Jour(w, d);
            EXPECT_TRUE(x.Occupees == y.Occupees && x.Voeux == y.Voeux && x.IndisponiblesDures == y.IndisponiblesDures &&
                        x.IndisponiblesSouples == y.IndisponiblesSouples && x.Compteurs == y.Compteurs &&
                        x.SeulCoursCourt == y.SeulCoursCourt)
                << poidsRemis << poidsEvalues << suivante << " week " << w << " day " << d;
          }
      }
  EXPECT_GT(nonNuls, 100u);
  // The order kept: the wish at mid-day handed first is taken off, the one handed last stays.
  TEvaluationRessource ordre(f.Ecole, f.Parametres, f.Etat, &f.Services, 0, 0, GenreMoteurProfesseur, MotAnnee);
  ordre.Reinitialiser(GenreMoteurProfesseur, prof);
  for (const auto& [genre, premiere, derniere, semaines] : remises) {
    if (genre == 0) ordre.AjouterVoeu(premiere, derniere, semaines);
    if (genre == 3) ordre.AjouterCours(premiere, derniere, semaines, 1);
  }
  EXPECT_FALSE(ordre.Jour(1, 0).Voeux.test(4));
  EXPECT_TRUE(ordre.Jour(5, 0).Voeux.test(4));
  EXPECT_TRUE(ordre.Jour(1, 0).IndisponiblesDures.test(4));
}

// Lessons in the way handed in runs of 0 to 40 (past each growth of the list a resource costing
// nothing keeps) to a teacher costing nothing (the weights all 0) and to a class (its empty
// half-days always weigh), in turn in one evaluation, some of no length, on sets of weeks that
// cut each other: each resource's days read are those of an evaluation given the same lessons.
TEST(EvaluationRessource, LeconsGenantesGardeesOuAjouteesCommeAjouteesUneAUne) {
  PlacesFixture f(false);
  f.Parametres.Regles.Poids = {};
  const std::uint32_t n = f.Parametres.Dimensions.NombrePlaces;
  const std::array<std::pair<std::uint8_t, std::uint32_t>, 2> ressources{
      {{GenreMoteurProfesseur, f.Ecole.AjouterRessource(GenreMoteurProfesseur)},
       {GenreMoteurClasse, f.Ecole.AjouterRessource(GenreMoteurClasse)}}};
  const std::array<TMotSemaines, 4> ensembles{MotAnnee, MotSemaine(1) | MotSemaine(3), MotSemaine(2),
                                              MotAnnee & ~MotSemaine(3)};
  std::mt19937 alea(61);
  TEvaluationRessourceMoteur evaluation(f.Ecole, f.Parametres, f.Etat, &f.Services);
  evaluation.Commencer(n, MotAnnee);
  std::uint32_t occupes = 0;
  // (lessons handed, 0 the teacher or 1 the class) in turn.
  for (const auto& [nombre, quelle] : {std::pair{3u, 0u}, {40u, 1u}, {1u, 1u}, {17u, 0u}, {0u, 0u}, {2u, 1u},
                                       {40u, 0u}, {33u, 0u}, {5u, 1u}}) {
    const auto [genre, ressource] = ressources[quelle];
    evaluation.GenreEvalue(genre, ressource);
    TEvaluationRessource neuve(f.Ecole, f.Parametres, f.Etat, &f.Services, 0, 0, genre, MotAnnee);
    neuve.Reinitialiser(genre, ressource);
    for (std::uint32_t k = 0; k < nombre; ++k) {
      const std::uint32_t place = alea() % (n - 3), duree = alea() % 4;
      const TMotSemaines semaines = ensembles[alea() % ensembles.size()];
      evaluation.OccupationGenante(k + 1, place, duree, semaines);
      if (duree > 0) neuve.AjouterCours(place, place + duree - 1, semaines, k + 1);
    }
    const TEvaluationRessource& lue = evaluation.Evaluation();
    for (std::int32_t w = 1; w <= 52; ++w)
      for (std::uint32_t d = 0; d < 5; ++d) {
        const TJourEvaluation &x = lue.Jour(w, d), &y = neuve.Jour(w, d);
        ASSERT_TRUE(x.Occupees == y.Occupees && x.Compteurs == y.Compteurs && x.SeulCoursCourt == y.SeulCoursCourt)
            << nombre << " lessons, kind " << int{genre} << " week " << w << " day " << d;
        occupes += static_cast<std::uint32_t>(x.Occupees.count());
      }
  }
  EXPECT_GT(occupes, 1000u);
}

// Weeks of the same days share their costs; a week that differs in its lessons, its wishes or
// its unavailabilities is costed on its own: the costs over the year are those of each week
// evaluated alone.
TEST(EvaluationRessource, CoutsDesSemainesSemblables) {
  TEvaluationRegles f(evalParametres());
  f.Parametres.Regles.Poids = {};
  f.Parametres.Regles.Poids[1] = 100;
  f.Parametres.Regles.Poids[2] = 10;
  f.Parametres.Regles.Poids[6] = 5;
  TEvaluationRessourceMoteur evaluation(f.Ecole, f.Parametres, f.Etat, &f.Services);
  f.Services.EvaluationRessource = &evaluation;
  const std::uint32_t prof = f.Ecole.AjouterRessource(GenreMoteurProfesseur);
  f.Regles.Dispos[{ProprietaireProfesseur, prof}] = {{13, 13, 0, MotSemaine(3)}, {17, 18, 1, MotSemaine(4)}};
  f.Cours(CoursRegle(1, 1, EtatPose, MotSemaine(1)), {{GenreMoteurProfesseur, prof}});
  f.Cours(CoursRegle(5, 2, EtatPose, MotSemaine(2)), {{GenreMoteurProfesseur, prof}});
  const std::uint32_t c = f.Cours(CoursRegle(0, 2, EtatNonPlace), {{GenreMoteurProfesseur, prof}});
  const std::uint32_t n = f.Parametres.Dimensions.NombrePlaces;
  std::map<std::int32_t, std::vector<std::int32_t>> seules;
  for (std::int32_t w = 1; w <= 6; ++w) {
    f.Evaluer(c, MotSemaine(w), {}, 0);
    for (std::uint32_t p = 0; p < n; ++p) seules[w].push_back(f.Refuse(p, w) ? 0 : f.Valeur(p, w));
  }
  f.Evaluer(c, MotAnnee, {}, 0);
  for (std::int32_t w = 1; w <= 6; ++w) {
    for (std::uint32_t p = 0; p < n; ++p) {
      if (f.Refuse(p, w)) continue;
      EXPECT_EQ(f.Valeur(p, w), seules[w][p]) << "week " << w << " place " << p;
    }
  }
  // The weeks do differ where their days differ, and weeks 5 and 6 are alike.
  EXPECT_NE(seules[1], seules[5]);
  EXPECT_NE(seules[2], seules[5]);
  EXPECT_NE(seules[3], seules[5]);
  EXPECT_NE(seules[4], seules[5]);
  EXPECT_EQ(seules[5], seules[6]);
}

// Each set of alike weeks is costed once per place, at its first week free there, and the
// weeks past the sets kept are costed one by one: a place taken on the first week of a set
// (by the teacher, while the class's weeks stay alike), and more distinct weeks than sets
// are kept, still give each week the costs of that week evaluated alone.
TEST(EvaluationRessource, CoutsDesSemainesSemblablesEnPartieRefusees) {
  TEvaluationRegles f(evalParametres());
  f.Parametres.Regles.Poids = {};
  f.Parametres.Regles.Poids[1] = 100;
  f.Parametres.Regles.Poids[3] = 10;
  f.Parametres.Regles.Poids[5] = 1;
  TEvaluationRessourceMoteur evaluation(f.Ecole, f.Parametres, f.Etat, &f.Services);
  f.Services.EvaluationRessource = &evaluation;
  const std::uint32_t prof = f.Ecole.AjouterRessource(GenreMoteurProfesseur);
  const std::uint32_t classe = f.Ecole.AjouterRessource(GenreMoteurClasse);
  f.Cours(CoursRegle(3, 1, EtatPose, MotSemaine(1)), {{GenreMoteurProfesseur, prof}});
  for (std::uint32_t w = 2; w <= 10; ++w)
    f.Cours(CoursRegle(20 + w, 1, EtatPose, MotSemaine(static_cast<std::int32_t>(w))), {{GenreMoteurProfesseur, prof}});
  f.Cours(CoursRegle(13, 2, EtatPose, MotSemaine(12)), {{GenreMoteurClasse, classe}});
  const std::uint32_t c =
      f.Cours(CoursRegle(0, 2, EtatNonPlace), {{GenreMoteurProfesseur, prof}, {GenreMoteurClasse, classe}});
  const std::uint32_t n = f.Parametres.Dimensions.NombrePlaces;
  constexpr std::int32_t semaines = 14;
  constexpr std::int32_t refusee = -2147483647 - 1;
  const auto lire = [&](std::uint32_t p, std::int32_t w) { return f.Refuse(p, w) ? refusee : f.Valeur(p, w); };
  std::map<std::int32_t, std::vector<std::int32_t>> seules;
  for (std::int32_t w = 1; w <= semaines; ++w) {
    f.Evaluer(c, MotSemaine(w), {}, 0);
    for (std::uint32_t p = 0; p < n; ++p) seules[w].push_back(lire(p, w));
  }
  f.Evaluer(c, MotAnnee, {}, 0);
  for (std::int32_t w = 1; w <= semaines; ++w)
    for (std::uint32_t p = 0; p < n; ++p) EXPECT_EQ(lire(p, w), seules[w][p]) << "week " << w << " place " << p;
  // The teacher's lesson refuses its place on week 1 alone, and the class's lesson of week 12
  // makes that week's costs its own.
  EXPECT_TRUE(f.Refuse(3, 1));
  EXPECT_FALSE(f.Refuse(3, 2));
  EXPECT_NE(seules[12], seules[13]);
  EXPECT_EQ(seules[13], seules[14]);
  // Nothing of a costing outlives its evaluation: a lesson added on week 13 parts it from
  // week 14, and the next evaluation of the year gives each the costs of a fresh one.
  f.Cours(CoursRegle(35, 1, EtatPose, MotSemaine(13)), {{GenreMoteurProfesseur, prof}});
  for (const std::int32_t w : {13, 14}) {
    f.Evaluer(c, MotSemaine(w), {}, 0);
    seules[w].clear();
    for (std::uint32_t p = 0; p < n; ++p) seules[w].push_back(lire(p, w));
  }
  EXPECT_NE(seules[13], seules[14]);
  f.Evaluer(c, MotAnnee, {}, 0);
  for (const std::int32_t w : {13, 14})
    for (std::uint32_t p = 0; p < n; ++p) EXPECT_EQ(lire(p, w), seules[w][p]) << "week " << w << " place " << p;
}

// A reset clears only the days written since the one before: every lesson, wish and
// unavailability written on some weeks and days is gone after it, and the reset after a reset
// leaves the empty evaluation, so a resource evaluated after another sees none of its days.
TEST(EvaluationRessource, UneRemiseAZeroEffaceChaqueJourEcrit) {
  EvaluationFixture f;
  const auto vide = [&] {
    for (std::int32_t w = 1; w <= 52; ++w)
      for (std::uint32_t d = 0; d < 7; ++d) {
        const TJourEvaluation& j = f.Evaluation.Jour(w, d);
        if (j.Occupees.any() || j.Voeux.any() || j.IndisponiblesDures.any() || j.IndisponiblesSouples.any() ||
            j.Compteurs != std::array<std::uint32_t, 3>{} || j.SeulCoursCourt != std::array<std::uint8_t, 3>{})
          return false;
      }
    return true;
  };
  f.Evaluation.AjouterCours(1, 1, MotSemaine(1) | MotSemaine(52), 1);
  f.Evaluation.AjouterCours(23, 24, MotSemaine(7), 2);
  f.Evaluation.AjouterVoeu(40, 41, MotSemaine(30));
  f.Evaluation.AjouterIndisponibiliteSouple(10, 12, MotAnnee);
  f.Evaluation.AjouterIndisponibiliteDure(49, 49, MotSemaine(2));
  ASSERT_FALSE(vide());
  const std::uint32_t autre = f.Ecole.AjouterRessource(GenreMoteurProfesseur);
  f.Evaluation.Reinitialiser(GenreMoteurProfesseur, autre);
  EXPECT_TRUE(vide());
  f.Evaluation.AjouterCours(5, 5, MotSemaine(3), 3);
  f.Evaluation.Reinitialiser(GenreMoteurProfesseur, f.Prof);
  f.Evaluation.Reinitialiser(GenreMoteurProfesseur, autre);
  EXPECT_TRUE(vide());
  // What is written after a reset is all there is.
  f.Evaluation.AjouterCours(0, 0, MotSemaine(4), 4);
  EXPECT_TRUE(f.Evaluation.Jour(4, 0).Occupees.test(0));
  EXPECT_TRUE(f.Evaluation.Jour(1, 0).Occupees.none());
  EXPECT_TRUE(f.Evaluation.Jour(1, 1).IndisponiblesSouples.none());
}

// Changes over sets of weeks that cut one another: each week holds the changes of the sets
// it is in, whatever the order, and a reset for another resource leaves no trace in any week.
TEST(EvaluationRessource, SemainesCoupeesParLesChangements) {
  EvaluationFixture f;
  TMotSemaines impaires = 0, cinqAVingt = 0, unADix = 0;
  for (std::int32_t s = 1; s <= 52; ++s) {
    if (s % 2 == 1) impaires |= MotSemaine(s);
    if (s >= 5 && s <= 20) cinqAVingt |= MotSemaine(s);
    if (s <= 10) unADix |= MotSemaine(s);
  }
  f.Evaluation.AjouterIndisponibiliteDure(2, 2, unADix);
  f.Evaluation.AjouterCours(0, 1, impaires, 1);
  f.Evaluation.AjouterCours(0, 1, cinqAVingt, 2);
  f.Evaluation.AjouterVoeu(8, 9, MotSemaine(52));
  for (std::int32_t s = 1; s <= 52; ++s) {
    const TJourEvaluation& j = f.Evaluation.Jour(s, 0);
    const std::uint32_t lecons = (MotContient(impaires, s) ? 1u : 0u) + (MotContient(cinqAVingt, s) ? 1u : 0u);
    EXPECT_EQ(j.Compteurs[0], lecons) << "week " << s;
    EXPECT_EQ(j.Occupees[0], lecons != 0) << "week " << s;
    EXPECT_EQ(j.SeulCoursCourt[0], lecons == 1 ? 1u : 0u) << "week " << s;
    EXPECT_EQ(j.IndisponiblesDures[2], s <= 10) << "week " << s;
    EXPECT_EQ(j.Voeux[8], s == 52) << "week " << s;
    EXPECT_EQ(f.Evaluation.Jour(s, 1).Occupees.none(), true) << "week " << s;
  }
  const std::uint32_t autre = f.Ecole.AjouterRessource(GenreMoteurProfesseur);
  f.Evaluation.Reinitialiser(GenreMoteurProfesseur, autre);
  for (std::int32_t s = 1; s <= 52; ++s) {
    const TJourEvaluation& j = f.Evaluation.Jour(s, 0);
    EXPECT_EQ(j.Compteurs[0], 0u) << "week " << s;
    EXPECT_TRUE(j.Occupees.none() && j.IndisponiblesDures.none() && j.Voeux.none()) << "week " << s;
  }
  // Weeks cut again after the reset start from empty days.
  f.Evaluation.AjouterCours(3, 3, MotSemaine(7), 3);
  EXPECT_EQ(f.Evaluation.Jour(7, 0).Compteurs[0], 1u);
  EXPECT_FALSE(f.Evaluation.Jour(7, 0).IndisponiblesDures[2]);
  EXPECT_EQ(f.Evaluation.Jour(8, 0).Compteurs[0], 0u);
}

// A change on weeks met just before, or on a part of them, or on weeks met before four other
// sets: each day holds what the same changes made week by week give. The weeks 1 to 5 are a part
// of weeks 1 to 10, met just before them, and are cut from them all the same.
TEST(EvaluationRessource, SemainesDejaSepareesOuEnPartie) {
  EvaluationFixture f;
  TEvaluationRessource neuve{f.Ecole, f.Parametres, f.Etat, &f.Services, 0, 0, GenreMoteurProfesseur, MotAnnee};
  neuve.Reinitialiser(GenreMoteurProfesseur, f.Prof);
  const std::vector<std::pair<std::uint32_t, TMotSemaines>> changements = {
      {0, essai::SemainesDe(1, 10)},  {1, essai::SemainesDe(1, 10)},  {2, essai::SemainesDe(1, 5)},   {3, essai::SemainesDe(1, 10)},
      {4, essai::SemainesDe(20, 30)}, {5, essai::SemainesDe(40, 52)}, {6, essai::SemainesDe(25, 45)}, {7, essai::SemainesDe(11, 19)},
      {8, essai::SemainesDe(1, 10)},  {9, essai::SemainesDe(3, 4)},   {10, essai::SemainesDe(1, 52)}, {11, essai::SemainesDe(44, 46)}};
  for (const auto& [place, semaines] : changements) {
    f.Evaluation.AjouterCours(place, place, semaines, 1);
    PourChaqueSemaine(semaines, [&](std::int32_t w) { neuve.AjouterCours(place, place, MotSemaine(w), 1); });
  }
  for (std::int32_t w = 1; w <= 52; ++w)
    for (std::uint32_t d = 0; d < 2; ++d) {
      EXPECT_EQ(f.Evaluation.Jour(w, d).Occupees, neuve.Jour(w, d).Occupees) << "week " << w << " day " << d;
      EXPECT_EQ(f.Evaluation.Jour(w, d).Compteurs, neuve.Jour(w, d).Compteurs) << "week " << w << " day " << d;
    }
}

// Every week of the year between sets that cut the classes of alike weeks, and sets that hold a
// whole class while they cut another (weeks 5 to 52 after weeks 1 to 10, the first class then
// weeks 11 to 52): each day holds what the same changes made week by week give, with a lesson and
// a wish on the changes.
TEST(EvaluationRessource, ToutesLesSemainesEtClassesEntieresEnPartieCoupees) {
  EvaluationFixture f;
  TEvaluationRessource neuve{f.Ecole, f.Parametres, f.Etat, &f.Services, 0, 0, GenreMoteurProfesseur, MotAnnee};
  neuve.Reinitialiser(GenreMoteurProfesseur, f.Prof);
  const std::vector<std::pair<std::uint32_t, TMotSemaines>> changements = {
      {0, MotAnnee},           {1, essai::SemainesDe(1, 10)},  {2, essai::SemainesDe(5, 52)}, {3, MotAnnee},
      {4, essai::SemainesDe(1, 4)},   {5, essai::SemainesDe(11, 52)}, {6, MotAnnee},          {7, essai::SemainesDe(1, 7) | MotSemaine(52)},
      {8, essai::SemainesDe(2, 52)},  {9, MotAnnee}};
  for (const auto& [place, semaines] : changements) {
    f.Evaluation.AjouterCours(place, place, semaines, 1);
    f.Evaluation.AjouterVoeu(place + 10, place + 10, semaines);
    PourChaqueSemaine(semaines, [&](std::int32_t w) {
      neuve.AjouterCours(place, place, MotSemaine(w), 1);
      neuve.AjouterVoeu(place + 10, place + 10, MotSemaine(w));
    });
  }
  for (std::int32_t w = 1; w <= 52; ++w)
    for (std::uint32_t d = 0; d < 2; ++d) {
      EXPECT_EQ(f.Evaluation.Jour(w, d).Occupees, neuve.Jour(w, d).Occupees) << "week " << w << " day " << d;
      EXPECT_EQ(f.Evaluation.Jour(w, d).Compteurs, neuve.Jour(w, d).Compteurs) << "week " << w << " day " << d;
      EXPECT_EQ(f.Evaluation.Jour(w, d).Voeux, neuve.Jour(w, d).Voeux) << "week " << w << " day " << d;
    }
}

// Lessons on every week of the year while the year is still one class of alike weeks, over each
// part of the day, past the day's end, out of the grid or ending before they start, with and
// without half-board (on day 0), in days of 10 and of 64 steps, then weeks 1 to 10 cut from the
// year and lessons on every week again (two classes), then a reset: every day of every week holds
// what the same lessons added week by week give, and the reset leaves every day empty.
TEST(EvaluationRessource, LeconsDeToutLAnSurLaSeuleClasseCommeSemaineParSemaine) {
  struct Lecon {
    std::uint32_t Premiere, Derniere;
    TMotSemaines Semaines;
  };
  // Days of 10 steps: morning 0 to 3, mid-day 4 and 5, afternoon from 6.
  const std::vector<Lecon> lecons10 = {
      {1, 1, MotAnnee},    // day 0: a short lesson alone in the morning
      {7, 7, MotAnnee},    // day 0: and one in the afternoon (the half-board's mid-day taken)
      {10, 12, MotAnnee},  // day 1: a long morning lesson
      {14, 15, MotAnnee},  // day 1: at mid-day
      {23, 24, MotAnnee},  // day 2: over the morning and the mid-day
      {36, 39, MotAnnee},  // day 3: a long afternoon lesson
      {48, 48, MotAnnee},  // day 4: a short afternoon lesson
      {40, 49, MotAnnee},  // day 4: the whole day
      {28, 33, MotAnnee},  // day 2: past the day's end, cut at it
      {26, 25, MotAnnee},  // ending before it starts: nothing
      {50, 51, MotAnnee},  // past the grid's places: nothing
      {2, 2, essai::SemainesDe(1, 10)},  // day 0 of weeks 1 to 10, cut from the year
      {31, 31, MotAnnee},  // day 3 on both classes
      {17, 17, MotAnnee},  // day 1 on both classes
  };
  // Days of 64 steps, read from one word: morning 0 to 3, mid-day 4 and 5, afternoon from 6.
  const std::vector<Lecon> lecons64 = {
      {0, 63, MotAnnee},     // day 0: every step, the first and the last
      {70, 70, MotAnnee},    // day 1: a short afternoon lesson alone, then a morning one
      {130, 133, MotAnnee},  // day 2: over the morning and the mid-day
      {190, 200, MotAnnee},  // day 2: from its last step past the day's end
      {2, 2, essai::SemainesDe(1, 10)},
      {65, 65, MotAnnee},
  };
  for (const bool demiPension : {false, true})
    for (const std::uint32_t pas : {10u, 64u}) {
      SCOPED_TRACE(testing::Message() << "half-board " << demiPension << ", steps " << pas);
      TParametresGrilleMoteur parametres =
          demiPension ? evalParametresDemiPension({true, false, false, false, false, false, false}) : evalParametres();
      if (pas == 64) parametres.Dimensions = essai::ParametresRegles(5, 64, 2).Dimensions;
      essai::TEcole ecole;
      essai::TReglesEcole regles{ecole};
      TEtatEvaluation etat;
      TServicesContraintes services = regles.Services();
      const std::uint32_t prof = ecole.AjouterRessource(GenreMoteurProfesseur);
      TEvaluationRessource annee(ecole, parametres, etat, &services, 0, 0, GenreMoteurProfesseur, MotAnnee);
      TEvaluationRessource neuve(ecole, parametres, etat, &services, 0, 0, GenreMoteurProfesseur, MotAnnee);
      annee.Reinitialiser(GenreMoteurProfesseur, prof);
      neuve.Reinitialiser(GenreMoteurProfesseur, prof);
      for (const Lecon& l : pas == 10 ? lecons10 : lecons64) {
        annee.AjouterCours(l.Premiere, l.Derniere, l.Semaines, 1);
        PourChaqueSemaine(l.Semaines, [&](std::int32_t w) { neuve.AjouterCours(l.Premiere, l.Derniere, MotSemaine(w), 1); });
      }
      for (std::int32_t w = 1; w <= 52; ++w)
        for (std::uint32_t d = 0; d < 5; ++d) {
          const TJourEvaluation &a = annee.Jour(w, d), &b = neuve.Jour(w, d);
          ASSERT_EQ(a.Compteurs, b.Compteurs) << "week " << w << " day " << d;
          ASSERT_EQ(a.SeulCoursCourt, b.SeulCoursCourt) << "week " << w << " day " << d;
          ASSERT_EQ(a.Occupees, b.Occupees) << "week " << w << " day " << d;
          ASSERT_EQ(a.IndisponiblesDures, b.IndisponiblesDures) << "week " << w << " day " << d;
        }
      // The lessons of the year reached every part of the days read.
      if (pas == 10) {
        EXPECT_EQ(annee.Jour(30, 0).SeulCoursCourt, (std::array<std::uint8_t, 3>{1, 0, 1}));
        EXPECT_EQ(annee.Jour(30, 0).IndisponiblesDures.test(4), demiPension);
        EXPECT_EQ(annee.Jour(5, 0).Compteurs, (std::array<std::uint32_t, 3>{2, 0, 1}));
        EXPECT_EQ(annee.Jour(30, 1).Compteurs, (std::array<std::uint32_t, 3>{1, 1, 1}));
        EXPECT_EQ(annee.Jour(30, 2).Occupees, TPasJour{0b1100011000});
      } else {
        EXPECT_EQ(annee.Jour(30, 0).Occupees, TPasJour{~std::uint64_t{0}});
        EXPECT_EQ(annee.Jour(30, 1).SeulCoursCourt, (std::array<std::uint8_t, 3>{1, 0, 1}));
        EXPECT_EQ(annee.Jour(30, 2).Compteurs, (std::array<std::uint32_t, 3>{1, 1, 1}));
      }
      annee.Reinitialiser(GenreMoteurProfesseur, ecole.AjouterRessource(GenreMoteurProfesseur));
      for (std::int32_t w = 1; w <= 52; ++w)
        for (std::uint32_t d = 0; d < 7; ++d) {
          const TJourEvaluation& j = annee.Jour(w, d);
          ASSERT_TRUE((j.Occupees.none() && j.IndisponiblesDures.none() && j.Compteurs == std::array<std::uint32_t, 3>{}))
              << "week " << w << " day " << d;
        }
    }
}

// Changes over drawn sets of weeks, the same sets coming back again and again, some cutting the
// classes of alike weeks that others made, for a teacher and a class in turn with a reset between
// (the sets of the one before coming back after it), on days with half-board: every day of every
// week holds what the same changes made week by week give an evaluation made anew.
TEST(EvaluationRessource, ChangementsSurSemainesCommeSemaineParSemaine) {
  const TParametresGrilleMoteur parametres = evalParametresDemiPension({true, false, true, false, true, false, false});
  essai::TEcole ecole;
  essai::TReglesEcole regles{ecole};
  TEtatEvaluation etat;
  TServicesContraintes services = regles.Services();
  const std::array<std::pair<std::uint8_t, std::uint32_t>, 2> ressources{
      {{GenreMoteurProfesseur, ecole.AjouterRessource(GenreMoteurProfesseur)},
       {GenreMoteurClasse, ecole.AjouterRessource(GenreMoteurClasse)}}};
  const std::array<TMotSemaines, 9> ensembles{MotAnnee,           essai::SemainesDe(1, 52, 2), essai::SemainesDe(2, 52, 2),
                                              essai::SemainesDe(1, 10, 1), essai::SemainesDe(5, 20, 1), essai::SemainesDe(30, 52, 1),
                                              MotSemaine(7),        MotSemaine(52),       essai::SemainesDe(3, 52, 3)};
  const auto changer = [](TEvaluationRessource& e, std::uint32_t sorte, std::uint32_t premiere,
                          std::uint32_t derniere, TMotSemaines semaines) {
    if (sorte <= 2) e.AjouterCours(premiere, derniere, semaines, 1);
    if (sorte == 3) e.AjouterVoeu(premiere, derniere, semaines);
    if (sorte == 4) e.AjouterIndisponibiliteSouple(premiere, derniere, semaines);
    if (sorte == 5) e.AjouterIndisponibiliteDure(premiere, derniere, semaines);
  };
  std::mt19937 alea(89);
  TEvaluationRessource gardee(ecole, parametres, etat, &services, 0, 0, GenreMoteurProfesseur, MotAnnee);
  std::set<std::uint32_t> classes;
  for (int tour = 0; tour < 6; ++tour) {
    const auto [genre, ressource] = ressources[static_cast<std::size_t>(tour % 2)];
    gardee.Reinitialiser(genre, ressource);
    TEvaluationRessource neuve(ecole, parametres, etat, &services, 0, 0, genre, MotAnnee);
    neuve.Reinitialiser(genre, ressource);
    for (int k = 0; k < 40; ++k) {
      const TMotSemaines semaines = ensembles[alea() % ensembles.size()];
      const std::uint32_t sorte = alea() % 6, premiere = alea() % 50, derniere = premiere + alea() % 3;
      changer(gardee, sorte, premiere, derniere, semaines);
      PourChaqueSemaine(semaines, [&](std::int32_t w) { changer(neuve, sorte, premiere, derniere, MotSemaine(w)); });
    }
    std::set<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>> jours;
    for (std::int32_t w = 1; w <= 52; ++w)
      for (std::uint32_t d = 0; d < 5; ++d) {
        const TJourEvaluation &a = gardee.Jour(w, d), &b = neuve.Jour(w, d);
        ASSERT_EQ(a.Compteurs, b.Compteurs) << "turn " << tour << " week " << w << " day " << d;
        ASSERT_EQ(a.SeulCoursCourt, b.SeulCoursCourt) << "turn " << tour << " week " << w << " day " << d;
        ASSERT_EQ(a.Occupees, b.Occupees) << "turn " << tour << " week " << w << " day " << d;
        ASSERT_EQ(a.Voeux, b.Voeux) << "turn " << tour << " week " << w << " day " << d;
        ASSERT_EQ(a.IndisponiblesSouples, b.IndisponiblesSouples) << "turn " << tour << " week " << w << " day " << d;
        ASSERT_EQ(a.IndisponiblesDures, b.IndisponiblesDures) << "turn " << tour << " week " << w << " day " << d;
        jours.insert({a.Compteurs[0], a.Compteurs[2], static_cast<std::uint32_t>(a.Occupees.count())});
      }
    classes.insert(static_cast<std::uint32_t>(jours.size()));
  }
  // The weeks do differ: many kinds of days, unlike from one turn to the next.
  EXPECT_GT(*classes.begin(), 5u);
  EXPECT_GT(classes.size(), 1u);
}

// The occupancy rate weighs the short gaps of a teacher (a rate above 89 triples them): it is
// asked for, with option 4 and the evaluation's weeks, only where the place changes the day's
// short gaps, once per day and week while the day stays as it is.
TEST(EvaluationRessource, TauxDOccupationDemandeOuLesTrousCourtsChangent) {
  struct TTauxCompte : ITauxOccupation {
    std::uint32_t Taux = 0, Appels = 0;
    std::uint8_t Option = 0;
    TMotSemaines Semaines = 0;
    std::uint32_t TauxOccupation(std::uint8_t, std::uint32_t, TMotSemaines semaines, std::uint8_t option) override {
      ++Appels;
      Option = option;
      Semaines = semaines;
      return Taux;
    }
  } taux;
  EvaluationFixture f;
  f.Services.Taux = &taux;
  f.Parametres.Regles.Poids = {};
  f.Parametres.Regles.Poids[2] = 10;
  const std::uint32_t c = f.Ecole.AjouterCours(CoursRegle(0, 1, EtatNonPlace));
  f.Evaluation.AjouterCours(0, 0, MotAnnee, 99);
  f.Evaluation.AjouterCours(9, 9, MotAnnee, 98);
  // At step 5 the gaps of 4 and 3 steps are no short ones: the rate is not asked for.
  f.Evaluation.CoutPlace(c, 1, nullptr, 5, 1);
  EXPECT_EQ(taux.Appels, 0u);
  // At step 2 the gap of one step is short: the rate is asked for once for the day and week.
  taux.Taux = 50;
  const std::int32_t sous = f.Evaluation.CoutPlace(c, 1, nullptr, 2, 1);
  EXPECT_EQ(taux.Appels, 1u);
  EXPECT_EQ(taux.Option, 4u);
  EXPECT_EQ(taux.Semaines, MotAnnee);
  taux.Taux = 95;
  EXPECT_EQ(f.Evaluation.CoutPlace(c, 1, nullptr, 2, 1), sous);
  EXPECT_EQ(taux.Appels, 1u);
  // A wish (of weight 0) changes the day's record: the rate is asked for again, and above 89
  // the short gap weighs three times the gap weight more.
  f.Evaluation.AjouterVoeu(7, 7, MotAnnee);
  EXPECT_EQ(f.Evaluation.CoutPlace(c, 1, nullptr, 2, 1), sous + 30);
  EXPECT_EQ(taux.Appels, 2u);
  // Under the placement debug option the short gaps always weigh, the rate not asked for.
  f.Etat.OptionsDebug.Placement = true;
  taux.Taux = 0;
  f.Evaluation.AjouterVoeu(8, 8, MotAnnee);
  EXPECT_EQ(f.Evaluation.CoutPlace(c, 1, nullptr, 2, 1), sous + 30);
  EXPECT_EQ(taux.Appels, 2u);
}

// A class without partner weeks compares each week with the first week of the other fortnight
// (the odd weeks and the even ones) in the period of its calendar that holds the week, among the
// weeks evaluated; a week of no period, or whose period holds none of the other fortnight's
// weeks evaluated, with itself. Every cost of the evaluation of the places is the cost of its
// place and week with that week compared, and another compared week would change some.
TEST(EvaluationRessource, SemainesCompareesSelonLesPeriodesDuCalendrierDeLaClasse) {
  TEvaluationRegles f(evalParametres());
  f.Parametres.Regles.Poids = {};
  f.Parametres.Regles.Poids[10] = 10;
  const std::uint32_t classe = f.Ecole.AjouterRessource(GenreMoteurClasse);
  const auto semainesDe = [](std::initializer_list<std::int32_t> liste) {
    TMotSemaines m = 0;
    for (std::int32_t w : liste) m |= MotSemaine(w);
    return m;
  };
  const auto intervalle = [](std::int32_t a, std::int32_t b) {
    TMotSemaines m = 0;
    for (std::int32_t w = a; w <= b; ++w) m |= MotSemaine(w);
    return m;
  };
  f.Regles.Periodes[classe] = {intervalle(1, 6), intervalle(7, 20)};
  TEvaluationRessource evaluation(f.Ecole, f.Parametres, f.Etat, &f.Services, 0, 0, GenreMoteurClasse, MotAnnee);
  evaluation.Reinitialiser(GenreMoteurClasse, classe);
  // Lessons that make the weeks' days differ: weeks 1, 2, 7 and 8 each their own.
  evaluation.AjouterCours(1, 2, MotSemaine(1), 1);
  evaluation.AjouterCours(6, 7, MotSemaine(2), 2);
  evaluation.AjouterCours(11, 11, MotSemaine(7), 3);
  evaluation.AjouterCours(16, 18, MotSemaine(8), 4);
  const std::uint32_t cours = f.Ecole.AjouterCours(CoursRegle(0, 1, EtatNonPlace));
  TContexteContraintesCours ctx(f.Parametres, f.Ecole, f.Etat, &f.Services);
  ctx.Element = cours;
  const std::uint32_t n = f.Parametres.Dimensions.NombrePlaces;
  struct Cas {
    TMotSemaines Semaines;
    std::map<std::int32_t, std::int32_t> Comparees;  // the weeks not listed: themselves
  };
  const auto annee = [] {
    std::map<std::int32_t, std::int32_t> c;
    for (std::int32_t w = 1; w <= 6; ++w) c[w] = w % 2 != 0 ? 2 : 1;
    for (std::int32_t w = 7; w <= 20; ++w) c[w] = w % 2 != 0 ? 8 : 7;
    return c;
  }();
  for (const Cas& c : {Cas{MotAnnee, annee}, Cas{semainesDe({3, 4, 9, 10, 30}), {{3, 4}, {4, 3}, {9, 10}, {10, 9}}},
                       Cas{semainesDe({3, 5, 9}), {}}, Cas{semainesDe({1, 8}), {}}}) {
    const std::span<const TMotSemaines> periodes = evaluation.PeriodesClasse();
    ASSERT_EQ(periodes.size(), 2u);
    TValeursPlaces valeurs(f.Etat, f.Parametres.Dimensions);
    evaluation.EvaluerPlaces(valeurs, ctx, c.Semaines, nullptr);
    PourChaqueSemaine(c.Semaines, [&](std::int32_t w) {
      const auto it = c.Comparees.find(w);
      const std::int32_t attendue = it != c.Comparees.end() ? it->second : w;
      EXPECT_EQ(evaluation.SemaineComparee(w, c.Semaines, periodes), attendue) << "week " << w;
      for (std::uint32_t p = 0; p < n; ++p)
        ASSERT_EQ(valeurs.Valeur(w, p), evaluation.CoutPlace(cours, w, nullptr, p, attendue))
            << "week " << w << " place " << p;
    });
  }
  // The comparison weighs: week 3 costed against week 2, against week 1, or alone differs.
  std::vector<std::int32_t> contre2, contre1, seule;
  for (std::uint32_t p = 0; p < n; ++p) {
    contre2.push_back(evaluation.CoutPlace(cours, 3, nullptr, p, 2));
    contre1.push_back(evaluation.CoutPlace(cours, 3, nullptr, p, 1));
    seule.push_back(evaluation.CoutPlace(cours, 3, nullptr, p, 3));
  }
  EXPECT_NE(contre2, seule);
  EXPECT_NE(contre2, contre1);
  // A class without calendar periods, and another kind, compare every week with itself.
  f.Regles.Periodes.erase(classe);
  EXPECT_TRUE(evaluation.PeriodesClasse().empty());
  EXPECT_EQ(evaluation.SemaineComparee(3, MotAnnee, evaluation.PeriodesClasse()), 3);
  f.Regles.Periodes[classe] = {intervalle(1, 6)};
  evaluation.Reinitialiser(GenreMoteurProfesseur, classe);
  EXPECT_TRUE(evaluation.PeriodesClasse().empty());
}
