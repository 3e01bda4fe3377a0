// The whole-week evaluation of a course by the course constraint set (mode 1), with and
// without diagnostics, beside the single-place evaluation called on every place, over the
// seeded mid-size school the engine's tests share (800 placed courses, 30 classes, 60
// teachers, 40 rooms with two room groups, two sites).
#include <benchmark/benchmark.h>

#include "engine/ContexteEvaluation.h"
#include "engine/EvaluationRessource.h"
#include "engine/OutilsEcole.h"
#include "engine/OutilsRegles.h"

namespace {
using namespace brevanor;

struct TEvaluationBanc {
  essai::TEcoleGeneree Ecole;
  TParametresGrilleMoteur Parametres;
  TEtatEvaluation Etat;
  std::unique_ptr<TDiagnostics> Courants, Secondaires;
  std::unique_ptr<TJeuDeContraintesCours> Jeu;
  std::unique_ptr<TValeursPlaces> Valeurs;

  TEvaluationBanc() {
    essai::GenererEcole(Ecole);
    DimensionsGrille(Ecole.Jours, Ecole.Pas, 2, Parametres.Dimensions);
    const std::uint32_t n = Parametres.Dimensions.NombrePlaces;
    Courants = std::make_unique<TDiagnostics>(n, MotAnnee, &Ecole.Ecole);
    Secondaires = std::make_unique<TDiagnostics>(n, MotAnnee, &Ecole.Ecole);
    Etat.DiagnosticsCourants = Courants.get();
    Etat.DiagnosticsSecondaires = Secondaires.get();
    Jeu = std::make_unique<TJeuDeContraintesCours>(Parametres, Ecole.Ecole, Etat, false, TypeDiagnostics{});
    std::vector<std::unique_ptr<TContrainte>> v3, v4;
    v3.push_back(std::make_unique<essai::TOccupationEssai>());
    v4.push_back(std::make_unique<essai::TOccupationEssai>());
    Jeu->AjouterGroupe(3, std::move(v3));
    Jeu->AjouterGroupe(4, std::move(v4));
    Valeurs = std::make_unique<TValeursPlaces>(Etat, Parametres.Dimensions);
  }
};

TEvaluationBanc& banc() {
  static TEvaluationBanc b;
  return b;
}

void semaineEntiere(benchmark::State& state, bool diagnostics) {
  TEvaluationBanc& b = banc();
  std::size_t i = 0;
  for (auto _ : state) {
    const std::uint32_t cours = b.Ecole.Cours[i++ % b.Ecole.Cours.size()];
    b.Jeu->RemplirValeursPlaces(cours, MotAnnee, 1, diagnostics, {}, *b.Valeurs);
    benchmark::DoNotOptimize(b.Valeurs->SemainesInterdites(0));
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_SemaineEntiere(benchmark::State& state) { semaineEntiere(state, false); }
void BM_SemaineEntiereAvecDiagnostics(benchmark::State& state) { semaineEntiere(state, true); }

void BM_ChaquePlace(benchmark::State& state) {
  TEvaluationBanc& b = banc();
  const std::uint32_t n = b.Parametres.Dimensions.NombrePlaces;
  std::size_t i = 0;
  for (auto _ : state) {
    const std::uint32_t cours = b.Ecole.Cours[i++ % b.Ecole.Cours.size()];
    for (std::uint32_t place = 0; place < n; ++place)
      b.Jeu->RemplirValeursPlacesALaPlace(cours, MotAnnee, place, *b.Valeurs, {}, false);
    benchmark::DoNotOptimize(b.Valeurs->SemainesInterdites(0));
  }
  state.SetItemsProcessed(state.iterations());
}

// The same school with the course rules of the catalogue and their data, in the yearly and
// the week-by-week set.
struct TReglesBanc {
  essai::TEcoleGeneree Ecole;
  TParametresGrilleMoteur Parametres;
  std::unique_ptr<essai::TReglesEcole> Regles;
  std::unique_ptr<TPoidsMatieres> Poids;
  std::unique_ptr<TEvaluationRessourceMoteur> Evaluation;
  TServicesContraintes Services;
  TEtatEvaluation Etat;
  std::unique_ptr<TDiagnostics> Courants, Secondaires;
  std::unique_ptr<TJeuDeContraintesCours> Annuel, ParSemaine;
  std::unique_ptr<TValeursPlaces> Valeurs;

  TReglesBanc() {
    essai::GenererEcole(Ecole);
    Parametres = essai::ParametresRegles(Ecole.Jours, Ecole.Pas);
    Regles = std::make_unique<essai::TReglesEcole>(Ecole.Ecole);
    essai::GenererRegles(Ecole, *Regles, Parametres);
    Services = Regles->Services();
    Poids = std::make_unique<TPoidsMatieres>(Ecole.Ecole, Parametres, *Regles, Regles.get());
    Services.PoidsMatieres = Poids.get();
    Evaluation = std::make_unique<TEvaluationRessourceMoteur>(Ecole.Ecole, Parametres, Etat, &Services);
    Services.EvaluationRessource = Evaluation.get();
    const std::uint32_t n = Parametres.Dimensions.NombrePlaces;
    Courants = std::make_unique<TDiagnostics>(n, MotAnnee, &Ecole.Ecole);
    Secondaires = std::make_unique<TDiagnostics>(n, MotAnnee, &Ecole.Ecole);
    Etat.DiagnosticsCourants = Courants.get();
    Etat.DiagnosticsSecondaires = Secondaires.get();
    Annuel = std::make_unique<TJeuDeContraintesCours>(Parametres, Ecole.Ecole, Etat, false,
                                                      TypeDiagnostics::Intervalle(55, 61), &Services);
    ParSemaine = std::make_unique<TJeuDeContraintesCours>(
        Parametres, Ecole.Ecole, Etat, true, TypeDiagnostics::De({DiagAucun, DiagRepartitionQuinzaine}), &Services);
    AjouterReglesCours(*Annuel);
    AjouterReglesCours(*ParSemaine);
    Valeurs = std::make_unique<TValeursPlaces>(Etat, Parametres.Dimensions);
  }
};

TReglesBanc& bancRegles() {
  static TReglesBanc b;
  return b;
}

void reglesSemaineEntiere(benchmark::State& state, bool parSemaine, std::uint8_t mode) {
  TReglesBanc& b = bancRegles();
  TJeuDeContraintesCours& jeu = parSemaine ? *b.ParSemaine : *b.Annuel;
  std::size_t i = 0;
  for (auto _ : state) {
    const std::uint32_t cours = b.Ecole.Cours[i++ % b.Ecole.Cours.size()];
    jeu.RemplirValeursPlaces(cours, MotAnnee, mode, true, {}, *b.Valeurs);
    benchmark::DoNotOptimize(b.Valeurs->SemainesInterdites(0));
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_ReglesAnnuelles(benchmark::State& state) { reglesSemaineEntiere(state, false, 1); }
void BM_ReglesAnnuellesAvecEvaluation(benchmark::State& state) { reglesSemaineEntiere(state, false, 0); }
void BM_ReglesParSemaine(benchmark::State& state) { reglesSemaineEntiere(state, true, 1); }

BENCHMARK(BM_ReglesAnnuelles);
BENCHMARK(BM_ReglesAnnuellesAvecEvaluation);
BENCHMARK(BM_ReglesParSemaine);
BENCHMARK(BM_SemaineEntiere);
BENCHMARK(BM_SemaineEntiereAvecDiagnostics);
BENCHMARK(BM_ChaquePlace);
}  // namespace

BENCHMARK_MAIN();
