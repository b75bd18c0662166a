#!/usr/bin/env bash
# Installs what is missing, builds in Release and starts Strativ HPC.
# ./run.sh --web [PORT]: builds the web page instead and serves web/app on
# localhost (default port 8080), printing its address.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
if [ "${1:-}" = "--web" ]; then
  ./web/build.sh >/dev/null
  exec node web/tests/serve.cjs "${2:-8080}"
fi
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display available: showing the batch calculation of a bundled example instead."
  exec build/src/cli/hpc-calc --domain-dir "$(mktemp -d)" examples/column-jacket.hpc
fi
if [ -x build/src/app/strativ-hpc ]; then
  exec build/src/app/strativ-hpc "$@"
fi
exec build/src/cli/hpc-calc examples/column-jacket.hpc
