#!/usr/bin/env bash
# compare-hpc-calc.sh OLD NEW FOLDER [NEW_OPTION...]: runs two builds of hpc-calc over every
# project in FOLDER with several option sets (JSON and readable report, both
# separators, every language, design points), each with and without
# --domain-dir, and compares standard output and error, the exit status and the
# domain files left behind. Options after FOLDER are given to the new build
# only (e.g. --jobs 2: workers must not change a byte). Prints one line per
# difference and a summary; exits 1 when anything differs.
set -u
old=$1 new=$2 folder=$3
shift 3
new_only=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
files=("$folder"/*)
diffs=0 runs=0
option_sets=(
  "--json --separator , --language 1"
  "--json --separator . --language 3"
  "--separator , --language 2"
  "--separator . --language 1"
  "--json --separator , --language 0"
  "--json --separator . --language 2 --design-point 1200,150"
  "--separator , --language 3 --design-point -300,80"
)
for options in "${option_sets[@]}"; do
  for shared in no yes; do
    rm -rf "$work/old" "$work/new"
    mkdir -p "$work/old" "$work/new"
    old_extra=() new_extra=("${new_only[@]}")
    if [ "$shared" = yes ]; then old_extra=(--domain-dir "$work/old"); new_extra+=(--domain-dir "$work/new"); fi
    # shellcheck disable=SC2086 # the option sets are word lists
    "$old" $options "${old_extra[@]}" "${files[@]}" >"$work/old.out" 2>&1
    old_status=$?
    # shellcheck disable=SC2086
    "$new" $options "${new_extra[@]}" "${files[@]}" >"$work/new.out" 2>&1
    new_status=$?
    runs=$((runs + 1))
    if [ "$old_status" != "$new_status" ] || ! cmp -s "$work/old.out" "$work/new.out" ||
      ! diff -r -q "$work/old" "$work/new" >/dev/null; then
      echo "differs: $options, --domain-dir $shared, exit $old_status / $new_status"
      diffs=$((diffs + 1))
    fi
  done
done
echo "runs=$runs differences=$diffs projects=${#files[@]}"
[ "$diffs" = 0 ]
