#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only when one is
# missing. Non-interactive; run as root (or with sudo available).
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config ccache python3
  qt6-base-dev qt6-svg-dev libgl1-mesa-dev
  nlohmann-json3-dev libxlsxwriter-dev zlib1g-dev libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev clang-format
  fonts-dejavu-core
  python3
  fonts-liberation
  qt6-translations-l10n
  desktop-file-utils libxml2-utils
  locales
  emscripten node-acorn chromium poppler-utils
)

# The tests also run the program in the locales its users have, whose decimal
# separator is a comma.
LOCALES=(it_IT.UTF-8 es_ES.UTF-8)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

# The web page's browser test installs its driver with npm; a Node.js from
# elsewhere (NodeSource) brings its own npm, Debian's comes as a package.
if ! command -v npm >/dev/null 2>&1; then missing+=(npm); fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# `locale -a` spells them it_IT.utf8; /etc/locale.gen lists them commented out.
generate=()
for l in "${LOCALES[@]}"; do
  short="${l%%.*}.utf8"
  if ! locale -a 2>/dev/null | grep -qx "$short"; then generate+=("$l"); fi
done
if [ ${#generate[@]} -gt 0 ]; then
  echo "Generating locales: ${generate[*]}"
  for l in "${generate[@]}"; do
    if grep -q "^# *$l UTF-8" /etc/locale.gen; then
      $SUDO sed -i "s/^# *\($l UTF-8\)/\1/" /etc/locale.gen
    elif ! grep -q "^$l UTF-8" /etc/locale.gen; then
      echo "$l UTF-8" | $SUDO tee -a /etc/locale.gen >/dev/null
    fi
  done
  $SUDO locale-gen >/dev/null
fi
