#!/usr/bin/env bash
# Installs what is needed, builds the program and runs its main job: with arguments, those;
# without, it creates a base in a temporary file, runs the automatic placement on it and
# verifies it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/installer-dependances.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DBREVANOR_TESTS=OFF
cmake --build build -j "$(nproc)"
if [ "$#" -gt 0 ]; then
  exec ./build/src/app/brevanor "$@"
fi
dossier="$(mktemp -d)"
trap 'rm -rf "$dossier"' EXIT
./build/src/app/brevanor nouvelle "$dossier/essai.ZOK"
./build/src/app/brevanor calculer "$dossier/essai.ZOK"
./build/src/app/brevanor verifier "$dossier/essai.ZOK"
echo "Base créée, calculée et vérifiée : $dossier/essai.ZOK"
