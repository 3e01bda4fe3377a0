#pragma once
// The run of a benchmark program: its benchmarks between the start and the stop of the
// program's modules.
#include <benchmark/benchmark.h>

#include "app/persistence/ModulesDuProgramme.h"

namespace brevanor::banc {

inline int ExecuterBancs(int argc, char** argv) {
  DemarrerModulesDuProgramme();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  ArreterModulesDuProgramme();
  return 0;
}

}  // namespace brevanor::banc
