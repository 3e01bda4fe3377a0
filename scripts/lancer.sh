#!/usr/bin/env bash
# Installs what is needed, builds the program in Release and runs it. With arguments, the
# program runs with them (scripts/lancer.sh calculer MA_BASE.ZOK ..., or a base file to open in
# the main window). Without, the sample school (about 40 classes, 80 teachers, 60 rooms and
# 1,000 courses with groups, fortnights and constraints) is written through the product's
# orders into a new base in a temporary folder (build/bench/ecole_exemple); then, when a display
# is there (DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM), the main window opens on it; otherwise
# the program calculates it, prints the result and the time, and verifies the base it saved.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/installer-dependances.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DBREVANOR_TESTS=OFF -DBREVANOR_BENCH=ON
cmake --build build -j "$(nproc)" --target brevanor ecole_exemple
if [ "$#" -gt 0 ]; then
  exec ./build/src/app/brevanor "$@"
fi
dossier="$(mktemp -d)"
trap 'rm -rf "$dossier"' EXIT
# The sample's settings (its recent bases) stay in the temporary folder.
export XDG_CONFIG_HOME="$dossier/reglages"
base="$dossier/exemple.ZOK"
./build/bench/ecole_exemple "$base"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ] || [ -n "${QT_QPA_PLATFORM:-}" ]; then
  ./build/src/app/brevanor "$base"
  exit $?
fi
debut=$(date +%s%N)
./build/src/app/brevanor calculer "$base"
fin=$(date +%s%N)
./build/src/app/brevanor verifier "$base"
ms=$(( (fin - debut) / 1000000 ))
printf "Calcul de la base d'exemple (ouverture, placement, enregistrement) : %d.%03d s ; la base enregistrée est cohérente.\n" \
  $(( ms / 1000 )) $(( ms % 1000 ))
