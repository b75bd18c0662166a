#!/usr/bin/env bash
# Builds the page's WebAssembly module web/app/hpc-core.js with Debian's
# Emscripten, in build-web/ (Release). The Node.js here may not be Debian's: em++
# finds its acorn module in Debian's Node.js module folder.
set -euo pipefail
cd "$(dirname "$0")/.."
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DHPC_WERROR=ON -DHPC_BUILD_APP=OFF \
  -DHPC_BUILD_TESTS=OFF -DHPC_BUILD_BENCH=OFF >/dev/null
cmake --build build-web -j"${HPC_JOBS:-$(nproc)}" --target hpc_web ${HPC_WEB_TARGETS:-}
