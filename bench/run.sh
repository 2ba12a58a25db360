#!/bin/sh
# Builds and runs the benchmarks; prints one table.
set -eu
cd "$(dirname "$0")/.."
sh scripts/deps.sh test
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DSKOROSCHET_BUILD_TESTS=OFF -DSKOROSCHET_BUILD_BENCH=ON >/dev/null
cmake --build build-bench --parallel 2 --target loop_bench >/dev/null
echo "TZ=${TZ:-(system)}"
./build-bench/bench/loop_bench
