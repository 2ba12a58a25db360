#!/bin/bash
# The command-line program file as scripts and people use it: its JSON report
# against the core's arithmetic, the text report, progress on a terminal
# only, the answer to bad input, the end on SIGINT and SIGTERM, and that it
# needs no display library. Runs are sped up tenfold with libfaketime, so a
# 10-second run takes one second.
set -u
program=$(readlink -f "$1")
json_check=$(readlink -f "$2")
faketime_library=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Background jobs of a script ignore SIGINT unless job control is on.
set -m

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
ok() { echo "ok: $*"; }
sped_up() { FAKETIME="+0 x10" LD_PRELOAD="$faketime_library" "$@"; }

# No library of Qt Gui or Widgets, X, Wayland or OpenGL, directly or through
# another library.
display_libraries='libQt6(Gui|Widgets|OpenGL|DBus|XcbQpa)|libX|libxcb|wayland|libGL|libEGL|libxkb'
needed=$(readelf -d "$program" | grep NEEDED)
if echo "$needed" | grep -Eq "$display_libraries"; then fail "needs a display library: $needed"; else ok "needs no display library directly"; fi
echo "$needed" | grep -q 'libQt6Core' || fail "does not link Qt Core: $needed"
if ldd "$program" | grep -Eq "$display_libraries"; then fail "loads a display library: $(ldd "$program")"; else ok "loads no display library"; fi

# JSON: three runs, no display, checked against the core.
if sped_up env -u DISPLAY -u WAYLAND_DISPLAY "$program" --runs 3 --json >"$work/report.json" 2>"$work/err"; then
    "$json_check" 3 <"$work/report.json" || fail "the JSON report disagrees with the core"
    [ -s "$work/err" ] && fail "--json wrote to standard error: $(cat "$work/err")"
else
    fail "--runs 3 --json exited $?: $(cat "$work/err")"
fi
sped_up "$program" --json --cpu 0 -q | "$json_check" 1 >/dev/null || fail "a pinned single run's JSON"
grep -q '"pinned_cpu": null' "$work/report.json" || fail "pinned_cpu is not null without --cpu"

# Text: a line per run, then the summary and the conditions.
sped_up "$program" -n 2 --cpu 0 >"$work/out" 2>"$work/err"
status=$?
[ "$status" = 0 ] || fail "text mode exited $status"
lines=$(grep -cE '^run [12]/2: [0-9]+ iterations, [0-9]+ MHz$' "$work/out")
[ "$lines" = 2 ] || fail "expected two run lines, got: $(cat "$work/out")"
for key in last average median min max; do
    grep -qE "^$key: [0-9]+ MHz$" "$work/out" || fail "no '$key' figure in the text report"
done
grep -qE '^cv: [0-9]+\.[0-9]{3} %$' "$work/out" || fail "no cv line in the text report"
for key in cpu_model logical_cpus load_average_before load_average_after governor on_battery hypervisor \
    clocksource kernel arch arithmetic; do
    grep -q "^$key: ." "$work/out" || fail "no '$key' condition in the text report"
done
grep -q '^pinned_cpu: 0$' "$work/out" || fail "pinned_cpu is not 0 with --cpu 0"
if grep -q $'\r' "$work/out" "$work/err"; then fail "progress written to a file"; else ok "text report, and no progress to a file"; fi

# Progress: on a terminal only, never through a pipe, and not with --quiet or --json.
sped_up script -qfec "$program -n 1" /dev/null >"$work/tty" 2>&1
grep -qaE $'\rrun 1/1 \\[#+\\.*\\] [1-9] s' "$work/tty" && ok "progress on a terminal" || fail "no progress on a terminal: $(od -c "$work/tty" | head)"
grep -qaE '^run 1/1: [0-9]+ iterations' <(tr '\r' '\n' <"$work/tty") || fail "no run line on a terminal"
sped_up "$program" -n 1 2>&1 | cat >"$work/pipe"
grep -q $'\r' "$work/pipe" && fail "progress written to a pipe"
for quiet in -q --json; do
    sped_up script -qfec "$program -n 1 $quiet 2>/dev/tty >/dev/null" /dev/null >"$work/tty" 2>&1
    [ -s "$work/tty" ] && fail "$quiet still writes to the terminal: $(cat -A "$work/tty" | head -3)"
