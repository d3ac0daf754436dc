#!/usr/bin/env bash
# Builds everything and runs every test:
#   1. the Release build (programs, windows, samples, benchmarks) with all tests, windows offscreen: the
#      optimiser's warnings are errors too (the everyday RelWithDebInfo build is what developers build);
#   2. everything again under AddressSanitizer and UndefinedBehaviorSanitizer, with all tests;
#   3. the fuzz targets (clang): the committed seeds replayed, then a short fuzzing run of each target.
# Any failure stops the script with a non-zero exit.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${KARVO_JOBS:-$(nproc)}

echo "== Release build with the benchmarks, and tests"
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKARVO_BUILD_BENCH=ON >/dev/null
cmake --build build-release -j "$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir build-release --output-on-failure -j "$jobs"

echo "== sanitizer build and tests"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKARVO_SANITIZE=ON -DKARVO_BUILD_BENCH=OFF \
  >/dev/null
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 QT_QPA_PLATFORM=offscreen \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

echo "== fuzz build: seeds replayed, then a short fuzzing run per target"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DKARVO_FUZZ=ON -DKARVO_BUILD_UI=OFF -DKARVO_BUILD_TESTS=OFF -DKARVO_BUILD_BENCH=OFF >/dev/null
cmake --build build-fuzz -j "$jobs"
ctest --test-dir build-fuzz/fuzz --output-on-failure -j "$jobs"
