#!/usr/bin/env bash
# Nothing lost, nothing misreported: hpc-calc and the program's --print and
# --export-xlsx under output that cannot be written, hostile option values,
# signals, a symlinked lock, concurrent reports into one folder, calculations
# cut short and names or folders that cannot take the file.
#   hostile-runs.sh HPC_CALC [STRATIV_HPC]
set -u
calc=$(realpath "$1")
program=${2:+$(realpath "$2")}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8

# A jacketed column: axial load [kN], stirrup spacing [mm].
column() {
  printf 'True\r\n 1 \r\n300\r\n500\r\n30\r\n603\r\n603\r\n25\r\n430\r\n8\r\n%s\r\n%s\r\n50\r\n50\r\n50\r\n50\r\n\r\nTrue\r\nFalse\r\nFalse\r\n 0 \r\n 0 \r\n' "${2:-200}" "$1"
}
mkdir -p "$work/p"
column 1234 > "$work/p/A.hpc"
column 1876 > "$work/p/B.hpc"
column 1500 0.001 > "$work/p/cut-short.hpc"
for i in $(seq 1 300); do column $((500 + i)) > "$work/p/many$i.hpc"; done

# expect STATUS STDERR-FRAGMENT DESCRIPTION COMMAND...: the status and, on
# standard error, the fragment (a fixed string; "" for none).
expect() {
  local want=$1 fragment=$2 what=$3; shift 3
  "$@" >"$work/err" 2>&1
  local got=$?
  [ "$got" = "$want" ] || fail "$what: exit $got, expected $want ($(head -c 300 "$work/err"))"
  [[ "$(cat "$work/err")" == *"$fragment"* ]] || fail "$what: no \"$fragment\" in: $(head -c 300 "$work/err")"
}

# ---- Output that cannot be written: status 1 and the reason -----------------
expect 1 "standard output: No space left on device" "report into /dev/full" \
  sh -c '"$0" --json "$1" > /dev/full' "$calc" "$work/p/A.hpc"
expect 1 "standard output is closed" "closed standard output" \
  sh -c '"$0" --json "$1" >&-' "$calc" "$work/p/A.hpc"
expect 1 "standard output: No space left on device" "--help into /dev/full" sh -c '"$0" --help > /dev/full' "$calc"
# A reader that goes away: the run stops with status 1, its private folder removed.
mkdir -p "$work/tmp"
TMPDIR="$work/tmp" "$calc" --json "$work"/p/many*.hpc 2>"$work/err" | head -c 100 >/dev/null
rc=${PIPESTATUS[0]}
[ "$rc" = 1 ] || fail "reader gone: exit $rc, expected 1"
grep -qF "standard output: Broken pipe" "$work/err" || fail "reader gone: $(head -c 300 "$work/err")"
[ -z "$(ls -A "$work/tmp")" ] || fail "reader gone: left $(ls -A "$work/tmp")"

# ---- Option values refused, naming the option and the value ------------------
while IFS='|' read -r option value fragment; do
  expect 1 "$fragment" "$option $value" "$calc" "$option" "$value" "$work/p/A.hpc"
done <<'EOF'
--design-point|0,1e307|--design-point "0,1e307": expected N,M as plain decimal numbers
--design-point|1e308,1e308|--design-point "1e308,1e308"
--design-point|1.797e308,1|--design-point "1.797e308,1"
--design-point|1e-300,1e-300|--design-point "1e-300,1e-300"
--design-point|0x5DC,1|--design-point "0x5DC,1"
--design-point|+1500,450|--design-point "+1500,450"
--design-point|1000000001,0|between -1000000000 and 1000000000
--size-jacket|0,1e307|--size-jacket "0,1e307": expected N,M or N,M,V
--separator|x|--separator "x": expected , or .
--language|7|--language "7": expected 0, 1, 2 or 3
--domain-dir||--domain-dir "": the folder name is empty
EOF
expect 1 "--design-point: a value must follow" "missing value" "$calc" "$work/p/A.hpc" --design-point
expect 1 "unknown option --bogus" "unknown option" "$calc" --bogus "$work/p/A.hpc"
expect 0 "" "largest design point" "$calc" --design-point 1000000000,-1000000000 "$work/p/A.hpc"

