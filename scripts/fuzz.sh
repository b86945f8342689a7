#!/usr/bin/env bash
# Runs the fuzz targets for the given number of seconds each, all at once (one process per
# target), then merges what they found into fuzz/corpus/<target> in minimised form: only inputs
# that add coverage are kept, and a corpus that grew beyond $MAX_CORPUS files is minimised as a
# whole. A crash input is kept in fuzz/crashes/<target>. Prints executions, coverage and corpus
# size per target; exits 1 when a target crashed.
#   scripts/fuzz.sh <seconds> [target ...]    (targets: the names of fuzz/*.cpp; default all)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:?usage: scripts/fuzz.sh <seconds> [target ...]}
shift
MAX_CORPUS=${MAX_CORPUS:-300}

if [ $# -eq 0 ]; then
  set -- $(cd "$root/fuzz" && ls *.cpp | sed 's/\.cpp$//')
fi
[ $# -le 8 ] || { echo "at most 8 targets at once" >&2; exit 2; }

cd "$root"
[ -f build/fuzz/build.ninja ] || cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j6 >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
logs=build/fuzz/logs
mkdir -p "$logs"

run_target() {
  local target=$1 program=build/fuzz/fuzz/fuzz_$1
  local found=$work/$target corpus=fuzz/corpus/$target crashes=fuzz/crashes/$target
  mkdir -p "$found" "$corpus" "$crashes"
  # New inputs go to the scratch folder; the corpus is only read.
  local status=0
  "$program" -max_total_time="$seconds" -max_len=2048 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$crashes/" "$found" "$corpus" >"$logs/$target.log" 2>&1 || status=$?
  "$program" -merge=1 -use_counters=0 "$corpus" "$found" >"$logs/$target.merge.log" 2>&1
  if [ "$(ls "$corpus" | wc -l)" -gt "$MAX_CORPUS" ]; then
    local smaller=$work/$target.min
    mkdir -p "$smaller"
    "$program" -merge=1 -use_counters=0 "$smaller" "$corpus" >>"$logs/$target.merge.log" 2>&1
    rm -f "$corpus"/*
    cp "$smaller"/* "$corpus"/
  fi
  return $status
}

pids=()
for target in "$@"; do
  [ -f "fuzz/$target.cpp" ] || { echo "no fuzz target $target" >&2; exit 2; }
  run_target "$target" &
  pids+=($!)
done

failed=0
for i in "${!pids[@]}"; do
  target=${@:i+1:1}
  if wait "${pids[$i]}"; then result=ok; else result=CRASHED; failed=1; fi
  executions=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$logs/$target.log" | grep -o '[0-9]*$' || true)
  coverage=$(grep -o 'cov: [0-9]*' "$logs/$target.log" | tail -1 | grep -o '[0-9]*$' || true)
  features=$(grep -o 'ft: [0-9]*' "$logs/$target.log" | tail -1 | grep -o '[0-9]*$' || true)
  printf '%-12s %-8s executions %-10s coverage %-6s features %-6s corpus %s files\n' "$target" "$result" \
    "${executions:-?}" "${coverage:-?}" "${features:-?}" "$(ls "fuzz/corpus/$target" | wc -l)"
done
exit $failed
