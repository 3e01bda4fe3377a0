#!/usr/bin/env bash
# Coverage-guided fuzzing of the readers of outside bytes (tests/fuzz), with clang's libFuzzer
# and AddressSanitizer + UBSan, in a build folder of its own (build-fuzz):
#   scripts/fuzz.sh [target] [seconds]
# Without a target every target runs in turn; seconds (default 60) is per target. New inputs
# that add coverage are added to tests/fuzz/corpus/<target>/ (its seeds are kept); a crashing input is written to
# build-fuzz/crashes/<target>/ and the run stops with its report. A fault's input is then
# copied to tests/fuzz/reproducers/<target>/ once mended, so that CTest replays it.
# BREVANOR_FUZZ_JOBS (default 4) is the build's parallelism.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
cible="${1:-}"
secondes="${2:-60}"
build="$racine/build-fuzz"

# Clang and its fuzzer runtime (the package that ships libclang_rt.fuzzer).
if ! command -v clang++ >/dev/null 2>&1 || ! compgen -G "/usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a" >/dev/null; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y clang libclang-rt-14-dev || \
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y clang
fi
"$racine/scripts/installer-dependances.sh"

cmake -S "$racine" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DBREVANOR_FUZZ=ON -DBREVANOR_TESTS=OFF -DBREVANOR_SANITIZE=OFF >/dev/null

cibles=()
for f in "$racine"/tests/fuzz/corpus/*/; do cibles+=("$(basename "$f")"); done
if [ -n "$cible" ]; then cibles=("$cible"); fi

cmake --build "$build" -j"${BREVANOR_FUZZ_JOBS:-4}" --target $(printf 'fuzz_%s ' "${cibles[@]}")

for c in "${cibles[@]}"; do
  mkdir -p "$racine/tests/fuzz/corpus/$c" "$build/crashes/$c"
  echo "== $c : $secondes s"
  reproducers=()
  [ -d "$racine/tests/fuzz/reproducers/$c" ] && reproducers=("$racine/tests/fuzz/reproducers/$c")
  # New inputs go to a folder of the build; the corpus and the reproducers are read only.
  nouveaux="$build/nouveaux/$c"
  rm -rf "$nouveaux" && mkdir -p "$nouveaux"
  ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    "$build/tests/fuzz/fuzz_$c" -max_total_time="$secondes" -max_len=4096 -rss_limit_mb=2048 -timeout=20 \
    -artifact_prefix="$build/crashes/$c/" -print_final_stats=1 \
    "$nouveaux" "$racine/tests/fuzz/corpus/$c" "${reproducers[@]}"
  # The corpus keeps every input it had (the seeds written by the project's own writers) and
  # gains only the new inputs that add coverage to it.
  "$build/tests/fuzz/fuzz_$c" -merge=1 -rss_limit_mb=2048 -timeout=20 "$racine/tests/fuzz/corpus/$c" "$nouveaux" 2>/dev/null
done
