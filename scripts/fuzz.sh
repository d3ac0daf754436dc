#!/usr/bin/env bash
# Fuzzes one target (or every target) for a long while, on several cores, keeping what it finds:
#   bash scripts/fuzz.sh [TARGET] [SECONDS] [WORKERS]
#   bash scripts/fuzz.sh fuzz_load_tickets 3600 8
# TARGET is one of the fuzz_* programs (default: all of them in turn), SECONDS the time per target (default
# 600), WORKERS the parallel fuzzing processes (default: half the cores): independent fuzzers sharing one
# corpus (libFuzzer's -jobs/-workers; its -fork mode was several times slower here, as every restart reloads
# the corpus). The corpus grows in build-fuzz/fuzz/work/<seeds>/corpus, worker N logs to fuzz-N.log there, and
# a crash leaves its input in build-fuzz/fuzz/work/<seeds>/crashes.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
seconds=${2:-600}
workers=${3:-$(( $(nproc) / 2 > 0 ? $(nproc) / 2 : 1 ))}

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DKARVO_FUZZ=ON -DKARVO_BUILD_UI=OFF -DKARVO_BUILD_TESTS=OFF -DKARVO_BUILD_BENCH=OFF >/dev/null
cmake --build build-fuzz -j "$(nproc)"

# Each target's seed folder is named after the target without its "fuzz_" prefix.
targets=("${1:-}")
if [ -z "${targets[0]}" ]; then
  mapfile -t targets < <(find build-fuzz/bin -maxdepth 1 -name 'fuzz_*' -type f -printf '%f\n' | sort)
fi
# A long run keeps no allocation stacks: with them the sanitizer's records grow with every run (the profile
# target went past 1 GB in 20 minutes; without them it stays at the quarantine's size, and the store itself
# holds nothing between runs). A crash is replayed with the stacks: build-fuzz/bin/<target> <crash file>.
export ASAN_OPTIONS=${ASAN_OPTIONS:-malloc_context_size=0}
for target in "${targets[@]}"; do
  seeds=${target#fuzz_}
  work=build-fuzz/fuzz/work/$seeds
  mkdir -p "$work/corpus" "$work/crashes"
  echo "== $target: $seconds s on $workers workers"
  (cd "$work" && "$root/build-fuzz/bin/$target" -jobs="$workers" -workers="$workers" -max_total_time="$seconds" \
    -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$root/$work/crashes/" corpus "$root/fuzz/seeds/$seeds")
  grep -h "^Done\|ERROR" "$work"/fuzz-*.log || true
done
