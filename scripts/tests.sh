#!/usr/bin/env bash
# Installs what is needed, builds with the sanitizers and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/installer-dependances.sh
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:halt_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cmake -S . -B build-tests -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBREVANOR_SANITIZE=ON -DBREVANOR_TESTS=ON -DBREVANOR_BENCH=ON
debut=$(date +%s)
cmake --build build-tests -j "$(nproc)"
echo "Build: $(( $(date +%s) - debut )) s"
ctest --test-dir build-tests --output-on-failure -j "$(nproc)"
# The series run on several workers, under ThreadSanitizer in a build of its own.
debut=$(date +%s)
scripts/tsan.sh build-tsan "$(nproc)"
echo "ThreadSanitizer: $(( $(date +%s) - debut )) s"