# ---- Signals: the batch stops between projects, nothing left behind ----------
batch=()
for repeat in $(seq 1 20); do batch+=("$work"/p/many*.hpc); done # 6000 projects, several seconds
for signal in TERM INT; do
  rm -rf "$work/tmp" "$work/dd" && mkdir -p "$work/tmp" "$work/dd"
  TMPDIR="$work/tmp" "$calc" --json --size-jacket 3000,900 --domain-dir "$work/dd" "${batch[@]}" \
    > "$work/out.json" 2>/dev/null &
  pid=$!
  TMPDIR="$work/tmp" "$calc" --json --size-jacket 3000,900 "${batch[@]}" > "$work/out2.json" 2>/dev/null &
  pid2=$!
  sleep 0.5
  kill -s "$signal" "$pid" "$pid2"
  wait "$pid"; rc=$?
  wait "$pid2"; rc2=$?
  want=$([ "$signal" = TERM ] && echo 143 || echo 130)
  [ "$rc" = "$want" ] && [ "$rc2" = "$want" ] || fail "SIG$signal: exit $rc and $rc2, expected $want"
  [ -z "$(ls -A "$work/tmp")" ] || fail "SIG$signal: private folder left: $(ls -A "$work/tmp")"
  ls "$work/dd" | grep -q '\.tmp' && fail "SIG$signal: temporary files left in the domain folder"
  lines=$(wc -l < "$work/out.json")
  [ "$lines" -lt 6000 ] || fail "SIG$signal: the batch was not stopped"
  python3 -c 'import json,sys; [json.loads(l) for l in open(sys.argv[1])]' "$work/out.json" ||
    fail "SIG$signal: a line cut short"
  # The lock was released: the next run on the folder goes through.
  expect 0 "" "SIG$signal: lock released" timeout 20 "$calc" --domain-dir "$work/dd" "$work/p/A.hpc"
done

# ---- A symlinked lock: that project fails, naming the lock file --------------
mkdir -p "$work/linked"
touch "$work/elsewhere"
ln -s "$work/elsewhere" "$work/linked/domains.lock"
expect 3 "domains.lock is not a regular file" "symlinked lock" \
  "$calc" --json --language 3 --domain-dir "$work/linked" "$work/p/A.hpc"

