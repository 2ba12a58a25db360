#!/bin/sh
# Builds everything and runs every test. Needs no display: the window tests
# run offscreen or under their own Xvfb.
set -eu
cd "$(dirname "$0")/.."
sh scripts/deps.sh test
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSKOROSCHET_BUILD_TESTS=ON -DSKOROSCHET_BUILD_BENCH=ON >/dev/null
cmake --build build-test --parallel 2
cd build-test
ctest --output-on-failure --timeout 900
