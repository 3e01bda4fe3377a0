// The meetings scheduler over a seeded school's parent-teacher evening: PlacerRencontres at 500,
// 2,000 and 5,000 meetings, sessions of 120 and 240 minutes, meetings of 5, 10 and 15 minutes,
// pauses 0 and 10, compaction off and on, with the counts of each stage; beside it, the same
// meetings with every one re-evaluated after each placement, and the first free start in
// urgency order; and the latency of an interruption. With --csv=FILE the program writes the
// placements of the 500-meeting case instead and stops.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "BancRencontres.h"
#include "ExecuterBancs.h"

namespace {
using namespace brevanor;

// 32 students per class give a little over 5,000 meetings; BREVANOR_BANC_ELEVES sets another count.
std::uint32_t ElevesParClasse() {
  const char* v = std::getenv("BREVANOR_BANC_ELEVES");
  return v != nullptr && std::atoi(v) > 0 ? static_cast<std::uint32_t>(std::atoi(v)) : 32;
}

banc::TEcoleRencontres& Ecole() {
  static std::unique_ptr<banc::TEcoleRencontres> ecole = [] {
    auto e = std::make_unique<banc::TEcoleRencontres>(
        "/tmp/brevanor-banc-rencontres-" + std::to_string(::getpid()) + ".ZOK", 28, ElevesParClasse());
    if (!e->Construite) std::abort();
    return e;
  }();
  return *ecole;
}

banc::TCasRencontres Cas(const benchmark::State& state) {
  banc::TCasRencontres c;
  c.Rencontres = static_cast<std::uint32_t>(state.range(0));
  c.DureeSession = static_cast<std::int32_t>(state.range(1));
  c.DureeRencontre = static_cast<std::int32_t>(state.range(2));
  c.Pause = static_cast<std::int32_t>(state.range(3));
  c.Compacter = state.range(4) != 0;
  return c;
}

void Compter(benchmark::State& state, banc::TEcoleRencontres& e) {
  const TCompteursCalculRencontres& k = e.Calculateur->Compteurs;
  state.counters["rencontres"] = static_cast<double>(std::min<std::size_t>(state.range(0), e.Rencontres().size()));
  state.counters["evaluations"] = static_cast<double>(k.Evaluations);
  state.counters["reeval partielles"] = static_cast<double>(k.ReevaluationsPartielles);
  state.counters["reeval completes"] = static_cast<double>(k.ReevaluationsCompletes);
  state.counters["placees"] = static_cast<double>(e.Placees());
  state.counters["echecs"] = static_cast<double>(k.Echecs);
  state.counters["deplacees"] = static_cast<double>(k.Deplacees);
}

void BM_PlacerRencontres(benchmark::State& state) {
  banc::TEcoleRencontres& e = Ecole();
  for (auto _ : state) {
    state.PauseTiming();
    e.Preparer(Cas(state));
    state.ResumeTiming();
    e.Calculateur->PlacerRencontres(e.Session, nullptr);
  }
  Compter(state, e);
}
BENCHMARK(BM_PlacerRencontres)
    ->ArgsProduct({{500, 2000, 5000}, {120, 240}, {5, 10, 15}, {0, 10}, {0, 1}})
    ->ArgNames({"n", "session", "duree", "pause", "compacter"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_SansMarques(benchmark::State& state) {
  banc::TEcoleRencontres& e = Ecole();
  for (auto _ : state) {
    state.PauseTiming();
    e.Preparer(Cas(state));
    state.ResumeTiming();
    e.PlacerSansMarques();
  }
  Compter(state, e);
}
BENCHMARK(BM_SansMarques)
    ->ArgsProduct({{500, 2000, 5000}, {240}, {10}, {0}, {0}})
    ->ArgNames({"n", "session", "duree", "pause", "compacter"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_PremiereLibre(benchmark::State& state) {
  banc::TEcoleRencontres& e = Ecole();
  for (auto _ : state) {
    state.PauseTiming();
    e.Preparer(Cas(state));
    state.ResumeTiming();
    e.PlacerPremiereLibre();
  }
  Compter(state, e);
}
BENCHMARK(BM_PremiereLibre)
    ->ArgsProduct({{500, 2000, 5000}, {240}, {10}, {0}, {0}})
    ->ArgNames({"n", "session", "duree", "pause", "compacter"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Asked to stop after its 100th placement step: the time from the first question answered yes
// to the calculation's return.
class TInterruption : public IProgressionCalculRencontres {
 public:
  bool EstInterrompu() override {
    if (Pas < 100) return false;
    if (Demande == std::chrono::steady_clock::time_point{}) Demande = std::chrono::steady_clock::now();
    return true;
  }
  void SignalerProgression(std::uint8_t code) override { Pas += code == 1; }
  bool SignalerRencontrePlacee(std::uint32_t, std::int32_t) override { return false; }
  std::uint32_t Pas = 0;
  std::chrono::steady_clock::time_point Demande{};
};

void BM_Interruption(benchmark::State& state) {
  banc::TEcoleRencontres& e = Ecole();
  double latence = 0;
  for (auto _ : state) {
    state.PauseTiming();
    e.Preparer(Cas(state));
    TInterruption suivi;
    state.ResumeTiming();
    e.Calculateur->PlacerRencontres(e.Session, &suivi);
    latence = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - suivi.Demande).count();
  }
  state.counters["latence ms"] = latence;
  Compter(state, e);
}
BENCHMARK(BM_Interruption)
    ->ArgsProduct({{5000}, {240}, {10}, {0}, {0}})
    ->ArgNames({"n", "session", "duree", "pause", "compacter"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a.rfind("--csv=", 0) != 0) continue;
    DemarrerModulesDuProgramme();
    int code = 1;
    {
      banc::TEcoleRencontres& e = Ecole();
      e.Preparer({});
      e.Calculateur->PlacerRencontres(e.Session, nullptr);
      std::ofstream f(a.substr(6), std::ios::binary);
      f << e.Csv();
      code = f ? 0 : 1;
    }
    ArreterModulesDuProgramme();
    return code;
  }
  return banc::ExecuterBancs(argc, argv);
}
