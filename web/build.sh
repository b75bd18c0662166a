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
# The page's texts from the desktop windows' tables, and its icon.
python3 web/tools/window-texts.py . web/app/texts.js
cp assets/app-icon.svg web/app/icon.svg
mkdir -p web/app/pictures
cp assets/report-pilastro.svg assets/report-trave.svg assets/report-hpc-floor.svg assets/section-column.svg \
  assets/section-beam-it.svg assets/section-beam-es.svg assets/section-beam-en.svg assets/floor-midspan.svg \
  assets/floor-support.svg web/app/pictures/
