#!/usr/bin/env bash
# The engine against the comparison timetabler FET on the example schools of its Debian package:
# installs the packages "fet" and "fet-data" when they are missing, builds the benchmark in a
# Release folder, then runs `bench_fet` once per file, the files side by side on at most four
# cores (each run pinned to a core of its own with taskset, FET's command line included), and
# prints each run's report and one table of every file. Each run builds the file's school into a
# base through the product's orders, places it (integrated resolver, time limit), checks our
# timetable against the file's own constraints, then runs "fet-cl" on the same file with the
# same limit, one seed after another. Beside each file's row our run's search nodes per second
# (places and combinations of accomplices tried, over the calculation's time) and its costliest
# course (the most nodes); BREVANOR_DIAGNOSTIC=1 adds to each report every course our run left
# without a place, with its failure reason and what its search cost.
# Usage: scripts/bench-fet.sh [build folder] [seconds per run] [FET seeds] [files...]
# (the files default to the schools below, under the package's examples folder; the cores
# default to 0 to 3, or those listed in BREVANOR_COEURS, at most four; with BREVANOR_COUVERTURE=1
# only the share of each file's constraints the base holds, for every file of the package of
# 300 activities or more when no file is given).
set -euo pipefail
cd "$(dirname "$0")/.."
dossier="${1:-build-rel}"
secondes="${2:-300}"
graines="${3:-1,2,3}"
shift $(( $# < 3 ? $# : 3 ))

if ! command -v fet-cl >/dev/null 2>&1 || [ ! -d /usr/share/doc/fet-data/examples ]; then
  if [ "$(id -u)" -eq 0 ]; then apt-get install -y fet fet-data; else sudo apt-get install -y fet fet-data; fi
fi

exemples=/usr/share/doc/fet-data/examples/FET-5-official
fichiers=("$@")
if [ ${#fichiers[@]} -eq 0 ] && [ "${BREVANOR_COUVERTURE:-0}" = 1 ]; then
  while IFS= read -r -d '' f; do
    if [ "$(grep -c '<Activity>' "$f")" -ge 300 ]; then fichiers+=("$f"); fi
  done < <(find /usr/share/doc/fet-data/examples -name '*.fet' -print0 | sort -z)
elif [ ${#fichiers[@]} -eq 0 ]; then
  # The longest first, so that the four cores end together.
  fichiers=(
    "$exemples/Germany/secondary-school-2/GYR-more-difficult.fet"
    "$exemples/Germany/secondary-school-2/GYR.fet"
    "$exemples/Greece/Pireus-difficult/8th-highschool.fet"
    "$exemples/Germany/secondary-school-1/constraints-min-days-100-few-0/German-100_and_0.fet"
    "$exemples/Spain/2-secondary-school/secondary-school.fet"
    "$exemples/Italy/2009/liceo-scientifico.fet"
    "$exemples/Bulgaria/Lom_high_school_2007-2008.fet"
  )
fi

cmake -S . -B "$dossier" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBREVANOR_BENCH=ON >/dev/null
cmake --build "$dossier" -j 2 --target bench_fet
banc="$dossier/bench/fet/bench_fet"

if [ "${BREVANOR_COUVERTURE:-0}" = 1 ]; then
  exec "$banc" --couverture "${fichiers[@]}"
fi

read -r -a coeurs <<< "${BREVANOR_COEURS:-0 1 2 3}"
coeurs=("${coeurs[@]:0:4}")
journaux="$(mktemp -d)"
trap 'rm -rf "$journaux"' EXIT
declare -A occupe=()
rang=0
for f in "${fichiers[@]}"; do
  # A free core: wait for a run to end when all are taken.
  while :; do
    libre=""
    for c in "${coeurs[@]}"; do
      p="${occupe[$c]:-}"
      if [ -z "$p" ] || ! kill -0 "$p" 2>/dev/null; then libre="$c"; break; fi
    done
    [ -n "$libre" ] && break
    wait -n || true
  done
  rang=$((rang + 1))
  diagnostic=()
  if [ "${BREVANOR_DIAGNOSTIC:-0}" = 1 ]; then diagnostic=(--diagnostic); fi
  taskset -c "$libre" "$banc" --limite="$secondes" --graines="$graines" "${diagnostic[@]}" "$f" > "$journaux/$(printf %02d "$rang").txt" 2>&1 &
  occupe[$libre]=$!
done
wait

for j in "$journaux"/*.txt; do sed '/^$/,$d' "$j"; done
# One table: the header of the first run, then each run's row.
premier=1
for j in "$journaux"/*.txt; do
  if [ $premier = 1 ]; then sed -n '/^| fichier/,/^|---/p' "$j"; premier=0; fi
  sed -n '/^|---/,$p' "$j" | tail -n +2
done
