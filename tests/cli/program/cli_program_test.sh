#!/bin/bash
# The command-line program file as scripts and people use it, one behaviour
# a ctest entry:
#   cli_program_test.sh <case>
# with the files in the environment: PROGRAM (skoroschet-cli), FAKE_MACHINE
# (the same program on a fake /proc and /sys and a clock whose runs take
# milliseconds), JSON_CHECK (the report against the core's arithmetic),
# SCHEMA and VALIDATOR (the report's JSON Schema and its validator), and
# FAKETIME_LIBRARY. The real program's runs are sped up tenfold with
# libfaketime, so a 10-second run takes one second.
set -u
here=$(dirname "$(readlink -f "$0")")
. "$here/../../scripts/checks.sh"

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT
# Background jobs of a script ignore SIGINT unless job control is on.
set -m

sped_up() { FAKETIME="+0 x10" LD_PRELOAD="$FAKETIME_LIBRARY" "$@"; }
# The same as simple commands, for a background job whose $! must be the
# program itself rather than a subshell running a function.
sped_up_environment=(FAKETIME="+0 x10" LD_PRELOAD="$FAKETIME_LIBRARY")

# A machine that warns: a hypervisor and a battery running down.
fake_root="$work/root"
mkdir -p "$fake_root/proc/sys/kernel" "$fake_root/sys/hypervisor" "$fake_root/sys/class/power_supply/BAT0" \
    "$fake_root/sys/devices/system/cpu"
printf 'processor\t: 0\nmodel name\t: Fake CPU\nflags\t\t: fpu\ncpu MHz\t\t: 2000.000\n' >"$fake_root/proc/cpuinfo"
printf '0.10 0.20 0.30 1/100 4242\n' >"$fake_root/proc/loadavg"
printf 'cpu  0 0 0 0 0 0 0 0 0 0\ncpu0 0 0 0 0 0 0 0 0 0 0\n' >"$fake_root/proc/stat"
echo xen >"$fake_root/sys/hypervisor/type"
echo Battery >"$fake_root/sys/class/power_supply/BAT0/type"
echo Discharging >"$fake_root/sys/class/power_supply/BAT0/status"
echo 0 >"$fake_root/sys/devices/system/cpu/online"
fake() { FAKE_ROOT="$fake_root/" "$FAKE_MACHINE" "$@"; }
export FAKE_ROOT="$fake_root/"  # for the fake machine started as a simple command
mkdir "$work/folder"  # where the reports are written

# The report's document in the given format, to standard output and to a
# file, must be one and the same.
formats="text json csv markdown html"

case_libraries() {
    # No library of Qt Gui or Widgets, X, Wayland or OpenGL, directly or
    # through another library.
    display_libraries='libQt6(Gui|Widgets|OpenGL|DBus|XcbQpa)|libX|libxcb|wayland|libGL|libEGL|libxkb'
    needed=$(readelf -d "$PROGRAM" | grep NEEDED)
    if echo "$needed" | grep -Eq "$display_libraries"; then fail "needs a display library: $needed"; fi
    echo "$needed" | grep -q 'libQt6Core' || fail "does not link Qt Core: $needed"
    if ldd "$PROGRAM" | grep -Eq "$display_libraries"; then fail "loads a display library: $(ldd "$PROGRAM")"; fi
    finish "needs and loads no display library"
}

case_json() {
    # Three runs with no display, checked against the core and the schema.
    if sped_up env -u DISPLAY -u WAYLAND_DISPLAY "$PROGRAM" --runs 3 --json >"$work/report.json" 2>"$work/err"; then
        "$JSON_CHECK" 3 <"$work/report.json" || fail "the JSON report disagrees with the core"
        "$VALIDATOR" "$SCHEMA" "$work/report.json" || fail "the JSON report does not follow its schema"
        [ -s "$work/err" ] && grep -v '^skoroschet-cli: warning: ' "$work/err" && fail "--json wrote more than warnings to standard error"
    else
        fail "--runs 3 --json exited $?: $(cat "$work/err")"
    fi
    grep -q '"pinned_cpu": null' "$work/report.json" || fail "pinned_cpu is not null without --cpu"
    sped_up "$PROGRAM" --json --cpu 0 -q >"$work/pinned.json" || fail "a pinned run exited $?"
    "$JSON_CHECK" 1 <"$work/pinned.json" || fail "a pinned single run's JSON"
    grep -q '"pinned_cpu": 0' "$work/pinned.json" || fail "pinned_cpu is not 0 with --cpu 0"
    [ "$(sped_up "$PROGRAM" --version)" = "skoroschet-cli $(sed -n 's/^ *"version": "\(.*\)".*$/\1/p' "$work/report.json")" ] ||
        fail "--version and the report's version differ"
    finish "the JSON report agrees with the core and its schema"
}

