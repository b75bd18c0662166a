#!/usr/bin/env bash
# Rewrites the expected batch-calculator output of every example project.
# Run it only after checking that a change of the results is intended, and
# review the diff of tests/data/golden/ before committing it.
set -euo pipefail
cd "$(dirname "$0")/../.."
calc=${1:-build/src/cli/hpc-calc}
domains=$(mktemp -d)
for f in examples/*.hpc examples/*.hpcf; do
  [ -e "$f" ] || continue
  name=$(basename "$f")
  "$calc" --json --separator , --language 1 --domain-dir "$domains" "$f" > "tests/data/golden/$name.json" || true
  "$calc" --separator , --language 1 --domain-dir "$domains" "$f" > "tests/data/golden/$name.txt" || true
done
rm -rf "$domains"
