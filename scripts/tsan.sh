#!/usr/bin/env bash
# Builds the libraries and the program of the parallel series tests under ThreadSanitizer,
# then runs it; any data race fails the run. Usage: scripts/tsan.sh [build folder] [jobs]
set -euo pipefail
cd "$(dirname "$0")/.."
dossier="${1:-build-tsan}"
travaux="${2:-$(nproc)}"
# Line tables only and unity batches of 16 (32 for the libraries): the build of a single test
# program's libraries, a quarter less than with full debug information and batches of 8, and
# less again with the libraries' larger batches; the race reports keep their files and lines.
cmake -S . -B "$dossier" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DBREVANOR_TSAN=ON \
      -DBREVANOR_SANITIZE=OFF -DBREVANOR_TESTS=ON -DBREVANOR_BENCH=OFF \
      -DBREVANOR_UNITY_BATCH=16 -DBREVANOR_UNITY_BATCH_BIBLIOTHEQUES=32 >/dev/null
cmake --build "$dossier" -j "$travaux" --target tests_serie
# Races are errors; the report names both stacks.
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:history_size=4"
"$dossier/tests/engine/tests_serie"