case_text() {
    # A line per run, then the summary, the conditions by name, and the
    # warnings.
    sped_up "$PROGRAM" -n 2 --cpu 0 >"$work/out" 2>"$work/err" || fail "text mode exited $?"
    check "run lines" "$(grep -cE '^run [12]/2: [0-9]+ iterations, [0-9]+ equivalent MHz, CPU 0, CPU share [0-9.]+ %' "$work/out")" 2
    for label in last average median min max; do
        grep -qE "^$label: [0-9]+ equivalent MHz$" "$work/out" || fail "no '$label' figure in the text report"
    done
    grep -qE '^cv: [0-9]+\.[0-9]{3} %$' "$work/out" || fail "no cv line in the text report"
    grep -qE '^median of the unflagged runs: ([0-9]+ equivalent MHz|none)$' "$work/out" || fail "no median of the unflagged runs"
    grep -qE '^warnings:' "$work/out" || fail "no warnings section"
    # Every condition of the JSON report, by the name the field table gives it.
    for label in "CPU model" "logical CPUs" "pinned CPU" "load average before" "load average after" governor \
        "on battery" hypervisor "clock source" kernel architecture arithmetic; do
        grep -q "^$label: ." "$work/out" || fail "the text report lacks the condition '$label'"
    done
    grep -q '^pinned CPU: 0$' "$work/out" || fail "the pinned CPU is not 0 with --cpu 0"
    if grep -q $'\r' "$work/out" "$work/err"; then fail "progress written to a file"; fi
    finish "the text report has every run, figure, condition and warning"
}

case_progress() {
    # On a terminal only: standard error, not standard output, decides.
    sped_up script -qfec "$PROGRAM -n 2" /dev/null >"$work/tty" 2>&1
    grep -qaE $'\rrun 1/2 \\[#*\\.*\\] [0-9] s, [0-9]+ s left' "$work/tty" || fail "no progress with the time left: $(od -c "$work/tty" | head)"
    grep -qaE '^run 1/2: [0-9]+ iterations' <(tr '\r' '\n' <"$work/tty" | sed 's/\x1b\[K//g') || fail "no run line on a terminal"
    sped_up script -qfec "$PROGRAM -n 1 --json >/dev/null" /dev/null >"$work/tty" 2>&1
    grep -qa $'\rrun 1/1 \\[' "$work/tty" || fail "no progress with --json on a terminal"
    sped_up script -qfec "$PROGRAM -n 1 --warmup 1 >/dev/null" /dev/null >"$work/tty" 2>&1
    grep -qa $'\rwarm-up 1/1 \\[' "$work/tty" || fail "no progress of the warm-up run"
    # A terminal 30 columns wide: the line is cut to 29.
    sped_up script -qfec "stty cols 30; $PROGRAM -n 1 >/dev/null" /dev/null >"$work/tty" 2>&1
    longest=$(tr '\r' '\n' <"$work/tty" | sed 's/\x1b\[K//g' | grep -a '^run 1/1 \[' | awk '{ print length }' | sort -n | tail -1)
    check "progress cut to a narrow terminal" "${longest:-none}" 29
    # Standard output a terminal, standard error a file: no progress.
    sped_up script -qfec "$PROGRAM -n 1 2>$work/err" /dev/null >"$work/tty"
    grep -q $'\r' "$work/err" && fail "progress shown when standard output, not standard error, is a terminal"
    sped_up "$PROGRAM" -n 1 2>&1 | cat >"$work/pipe"
    grep -q $'\r' "$work/pipe" && fail "progress written to a pipe"
    sped_up script -qfec "$PROGRAM -n 1 -q 2>/dev/tty >/dev/null" /dev/null >"$work/tty" 2>&1
    [ -s "$work/tty" ] && fail "-q still writes to the terminal: $(cat -A "$work/tty" | head -3)"
    finish "progress on a terminal's standard error only, cut to its width"
}

