#!/usr/bin/env bash
# The engine against the comparison timetabler FET on the example schools of its Debian package:
# installs the packages "fet" and "fet-data" when they are missing, builds the benchmark in a
# Release folder, then, for each file, builds the school into a base through the product's
# orders, runs the automatic placement (integrated resolver, time limit) and then "fet-cl" on the
# same file with the same limit, one seed after another, and prints both side by side.
# Usage: scripts/bench-fet.sh [build folder] [seconds per run] [FET seeds] [files...]
# (the files default to the schools below, under the package's examples folder).
set -euo pipefail
cd "$(dirname "$0")/.."
dossier="${1:-build-rel}"
secondes="${2:-600}"
graines="${3:-1,2,3,4,5,6}"
shift $(( $# < 3 ? $# : 3 ))

if ! command -v fet-cl >/dev/null 2>&1 || [ ! -d /usr/share/doc/fet-data/examples ]; then
  if [ "$(id -u)" -eq 0 ]; then apt-get install -y fet fet-data; else sudo apt-get install -y fet fet-data; fi
fi

exemples=/usr/share/doc/fet-data/examples/FET-5-official
fichiers=("$@")
if [ ${#fichiers[@]} -eq 0 ]; then
  fichiers=(
    "$exemples/Bulgaria/Lom_high_school_2007-2008.fet"
    "$exemples/Spain/2-secondary-school/secondary-school.fet"
    "$exemples/Germany/secondary-school-1/constraints-min-days-100-few-0/German-100_and_0.fet"
    "$exemples/Italy/2009/liceo-scientifico.fet"
    "$exemples/Greece/Pireus-difficult/8th-highschool.fet"
    "$exemples/Germany/secondary-school-2/GYR.fet"
    "$exemples/Germany/secondary-school-2/GYR-more-difficult.fet"
  )
fi

cmake -S . -B "$dossier" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBREVANOR_BENCH=ON -DBREVANOR_TESTS=OFF >/dev/null
cmake --build "$dossier" -j 2 --target bench_fet
"$dossier/bench/fet/bench_fet" --limite="$secondes" --graines="$graines" "${fichiers[@]}"
