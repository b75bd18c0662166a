#!/usr/bin/env bash
# hpc-calc --actions as a process: exit status 4 when an action is not carried
# (and its rank against the others), a refused table (exit 1, the line named on
# standard error), the readable table with its governing row, the sizing for
# every action, in the Italian locale as under C.
#   hpc-calc-actions.sh HPC_CALC EXAMPLES_DIR
set -u
calc=$(realpath "$1")
examples=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
expectStatus() { # expected, description, command...
  local want=$1 what=$2; shift 2
  "$@" >"$work/out" 2>"$work/err"
  local got=$?
  [ "$got" = "$want" ] || fail "$what: exit $got, expected $want ($(head -c 300 "$work/err"))"
}

printf 'Combinazione;N;M;V\r\nSLU 1;1500;300;100\r\nSLU 2;1500,5;450,5;\r\nSLV +X;800;380;150\r\n' >"$work/column.csv"
printf 'name,N,M,V\nB1,0,120,80\nB2,0,-200,60\nB3,0,260\n' >"$work/beam.csv"
printf 'name;N;M\nG1;1500;450\nG2;15OO;450\n' >"$work/bad.csv"

for locale in C it_IT.UTF-8; do
  export LC_ALL=$locale
  expectStatus 0 "$locale: column carrying every action" "$calc" --actions "$work/column.csv" "$examples/column-jacket.hpc"
  grep -q "Governing action: SLV +X" "$work/out" || fail "$locale: no governing line"
  grep -q "SLV +X .*<- governing" "$work/out" || fail "$locale: governing row not marked"
  expectStatus 4 "$locale: beam with an action not carried" "$calc" --actions "$work/beam.csv" "$examples/beam-jacket.hpc"
  grep -q "NOT every action holds" "$work/out" || fail "$locale: no verdict line"
  expectStatus 4 "$locale: the worst of 0 and 4" "$calc" --actions "$work/beam.csv" "$examples/column-jacket.hpc" \
    "$examples/beam-jacket.hpc"
  expectStatus 1 "$locale: an unreadable file ranks above 4" "$calc" --actions "$work/beam.csv" \
    "$examples/beam-jacket.hpc" "$work/missing.hpc"
  expectStatus 1 "$locale: a refused table" "$calc" --actions "$work/bad.csv" "$examples/column-jacket.hpc"
  grep -q 'bad.csv: Line 3: "15OO" is not a number' "$work/err" || fail "$locale: refusal without its line"
  [ ! -s "$work/out" ] || fail "$locale: a refused table still checked something"
  expectStatus 1 "$locale: --actions without a file" "$calc" "$examples/column-jacket.hpc" --actions
  expectStatus 0 "$locale: sizing for every action" "$calc" --json --size-jacket --actions "$work/column.csv" \
    "$examples/column-jacket.hpc"
  grep -q '"sizing":{"t":[0-9]' "$work/out" || fail "$locale: no thickness for all actions"
  grep -q '"governing":{"index":2,"name":"SLV +X"' "$work/out" || fail "$locale: JSON governing"
done
[ "$failures" = 0 ] && echo "all hpc-calc --actions cases passed"
exit "$((failures > 0))"
