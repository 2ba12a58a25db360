#!/bin/sh
# The README's build, on a machine with only what `deps.sh run` installs:
# the default configure needs no test framework (GoogleTest is hidden from
# it, as on a machine without libgtest-dev) and builds the programs alone;
# the tests and benchmarks are there only when asked for.
#   default_build_test.sh <source folder>
set -eu
. "$(dirname "$(readlink -f "$0")")/../scripts/checks.sh"
source=$(readlink -f "$1")
build=$(mktemp -d)
trap 'rm -rf "$build"' EXIT

# The generator cmake picks on Debian when none is named.
cmake -S "$source" -B "$build" -G "Unix Makefiles" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON >"$build/configure.log" 2>&1 ||
    fail "the default configure fails without GoogleTest: $(tail -5 "$build/configure.log")"
targets=$(cmake --build "$build" --target help | sed -n 's/^\.\.\. \([^ ]*\).*/\1/p')
for program in skoroschet skoroschet-cli; do
    echo "$targets" | grep -qx "$program" || fail "the default build lacks $program"
done
for left_out in cli_tests core_tests gui_tests stats_tests loop_bench; do
    echo "$targets" | grep -qx "$left_out" && fail "the default build builds $left_out"
done
[ -f "$build/CTestTestfile.cmake" ] && fail "the default build has tests"
finish "the default build is the programs alone, without a test framework"