if [ -n "$program" ]; then
  # ---- Two reports at once into one folder: four files, each pair one report -
  for round in $(seq 1 10); do
    out="$work/reports$round"
    "$program" --print "$work/p/A.hpc" --out "$out" > "$work/a.out" 2>/dev/null &
    "$program" --print "$work/p/B.hpc" --out "$out" > "$work/b.out" 2>/dev/null &
    wait %1; ra=$?
    wait %2; rb=$?
    [ "$ra$rb" = 00 ] || fail "round $round: exit $ra and $rb"
    [ "$(ls "$out" | wc -l)" = 4 ] || fail "round $round: $(ls "$out" | wc -l) files, expected 4"
    for run in a:1234 b:1876; do
      odt=$(sed -n 1p "$work/${run%%:*}.out") pdf=$(sed -n 2p "$work/${run%%:*}.out") n=${run#*:}
      [ -f "$odt" ] && [ -f "$pdf" ] || { fail "round $round: printed paths missing: $odt $pdf"; continue; }
      [ "${odt%.odt}" = "${pdf%.pdf}" ] || fail "round $round: names differ: $odt $pdf"
      python3 -c 'import sys, zipfile; sys.stdout.write(zipfile.ZipFile(sys.argv[1]).read("content.xml").decode())' \
        "$odt" | grep -q ">$n<" || fail "round $round: $odt is not the report of N = $n"
      pdftotext "$pdf" - | grep -qx "$n" || fail "round $round: $pdf is not the report of N = $n"
    done
  done

  # ---- A calculation cut short: no report, no workbook, status 2 ------------
  expect 2 "Division by zero" "--print of a calculation cut short" \
    "$program" --print "$work/p/cut-short.hpc" --out "$work/none"
  expect 2 "Division by zero" "--export-xlsx of a calculation cut short" \
    "$program" --export-xlsx="$work/none/x.xlsx" "$work/p/cut-short.hpc"
  [ ! -e "$work/none" ] || fail "cut short: files written: $(ls -A "$work/none")"

  # ---- Each failure says what and why, naming the user's path ---------------
  touch "$work/plain-file"
  mkfifo "$work/fifo"
  mkdir -p "$work/xlsx/folder.xlsx"
  printf 'True\r\n 0 \r\n\r\n500\r\n30\r\n603\r\n603\r\n25\r\n430\r\n8\r\n200\r\n1500\r\n\r\n\r\n\r\n\r\n\r\nTrue\r\nFalse\r\nFalse\r\n 0 \r\n 0 \r\n' > "$work/p/empty-box.hpc"
  expect 1 "$work/plain-file:"$'\n'"Not a directory" "--out a file" \
    "$program" --print "$work/p/A.hpc" --out "$work/plain-file"
  expect 1 "/dev/null:"$'\n'"Not a directory" "--out /dev/null" "$program" --print "$work/p/A.hpc" --out /dev/null
  expect 1 "$work/fifo:"$'\n'"Not a directory" "--out a pipe" "$program" --print "$work/p/A.hpc" --out "$work/fifo"
  # A file system that refuses more bytes (here a file size limit): the system's
  # reason, and nothing left in the folder.
  cp "$(dirname "$0")/../../examples/beam.hpc" "$work/p/beam.hpc"
  expect 1 "$work/small:"$'\n'"File too large" "--print into a full file system" \
    sh -c 'trap "" XFSZ; ulimit -f 20; exec "$0" --print "$1" --out "$2"' "$program" "$work/p/beam.hpc" "$work/small"
  [ -z "$(ls -A "$work/small")" ] || fail "--print into a full file system left $(ls -A "$work/small")"
  expect 1 "$work/xlsx/folder.xlsx"$'\n'"Is a directory" "--export-xlsx onto a folder" \
    "$program" --export-xlsx="$work/xlsx/folder.xlsx" "$work/p/A.hpc"
  [ "$(ls -A "$work/xlsx")" = folder.xlsx ] || fail "--export-xlsx onto a folder left $(ls -A "$work/xlsx")"
  expect 1 "$work/missing/x.xlsx"$'\n'"No such file or directory" "--export-xlsx into a missing folder" \
    "$program" --export-xlsx="$work/missing/x.xlsx" "$work/p/A.hpc"
  grep -q '\.tmp' "$work/err" && fail "--export-xlsx into a missing folder names the temporary file"
  expect 2 "empty-box.hpc: input check failed at txInt(1)" "--export-xlsx with an empty box" \
    "$program" --export-xlsx="$work/xlsx/e.xlsx" "$work/p/empty-box.hpc"
  # A file name that is not UTF-8: read as named; a workbook under it refused, not renamed.
  cp "$work/p/A.hpc" "$work/p/"$'A\xff.hpc'
  expect 0 "" "--print of a non-UTF-8 name" "$program" --print "$work/p/"$'A\xff.hpc' --out "$work/latin"
  [ "$(ls "$work/latin" | wc -l)" = 2 ] || fail "--print of a non-UTF-8 name: $(ls "$work/latin")"
  expect 1 "not valid text in the user's character encoding" "--export-xlsx to a non-UTF-8 name" \
    "$program" --export-xlsx="$work/xlsx/"$'w\xff.xlsx' "$work/p/A.hpc"
  [ "$(ls -A "$work/xlsx")" = folder.xlsx ] || fail "--export-xlsx to a non-UTF-8 name wrote $(ls -A "$work/xlsx")"
fi

[ "$failures" = 0 ] && echo "all cases passed"
exit $((failures > 0))
