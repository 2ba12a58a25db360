#!/bin/sh
# Cross-builds the core and its tests for aarch64 and runs them under
# qemu-user: the same tables must hold where the software model does the
# extended arithmetic.
set -eu
here=$(dirname "$(readlink -f "$0")")
build=${1:-$here/../../build-aarch64}
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$here/../../cmake/aarch64-linux-gnu.cmake" >/dev/null
cmake --build "$build" --parallel 2 --target core_tests >/dev/null
file "$build/tests/core/core_tests" | grep -q "ARM aarch64" || { echo "not an aarch64 build"; exit 1; }
exec ctest --test-dir "$build" --output-on-failure
