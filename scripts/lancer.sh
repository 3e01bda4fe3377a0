#!/usr/bin/env bash
# Installs what is needed, builds the program and runs its main job.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/installer-dependances.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DBREVANOR_TESTS=OFF
cmake --build build -j "$(nproc)"
./build/src/app/brevanor "$@"
