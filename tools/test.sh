#!/usr/bin/env bash
# Installs what is missing, builds Ostrel with its tests and runs every test through CTest.
# Tests build unoptimised and without debug information in their own folder: that halves the
# compile time, and the program's own build/ stays as tools/run.sh made it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O0 -DOSTREL_BUILD_TESTS=ON "$@" >/dev/null
cmake --build build-test -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build-test --output-on-failure -j"$(nproc)" -LE bench