case_bad_input() {
    # Exit 2, one line on standard error naming the option and what it
    # allows, nothing on standard output.
    first_cpu=$(taskset -pc $$ | sed 's/.*: //; s/[-,].*//')
    long=$(head -c 100000 /dev/zero | tr '\0' x)
    bad_inputs=(
        "--frobnicate|frobnicate"
        "--runs 0|--runs"
        "--runs -3|--runs"
        "--runs abc|--runs"
        "--runs 1001|--runs"
        "--runs 99999999999|--runs"
        "--runs 4294967297|--runs"
        "--runs|--runs"
        "-nq 3|-n the value 'q'"
        "--warmup -1|--warmup"
        "--warmup 1001|--warmup"
        "--format xml|--format"
        "--json --format csv|--json"
        "--cpu 4096|--cpu"
        "--cpu -1|--cpu"
        "--cpu one|--cpu"
        "--each-cpu --cpu 0|--each-cpu"
        "surplus|surplus"
        "--runs $long|(100000 bytes)"
    )
    for case in "${bad_inputs[@]}"; do
        arguments=${case%|*}
        says=${case#*|}
        # shellcheck disable=SC2086
        "$PROGRAM" $arguments >"$work/out" 2>"$work/err"
        status=$?
        shown=$(echo "$arguments" | cut -c1-30)
        [ "$status" = 2 ] || fail "'$shown': exit $status, expected 2"
        [ -s "$work/out" ] && fail "'$shown': wrote to standard output"
        [ "$(wc -l <"$work/err")" = 1 ] || fail "'$shown': expected one line on standard error: $(head -c 300 "$work/err")"
        [ "$(wc -c <"$work/err")" -lt 600 ] || fail "'$shown': the line is not cut to a readable length"
        grep -qF -- "$says" "$work/err" || fail "'$shown': the error does not say '$says': $(head -c 300 "$work/err")"
        case "$says" in --runs) grep -q "1 to 1000" "$work/err" || fail "'$shown': no allowed range: $(cat "$work/err")" ;; esac
    done
    "$PROGRAM" --runs $'\xff\xfe' >/dev/null 2>"$work/err"
    grep -qF "'\\xFF\\xFE'" "$work/err" || fail "bytes that are not UTF-8 are not escaped: $(cat -A "$work/err")"
    taskset -c "$first_cpu" "$PROGRAM" --cpu $((first_cpu + 1)) >"$work/out" 2>"$work/err"
    status=$?
    [ "$status" = 2 ] && [ ! -s "$work/out" ] && [ "$(wc -l <"$work/err")" = 1 ] && grep -q -- "--cpu.*: $first_cpu\$" "$work/err" ||
        fail "--cpu on a CPU outside the allowed set: exit $status, $(cat "$work/err")"
    "$PROGRAM" --help >"$work/out" && grep -q -- "--runs <N>" "$work/out" || fail "--help"
    for asked in --help --version; do
        "$PROGRAM" $asked >/dev/full 2>"$work/err"
        status=$?
        [ "$status" = 1 ] && [ -s "$work/err" ] || fail "$asked to a full device: exit $status, expected 1 and a message"
    done
    finish "bad input answered with exit 2 and one line"
}

case_destination() {
    # An unwritable destination fails before the first run: exit 1 and a
    # message at once, no run started, nothing left behind.
    mkdir "$work/locked"
    chmod 500 "$work/locked"
    destinations=(
        "file in a missing folder|-o $work/missing/report.json|"
        "JSON file in a missing folder|--json-file $work/missing/report.json|"
        "a folder|--format json -o $work/folder|"
        "closed standard output||>&-"
        "full standard output||>/dev/full"
        "standard output read-only||1</dev/null"
    )
    # Root writes into any folder: a locked one fails only for others.
    [ "$(id -u)" != 0 ] && destinations+=("file in a read-only folder|-o $work/locked/report.json|")
    for case in "${destinations[@]}"; do
        IFS='|' read -r what option redirection <<<"$case"
        rm -f "$work/runs"
        # shellcheck disable=SC2086
        eval "FAKE_RUN_LOG=$work/runs fake -n 2 $option $redirection" 2>"$work/err"
        status=$?
        check "$what: exit code" "$status" 1
        [ -s "$work/runs" ] && fail "$what: $(wc -l <"$work/runs") runs were taken first"
        grep -q '^skoroschet-cli: ' "$work/err" || fail "$what: no message: $(cat "$work/err")"
    done
    ls -A "$work/folder" | grep -q . && fail "something was left in the folder: $(ls -A "$work/folder")"
    # A pipe that nobody reads any more.
    rm -f "$work/runs"
    FAKE_RUN_LOG=$work/runs FAKE_ROOT="$fake_root/" /usr/bin/python3 -c '
import os, sys
reader, writer = os.pipe()
os.close(reader)
os.dup2(writer, 1)
os.execv(sys.argv[1], sys.argv[1:])' "$FAKE_MACHINE" -n 2 2>"$work/err"
    check "a closed pipe: exit code" "$?" 1
    [ -s "$work/runs" ] && fail "a closed pipe: runs were taken first"
    finish "an unwritable destination fails before the first run"
}

same_document() {  # same_document <report> <report>
    /usr/bin/python3 - "$1" "$2" <<'PYTHON'
import json, re, sys
def read(name):
    text = open(name, newline="").read()
    try:
        report = json.loads(text)
    except ValueError:
        # The HTML report names its command line, which differs by -o.
        text = re.sub(r"Command: <code>.*?</code>", "", text)
        return re.sub(r"\d{4}-\d\d-\d\dT[0-9:]+(Z|[+-]\d\d:\d\d)", "T", text)
    for key in ("command_line", "started_utc", "ended_utc"):
        report.pop(key)
    for run in report["runs"]:
        run.pop("started")
    return report
sys.exit(read(sys.argv[1]) != read(sys.argv[2]))
PYTHON
}

