#!/bin/sh
# Renders the documentation screenshots of the desktop program under a virtual
# X server: the launcher, the empty beam window, a jacketed column after
# "Calcola" in Italian and in English, its interaction-domain viewer with a
# design point in Italian and in English, the viewer with a table of twelve
# combinations in Italian and in English, a beam's table of actions, the
# cover-removal help window, the empty
# floor window, a topped mid-span floor strip after "Calcola" in Italian and in
# Spanish, a topped support section in English, and pages of a column report in
# Italian and of floor reports in Spanish (needs pdftoppm, poppler-utils).
# Usage: docs/make-screenshots.sh [path/to/strativ-hpc]
set -eu

here=$(cd "$(dirname "$0")" && pwd)
program=${1:-"$here/../build/src/app/strativ-hpc"}
out="$here/screenshots"
mkdir -p "$out"

display=:$(( 90 + $$ % 9 ))
Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT INT TERM
sleep 1

data=$(mktemp -d)
shoot() { # window language locale file
    DISPLAY=$display STRATIV_HPC_DATA_DIR=$data LC_ALL=$3 \
        "$program" --screenshot="$1" --language="$2" --out="$out/$4" 2>/dev/null
    echo "wrote $out/$4"
}
shoot launcher 1 it_IT.UTF-8 launcher.png
shoot beam 1 it_IT.UTF-8 beam-empty.png
shoot column 1 it_IT.UTF-8 column-calculated-it.png
shoot column 3 en_GB.UTF-8 column-calculated-en.png
shoot viewer 1 it_IT.UTF-8 viewer-it.png
shoot viewer 3 en_GB.UTF-8 viewer-en.png
shoot viewer-actions 1 it_IT.UTF-8 viewer-actions-it.png
shoot viewer-actions 3 en_GB.UTF-8 viewer-actions-en.png
DISPLAY=$display STRATIV_HPC_DATA_DIR=$data LC_ALL=it_IT.UTF-8 "$program" --screenshot=beam-actions --language=1 \
    --open="$here/../examples/beam-jacket.hpc" --out="$out/beam-actions-it.png" 2>/dev/null
echo "wrote $out/beam-actions-it.png"
shoot help 1 it_IT.UTF-8 help.png
shoot floor 1 it_IT.UTF-8 floor-empty.png
shoot floor-calculated 1 it_IT.UTF-8 floor-calculated-it.png
shoot floor-calculated 2 es_ES.UTF-8 floor-calculated-es.png
shoot floor-support 3 en_GB.UTF-8 floor-support-en.png

# Pages of calculation reports (the PDF written by --print): the first pages of
# a column report in Italian and a floor report in Spanish, the calculation
# pages of the column and of a floor over a support, the column's annex.
report() { # project language locale page file
    dir=$(mktemp -d)
    pdf=$(LC_ALL=$3 STRATIV_HPC_DATA_DIR=$data "$program" --print "$here/../examples/$1" --language "$2" \
        --out "$dir" 2>/dev/null | tail -n 1)
    pdftoppm -png -r 80 -f "$4" -l "$4" -singlefile "$pdf" "$out/${5%.png}"
    rm -rf "$dir"
    echo "wrote $out/$5"
}
report column-jacket.hpc 1 it_IT.UTF-8 1 report-column-it.png
report column-jacket.hpc 1 it_IT.UTF-8 3 report-column-calculation-it.png
report column-jacket.hpc 1 it_IT.UTF-8 4 report-column-annex-it.png
report floor-midspan-topping.hpcf 2 es_ES.UTF-8 1 report-floor-es.png
report floor-support-topping.hpcf 2 es_ES.UTF-8 3 report-floor-support-calculation-es.png
rm -rf "$data"
