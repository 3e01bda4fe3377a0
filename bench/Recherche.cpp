// The best-place search over the seeded school of the engine's tests written into a base
// (30 classes, 60 teachers, 40 rooms with two room groups) at 300 and 2,000 placed courses:
// one attempt is a course taken off and searched again with the automatic placement's first
// strategy (budgets 5/1/1/1, search level 3), or placed by hand one step after its own place
// (strategy 6, displacing the courses in the way), inside a transaction rolled back
// afterwards, so every attempt starts from the same timetable.
// The automatic placement driver with the engine's strategies over the school built through
// the product's orders at 300, 1,000 and 2,000 courses, every course off the grid at the start:
// each iteration builds the base anew (not timed) and places the whole school. Two shapes of
// school: resources that grow with the courses (a class for 20 courses, a teacher and a room
// for 10), or the fixed resources of the builder (30 classes, 60 teachers, 40 rooms), over-full
// at the larger sizes. The "empreinte" counter is a hash of every course's state, place, week
// kind and failure reason at the end, so that two builds of the engine can be compared.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "BasesBanc.h"
#include "CalendriersBanc.h"
#include "ExecuterBancs.h"
#include "app/persistence/ModulesDuProgramme.h"
#include "app/application/BaseApplication.h"
#include "engine/OutilsEcole.h"
#include "engine/OutilsEcoleBase.h"
#include "engine/OutilsEcoleOrdres.h"
#include "engine/constraints/ContexteEvaluation.h"
#include "engine/constraints/MoteurBase.h"
#include "engine/search/EnvironnementCalcul.h"
#include "engine/search/PiloteCalcul.h"
#include "engine/search/RaisonsEchec.h"
#include "engine/search/RechercheMeilleurePlace.h"
#include "model/courses/Cours.h"
#include "model/timetable/ServicesEmploiDuTemps.h"
#include "netbase/ContexteApplication.h"
#include "netbase/DeclarationsTables.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"

