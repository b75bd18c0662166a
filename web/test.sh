#!/usr/bin/env bash
# Builds the WebAssembly module and checks it against the native batch
# calculator: every example and a few hundred generated projects, every option
# set of web/tests/compare-with-hpc-calc.cjs, byte for byte.
# usage: web/test.sh [HPC_CALC]   (default: build/src/cli/hpc-calc)
set -euo pipefail
cd "$(dirname "$0")/.."
hpc_calc="${1:-build/src/cli/hpc-calc}"
./web/build.sh
generated="$(mktemp -d)"
trap 'rm -rf "$generated"' EXIT
python3 scripts/generate-projects.py "$generated" 300 21 >/dev/null
node web/tests/compare-with-hpc-calc.cjs "$hpc_calc" web/app/hpc-core.js examples "$generated"
