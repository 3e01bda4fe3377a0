#!/usr/bin/env bash
# Coverage-guided fuzzing of the readers of outside bytes (tests/fuzz), with clang's libFuzzer
# and AddressSanitizer + UBSan, in a build folder of its own (build-fuzz):
#   scripts/fuzz.sh [target] [seconds]
# Without a target every target runs in turn; seconds (default 60) is per target. New inputs
# that add coverage go into tests/fuzz/corpus/<target>/ (merged down to a minimal set after); a crashing input is written to
# build-fuzz/crashes/<target>/ and the run stops with its report. A fault's input is then
# copied to tests/fuzz/reproducteurs/<target>/ once mended, so that CTest replays it.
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
  reproducteurs=()
  [ -d "$racine/tests/fuzz/reproducteurs/$c" ] && reproducteurs=("$racine/tests/fuzz/reproducteurs/$c")
  # The first folder receives what adds coverage; the reproducers are read only.
  ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    "$build/tests/fuzz/fuzz_$c" -max_total_time="$secondes" -max_len=4096 -rss_limit_mb=2048 -timeout=20 \
    -artifact_prefix="$build/crashes/$c/" -print_final_stats=1 \
    "$racine/tests/fuzz/corpus/$c" "${reproducteurs[@]}"
  # The corpus kept is the smallest set of its inputs with the same coverage.
  fusion="$build/fusion/$c"
  rm -rf "$fusion" && mkdir -p "$fusion"
  "$build/tests/fuzz/fuzz_$c" -merge=1 -rss_limit_mb=2048 -timeout=20 "$fusion" "$racine/tests/fuzz/corpus/$c" 2>/dev/null
  rm -f "$racine/tests/fuzz/corpus/$c"/* && cp "$fusion"/* "$racine/tests/fuzz/corpus/$c/"
done
