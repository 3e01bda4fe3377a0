#!/usr/bin/env bash
# Installs what is needed, builds with the sanitizers and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/installer-dependances.sh
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:halt_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# Line tables only (-g1): the sanitizers' reports and the debugger's stacks keep their files and
# lines, for a tenth less of the build. The libraries are shared objects: one copy of their
# code on disk, where each test program held a copy of every library it links (docs/DESIGN.md,
# "Build budget").
cmake -S . -B build-tests -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
      -DBREVANOR_SANITIZE=ON -DBREVANOR_TESTS=ON -DBREVANOR_BENCH=ON -DBREVANOR_PARTAGEES=ON
debut=$(date +%s)
cmake --build build-tests -j "$(nproc)"
echo "Build: $(( $(date +%s) - debut )) s"
# The sources of the fuzz targets through clang's front end, which the fuzz build compiles with.
debut=$(date +%s)
scripts/verifier-clang.sh build-tests "$(nproc)"
echo "Clang: $(( $(date +%s) - debut )) s"
ctest --test-dir build-tests --output-on-failure -j "$(nproc)"
# The series run on several workers, under ThreadSanitizer in a build of its own.
debut=$(date +%s)
scripts/tsan.sh build-tsan "$(nproc)"
echo "ThreadSanitizer: $(( $(date +%s) - debut )) s"