case_formats() {
    # Each format's document, to standard output and to a file alike; the
    # file is made readable to others as a redirection would, and nothing
    # is left beside it.
    for format in $formats; do
        fake -n 3 --cpu 0 --format "$format" -q >"$work/out.$format" 2>"$work/err" || fail "$format: exit $?"
        [ -s "$work/err" ] && fail "$format with -q wrote to standard error: $(cat "$work/err")"
        (umask 022 && fake -n 3 --cpu 0 --format "$format" -q -o "$work/folder/report.$format") || fail "$format to a file: exit $?"
        check "$format: the file's mode" "$(stat -c %a "$work/folder/report.$format")" 644
        # The same document but for the times and the command line in it.
        same_document "$work/out.$format" "$work/folder/report.$format" ||
            fail "$format: the file and standard output differ"
    done
    check "nothing beside the reports" "$(ls -A "$work/folder" | grep -vc '^report\.')" 0
    # Without --format, -o picks the format by the file's extension.
    for pair in txt:text json:json csv:csv md:markdown html:html HTML:html; do
        fake -n 1 --cpu 0 -q -o "$work/by_name.${pair%%:*}" || fail "-o by_name.${pair%%:*}: exit $?"
        fake -n 1 --cpu 0 -q --format "${pair#*:}" -o "$work/by_format" || fail "--format ${pair#*:}: exit $?"
        same_document "$work/by_name.${pair%%:*}" "$work/by_format" || fail "-o by_name.${pair%%:*} is not ${pair#*:}"
    done
    fake -n 1 -q -o "$work/by_name.prom" && grep -q '^# TYPE skoroschet_runs gauge$' "$work/by_name.prom" ||
        fail "-o by_name.prom is not the Prometheus exposition"
    fake -n 1 -q -o "$work/folder/report.xlsx" 2>"$work/err"
    check "an unknown extension: exit code" "$?" 2
    check "an unknown extension: one line" "$(wc -l <"$work/err")" 1
    [ -e "$work/folder/report.xlsx" ] && fail "an unknown extension still wrote the file"
    "$VALIDATOR" "$SCHEMA" "$work/out.json" || fail "the fake machine's JSON does not follow the schema"
    check "CSV: a header and three rows" "$(grep -c $'\r$' "$work/out.csv")" 4
    head -1 "$work/out.csv" | grep -q '^run,iterations,mhz,iterations_per_second,.*,flags,flag_reasons,busiest_processes,sibling_busy_share,throttle_events,interrupted'$'\r''$' ||
        fail "CSV header: $(head -1 "$work/out.csv")"
    grep -q '^| run | iterations | equivalent MHz |' "$work/out.markdown" || fail "no Markdown table of the runs"
    # Warnings are part of every report, also with -q and in a file.
    grep -q '^  running under a hypervisor (xen)' "$work/folder/report.text" || fail "no warnings in a saved text report"
    grep -q '^| hypervisor | running under a hypervisor (xen)' "$work/out.markdown" || fail "no warning rows in Markdown"
    check "warning codes in JSON" "$(/usr/bin/python3 -c 'import json, sys; print(" ".join(json.load(open(sys.argv[1]))["warning_codes"]))' "$work/out.json")" \
        "on_battery hypervisor"
    # Without -q the warnings go to standard error as well.
    fake -n 1 >/dev/null 2>"$work/err"
    grep -q '^skoroschet-cli: warning: running under a hypervisor (xen)' "$work/err" || fail "no warnings on standard error"
    grep -q 'running on battery' "$work/err" || fail "the battery warning is missing on standard error"
    # Two runs 22 % apart give the spread warning.
    FAKE_COUNTS=9300000,11346000 fake -n 2 --json -q >"$work/spread.json"
    grep -q '"spread"' "$work/spread.json" || fail "no spread warning for two runs 22 % apart"
    # A run far off the others is flagged as an outlier, and left out of
    # the median of the unflagged runs.
    FAKE_COUNTS=9300000,9310000,9290000,9305000,7533000 fake -n 5 --json -q >"$work/outlier.json"
    grep -q '"outlier"' "$work/outlier.json" || fail "no outlier flagged"
    grep -q '"median_unflagged_mhz": 750' "$work/outlier.json" || fail "the median of the unflagged runs: $(grep median "$work/outlier.json")"
    # The warm-up runs are not reported.
    FAKE_COUNTS=1000,2000,9300000 fake -n 1 --warmup 2 --json -q >"$work/warmup.json"
    grep -q '"mhz": 750,' "$work/warmup.json" && grep -q '"warmup_runs": 2' "$work/warmup.json" || fail "warm-up runs reported"
    # A JSON report beside another format, of the same measurement.
    fake -n 2 --format markdown -q -o "$work/folder/pair.md" --json-file "$work/folder/pair.json" || fail "--json-file: exit $?"
    "$VALIDATOR" "$SCHEMA" "$work/folder/pair.json" >/dev/null || fail "--json-file: not a valid report"
    grep -q "$(sed -n 's/^ *"ended_utc": "\(.*\)",$/\1/p' "$work/folder/pair.json")" "$work/folder/pair.md" ||
        fail "--json-file: not the same measurement as the Markdown report"
    rm -f "$work/folder/pair.md" "$work/folder/pair.json"
    # A time zone whose offset has no ISO 8601 form: the UTC form.
    TZ=XYZ-25 fake -n 1 --json -q >"$work/tz.json"
    "$VALIDATOR" "$SCHEMA" "$work/tz.json" >/dev/null || fail "TZ=XYZ-25 gives an invalid timestamp: $(grep '"started"' "$work/tz.json")"
    finish "every format's document, in a file as on standard output"
}

