#!/usr/bin/env bash
# Builds the project-file fuzzer with clang's libFuzzer (in the sanitizer build
# that ./test.sh uses too) and runs it.
#   fuzz/run-fuzz.sh            fuzz for 60 s (pass -max_total_time=N to change)
#   fuzz/run-fuzz.sh --smoke    replay the corpus plus a short burst of mutations
#   fuzz/run-fuzz.sh --actions  the same with --design-point/--size-jacket lines
#                               ("@DESIGN;SIZING" first lines, the actions-* seeds)
# New interesting inputs go to fuzz/findings/, never into the committed corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-asan
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHPC_SANITIZE=ON -DHPC_FUZZ=ON \
  -DHPC_BUILD_APP=OFF -DHPC_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target fuzz_project
mkdir -p fuzz/findings
if [ "${1:-}" = "--actions" ]; then
  export HPC_FUZZ_ACTIONS=1
  shift
fi
if [ "${1:-}" = "--smoke" ]; then
  "$build/fuzz/fuzz_project" -runs=1500 -seed=1 -max_len=2048 fuzz/findings fuzz/corpus
else
  "$build/fuzz/fuzz_project" -max_total_time=60 -max_len=2048 "$@" fuzz/findings fuzz/corpus
fi
