#!/usr/bin/env bash
# Builds the fuzzers with clang's libFuzzer (in the sanitizer build that
# ./test.sh uses too) and runs them: fuzz_project over project files,
# fuzz_design_actions over tables of design actions (CSV/TSV).
#   fuzz/run-fuzz.sh            fuzz the project files for 60 s (pass -max_total_time=N to change)
#   fuzz/run-fuzz.sh --smoke    both: replay each corpus plus a short burst of mutations
#   fuzz/run-fuzz.sh --actions  project files with --design-point/--size-jacket lines
#                               ("@DESIGN;SIZING" first lines, the actions-* seeds)
#   fuzz/run-fuzz.sh --tables   the tables of design actions for 60 s
# New interesting inputs go to fuzz/findings/ (tables: fuzz/findings-tables/),
# never into the committed corpora.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-asan
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHPC_SANITIZE=ON -DHPC_FUZZ=ON \
  -DHPC_BUILD_APP=OFF -DHPC_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target fuzz_project fuzz_design_actions
mkdir -p fuzz/findings fuzz/findings-tables
if [ "${1:-}" = "--actions" ]; then
  export HPC_FUZZ_ACTIONS=1
  shift
fi
if [ "${1:-}" = "--smoke" ]; then
  "$build/fuzz/fuzz_project" -runs=1500 -seed=1 -max_len=2048 fuzz/findings fuzz/corpus
  "$build/fuzz/fuzz_design_actions" -runs=1500 -seed=1 -max_len=4096 fuzz/findings-tables fuzz/corpus-tables
elif [ "${1:-}" = "--tables" ]; then
  shift
  "$build/fuzz/fuzz_design_actions" -max_total_time=60 -max_len=4096 "$@" fuzz/findings-tables fuzz/corpus-tables
else
  "$build/fuzz/fuzz_project" -max_total_time=60 -max_len=2048 "$@" fuzz/findings fuzz/corpus
fi
