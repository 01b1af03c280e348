#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz harnesses with clang and libFuzzer (address and undefined-behaviour sanitizers
# on) in build-clang/, runs every harness for SECONDS at once, and prints one line per harness:
#   fuzz: NAME execs N crashes C
# Usage: fuzz/run_fuzz.sh ROOT SECONDS
# Environment: FUZZ_OUT (default ROOT/build-clang/fuzz-out) holds each harness's growing corpus,
# log and crash files; FUZZ_WORKERS (default 1) processes per harness; FUZZ_ONLY a space-separated
# subset of harness names; FUZZ_BUILD (default ROOT/build-clang) the build folder.
set -euo pipefail
root=$1
seconds=${2:-600}
out=${FUZZ_OUT:-$root/build-clang/fuzz-out}
workers=${FUZZ_WORKERS:-1}
build=${FUZZ_BUILD:-$root/build-clang}

# Comparison tracing is left out: the world's scans compare every cell several times a step, which
# made tracing most of the run time, and the few keywords the readers look for are in the seeds.
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUARRION_SANITIZE=ON -DQUARRION_LIBFUZZER=ON -DQUARRION_BENCHMARKS=OFF \
  "-DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link -fno-sanitize-coverage=trace-cmp" >/dev/null
cmake --build "$build" --target fuzz_harnesses -j 4 >/dev/null

names=()
for program in "$build"/fuzz/*_fuzz; do
  name=$(basename "$program" _fuzz)
  if [ -n "${FUZZ_ONLY:-}" ] && [[ " $FUZZ_ONLY " != *" $name "* ]]; then continue; fi
  names+=("$name")
done

# Crash files of this run are the ones newer than this mark; older ones stay until they are fixed.
mkdir -p "$out"
stamp=$out/.started
touch "$stamp"

for name in "${names[@]}"; do
  mkdir -p "$out/$name/corpus" "$out/$name/crashes"
  # fork mode goes on after a crash, so that one find does not end the whole run.
  "$build/fuzz/${name}_fuzz" -fork="$workers" -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
    -timeout=10 -rss_limit_mb=2048 -max_total_time="$seconds" \
    -artifact_prefix="$out/$name/crashes/" "$out/$name/corpus" "$root/fuzz/corpus/$name" \
    >"$out/$name/log" 2>&1 &
done
wait

status=0
for name in "${names[@]}"; do
  execs=$(grep -oE '^#[0-9]+:' "$out/$name/log" | tail -1 | tr -d '#:')
  crashes=$(find "$out/$name/crashes" -type f -newer "$stamp" | wc -l)
  echo "fuzz: $name execs ${execs:-0} crashes $crashes"
  [ "$crashes" -eq 0 ] || status=1
done
exit $status
