#!/usr/bin/env bash
# Builds the Debian package of KARVO into build-pkg/ (optimised, stripped, without tests or benchmarks).
# Install it with: sudo apt install ./build-pkg/karvo_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${KARVO_JOBS:-$(nproc)}"
# Debian's usual hardening (fortified functions, stack protector, read-only relocations, immediate binding).
CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS) -Wl,-z,now"
export CXXFLAGS LDFLAGS
cmake -S . -B build-pkg -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKARVO_BUILD_TESTS=OFF -DKARVO_BUILD_BENCH=OFF
cmake --build build-pkg -j "$jobs"
(cd build-pkg && cpack -G DEB)
ls build-pkg/karvo_*.deb
