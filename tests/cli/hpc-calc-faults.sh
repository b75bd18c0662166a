#!/usr/bin/env bash
# hpc-calc as a process under faults of its surroundings: exit statuses, domain
# folders that refuse the delete or hold a folder in a file's place, two runs
# sharing one domain folder, pipes and oversized files given as projects, the
# private temporary folder, and a run without any usual environment.
#   hpc-calc-faults.sh HPC_CALC
# As root, the cases about permissions run as the user "nobody" (root ignores
# file permissions).
set -u
calc=$(realpath "$1")
work=$(mktemp -d)
chmod 755 "$work"
trap 'chmod -R u+rwx "$work" 2>/dev/null; rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

asUser() { if [ "$(id -u)" = 0 ]; then setpriv --reuid=nobody --regid=nogroup --clear-groups "$@"; else "$@"; fi; }

# A jacketed column project: width, depth, axial load [kN], jacket [mm] ("" = none).
column() {
  local jacket=${4:-}
  printf 'True\r\n %s \r\n%s\r\n%s\r\n30\r\n603\r\n603\r\n25\r\n430\r\n8\r\n200\r\n%s\r\n%s\r\n%s\r\n%s\r\n%s\r\n\r\nTrue\r\nFalse\r\nFalse\r\n 0 \r\n 0 \r\n' \
    "$([ -n "$jacket" ] && echo 1 || echo 0)" "$1" "$2" "$3" "$jacket" "$jacket" "$jacket" "$jacket"
}
status() { "$@" >/dev/null 2>&1; echo $?; }
expectStatus() { # expected, description, command...
  local want=$1 what=$2; shift 2
  local got; got=$(status "$@")
  [ "$got" = "$want" ] || fail "$what: exit $got, expected $want"
}

mkdir -p "$work/p"
column 300 500 1500 50 > "$work/p/c300.hpc"
column 450 700 1500 > "$work/p/c450.hpc"
printf 'False\r\n 0 \r\n300\r\n\r\n30\r\n603\r\n603\r\n25\r\n430\r\n8\r\n200\r\n\r\n\r\n\r\n\r\n\r\n\r\nTrue\r\nFalse\r\nFalse\r\n 0 \r\n 0 \r\n' > "$work/p/incomplete.hpc"

# Exit statuses: 0 calculated, 1 unreadable or bad usage, 2 input check failed,
# 3 not completed (here: a folder where "SdF.txt" should be written).
mkdir -p "$work/d0" "$work/blocked/SdF.txt/inside"
expectStatus 0 "calculated" "$calc" --json --domain-dir "$work/d0" "$work/p/c300.hpc"
expectStatus 1 "missing file" "$calc" --domain-dir "$work/d0" "$work/p/missing.hpc"
expectStatus 1 "empty --domain-dir" "$calc" --domain-dir "" "$work/p/c300.hpc"
expectStatus 2 "input check" "$calc" --domain-dir "$work/d0" "$work/p/incomplete.hpc"
expectStatus 3 "domain file blocked" "$calc" --json --domain-dir "$work/blocked" "$work/p/c300.hpc"

# A folder named "SdF.txt": that project fails with the file named, the next one is still reported.
out=$("$calc" --json --language 3 --domain-dir "$work/blocked" "$work/p/c300.hpc" "$work/p/incomplete.hpc" 2>&1)
[ "$(printf '%s\n' "$out" | wc -l)" = 2 ] || fail "blocked folder: expected two JSON lines, got: ${out:0:300}"
printf '%s\n' "$out" | head -1 | grep -q '"error":"Path/File access error: [^"]*SdF.txt"' ||
  fail "blocked folder: no error naming SdF.txt: ${out:0:300}"
printf '%s\n' "$out" | head -1 | grep -q '"domains":{}' || fail "blocked folder: domain rows reported: ${out:0:300}"

# A read-only folder that still holds an earlier column's files: no old rows, exit 3, the reason named.
mkdir -p "$work/ro"
chmod 777 "$work/ro"
asUser "$calc" --json --domain-dir "$work/ro" "$work/p/c300.hpc" >/dev/null
chmod 555 "$work/ro"
out=$(asUser "$calc" --json --language 3 --domain-dir "$work/ro" "$work/p/c450.hpc" 2>&1)
rc=$?
[ "$rc" = 3 ] || fail "read-only folder: exit $rc, expected 3"
printf '%s' "$out" | grep -q '"domains":{}' || fail "read-only folder: old rows reported"
printf '%s' "$out" | grep -q 'Permission denied: [^"]*Sd[FP].txt' || fail "read-only folder: reason not named: ${out:0:300}"
chmod 755 "$work/ro"

# A project in a folder without search permission is "Permission denied", not "File not found".
mkdir -p "$work/closed"
cp "$work/p/c300.hpc" "$work/closed/"
chmod 600 "$work/closed"
out=$(asUser "$calc" --domain-dir "$work/d0" "$work/closed/c300.hpc" 2>&1)
printf '%s' "$out" | grep -q "Permission denied" || fail "closed folder: $out"
chmod 755 "$work/closed"

# A pipe and oversized files are refused at once (the pipe would block a reader forever).
mkfifo "$work/p/pipe.hpc"
head -c 100000 /dev/zero | tr '\0' '1' > "$work/p/big.hpc"
for f in "$work/p/pipe.hpc" "$work/p/big.hpc" /dev/zero; do
  expectStatus 1 "refused $f" timeout 20 "$calc" --domain-dir "$work/d0" "$f"
done

# Without --domain-dir: the rows from memory, and the private temporary folder gone after the run.
mkdir -p "$work/tmp"
TMPDIR="$work/tmp" "$calc" --json "$work/p/c300.hpc" | grep -q '"SdF":\[\[' || fail "private folder: no domain rows"
[ -z "$(ls -A "$work/tmp")" ] || fail "private folder left behind: $(ls -A "$work/tmp")"

# No HOME, no data-folder variables and a TMPDIR that is not a folder: still runs.
touch "$work/not-a-folder"
expectStatus 0 "bare environment" env -u HOME -u XDG_DATA_HOME -u STRATIV_HPC_DATA_DIR TMPDIR="$work/not-a-folder" \
  "$calc" --domain-dir "$work/d0" "$work/p/c300.hpc"

# Two runs started together on one domain folder: every JSON line equals a solo run's.
mkdir -p "$work/many" "$work/shared"
for i in $(seq 0 39); do column $((250 + 10 * i)) $((400 + 10 * i)) $((500 + 37 * i)) $((20 + i)) > "$work/many/c$i.hpc"; done
"$calc" --json --domain-dir "$work/d0" "$work"/many/*.hpc > "$work/solo.json"
for round in 1 2 3; do
  "$calc" --json --domain-dir "$work/shared" "$work"/many/*.hpc > "$work/a.json" 2>&1 &
  "$calc" --json --domain-dir "$work/shared" "$work"/many/*.hpc > "$work/b.json" 2>&1 &
  wait
  cmp -s "$work/solo.json" "$work/a.json" || fail "shared folder, round $round: first run differs from a solo run"
  cmp -s "$work/solo.json" "$work/b.json" || fail "shared folder, round $round: second run differs from a solo run"
done

[ "$failures" = 0 ] && echo "all cases passed"
exit $((failures > 0))
