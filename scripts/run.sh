#!/usr/bin/env bash
# Builds the programs and shows a sample game's draw list.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"
exec build/bin/PMKARVO "build/bin/samples/#XNYLOT.KRV"
