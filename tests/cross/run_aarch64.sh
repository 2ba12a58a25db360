#!/bin/sh
# Cross-builds the core and the statistics and their tests for aarch64 and runs them under
# qemu-user: the same tables must hold where the software model does the
# extended arithmetic.
set -eu
here=$(dirname "$(readlink -f "$0")")
build=${1:-$here/../../build-aarch64}
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$here/../../cmake/aarch64-linux-gnu.cmake" >/dev/null
cmake --build "$build" --parallel 2 --target core_tests stats_tests >/dev/null
for tests in core/core_tests cli/stats/stats_tests; do
    file "$build/tests/$tests" | grep -q "ARM aarch64" || { echo "$tests: not an aarch64 build"; exit 1; }
done
# Every test is an entry of its own: they run side by side on the CPUs this
# process may use.
exec ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
