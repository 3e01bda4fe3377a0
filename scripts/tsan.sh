#!/usr/bin/env bash
# Builds the libraries and the program of the parallel series tests under ThreadSanitizer,
# then runs it; any data race fails the run. Usage: scripts/tsan.sh [build folder] [jobs]
set -euo pipefail
cd "$(dirname "$0")/.."
dossier="${1:-build-tsan}"
travaux="${2:-$(nproc)}"
cmake -S . -B "$dossier" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBREVANOR_TSAN=ON -DBREVANOR_SANITIZE=OFF \
      -DBREVANOR_TESTS=ON -DBREVANOR_BENCH=OFF >/dev/null
cmake --build "$dossier" -j "$travaux" --target tests_serie
# Races are errors; the report names both stacks.
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:history_size=4"
"$dossier/tests/engine/tests_serie"
