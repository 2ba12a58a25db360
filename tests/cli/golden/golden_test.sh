#!/bin/bash
# Every report the command-line program writes, from the fake machine's
# fixed measurements, against the files in expected/: the text on standard
# output and error, each format in a file, a measurement on every CPU in
# each format, an interrupted one, and compare's result and check's answer
# in each of their formats. The formats are the ones the program lists, so
# a new one brings its golden files. A change of output shows as a change
# of these files in review.
#   golden_test.sh            compare with expected/
#   golden_test.sh --update   rewrite expected/ from this build
# with FAKE_MACHINE (the program on a fake /proc and /sys and clock) and
# FAKETIME_LIBRARY in the environment. The time of day is frozen and the
# time zone fixed, so every timestamp is the same at each run.
set -u
here=$(dirname "$(readlink -f "$0")")
. "$here/../../scripts/checks.sh"
expected="$here/expected"
FAKE_MACHINE=$(readlink -f "$FAKE_MACHINE")

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT
actual="$work/actual"
mkdir "$actual"

# A machine that warns of its governor, battery and hypervisor, with two
# CPUs and the frequency of each.
root="$work/root"
mkdir -p "$root/proc/sys/kernel" "$root/sys/hypervisor" "$root/sys/class/power_supply/BAT0" \
    "$root/sys/devices/system/clocksource/clocksource0" "$root/sys/devices/system/cpu"
printf 'processor\t: 0\nmodel name\t: Fake CPU @ 2.00GHz\nflags\t\t: fpu\ncpu MHz\t\t: 2000.000\n\n' >"$root/proc/cpuinfo"
printf 'processor\t: 1\nmodel name\t: Fake CPU @ 2.00GHz\nflags\t\t: fpu\ncpu MHz\t\t: 1800.000\n' >>"$root/proc/cpuinfo"
printf '0.10 0.20 0.30 1/100 4242\n' >"$root/proc/loadavg"
printf 'cpu  0 0 0 0 0 0 0 0 0 0\ncpu0 0 0 0 0 0 0 0 0 0 0\ncpu1 0 0 0 0 0 0 0 0 0 0\n' >"$root/proc/stat"
echo Linux >"$root/proc/sys/kernel/ostype"
echo 6.1.0-golden >"$root/proc/sys/kernel/osrelease"
echo x86_64 >"$root/proc/sys/kernel/arch"
echo tsc >"$root/sys/devices/system/clocksource/clocksource0/current_clocksource"
echo kvm >"$root/sys/hypervisor/type"
echo Battery >"$root/sys/class/power_supply/BAT0/type"
echo Discharging >"$root/sys/class/power_supply/BAT0/status"
echo 0-1 >"$root/sys/devices/system/cpu/online"
for cpu in 0 1; do
    mkdir -p "$root/sys/devices/system/cpu/cpu$cpu/cpufreq" "$root/sys/devices/system/cpu/cpu$cpu/topology" \
        "$root/sys/devices/system/cpu/cpu$cpu/thermal_throttle"
    echo powersave >"$root/sys/devices/system/cpu/cpu$cpu/cpufreq/scaling_governor"
    echo $((2000000 - 200000 * cpu)) >"$root/sys/devices/system/cpu/cpu$cpu/cpufreq/scaling_cur_freq"
    echo 0-1 >"$root/sys/devices/system/cpu/cpu$cpu/topology/thread_siblings_list"
    echo $((3 * cpu)) >"$root/sys/devices/system/cpu/cpu$cpu/thermal_throttle/core_throttle_count"
done
mkdir -p "$root/sys/devices/system/cpu/cpufreq"
echo 1 >"$root/sys/devices/system/cpu/cpufreq/boost"
echo >"$root/sys/devices/system/cpu/isolated"

# Other processes, with pids above any machine's pid_max so that none is the
# program's own, and a second of /proc/stat later: at the end of each run
# (and of check's look), a build has used CPU time and the sibling thread
# of each CPU was busy 4 % of the time.
# process <pid> <command> <user ticks> <root>
process() {
    mkdir -p "$4/proc/$1"
    echo "$1 ($2) R 1 1 1 0 -1 4194560 100 0 0 0 $3 0 0 0 20 0 1 0 100 1000000 100 0 1 1 0 0 0 0 0 0 0 0 0 0 17 0 0 0" >"$4/proc/$1/stat"
}
root_end="$work/root-end"
cp -r "$root" "$root_end"
printf 'cpu  8 0 0 192 0 0 0 0 0 0\ncpu0 4 0 0 96 0 0 0 0 0 0\ncpu1 4 0 0 96 0 0 0 0 0 0\n' >"$root_end/proc/stat"
process 5000001 make 0 "$root"
process 5000001 make 92 "$root_end"
process 5000002 cc1plus 10 "$root"
process 5000002 cc1plus 55 "$root_end"
process 5000003 cc1plus 0 "$root"
process 5000003 cc1plus 30 "$root_end"
process 5000004 "Web Content" 0 "$root"
process 5000004 "Web Content" 12 "$root_end"
process 5000005 sleeper 7 "$root"
process 5000005 sleeper 7 "$root_end"