namespace {
using namespace brevanor;

// Argument 1: 0 the course searched again wherever it fits best (strategy 8); 1 placed by
// strategy 6 one step after its own place, in its own week kind, displacing what stands there.
void BM_UneTentativeDeRecherche(benchmark::State& state) {
  const auto nombreCours = static_cast<std::uint32_t>(state.range(0));
  const bool amenager = state.range(1) != 0;
  essai::TEcoleGeneree ecole;
  essai::GenererEcole(ecole, 28, nombreCours);
  if (!essai::EnregistrerSallesEcoleBase()) std::abort();
  auto contexte = std::make_unique<TContexteApplication>();
  TPossede<TNetBaseZoK> base = CreerPossede<TNetBaseZoK>(
      contexte.get(), 0, "/tmp/brevanor-banc-recherche-" + std::to_string(nombreCours) + "-" + std::to_string(::getpid()) + ".ZOK");
  base->DeclarerTablesDe(RegistreGenresTables());
  essai::TCorrespondancesEcole correspondances;
  if (!essai::EcrireEcoleDansBase(ecole.Ecole, base.get(), correspondances)) std::abort();
  std::string erreur;
  if (InstallerMoteurBase(*contexte, 0, &erreur) == nullptr) {
    state.SkipWithError(("engine not installed: " + erreur).c_str());
    return;
  }
  banc::TCalendriersBanc calendriers;
  ServicesEmploiDuTemps(*contexte, 0).Calendriers = &calendriers;
  std::uint64_t places = 0, essais = 0, tentatives = 0, annulations = 0;
  {
    TRechercheMeilleurePlace recherche(*contexte, 0, nullptr, MotAnnee, amenager ? 6 : 8);
    recherche.ProfondeurMax = 3;
    const std::uint32_t nombrePlaces = ecole.Parametres.Dimensions.NombrePlaces;
    const std::vector<std::uint32_t>& cours = correspondances.Cours;
    std::size_t i = 0;
    for (auto _ : state) {
      const std::uint32_t c = cours[(i++ * 7919) % cours.size()];
      TTransactionGardee essai(base->DebuterTransaction(false));
      TypeCoursDepose e;
      if (amenager) {
        TypeCours lu;
        if (TCours::Lire(base.get(), c, lu) && lu.Place < nombrePlaces) {
          places += recherche.PlacerEtAmenager(c, MotAnnee, lu.Periode, (lu.Place + 1) % nombrePlaces);
          ++essais;
        }
      } else if (recherche.DeposerPourRecherche(c, MotAnnee, e)) {
        places += recherche.PlacerElement(e);
        ++essais;
      }
      essai.Annuler();
    }
    tentatives = recherche.Tentatives;
    annulations = recherche.Annulations;
  }
  ServicesEmploiDuTemps(*contexte, 0).Calendriers = nullptr;
  LibererMoteurBase(*contexte, 0);
  base.reset();
  state.counters["placés"] = benchmark::Counter(static_cast<double>(places) / std::max<std::uint64_t>(1, essais));
  state.counters["places essayées"] = benchmark::Counter(static_cast<double>(tentatives), benchmark::Counter::kIsRate);
  state.counters["annulations"] = benchmark::Counter(static_cast<double>(annulations), benchmark::Counter::kIsRate);
  state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_UneTentativeDeRecherche)
    ->Args({300, 0})
    ->Args({2000, 0})
    ->Args({300, 1})
    ->Args({2000, 1})
    ->Unit(benchmark::kMillisecond);
// The school of that many courses, built through the orders into a new product base file.
void BM_PlacerCoursAutomatiquement(benchmark::State& state) {
  const auto nombreCours = static_cast<std::uint32_t>(state.range(0));
  essai::TDescriptionEcole description;
  description.NombreCours = nombreCours;
  // Shape 0: the resources grow with the courses, so that every school is about as full.
  if (state.range(1) == 0) description = essai::DescriptionEcoleCroissante(nombreCours);
  const std::string chemin =
      "/tmp/brevanor-banc-pilote-" + std::to_string(nombreCours) + "-" + std::to_string(state.range(1)) + "-" +
      std::to_string(::getpid()) + ".ZOK";
  TCompteursEtatsCours etats;
  std::array<std::uint64_t, 11> raisons{};
  double secondes = 0;
  std::uint64_t courses = 0, empreinte = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto contexte = std::make_unique<TContexteApplication>(&CreerBaseApplication);
    contexte->DefinirHorloge([] { return 46000.5; });
    TNetBase* base = contexte->BaseParNumero(0);
    base->CreerBase(chemin, {}, nullptr);
    contexte->DefinirNumeroBaseCourante(0);
    std::string erreur;
    if (InstallerMoteurBase(*contexte, 0, &erreur) == nullptr) {
      state.SkipWithError(("engine not installed: " + erreur).c_str());
      return;
    }
    essai::TEcoleConstruite ecole;
    if (!essai::ConstruireEcoleParOrdres(base, description, ecole)) {
      state.SkipWithError(("school not built: " + ecole.Erreur).c_str());
      return;
    }
    ExtraireTousLesCours(*contexte, 0);
    state.ResumeTiming();
    const auto debut = std::chrono::steady_clock::now();
    LancerPlacementAutomatique(*contexte, 0, nullptr, 0);
    secondes += std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    state.PauseTiming();
    CompterEtatsCours(base, etats);
    raisons = {};
    TPiloteCalcul pilote(*contexte, 0);
    for (std::uint32_t c : pilote.CoursDansLEtat(EC_EnEchec)) {
      TypeCours lu;
      if (TCours::Lire(base, c, lu) && lu.RaisonEchec < raisons.size()) ++raisons[lu.RaisonEchec];
    }
    courses += etats.Total;
    empreinte = 1469598103934665603ull;
    ParcourirCoursIndex0(base, [&](std::uint32_t n, const TypeCours& c) {
      for (const std::uint64_t v : {std::uint64_t{n}, std::uint64_t{c.Etat}, std::uint64_t{c.Place},
                                    std::uint64_t{c.Periode}, std::uint64_t{c.RaisonEchec}})
        empreinte = (empreinte ^ v) * 1099511628211ull;
    });
    LibererMoteurBase(*contexte, 0);
    contexte.reset();
    state.ResumeTiming();
  }
  banc::SupprimerBaseBanc(chemin);
  state.counters["placés"] = static_cast<double>(etats.Tous[EC_Pose]);
  state.counters["total"] = static_cast<double>(etats.Total);
  for (std::size_t r = 0; r < raisons.size(); ++r)
    if (raisons[r] != 0) state.counters["échecs raison " + std::to_string(r)] = static_cast<double>(raisons[r]);
  state.counters["cours/s"] = secondes > 0 ? static_cast<double>(courses) / secondes : 0;
  state.counters["empreinte"] = static_cast<double>(empreinte % 4294967291ull);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["mémoire max (Mo)"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Argument 2: 0 the resources grow with the courses, 1 the builder's fixed resources.
BENCHMARK(BM_PlacerCoursAutomatiquement)
    ->Args({300, 0})
    ->Args({1000, 0})
    ->Args({2000, 0})
    ->Args({300, 1})
    ->Args({1000, 1})
    ->Args({2000, 1})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
}  // namespace

int main(int argc, char** argv) {
  // The base files made here are remembered in settings of the benchmark's own.
  const std::string reglages = "/tmp/brevanor-banc-recherche-reglages";
  std::filesystem::create_directories(reglages + "/utilisateur");
  std::filesystem::create_directories(reglages + "/machine");
  ::setenv("XDG_CONFIG_HOME", (reglages + "/utilisateur").c_str(), 1);
  ::setenv("BREVANOR_REGLAGES_MACHINE", (reglages + "/machine/registre.ini").c_str(), 1);
  return brevanor::banc::ExecuterBancs(argc, argv);
}
