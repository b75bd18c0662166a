#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test with ctest:
# the Release build (core, batch calculator and window tests, offscreen), then
# the core tests again under AddressSanitizer and UndefinedBehaviorSanitizer
# (clang), then a short run of the project-file fuzzer over its corpus, then the
# WebAssembly build of the web page against the native batch calculator.
# Compiler warnings are errors in every build.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
jobs="$(nproc)"
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DHPC_WERROR=ON >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

# One clang build serves the sanitizer run of the core tests and the fuzzer.
CC=clang CXX=clang++ cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHPC_SANITIZE=ON -DHPC_FUZZ=ON -DHPC_WERROR=ON \
  -DHPC_BUILD_APP=OFF -DHPC_BUILD_BENCH=OFF >/dev/null
cmake --build build-asan -j"$jobs" --target core_tests hpc-calc
ctest --test-dir build-asan --output-on-failure -j"$jobs"

./fuzz/run-fuzz.sh --smoke

# The page's WebAssembly core gives the same output as hpc-calc.
./web/test.sh build/src/cli/hpc-calc
