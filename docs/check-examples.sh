#!/usr/bin/env bash
# Checks a built guide against a fresh run of hpc-calc: it must agree, and a copy
# with one example number altered must be refused.
# Usage: check-examples.sh DOCBUILD HPC_CALC TEMPLATE BUILT_MD LANGUAGE EXAMPLES_DIR
set -euo pipefail
docbuild=$1 hpccalc=$2 template=$3 built=$4 language=$5 examples=$6
check() { "$docbuild" --check --template "$template" --markdown "$1" --language "$language" \
  --hpc-calc "$hpccalc" --examples "$examples"; }

check "$built"

# The first number on the line of the jacketed column's moments, one digit
# changed: the check must notice it.
altered=$(mktemp)
trap 'rm -f "$altered"' EXIT
python3 - "$template" "$built" "$altered" <<'PY'
import sys
template = open(sys.argv[1], encoding="utf-8").read()
text = open(sys.argv[2], encoding="utf-8").read()
line = next(l for l in template.splitlines() if "{{column-jacket.hpc:display.txMRd2}}" in l)
prefix = line.split("{{")[0]
i = text.index(prefix) + len(prefix)
digit = text[i]
assert digit.isdigit(), "no number after " + prefix
text = text[:i] + ("1" if digit != "1" else "2") + text[i + 1:]
open(sys.argv[3], "w", encoding="utf-8").write(text)
PY
if check "$altered" 2>/dev/null; then
  echo "an altered example number was not noticed" >&2
  exit 1
fi
echo "examples agree with hpc-calc"
