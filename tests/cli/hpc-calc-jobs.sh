#!/usr/bin/env bash
# hpc-calc --jobs as a process: worker threads give the very output, error text,
# exit status and domain files of a run without them, over a folder mixing
# readable, faulty and unreadable projects; refused values; a closed standard
# output; a run stopped by SIGTERM leaves only whole lines.
#   hpc-calc-jobs.sh HPC_CALC EXAMPLES_DIR GENERATOR
set -u
calc=$(realpath "$1")
examples=$(realpath "$2")
generator=$(realpath "$3")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

mkdir -p "$work/projects"
python3 "$generator" "$work/projects" 240 7 0.15 >/dev/null || fail "generator"
cp "$examples"/* "$work/projects/"
printf 'not a project' >"$work/projects/zz-notes.txt"
files=("$work/projects"/*)
files+=("$work/projects/missing.hpc")

# Option sets: JSON and readable reports, both separators, a design point.
option_sets=(
  "--json --separator , --language 1"
  "--separator . --language 3"
  "--json --separator . --language 2 --design-point 1200,150"
)
for locale in C it_IT.UTF-8; do
  export LC_ALL=$locale
  for options in "${option_sets[@]}"; do
    # shellcheck disable=SC2086 # the option sets are word lists
    "$calc" $options --jobs 1 "${files[@]}" >"$work/one.out" 2>"$work/one.err"
    one=$?
    for jobs in 2 3 0; do
      # shellcheck disable=SC2086
      "$calc" $options --jobs "$jobs" "${files[@]}" >"$work/many.out" 2>"$work/many.err"
      many=$?
      [ "$one" = "$many" ] || fail "$locale $options --jobs $jobs: exit $many, one worker $one"
      cmp -s "$work/one.out" "$work/many.out" || fail "$locale $options --jobs $jobs: standard output differs"
      cmp -s "$work/one.err" "$work/many.err" || fail "$locale $options --jobs $jobs: standard error differs"
    done
  done
done
export LC_ALL=C
[ "$one" = 1 ] || fail "the unreadable files should give exit 1, got $one"

# A shared domain folder ends with the files of the last project, as without workers.
for jobs in 1 4; do
  mkdir -p "$work/domains$jobs"
  "$calc" --json --jobs "$jobs" --domain-dir "$work/domains$jobs" "${files[@]}" >"$work/shared$jobs.out" 2>&1
  echo "exit $?" >>"$work/shared$jobs.out"
done
cmp -s "$work/shared1.out" "$work/shared4.out" || fail "--domain-dir: output differs with workers"
diff -r "$work/domains1" "$work/domains4" >/dev/null || fail "--domain-dir: the folder's files differ with workers"

# Refused values: exit 1, the option and the value named, nothing calculated.
for value in x -1 1025 "" " 2" 2.0 +2 0x2 99999; do
  "$calc" --json --jobs "$value" "$examples/beam.hpc" >"$work/out" 2>"$work/err"
  status=$?
  [ "$status" = 1 ] || fail "--jobs \"$value\": exit $status, expected 1"
  grep -q -- "--jobs \"$value\"" "$work/err" || fail "--jobs \"$value\": refusal does not name it"
  [ ! -s "$work/out" ] || fail "--jobs \"$value\": something was calculated"
done
"$calc" --json "$examples/beam.hpc" --jobs >/dev/null 2>&1
[ $? = 1 ] || fail "--jobs without a value"

# A closed standard output: exit 1 with the reason, workers or not.
for jobs in 1 2; do
  "$calc" --json --jobs "$jobs" "${files[@]}" >&- 2>"$work/err"
  status=$?
  [ "$status" = 1 ] || fail "--jobs $jobs, closed standard output: exit $status"
  grep -q "standard output" "$work/err" || fail "--jobs $jobs, closed standard output: no reason"
done

# Stopped by SIGTERM: exit 143 and every line written whole. The signal comes
# once the run has written its first lines; a run that still ends first exits
# as a whole run over these files does (1, for the unreadable ones).
# Names relative to the projects' folder keep the long argument list short.
names=()
for f in "${files[@]:0:240}"; do names+=("${f##*/}"); done
big=()
for _ in $(seq 1 200); do big+=("${names[@]}"); done
(cd "$work/projects" && exec "$calc" --json --jobs 2 "${big[@]}") >"$work/stopped.out" 2>/dev/null &
pid=$!
for _ in $(seq 1 500); do
  [ -s "$work/stopped.out" ] && break
  sleep 0.01
done
kill -TERM "$pid"
wait "$pid"
status=$?
if [ "$status" = 143 ]; then
  python3 -c 'import json,sys
for line in open(sys.argv[1]): json.loads(line)' "$work/stopped.out" || fail "SIGTERM: a line was cut"
elif [ "$status" != 1 ]; then
  fail "SIGTERM: exit $status"
fi

[ "$failures" = 0 ] && echo "hpc-calc --jobs: all checks passed"
[ "$failures" = 0 ]