case_interrupted() {
    # SIGINT or SIGTERM in the third run: the two runs that ended are
    # reported in full, marked interrupted, in every format; then exit
    # 128 + the signal's number.
    for signal in INT:130 TERM:143; do
        for format in $formats; do
            for where in stdout file; do
                rm -f "$work/runs" "$work/folder/report"
                option=""; [ "$where" = file ] && option="-o $work/folder/report"
                # shellcheck disable=SC2086
                FAKE_RUN_LOG=$work/runs FAKE_RUN_MILLISECONDS=60000 "$FAKE_MACHINE" -n 5 --format "$format" -q \
                    $option >"$work/out" 2>"$work/err" &
                pid=$!
                wait_for 100 grep -q '^1$' "$work/runs" || fail "the first run never started"
                kill -"${signal%:*}" "$pid" 2>/dev/null
                wait_for_exit 50 "$pid" "SIG${signal%:*} with $format to $where"
                what="SIG${signal%:*}, $format to $where"
                check "$what: exit code" "$exit_status" "${signal#*:}"
                document="$work/out"; [ "$where" = file ] && document="$work/folder/report"
                case "$format" in
                    text) grep -q '^interrupted: after 0 of 5 runs$' "$document" || fail "$what: not marked: $(head -3 "$document")" ;;
                    json) grep -q '"interrupted": true' "$document" && "$VALIDATOR" "$SCHEMA" "$document" >/dev/null ||
                              fail "$what: not an interrupted report: $(head -c 200 "$document")" ;;
                    csv) check "$what: a header only" "$(wc -l <"$document")" 1 ;;
                    markdown) grep -q '^\*\*Interrupted\*\* after 0 of 5 runs' "$document" || fail "$what: not marked" ;;
                    html) grep -q '<p class="alert">Interrupted after 0 of 5 runs.</p>' "$document" || fail "$what: not marked" ;;
                esac
                [ "$where" = file ] && [ -s "$work/out" ] && fail "$what: wrote to standard output"
            done
        done
    done
    check "no temporary file left" "$(ls -A "$work/folder" | grep -vc '^report$')" 0
    finish "an interrupted measurement reports the runs that ended"
}

case_interrupted_runs() {
    # The runs that ended are all there: two of five, with the fake clock's
    # runs of 0.2 s, interrupted in the third.
    for format in json text csv; do
        rm -f "$work/runs"
        FAKE_RUN_LOG=$work/runs FAKE_RUN_MILLISECONDS=200 "$FAKE_MACHINE" -n 5 --format "$format" -q >"$work/out" 2>/dev/null &
        pid=$!
        wait_for 100 grep -q '^3$' "$work/runs" || fail "the third run never started"
        kill -INT "$pid"
        wait_for_exit 50 "$pid" "SIGINT in the third run"
        check "$format: exit code" "$exit_status" 130
        case "$format" in
            json) check "json: the runs that ended" "$(grep -c '"run": ' "$work/out")" 2
                  "$VALIDATOR" "$SCHEMA" "$work/out" >/dev/null || fail "json: the interrupted report breaks its schema" ;;
            text) check "text: run lines" "$(grep -c '^run [12]/5: ' "$work/out")" 2
                  grep -q '^interrupted: after 2 of 5 runs$' "$work/out" || fail "text: not marked" ;;
            csv) check "csv: rows" "$(grep -c ',true'$'\r''$' "$work/out")" 2 ;;
        esac
    done
    # On a terminal, the text report of the runs that ended.
    rm -f "$work/runs"
    FAKE_RUN_LOG=$work/runs FAKE_RUN_MILLISECONDS=200 script -qfec "$FAKE_MACHINE -n 5" /dev/null >"$work/tty" 2>&1 &
    pid=$!
    wait_for 100 grep -q '^3$' "$work/runs" || fail "the third run never started on the terminal"
    pkill -INT -f "^$FAKE_MACHINE -n 5" || fail "no program to interrupt"
    wait_for_exit 50 "$pid" "SIGINT on a terminal"
    tr '\r' '\n' <"$work/tty" | sed 's/\x1b\[K//g' | grep -q '^interrupted: after 2 of 5 runs' || fail "no interrupted report on the terminal: $(tail -c 300 "$work/tty" | cat -A)"
    # The real program, sped up, in text mode: out soon after the signal.
    env "${sped_up_environment[@]}" "$PROGRAM" -n 5 -q >"$work/out" 2>"$work/err" &
    pid=$!
    wait_for 100 grep -q '^run 1/5: ' "$work/out" || fail "the real program's first run never ended"
    kill -TERM "$pid"
    wait_for_exit 30 "$pid" "the real program after SIGTERM"
    check "the real program after SIGTERM: exit code" "$exit_status" 143
    grep -q '^interrupted: after [12] of 5 runs$' "$work/out" || fail "the real program's report is not marked: $(tail -3 "$work/out")"
    finish "the runs that ended are reported, on a terminal too"
}

