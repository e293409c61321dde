#!/usr/bin/env bash
# Long randomized runs: builds the test configuration (AddressSanitizer + UndefinedBehaviorSanitizer)
# and builds RUNS random parameter records through the real plug-ins, split evenly over the eyeball,
# the head and the head rig, in chunks run side by side. A build that takes longer than
# QV_RANDOM_BUILD_SECONDS (default 60) counts as a hang (the checks after it are not timed), and so
# does a chunk that outlives its time limit. Exits non-zero on any failure; the logs of failing
# chunks are printed and kept in build/fuzz/<seed>/.
#
#   scripts/fuzz.sh RUNS [SEED]
#   QV_FUZZ_JOBS (default 4) chunks at a time, QV_FUZZ_CHUNK (default 250) runs per chunk.
set -uo pipefail
if [ $# -lt 1 ] || [ $# -gt 2 ] || ! [[ "$1" =~ ^[0-9]+$ ]] || { [ $# -eq 2 ] && ! [[ "$2" =~ ^[0-9]+$ ]]; }; then
  echo "usage: scripts/fuzz.sh RUNS [SEED]" >&2
  exit 2
fi
runs=$1
seed=${2:-$(date +%s)}
jobs=${QV_FUZZ_JOBS:-4}
chunk=${QV_FUZZ_CHUNK:-250}
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/test"
out="$root/build/fuzz/$seed"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DQV_SANITIZE=ON -DQV_TESTS=ON -DQV_BENCH=OFF >/dev/null || exit 1
cmake --build "$build" --target test_module -j "$jobs" >/dev/null || { echo "the build failed" >&2; exit 1; }
program="$build/bin/test_module"
rm -rf "$out"
mkdir -p "$out"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QV_RANDOM_BUILD_SECONDS=${QV_RANDOM_BUILD_SECONDS:-60}
# A chunk's own limit, in case the watchdog itself cannot act.
chunk_seconds=$(( chunk * 2 + 600 ))

# One chunk: runs [first, first + count) of one object's test; its log tells how it ended.
run_chunk() {
  local test=$1 first=$2 count=$3
  local log="$out/$test-$first.log"
  (cd "$build/tests" && QV_RANDOM_SEED=$seed QV_RANDOM_FIRST=$first QV_RANDOM_RUNS=$count \
     timeout --kill-after=10 "$chunk_seconds" "$program" --gtest_filter="*$test.*") >"$log" 2>&1
  local rc=$?
  if [ $rc -eq 124 ] || [ $rc -eq 137 ]; then echo "chunk timed out after ${chunk_seconds}s (a hang)" >>"$log"; fi
  echo "exit $rc" >>"$log"
}

tests=(RandomEyeballs RandomHeads RandomRigs)
per_test=$(( (runs + ${#tests[@]} - 1) / ${#tests[@]} ))
echo "fuzzing: seed $seed, $per_test runs for each of ${#tests[@]} objects, $jobs chunks of up to $chunk at a time"
start=$(date +%s)
for test in "${tests[@]}"; do
  for (( first = 0; first < per_test; first += chunk )); do
    count=$(( per_test - first < chunk ? per_test - first : chunk ))
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n; done
    run_chunk "$test" "$first" "$count" &
  done
done
wait

failed=0
for log in "$out"/*.log; do
  if ! grep -q '^exit 0$' "$log"; then
    failed=$((failed + 1))
    echo "=== $(basename "$log" .log) failed ==="
    grep -v '^\[ *\(RUN\|OK\|==========\|----------\) *\]' "$log" | head -200
  fi
done
for test in "${tests[@]}"; do
  built=$(cat "$out/$test"-*.log | awk '/ records built$/ { n += $1; seen = 1 } END { if (seen) print n }')
  echo "$test: $per_test runs${built:+, $built built}"
done
echo "seed $seed: $failed failing chunks, $(( $(date +%s) - start )) s; logs in $out"
[ $failed -eq 0 ]
