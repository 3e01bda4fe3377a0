#!/usr/bin/env bash
# The timetabler's day under a real X server: starts Xvfb (installing it when missing), runs the
# journey of the end-to-end test (tests/app/parcours) on a fresh sample school, the whole one of
# bench/EcoleExemple.cpp, and leaves one picture per step in DOSSIER (default: images-parcours).
# Usage: scripts/parcours.sh [DOSSIER]
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
dossier="$(mkdir -p "${1:-images-parcours}" && cd "${1:-images-parcours}" && pwd)"
cd "$racine"
scripts/installer-dependances.sh
if ! command -v Xvfb >/dev/null 2>&1; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y xvfb
fi
# The build folder keeps its other settings; the journey is a test program.
cmake -S . -B build -G Ninja -DBREVANOR_TESTS=ON
cmake --build build -j "$(nproc)" --target tests_parcours brevanor

travail="$(mktemp -d)"
serveur=""
terminer() {
  [ -n "$serveur" ] && kill "$serveur" 2>/dev/null || true
  rm -rf "$travail"
}
trap terminer EXIT
# Xvfb picks a free display and writes its number on the descriptor it is given.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$travail/affichage" 2>"$travail/xvfb.log" &
serveur=$!
for _ in $(seq 1 100); do
  [ -s "$travail/affichage" ] && break
  kill -0 "$serveur" 2>/dev/null || { cat "$travail/xvfb.log" >&2; exit 1; }
  sleep 0.1
done
[ -s "$travail/affichage" ] || { echo "Xvfb n'a pas démarré." >&2; exit 1; }
export DISPLAY=":$(cat "$travail/affichage")"

images="$racine/build/images-tests/parcours"
rm -rf "$images"
code=0
env QT_QPA_PLATFORM=xcb BREVANOR_IMAGES_TESTS=1 BREVANOR_PARCOURS_EXEMPLE=1 \
  build/tests/app/parcours/tests_parcours || code=$?
cp "$images"/*.png "$dossier"/ 2>/dev/null || true
echo "Images du parcours : $dossier"
exit "$code"