case_evidence() {
    # The flags follow the evidence: of the fake machine's made-up CPU
    # shares, only the run below 98 % is flagged, whatever else the
    # machine is doing.
    FAKE_CPU_SHARES=1,0.91,0.999 fake -n 3 --cpu 0 >"$work/out" 2>"$work/err"
    check "the fake machine: exit code" "$?" 0
    check "the fake machine: flagged runs" "$(grep -E '^run [0-9]/3: .*flagged' "$work/out" | cut -d: -f1)" "run 2/3"
    grep -qE '^run 2/3: .*\(flagged: CPU share 91.0 % \(below 98 %\)\)$' "$work/out" ||
        fail "the fake machine's disturbed run: $(grep '^run 2' "$work/out")"
    # A real busy process on the counting CPU for the second run flags it
    # with the reason and is named in it. Other work of the machine's own
    # may flag the other runs too, so only the disturbed one is judged. Each
    # run lasts a real second; the spinner, under a name of its own and at a
    # higher priority than the program, takes most of it.
    env "${sped_up_environment[@]}" "$PROGRAM" -n 3 --cpu 0 >"$work/out" 2>"$work/err" &
    pid=$!
    wait_for 100 grep -q '^run 1/3: ' "$work/out" || fail "the first run never ended"
    start_spinner 0
    wait_for 100 grep -q '^run 2/3: ' "$work/out" || fail "the second run never ended"
    stop_spinner
    wait_for_exit 100 "$pid" "the disturbed measurement"
    check "exit code" "$exit_status" 0
    grep -qE '^run 2/3: .*\(flagged: CPU share [0-9.]+ % \(below 98 %; [^)]*busy-spinner [0-9.]+ s' "$work/out" ||
        fail "the disturbed run is not flagged with the spinner's name: $(grep '^run 2' "$work/out")"
    grep -qE '^flagged runs: [1-9]$' "$work/out" || fail "the summary does not count the flagged runs"
    # The warning names the busiest processes of all the flagged runs: on a
    # loaded machine other work may outrank the spinner there.
    grep -q 'the machine is busy (.*): stop other work' "$work/err" ||
        fail "no busy warning: $(cat "$work/err")"
    finish "a disturbed run is flagged with its reason and the process that took its time"
}

# A real busy process with a command name of its own, pinned to the CPU,
# at a higher priority than the program; stopped by its process id.
start_spinner() {  # start_spinner <cpu>
    ln -sf "$(command -v sh)" "$work/busy-spinner"
    taskset -c "$1" nice -n -10 "$work/busy-spinner" -c 'while :; do :; done' &
    spinner=$!
    wait_for 100 grep -qx busy-spinner "/proc/$spinner/comm" || fail "the spinner never started"
}
stop_spinner() {
    kill "$spinner"
    wait "$spinner" 2>/dev/null
}

case_check() {
    # On the fake machine: ready where nothing is in the way, not ready,
    # exit 3, where the governor is powersave, in text and JSON.
    quiet="$work/quiet"
    mkdir -p "$quiet/proc" "$quiet/sys/devices/system/cpu/cpu0/cpufreq"
    printf '0.05 0.10 0.20 1/100 4242\n' >"$quiet/proc/loadavg"
    echo performance >"$quiet/sys/devices/system/cpu/cpu0/cpufreq/scaling_governor"
    FAKE_ROOT="$quiet/" "$FAKE_MACHINE" check --cpu 0 >"$work/out"
    check "a quiet machine: exit code" "$?" 0
    grep -qx 'CPU 0: ready for a measurement' "$work/out" || fail "a quiet machine: $(head -1 "$work/out")"
    echo powersave >"$quiet/sys/devices/system/cpu/cpu0/cpufreq/scaling_governor"
    FAKE_ROOT="$quiet/" "$FAKE_MACHINE" check --cpu 0 --json >"$work/out.json"
    check "powersave: exit code" "$?" 3
    /usr/bin/python3 -c '
import json, sys
check = json.load(open(sys.argv[1]))
assert check["ready"] is False, check
assert [f["code"] for f in check["findings"] if f["blocks"]] == ["governor"], check["findings"]' "$work/out.json" ||
        fail "powersave: the JSON does not say why"

    # On this machine, a spinner started here is named among the busiest
    # processes, and the machine is not ready while it spins.
    first_cpu=$(taskset -pc $$ | sed 's/.*: //; s/[-,].*//')
    start_spinner "$first_cpu"
    "$PROGRAM" check --cpu "$first_cpu" >"$work/out"
    status=$?
    stop_spinner
    check "a spinning process: exit code" "$status" 3
    grep -qE '^ +'"$spinner"' +busy-spinner +[^ ]+ +[0-9.]+$' "$work/out" ||
        fail "the spinner is not among the busiest processes: $(cat "$work/out")"
    grep -qE "^  busy-spinner \(pid $spinner, user [^)]+\) used [0-9.]+ % of a CPU: close it" "$work/out" ||
        fail "check does not say to close the spinner: $(cat "$work/out")"
    finish "check tells a ready machine from one that is not, and names a busy process"
}