done

# Bad input: exit 2, one line on standard error naming the option and what it allows, nothing on standard output.
first_cpu=$(taskset -pc $$ | sed 's/.*: //; s/[-,].*//')
bad_inputs=(
    "--frobnicate|frobnicate"
    "--runs 0|--runs"
    "--runs -3|--runs"
    "--runs abc|--runs"
    "--runs 99999999999|--runs"
    "--runs 4294967297|--runs"
    "--runs|--runs"
    "--cpu 4096|--cpu"
    "--cpu -1|--cpu"
    "--cpu one|--cpu"
    "surplus|surplus"
)
for case in "${bad_inputs[@]}"; do
    arguments=${case%|*}
    option=${case#*|}
    # shellcheck disable=SC2086
    "$program" $arguments >"$work/out" 2>"$work/err"
    status=$?
    [ "$status" = 2 ] || fail "'$arguments': exit $status, expected 2"
    [ -s "$work/out" ] && fail "'$arguments': wrote to standard output"
    [ "$(wc -l <"$work/err")" = 1 ] || fail "'$arguments': expected one line on standard error: $(cat "$work/err")"
    grep -q -- "$option" "$work/err" || fail "'$arguments': the error does not name $option: $(cat "$work/err")"
    case "$option" in --runs) grep -q "1 to 1000" "$work/err" || fail "'$arguments': no allowed range: $(cat "$work/err")" ;; esac
done
taskset -c "$first_cpu" "$program" --cpu $((first_cpu + 1)) >"$work/out" 2>"$work/err"
status=$?
[ "$status" = 2 ] && [ ! -s "$work/out" ] && [ "$(wc -l <"$work/err")" = 1 ] && grep -q -- "--cpu.*: $first_cpu\$" "$work/err" \
    || fail "--cpu on a CPU outside the allowed set: exit $status, $(cat "$work/err")"
ok "bad input answered with exit 2 and one line"
"$program" --help >"$work/out" && grep -q -- "--runs <N>" "$work/out" || fail "--help"
[ "$("$program" --version)" = "skoroschet-cli $(sed -n 's/^.*"version": "\(.*\)".*$/\1/p' "$work/report.json")" ] || fail "--version"
sped_up "$program" --json >/dev/full 2>"$work/err"
status=$?
[ "$status" = 1 ] && [ -s "$work/err" ] || fail "a full disk: exit $status, expected 1 and a message"

# SIGINT and SIGTERM mid-run: out within a second with 128 + the signal's
# number; text has the runs ended so far, JSON nothing.
for signal in INT:130 TERM:143; do
    for mode in text json; do
        flag=""; [ "$mode" = json ] && flag=--json
        # A simple command, so that $! is the program itself.
        FAKETIME="+0 x10" LD_PRELOAD="$faketime_library" "$program" -n 5 $flag >"$work/out" 2>/dev/null &
        pid=$!
        sleep 1.6
        start=$(date +%s%N)
        kill -"${signal%:*}" "$pid"
        wait "$pid"
        status=$?
        elapsed=$((($(date +%s%N) - start) / 1000000))
        [ "$status" = "${signal#*:}" ] || fail "SIG${signal%:*} in $mode mode: exit $status, expected ${signal#*:}"
        [ "$elapsed" -lt 1000 ] || fail "SIG${signal%:*} in $mode mode: took $elapsed ms to end"
        if [ "$mode" = json ]; then
            [ -s "$work/out" ] && fail "SIG${signal%:*} in JSON mode printed: $(head -3 "$work/out")"
        else
            grep -qE '^run 1/5: [0-9]+ iterations, [0-9]+ MHz$' "$work/out" || fail "SIG${signal%:*}: the ended run was not printed"
            grep -qE '^run [345]/5' "$work/out" && fail "SIG${signal%:*}: more runs than ended"
            grep -q '^last:' "$work/out" && fail "SIG${signal%:*}: a summary of an interrupted series"
        fi
        echo "ok: SIG${signal%:*} in $mode mode: exit $status after $elapsed ms"
    done
done

[ "$failures" -eq 0 ] || { echo "$failures failures"; exit 1; }
echo "command-line program checks passed"
