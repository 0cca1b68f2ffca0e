#!/usr/bin/env bash
# Runs every fuzz target of the fuzz preset's build on its corpus for SECONDS seconds each
# (default 3): ./test runs it briefly so that a broken fuzz build or a reader that crashes
# fails CI; run it longer by hand to search. New inputs go to a scratch directory, the
# committed corpus stays as it is. Prints each target's runs and coverage.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-3}
bin=build/fuzz/fuzz
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0
found=0
for target in "$bin"/fuzz_*; do
  [ -x "$target" ] || continue
  found=1
  name=$(basename "$target")
  mkdir -p "$scratch/$name"
  log="$scratch/$name.log"
  if "$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 \
       "$scratch/$name" "fuzz/corpus/$name" >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    cov=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$log" | tail -1)
    echo "$name: $runs runs, $cov"
  else
    echo "fuzz target $name failed:" >&2
    tail -40 "$log" >&2
    failed=1
  fi
done
if [ "$found" -eq 0 ]; then
  echo "no fuzz targets in $bin: build them with cmake --preset fuzz && cmake --build --preset fuzz" >&2
  exit 1
fi
exit "$failed"