case_sigpipe() {
    # A reader that goes away ends the program as it ends any filter:
    # killed by SIGPIPE, quietly.
    FAKE_RUN_MILLISECONDS=100 fake -n 3 -q 2>"$work/err" | head -c1 >/dev/null
    check "exit status through a closed pipe" "${PIPESTATUS[0]}" 141
    [ -s "$work/err" ] && fail "a message after the reader went away: $(cat "$work/err")"
    finish "SIGPIPE ends the program quietly"
}

case_compare() {
    # Reports of the fake machine: BASE, OTHER 3 % faster, and the reports
    # compare must refuse.
    FAKE_COUNTS=9300000,9310000,9290000,9305000,9302000 fake -n 5 --json -q >"$work/base.json"
    FAKE_COUNTS=9600000,9610000,9590000,9605000,9602000 fake -n 5 --json -q >"$work/faster.json"
    FAKE_COUNTS=9300000,9310000,9290000 fake -n 3 --json -q >"$work/three.json"
    "$PROGRAM" compare "$work/base.json" "$work/faster.json" >"$work/out" 2>"$work/err"
    check "compare: exit code whatever the verdict" "$?" 0
    grep -q '^verdict: faster$' "$work/out" || fail "compare: no verdict: $(cat "$work/out")"
    grep -qE '^ratio: 103\.[0-9]+ % \(\+3\.[0-9]+ %\), 95 % interval ' "$work/out" || fail "compare: no ratio and interval"
    "$PROGRAM" compare "$work/faster.json" - --fail-if-slower 2 <"$work/base.json" >/dev/null
    check "--fail-if-slower 2 on a run 3 % slower" "$?" 3
    "$PROGRAM" compare "$work/faster.json" "$work/base.json" --fail-if-slower 5 >/dev/null
    check "--fail-if-slower 5 on a run 3 % slower" "$?" 0
    "$PROGRAM" compare "$work/three.json" "$work/three.json" >"$work/out"
    grep -q '^verdict: too few runs to decide with 3 and 3 runs: 4 and 4 runs are needed$' "$work/out" ||
        fail "compare: 3 against 3: $(grep verdict "$work/out")"
    "$PROGRAM" compare --json "$work/base.json" "$work/faster.json" "$work/three.json" >"$work/out.json"
    check "compare --json: verdicts" "$(/usr/bin/python3 -c 'import json, sys; print(" ".join(c["verdict"] for c in json.load(open(sys.argv[1]))["comparisons"]))' "$work/out.json")" \
        "faster no_significant_difference"

    /usr/bin/python3 - "$work" <<'PYTHON'
import json, sys
work = sys.argv[1]
report = json.load(open(work + "/base.json"))
def spoiled(name, change):
    copy = json.loads(json.dumps(report))
    change(copy)
    json.dump(copy, open(work + "/" + name, "w"))
spoiled("norun.json", lambda r: r.update(runs=[]))
spoiled("format2.json", lambda r: r.update(format=2))
spoiled("notreport.json", lambda r: r.pop("conditions"))
spoiled("flagged.json", lambda r: [run.update(flags=["cpu_share"]) for run in r["runs"]])
PYTHON
    printf '{"format": 1, "runs": [' >"$work/broken.json"
    bad=(
        "$work/missing.json|missing.json: cannot read"
        "$work/broken.json|broken.json: not JSON"
        "$work/notreport.json|notreport.json: not a report: conditions is missing"
        "$work/format2.json|format2.json: a report of format 2"
        "$work/norun.json|norun.json: a report with no runs"
        "$work/flagged.json|flagged.json: every run is flagged"
        "$work/folder|folder: cannot read"
    )
    for case in "${bad[@]}"; do
        file=${case%%|*}
        says=${case#*|}
        "$PROGRAM" compare "$work/base.json" "$file" >"$work/out" 2>"$work/err"
        status=$?
        what="compare with ${file##*/}"
        check "$what: exit code" "$status" 2
        [ -s "$work/out" ] && fail "$what: wrote to standard output"
        check "$what: lines on standard error" "$(wc -l <"$work/err")" 1
        grep -qF "$says" "$work/err" || fail "$what: the error does not say '$says': $(cat "$work/err")"
    done
    for arguments in "compare $work/base.json" "compare" "compare --frobnicate $work/base.json $work/base.json" \
        "compare --fail-if-slower lots $work/base.json $work/base.json" "compare - - "; do
        # shellcheck disable=SC2086
        "$PROGRAM" $arguments >"$work/out" 2>"$work/err" </dev/null
        status=$?
        check "'${arguments#compare }': exit code" "$status" 2
        [ -s "$work/out" ] && fail "'$arguments': wrote to standard output"
        check "'${arguments#compare }': one line" "$(wc -l <"$work/err")" 1
    done
    "$PROGRAM" compare --all-runs "$work/base.json" "$work/flagged.json" >/dev/null || fail "--all-runs takes flagged runs"
    finish "compare gives a verdict, or says what is wrong"
}

case_each_cpu() {
    # On every CPU the process may use, one after another; the fake machine
    # counts 6 % less on every CPU but the first.
    cpus=$(taskset -pc $$ | sed 's/.*: //')
    count=$(/usr/bin/python3 -c 'import os; print(len(os.sched_getaffinity(0)))')
    if [ "$count" -lt 2 ]; then
        echo "skipped: one CPU only"
        return 0
    fi
    counts="9300000,9310000,9290000,9305000,9302000"
    for _ in $(seq $((count - 1))); do counts="$counts,8740000,8750000,8730000,8745000,8742000"; done
    FAKE_COUNTS=$counts fake -n 5 --each-cpu --json -q >"$work/each.json" || fail "--each-cpu: exit $?"
    "$VALIDATOR" "$SCHEMA" "$work/each.json" >/dev/null || fail "--each-cpu: the report breaks its schema"
    /usr/bin/python3 - "$work/each.json" "$count" <<'PYTHON' || fail "--each-cpu: the JSON report"
import json, sys
report = json.load(open(sys.argv[1]))
count = int(sys.argv[2])
faults = []
cpus = report["each_cpu"]
if len(cpus) != count: faults.append("each_cpu %s" % cpus)
if [run["cpu"] for run in report["runs"]] != [cpu for cpu in cpus for _ in range(5)]:
    faults.append("runs not on their CPUs: %s" % [run["cpu"] for run in report["runs"]])
rows = report["per_cpu"]
if [row["cpu"] for row in rows] != cpus: faults.append("per_cpu rows %s" % [row["cpu"] for row in rows])
if not rows[0]["fastest"] or rows[0]["significantly_slower"]: faults.append("the first CPU is not the fastest")
for row in rows[1:]:
    if not row["significantly_slower"] or row["verdict"] != "slower" or not -7 < row["change_percent"] < -5:
        faults.append("CPU %d is not found slower: %s" % (row["cpu"], row))
if "slower_cpus" not in report["warning_codes"]: faults.append("no slower_cpus warning")
for fault in faults: print("FAIL: " + fault)
sys.exit(1 if faults else 0)
PYTHON
    FAKE_COUNTS=$counts fake -n 5 --each-cpu -q >"$work/each.txt"
    grep -qE '^  +CPU +runs +flagged +median' "$work/each.txt" || fail "no per-CPU table in the text report"
    grep -qE '^ +1 +5 +0 +705 .* slower +yes$' "$work/each.txt" || fail "CPU 1's row: $(grep -E '^ +1 ' "$work/each.txt")"
    # For Prometheus: every metric a series a CPU, told apart by a cpu label.
    FAKE_COUNTS=$counts fake -n 5 --each-cpu -q --format openmetrics >"$work/each.prom"
    promtool check metrics <"$work/each.prom" || fail "--each-cpu: promtool check metrics"
    grep -q '^skoroschet_equivalent_mhz{cpu="1",statistic="median"} 705$' "$work/each.prom" ||
        fail "--each-cpu: no median of CPU 1: $(grep 'statistic="median"' "$work/each.prom")"
    check "--each-cpu: every sample has a cpu label" "$(grep -v '^#' "$work/each.prom" | grep -vc 'cpu="')" 0
    FAKE_RUN_MILLISECONDS=300 script -qfec "$FAKE_MACHINE -n 1 --each-cpu >/dev/null" /dev/null >"$work/tty" 2>&1
    # Numbered among all the runs, as the report numbers them.
    grep -qa $'\rCPU 1 run 2/'"$count"' \[' "$work/tty" || fail "the progress does not name the CPU: $(tr '\r' '\n' <"$work/tty" | head -3)"
    echo "CPUs: $cpus"
    finish "a run on every CPU finds the slower ones"
}

"case_$1"