export FAKE_ROOT="$root/" FAKE_ROOT_END="$root_end/" FAKE_HOST=golden-host TZ=MSK-3 LC_ALL=C

# Five runs: the second lost CPU time, the fourth is an outlier.
five_counts=9300000,9310000,9290000,8000000,9305000
five_shares=1,0.9,1,1,0.999

# The program by the name it is installed under, so that the reports'
# command lines do not name the build folder.
# Only the program's clock is frozen: the test's own waits need time to
# pass. The fake machine's process may use the CPUs in $cpus, its own CPU
# $fake_cpu unless set, whichever this one may really use: no real CPU is
# named. become_program replaces the shell
# it runs in, so that ( become_program ... ) & leaves the program's own
# process id in $!.
fake_cpu=0
become_program() {
    FAKE_CPUS=${cpus:-$fake_cpu} FAKETIME="2026-12-17 06:00:00" FAKETIME_DONT_FAKE_MONOTONIC=1 \
        LD_PRELOAD="$FAKETIME_LIBRARY" exec -a skoroschet-cli "$FAKE_MACHINE" "$@"
}
program() { (become_program "$@"); }
formats=$(format_names program) || fail "the program lists no formats"
compare_formats=$(format_names program compare) || fail "compare lists no formats"
check_formats=$(format_names program check) || fail "check lists no formats"

# record <case> <command...>: runs the command in a folder of its own and
# writes its exit code, standard output and error, and every file it left,
# to the case's file.
record() {
    name=$1; shift
    mkdir -p "$work/$name"
    (cd "$work/$name" && "$@" >"$work/$name.out" 2>"$work/$name.err")
    status=$?
    {
        echo "== exit $status"
        echo "== standard output"; cat "$work/$name.out"
        echo "== standard error"; cat "$work/$name.err"
        for file in $(cd "$work/$name" && ls -A); do
            echo "== file $file"; cat "$work/$name/$file"
        done
    } >"$actual/$name"
}

measure() { FAKE_COUNTS=$five_counts FAKE_CPU_SHARES=$five_shares program -n 5 --warmup 1 --cpu "$fake_cpu" "$@"; }
record text measure
# In a UTF-8 locale the sparkline is drawn with block characters; seven
# runs give the medians their intervals.
seven_runs() {
    FAKE_COUNTS=$five_counts,9302000,9301000 FAKE_CPU_SHARES=$five_shares program -n 7 --warmup 1 --cpu "$fake_cpu" "$@"
}
LC_ALL=C.UTF-8 record text_utf8 seven_runs
# Every other format in a file.
for format in $formats; do
    [ -e "$actual/$format" ] || record "$format" measure -q --format "$format" -o "report.$format"
done
record json_file measure -q --format markdown -o report.md --json-file report.json
record no_process_names measure -q --format csv --no-process-names

# On both CPUs, the second 6 % slower than the first.
each_cpu() {
    FAKE_COUNTS=9300000,9310000,9290000,9305000,8740000,8750000,8730000,8745000 cpus=0,1 program -n 4 --each-cpu "$@"
}
record each_cpu_text each_cpu
for format in $formats; do
    [ -e "$actual/each_cpu_$format" ] || record "each_cpu_$format" each_cpu -q --format "$format"
done

# On both CPUs at once, the second 6 % slower than the first.
all_cpus() {
    FAKE_COUNTS=9300000,9310000,9290000 FAKE_COUNTS_CPU1=8740000,8750000,8730000 cpus=0,1 program -n 3 --all-cpus "$@"
}
record all_cpus_text all_cpus
for format in $formats; do
    [ -e "$actual/all_cpus_$format" ] || record "all_cpus_$format" all_cpus -q --format "$format"
done

# SIGTERM in the third of five runs, which would last a minute: the two
# that ended are reported.
interrupted() {
    (become_program -n 5 --cpu "$fake_cpu" "$@") &
    pid=$!
    wait_for 100 grep -qx 3 runs || { echo "the third run never started"; kill -9 "$pid"; }
    kill -TERM "$pid"
    wait "$pid"
}
for format in text json; do
    FAKE_RUN_MILLISECONDS=20,20,60000 FAKE_RUN_LOG=runs record "interrupted_$format" interrupted --format "$format"
done

