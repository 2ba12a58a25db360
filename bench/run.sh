#!/bin/sh
# Builds and runs every benchmark: the counting loop, start-up and memory of
# the program against a minimal Qt window (under Xvfb), the repeatability of
# five 10-second runs, the cost of the command-line program's progress line,
# where the run-to-run spread comes from, what could slow the program's run
# what the per-run process evidence costs, and compare's reading of
# reports of the largest size against a plain parse of them, the two
# figures of a run on a shared CPU, and the runs on all CPUs at once against
# each alone. Takes about forty-five minutes, twenty-five of them for the
# spread.
set -eu
cd "$(dirname "$0")/.."
sh scripts/deps.sh test
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DSKOROSCHET_BUILD_TESTS=OFF -DSKOROSCHET_BUILD_BENCH=ON >/dev/null
cmake --build build-bench --parallel 2 >/dev/null
bench=build-bench/bench

echo "== the counting loop"
./$bench/loop_bench

echo
echo "== start-up and memory under Xvfb (program / minimal window)"
text_window=$(mktemp)
trap 'rm -f "$text_window"' EXIT
printf '#!/bin/sh\nexec %s --text\n' "$(readlink -f $bench/minimal_window)" >"$text_window"
chmod +x "$text_window"
xvfb-run -a -s "-screen 0 1280x1024x24" sh -c "
    ./$bench/startup_bench $bench/first_frame_probe.so build-bench/skoroschet $bench/minimal_window 9 2>/dev/null
    echo '-- against a minimal window that also shows one line of text'
    ./$bench/startup_bench $bench/first_frame_probe.so build-bench/skoroschet $text_window 9 2>/dev/null | tail -2"

echo
echo "== repeatability: five 10-second runs on one core"
./$bench/repeat_bench

echo
echo "== the command-line program's progress line against none"
./$bench/progress_bench

echo
echo "== compare on two reports of 1000 runs, beside reading them and the program's start"
sh bench/compare_command_bench.sh build-bench/skoroschet-cli

echo
echo "== the HTML report of 1000 runs beside the JSON one"
./$bench/report_format_bench

echo
echo "== compare's reading of 32 MiB reports of five shapes, with every check, beside nlohmann's plain parse"
echo "   (the goal: at most 2 x on every shape)"
./$bench/report_reader_bench

echo "== the spread of 10-second runs: bare loops, the program, sysbench and the program file, idle and busy,"
echo "   every other round the other way round"
echo "   (a sitting: its rows, with the two goals, go into bench/sittings.md)"
./$bench/spread_bench --program build-bench/skoroschet-cli

echo
echo "== the two figures on a CPU alone and shared with a spinner, in turns ABBA"
echo "   (a sitting: its rows, with the goals, go into bench/sittings.md)"
./$bench/shared_cpu_bench

echo
echo "== the runs on every separate core at once against each alone, in turns ABBA: skew and the total"
echo "   (a sitting: its tables, with the goals, go into bench/sittings.md)"
./$bench/all_cpus_bench

echo
echo "== what could slow the program's run against the bare loop: variants side by side"
./$bench/spread_causes_bench

echo
echo "== the cost of the per-run process evidence with 1,000 processes"
./$bench/process_evidence_bench

echo
echo "== what the spread is made of: 100-ms turns per CPU second, and the stack's place in its page"
./$bench/spread_sources_bench
