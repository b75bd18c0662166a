#!/usr/bin/env bash
# Builds the WebAssembly module and checks it: the number formatter's
# equivalence test compiled to WebAssembly, then the module against the native
# batch calculator over every example and a few hundred generated projects,
# every option set of web/tests/compare-with-hpc-calc.cjs (hpc-calc also under
# the it_IT and es_ES locales), byte for byte; the page's window states over
# the same projects (web/tests/page-states.cjs); the table of design actions
# against hpc-calc --actions (web/tests/page-actions.cjs); then
# the page in Debian's headless chromium (web/tests/browser.cjs), with its
# driver puppeteer-core installed from web/package-lock.json.
# usage: web/test.sh [HPC_CALC]   (default: build/src/cli/hpc-calc)
set -euo pipefail
cd "$(dirname "$0")/.."
hpc_calc="${1:-build/src/cli/hpc-calc}"
HPC_WEB_TARGETS=web_number_tests ./web/build.sh
# Node 20's fetch cannot load em++ 3.1.6's separate .wasm file; Node's own file reading can.
node --no-experimental-fetch build-web/web/web_number_tests.js
generated="$(mktemp -d)"
trap 'rm -rf "$generated"' EXIT
python3 scripts/generate-projects.py "$generated" 300 21 >/dev/null
node web/tests/compare-with-hpc-calc.cjs "$hpc_calc" web/app/hpc-core.js examples "$generated"
# The page's window states give the same result boxes, messages and status.
node web/tests/page-states.cjs web/app/hpc-core.js examples "$generated"
# The page's table of design actions against hpc-calc --actions.
node web/tests/page-actions.cjs web/app/hpc-core.js "$hpc_calc" examples

if [ ! -d web/node_modules/puppeteer-core ]; then
  (cd web && npm ci --no-audit --no-fund)
fi
shots="${HPC_WEB_SCREENSHOTS:-$generated/screenshots}"
mkdir -p "$shots"
node web/tests/browser.cjs "$hpc_calc" "$shots"