# Reports to compare: BASE, OTHER 3 % faster, and three runs too few.
mkdir "$work/compare"
(
    cd "$work/compare"
    FAKE_COUNTS=9300000,9310000,9290000,9305000,9302000 program -n 5 --json -q >base.json
    FAKE_COUNTS=9600000,9610000,9590000,9605000,9602000 program -n 5 --json -q >faster.json
    FAKE_COUNTS=9300000,9310000,9290000 program -n 3 --json -q >three.json
)
compare() { (cd "$work/compare" && program compare "$@"); }
record compare_text compare base.json faster.json three.json
record compare_json compare --json base.json faster.json three.json
# -o names a file in the case's own folder, which compare() leaves for the reports' one.
record compare_html compare base.json faster.json three.json -o "$work/compare_html/compared.html"
for format in $compare_formats; do
    [ -e "$actual/compare_$format" ] || record "compare_$format" compare --format "$format" base.json faster.json three.json
done
record compare_all_runs compare --all-runs --fail-if-slower 1 faster.json base.json

# check on the same machine: not ready, for the build, the governor and the
# battery; and on one with nothing in the way.
record check_text program check --cpu "$fake_cpu"
record check_json program check --cpu "$fake_cpu" --json
record check_file program check --cpu "$fake_cpu" -o answer.json
record check_format_text program check --cpu "$fake_cpu" --format text
for format in $check_formats; do
    [ -e "$actual/check_$format" ] || record "check_$format" program check --cpu "$fake_cpu" --format "$format"
done
quiet="$work/quiet"
mkdir -p "$quiet/proc" "$quiet/sys/devices/system/cpu/cpu0/cpufreq"
printf '0.05 0.10 0.20 1/100 4242\n' >"$quiet/proc/loadavg"
echo performance >"$quiet/sys/devices/system/cpu/cpu0/cpufreq/scaling_governor"
FAKE_ROOT="$quiet/" FAKE_ROOT_END="$quiet/" record check_ready program check --cpu "$fake_cpu"

# A hostile machine: a host name and a busy process's name that would set a
# terminal's title, hold a line end, markup and a right-to-left override;
# every format of each command writes them, and none lets a control or a
# bidirectional control through (JSON, for scripts, keeps the override as
# the name holds it).
hostile_root="$work/hostile-root"
hostile_root_end="$work/hostile-root-end"
cp -r "$root" "$hostile_root"
cp -r "$root_end" "$hostile_root_end"
hostile_name=$(printf 'sp\033]0;PWN\007n\nner <b>|*x*{x}\342\200\256')
process 5000006 "$hostile_name" 0 "$hostile_root"
process 5000006 "$hostile_name" 95 "$hostile_root_end"
hostile() {
    measure
    for format in $formats; do
        [ "$format" = text ] || measure -q --format "$format" -o "report.$format" || return
    done
    cp "$work/compare/faster.json" '<b>*_x_*.json'
    for format in $compare_formats; do
        program compare --format "$format" report.json '<b>*_x_*.json' -o "compare.$format" || return
    done
    rm '<b>*_x_*.json'
    for format in $check_formats; do
        program check --cpu "$fake_cpu" --format "$format" -o "check.$format"
    done
}
FAKE_ROOT="$hostile_root/" FAKE_ROOT_END="$hostile_root_end/" \
    FAKE_HOST=$(printf 'evil\033]0;PWN\007<b>*x*{x}|_y_\342\200\256') record hostile hostile
controls='[\x00-\x08\x0B\x0C\x0E-\x1F\x7F]|\r(?!\n)|\xC2[\x80-\x9F]'
bidi='\xE2\x80[\x8E\x8F\xAA-\xAE]|\xE2\x81[\xA6-\xA9]|\xD8\x9C'
for file in "$work/hostile.out" "$work/hostile.err" "$work"/hostile/*; do
    case $file in *.json) pattern=$controls ;; *) pattern="$controls|$bidi" ;; esac
    perl -0777 -ne "exit 1 if /$pattern/" "$file" || fail "a control reaches $(basename "$file") raw"
done
grep -q 'PWN' "$work/hostile/report.html" || fail "the hostile names are not in the report"

# The help and a usage error of each command.
record help program --help
record usage_error program --runs 0
record compare_help program compare --help
record compare_usage_error program compare --frobnicate base.json
record check_help program check --help
record check_usage_error program check --cpu 99

if [ "${1:-}" = --update ]; then
    rm -rf "$expected"
    cp -r "$actual" "$expected"
    echo "rewrote $expected"
    exit 0
fi
if ! diff -ru "$expected" "$actual"; then
    fail "the reports differ from $expected (golden_test.sh --update rewrites them)"
fi
finish "every report as the golden files have it"
