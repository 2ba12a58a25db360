#!/bin/sh
# Builds the fuzz targets with clang (tests/fuzz/CMakeLists.txt) and runs
# each over its seeds and regression cases, then fuzzes it for a while:
#   run.sh [SECONDS] [BUILD]
# SECONDS a target (60 unless given), in BUILD (build-fuzz/ unless given).
# New inputs gather in BUILD/corpus/<target>/, kept for the next run; an
# input that finds a fault is left in BUILD/faults/ and the script fails:
# copy it into regressions/<target>/ once the fault is mended.
set -eu
here=$(dirname "$(readlink -f "$0")")
seconds=${1:-60}
build=${2:-$here/../../build-fuzz}
CC=clang CXX=clang++ cmake -S "$here" -B "$build" >/dev/null
cmake --build "$build" --parallel 2 --target report_fuzzer command_line_fuzzer >/dev/null
mkdir -p "$build/faults"
for target in report command_line; do
    fuzzer="$build/${target}_fuzzer"
    corpus="$build/corpus/$target"
    mkdir -p "$corpus"
    options="-dict=$here/$target.dict -timeout=10 -rss_limit_mb=2048 -max_len=65536 -artifact_prefix=$build/faults/${target}-"
    echo "$target: the seeds and every regression case"
    # shellcheck disable=SC2086
    "$fuzzer" $options -runs=0 "$here/seeds/$target" "$here/regressions/$target" 2>"$build/$target.log" ||
        { tail -40 "$build/$target.log"; exit 1; }
    echo "$target: fuzzing for $seconds s"
    # shellcheck disable=SC2086
    "$fuzzer" $options -max_total_time="$seconds" -print_final_stats=1 "$corpus" "$here/seeds/$target" \
        "$here/regressions/$target" 2>"$build/$target.log" || { tail -40 "$build/$target.log"; exit 1; }
    grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb' "$build/$target.log" | sed "s/^/$target: /"
done
