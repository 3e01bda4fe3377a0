// The collision analysis of the placement primitives over the seeded school of the engine's
// tests written into a base (30 classes, 60 teachers, 40 rooms with two room groups) at 300,
// 1,000 and 2,000 placed courses: each course analysed one step after its own place on every
// week, with the engine's blocking mask, as the place test of a placement runs it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/ModulesDuProgramme.h"
#include "engine/OutilsEcole.h"
#include "engine/OutilsEcoleBase.h"
#include "engine/SourceCoursBase.h"
#include "engine/placement/AnalyseurSuperposition.h"
#include "engine/placement/PrimitivesPlacement.h"
#include "model/EmploiDuTempsParSemaine.h"
#include "netbase/ContexteApplication.h"
#include "netbase/DeclarationsTables.h"
#include "netbase/NetBaseZoK.h"

namespace {
using namespace brevanor;

struct TPlacementBanc {
  essai::TEcoleGeneree Ecole;
  std::unique_ptr<TContexteApplication> Contexte = std::make_unique<TContexteApplication>();
  TPossede<TNetBaseZoK> Base;
  essai::TCorrespondancesEcole Correspondances;
  std::unique_ptr<TSourceCoursBase> Source;

  explicit TPlacementBanc(std::uint32_t nombreCours) {
    essai::GenererEcole(Ecole, 28, nombreCours);
    if (!essai::EnregistrerSallesEcoleBase()) std::abort();
    Base = CreerPossede<TNetBaseZoK>(Contexte.get(), 0,
                                     "/tmp/brevanor-banc-placement-" + std::to_string(nombreCours) + ".ZOK");
    Base->DeclarerTablesDe(RegistreGenresTables());
    if (!essai::EcrireEcoleDansBase(Ecole.Ecole, Base.get(), Correspondances)) std::abort();
    Source = std::make_unique<TSourceCoursBase>(Base.get());
  }
  ~TPlacementBanc() {
    Source.reset();
    Base.reset();
  }
};

void BM_AnalyseDUnePlace(benchmark::State& state) {
  TPlacementBanc b(static_cast<std::uint32_t>(state.range(0)));
  TAnalyseurSuperposition analyseur(*b.Source, b.Base.get(), b.Ecole.Parametres, 1);
  const std::vector<std::uint32_t>& cours = b.Correspondances.Cours;
  const std::uint32_t places = b.Ecole.Parametres.Dimensions.NombrePlaces;
  std::size_t i = 0;
  std::uint64_t collisions = 0;
  for (auto _ : state) {
    const std::uint32_t c = cours[i++ % cours.size()];
    TCoursMoteur lu;
    b.Source->LireCours(c, lu);
    const TypeOccupation occupation{(lu.Place + 1) % places, lu.Duree, PS_SemaineAB,
                                    TypeDomaineHebdomadaire::AnneeEntiere()};
    collisions += analyseur.Analyser(c, occupation, MasqueBloquantVerrous) != 0;
    benchmark::DoNotOptimize(analyseur.Collision().data());
  }
  state.counters["avec collision"] = benchmark::Counter(static_cast<double>(collisions), benchmark::Counter::kAvgIterations);
  state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_AnalyseDUnePlace)->Arg(300)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond);
}  // namespace

int main(int argc, char** argv) {
  DemarrerModulesDuProgramme();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  ArreterModulesDuProgramme();
  return 0;
}
