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

# The progress line is drawn where the cursor is, redrawn after
# backspaces over its own columns and ended by an erase to the line's end.
erase=$'\e\\[K'
# A terminal's bytes a line for every place a line is drawn from: after a
# line end, a run of backspaces or an erase.
progress_lines() { sed 's/\x1b\[K/\n/g' "$1" | tr '\b\r' '\n\n' | grep -a .; }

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
# The fake machine's one CPU is its own CPU $fake_cpu, whichever CPUs this
# process may really use; the real program's is the first of those.
fake() { FAKE_ROOT="$fake_root/" "$FAKE_MACHINE" "$@"; }
fake_cpu=0
export FAKE_ROOT="$fake_root/" FAKE_CPUS=$fake_cpu  # for the fake machine started as a simple command
first_cpu=$(/usr/bin/python3 -c 'import os; print(min(os.sched_getaffinity(0)))')
mkdir "$work/folder"  # where the reports are written

# Every format the program lists, and the extension of each.
formats=$(format_names "$FAKE_MACHINE") || fail "the program lists no formats"
read -ra extensions <<<"$(format_extensions "$FAKE_MACHINE")"
# extension_of <format>
extension_of() {
    local i=0 format
    for format in $formats; do
        [ "$format" = "$1" ] && echo "${extensions[$i]}"
        i=$((i + 1))
    done
}
# What scripts read, the same in every language: JSON, CSV and the
# Prometheus exposition, by the files they go in.
for_scripts() { case $(extension_of "$1") in .json | .csv | .prom) return 0 ;; esac; return 1; }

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
    sped_up "$PROGRAM" --json --cpu "$first_cpu" -q >"$work/pinned.json" || fail "a pinned run exited $?"
    "$JSON_CHECK" 1 <"$work/pinned.json" || fail "a pinned single run's JSON"
    grep -qE "\"pinned_cpu\": $first_cpu(,|\$)" "$work/pinned.json" || fail "pinned_cpu is not $first_cpu with --cpu $first_cpu"
    [ "$(sped_up "$PROGRAM" --version)" = "skoroschet-cli $(sed -n 's/^ *"version": "\(.*\)".*$/\1/p' "$work/report.json")" ] ||
        fail "--version and the report's version differ"
    finish "the JSON report agrees with the core and its schema"
}

case_text() {
    # A line per run, then the summary, the conditions by name, and the
    # warnings.
    sped_up "$PROGRAM" -n 2 --cpu "$first_cpu" >"$work/out" 2>"$work/err" || fail "text mode exited $?"
    check "run lines" "$(grep -cE '^run [12]/2: [0-9]+ iterations, [0-9]+ equivalent MHz, [0-9]+ per CPU second, CPU '"$first_cpu"', CPU share [0-9.]+ %' "$work/out")" 2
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
    grep -qx "pinned CPU: $first_cpu" "$work/out" || fail "the pinned CPU is not $first_cpu with --cpu $first_cpu"
    if grep -q "$erase" "$work/out" "$work/err"; then fail "progress written to a file"; fi
    finish "the text report has every run, figure, condition and warning"
}

case_progress() {
    # On a terminal only: standard error, not standard output, decides.
    sped_up script -qfec "$PROGRAM -n 2" /dev/null >"$work/tty" 2>&1
    progress_lines "$work/tty" | grep -qaE '^run 1/2 \[#*\.*\] [0-9] s, [0-9]+ s left$' || fail "no progress with the time left: $(od -c "$work/tty" | head)"
    progress_lines "$work/tty" | grep -qaE '^run 1/2: [0-9]+ iterations' || fail "no run line on a terminal"
    sped_up script -qfec "$PROGRAM -n 1 --json >/dev/null" /dev/null >"$work/tty" 2>&1
    progress_lines "$work/tty" | grep -qa '^run 1/1 \[' || fail "no progress with --json on a terminal"
    sped_up script -qfec "$PROGRAM -n 1 --warmup 1 >/dev/null" /dev/null >"$work/tty" 2>&1
    progress_lines "$work/tty" | grep -qa '^warm-up 1/1 \[' || fail "no progress of the warm-up run"
    # A terminal 30 columns wide: the line is cut to 29.
    sped_up script -qfec "stty cols 30; $PROGRAM -n 1 >/dev/null" /dev/null >"$work/tty" 2>&1
    longest=$(progress_lines "$work/tty" | grep -a '^run 1/1 \[' | awk '{ print length }' | sort -n | tail -1)
    check "progress cut to a narrow terminal" "${longest:-none}" 29
    # The bar gives way, the time left stays.
    progress_lines "$work/tty" | grep -a '^run 1/1 ' | grep -qvE ' s left$' &&
        fail "a narrow terminal's progress lost its time left: $(progress_lines "$work/tty" | grep -a '^run 1/1 ' | head -3)"
    # Standard output a terminal, standard error a file: no progress.
    sped_up script -qfec "$PROGRAM -n 1 2>$work/err" /dev/null >"$work/tty"
    grep -q "$erase" "$work/err" && fail "progress shown when standard output, not standard error, is a terminal"
    sped_up "$PROGRAM" -n 1 2>&1 | cat >"$work/pipe"
    grep -q "$erase" "$work/pipe" && fail "progress written to a pipe"
    sped_up script -qfec "$PROGRAM -n 1 -q 2>/dev/tty >/dev/null" /dev/null >"$work/tty" 2>&1
    [ -s "$work/tty" ] && fail "-q still writes to the terminal: $(cat -A "$work/tty" | head -3)"
    # What another program wrote on the line stays, as a terminal shows it
    # (lines joined where they wrapped): head writes the first letter of
    # the first run's line, and the second run's progress wipes its own
    # columns only.
    if command -v tmux >/dev/null; then
        tmux="env -u TMUX tmux -L skoroschet-progress-$$ -f /dev/null"
        command="FAKETIME='+0 x10' LD_PRELOAD=$FAKETIME_LIBRARY $PROGRAM -n 3 | head -c1"
        $tmux new-session -d -x 100 -y 20 "$command; $tmux wait-for -S ended; exec cat"
        timeout 60 $tmux wait-for ended || fail "$command: never ended"
        $tmux capture-pane -p -J | grep -q '^r *$' ||
            fail "what head wrote was wiped: $($tmux capture-pane -p -J)"
        $tmux kill-server
    else
        fail "no tmux to show the terminal"
    fi
    finish "progress on a terminal's standard error only, cut to its width"
}

case_bad_input() {
    # Exit 2, one line on standard error naming the option and what it
    # allows, nothing on standard output.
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
        "--each-cpu --cpu $first_cpu|--each-cpu"
        "--all-cpus --cpu $first_cpu|--all-cpus and --cpu"
        "--all-cpus --each-cpu|--all-cpus and --each-cpu"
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

leftovers() {  # leftovers <folder>: lists the temporary files left in it, fails where none is
    ls -A "$1" | grep -E '^\..+\.[A-Za-z0-9]{6}$'
}

case_destination_kinds() {
    # What stands at the name decides: a device, a FIFO or a socket is
    # written through and left as it is; a link is followed and its target
    # replaced in the target's own folder; no temporary file is left. All in
    # folders of the test's own.
    devices="$work/devices" targets="$work/targets"
    mkdir "$devices" "$targets"
    if [ "$(id -u)" = 0 ]; then
        mknod "$devices/null" c 1 3
        mknod "$devices/full" c 1 7
        fake -n 1 -q --format text -o "$devices/null" 2>"$work/err"
        check "a null device: exit code" "$?" 0
        [ -c "$devices/null" ] || fail "the null device was replaced: $(ls -l "$devices/null")"
        rm -f "$work/runs"
        FAKE_RUN_LOG=$work/runs fake -n 1 -q --format text -o "$devices/full" 2>"$work/err"
        check "a full device: exit code" "$?" 1
        [ -s "$work/runs" ] && fail "a full device: a run was taken first"
        grep -q 'No space left on device' "$work/err" || fail "a full device: $(cat "$work/err")"
        [ -c "$devices/full" ] || fail "the full device was replaced"
    else
        echo "skipped: devices need root to make"
    fi
    mkfifo "$devices/fifo"
    cat "$devices/fifo" >"$work/through-fifo" &
    reader=$!
    fake -n 2 -q --json -o "$devices/fifo" 2>"$work/err"
    check "a FIFO: exit code" "$?" 0
    wait_for_exit 50 "$reader" "the FIFO's reader"
    grep -q '"run": 2' "$work/through-fifo" || fail "the report did not come through the FIFO: $(head -c 200 "$work/through-fifo")"
    [ -p "$devices/fifo" ] || fail "the FIFO was replaced"
    /usr/bin/python3 -c '
import socket, sys
listener = socket.socket(socket.AF_UNIX)
listener.bind(sys.argv[1]); listener.listen(1)
open(sys.argv[2], "w").close()
connection, _ = listener.accept()
with open(sys.argv[3], "wb") as out:
    while True:
        data = connection.recv(65536)
        if not data: break
        out.write(data)' "$devices/socket" "$work/listening" "$work/through-socket" &
    listener=$!
    wait_for 50 test -e "$work/listening" || fail "the socket never listened"
    fake -n 1 -q --format csv -o "$devices/socket" 2>"$work/err"
    check "a socket: exit code" "$?" 0
    wait_for_exit 50 "$listener" "the socket's listener"
    grep -q '^run,' "$work/through-socket" || fail "the report did not come through the socket"

    # A link into another folder, a dangling one, and a chain of two.
    echo old >"$targets/report.json"
    chmod 600 "$targets/report.json"
    ln -s "$targets/report.json" "$work/folder/link.json"
    ln -s ../targets/new.json "$work/folder/dangling.json"
    ln -s link.json "$work/folder/chain.json"
    for link in link dangling chain; do
        fake -n 1 -q --json -o "$work/folder/$link.json" 2>"$work/err"
        check "-o $link.json: exit code" "$?" 0
        [ -L "$work/folder/$link.json" ] || fail "the link $link.json was replaced"
    done
    grep -q '"run": 1' "$targets/report.json" || fail "the link's target holds no report"
    grep -q '"run": 1' "$targets/new.json" || fail "the dangling link's target was not made"
    check "the replaced file keeps its mode" "$(stat -c %a "$targets/report.json")" 600
    leftovers "$work/folder" && fail "temporary files left beside the links"
    leftovers "$targets" && fail "temporary files left beside the targets"

    # Standard output by a name, into a pipe: the kernel's own link to the
    # pipe is followed to it.
    for name in /dev/stdout /proc/self/fd/1; do
        lines=$(fake -n 1 -q --format csv -o "$name" 2>"$work/err" | wc -l)
        check "-o $name into a pipe: lines" "$lines" 2
    done
    # A name as long as a folder's entry may be, new and replaced.
    long="$work/folder/$(printf 'r%.0s' $(seq 250)).txt"
    for time in new replaced; do
        fake -n 1 -q -o "$long" 2>"$work/err"
        check "a name of 255 bytes, $time: exit code" "$?" 0
    done
    leftovers "$work/folder" && fail "temporary files left beside the long name"
    rm -f "$long"

    # One file by two names is one report written over the other.
    for names in "$work/folder/x.json|$work/folder/./x.json" "$work/folder/link.json|$targets/report.json" \
        "$work/folder/chain.json|$work/folder/link.json"; do
        rm -f "$work/runs"
        FAKE_RUN_LOG=$work/runs fake -n 1 -q -o "${names%|*}" --json-file "${names#*|}" 2>"$work/err"
        check "-o ${names%|*} --json-file ${names#*|}: exit code" "$?" 2
        grep -q -- "--json-file .*another file" "$work/err" || fail "one file by two names: $(cat "$work/err")"
        [ -s "$work/runs" ] && fail "one file by two names: a run was taken"
    done
    fake -n 1 -q --json-file "$work/folder/same.txt" >"$work/folder/same.txt" 2>"$work/err"
    check "--json-file the file standard output writes to: exit code" "$?" 2
    finish "devices, FIFOs and sockets written through, links followed, one file never written twice"
}

case_leftovers() {
    # A report that cannot be written at the end fails the measurement, and
    # no temporary file outlives it, whatever ends the program. A file size
    # limit stands for a disk that fills during the runs: the report is
    # refused at its first write, as ENOSPC would refuse it.
    echo "the last report" >"$work/folder/kept.json"
    (
        trap '' XFSZ
        ulimit -f 2
        exec env FAKE_ROOT="$fake_root/" "$FAKE_MACHINE" -n 2 -q --json -o "$work/folder/kept.json"
    ) 2>"$work/err"
    check "a report that does not fit: exit code" "$?" 1
    grep -q '^skoroschet-cli: cannot write the report to .*kept.json: File too large$' "$work/err" ||
        fail "a report that does not fit: $(cat "$work/err")"
    check "the last report stays" "$(cat "$work/folder/kept.json")" "the last report"
    (
        trap '' XFSZ
        ulimit -f 2
        exec env FAKE_ROOT="$fake_root/" "$FAKE_MACHINE" -n 2 -q --format csv -o "$work/folder/kept.csv" \
            --json-file "$work/folder/beside.json"
    ) 2>"$work/err"
    check "a JSON report beside that does not fit: exit code" "$?" 1
    [ -s "$work/folder/kept.csv" ] || fail "the report that fits was not written"
    leftovers "$work/folder" && fail "temporary files left when the disk filled"

    # SIGHUP, as when an ssh session drops: the runs that ended are
    # reported, in both files, then exit 129 (the third run lasts a minute,
    # so the signal lands in it).
    rm -f "$work/runs"
    FAKE_RUN_LOG=$work/runs FAKE_RUN_MILLISECONDS=200,200,60000 "$FAKE_MACHINE" -n 5 -q -o "$work/folder/hup.txt" \
        --json-file "$work/folder/hup.json" 2>"$work/err" &
    pid=$!
    wait_for 100 grep -q '^3$' "$work/runs" || fail "the third run never started"
    kill -HUP "$pid"
    wait_for_exit 50 "$pid" "SIGHUP in the third run"
    check "SIGHUP: exit code" "$exit_status" 129
    grep -q '^interrupted: after 2 of 5 runs$' "$work/folder/hup.txt" || fail "SIGHUP: the report is not marked"
    grep -q '"interrupted": true' "$work/folder/hup.json" || fail "SIGHUP: the JSON report is not marked"
    # Under nohup, SIGHUP stays ignored: it lands while the program waits
    # for a FIFO's reader, before the runs, and the runs go on.
    mkfifo "$work/nohup.fifo"
    (trap '' HUP && exec "$FAKE_MACHINE" -n 3 -q -o "$work/folder/nohup.txt" --json-file "$work/nohup.fifo") 2>"$work/err" &
    pid=$!
    wait_for 50 eval "ls -l /proc/$pid/fd | grep -q '$work/folder/#'" || fail "under nohup: the program never waited for the FIFO"
    kill -HUP "$pid"
    cat "$work/nohup.fifo" >"$work/nohup.json" &
    wait_for_exit 50 "$pid" "SIGHUP under nohup"
    check "SIGHUP under nohup: exit code" "$exit_status" 0
    check "SIGHUP under nohup: runs" "$(grep -c '^run [1-3]/3: ' "$work/folder/nohup.txt")" 3
    # The report's name taken by a folder with a file in it while the
    # program waits for a FIFO's reader: the report fails, and nothing is
    # left beside the folder.
    echo "the last report" >"$work/folder/out.txt"
    mkfifo "$work/out.fifo"
    "$FAKE_MACHINE" -n 1 -q -o "$work/folder/out.txt" --json-file "$work/out.fifo" 2>"$work/err" &
    pid=$!
    wait_for 50 eval "ls -l /proc/$pid/fd | grep -q '$work/folder/#'" || fail "the program never waited for the FIFO"
    mv "$work/folder/out.txt" "$work/out.txt" && mkdir "$work/folder/out.txt" && : >"$work/folder/out.txt/inside"
    cat "$work/out.fifo" >/dev/null &
    wait_for_exit 50 "$pid" "a folder at the report's name"
    check "a folder at the report's name: exit code" "$exit_status" 1
    grep -q "cannot write the report to .*out.txt" "$work/err" || fail "a folder at the report's name: $(cat "$work/err")"
    leftovers "$work/folder" && fail "a folder at the report's name: the temporary file was left"
    rm -r "$work/folder/out.txt"
    # A signal while a FIFO waits for its reader, a report's temporary file
    # already made (of no name: the kernel shows it as "#inode (deleted)").
    mkfifo "$work/unread"
    for signal in HUP INT TERM; do
        rm -f "$work/runs"
        FAKE_RUN_LOG=$work/runs "$FAKE_MACHINE" -n 1 -q -o "$work/folder/waiting.json" --json-file "$work/unread" 2>/dev/null &
        pid=$!
        wait_for 50 eval "ls -l /proc/$pid/fd | grep -q '$work/folder/#'" || fail "$signal: no temporary file before the FIFO"
        kill -"$signal" "$pid"
        wait_for_exit 50 "$pid" "SIG$signal while the FIFO waits"
        check "SIG$signal while the FIFO waits: exit code" "$exit_status" $((128 + $(kill -l "$signal")))
        [ -s "$work/runs" ] && fail "SIG$signal: a run was taken"
        leftovers "$work/folder" && fail "SIG$signal: the temporary file was left"
    done
    # SIGKILL, which no program can answer: the file the report was to
    # replace stays, and nothing is left beside it.
    echo "the last report" >"$work/folder/killed.json"
    rm -f "$work/runs"
    FAKE_RUN_LOG=$work/runs FAKE_RUN_MILLISECONDS=60000 "$FAKE_MACHINE" -n 1 -q --json -o "$work/folder/killed.json" \
        --json-file "$work/folder/killed-new.json" 2>/dev/null &
    pid=$!
    wait_for 50 grep -q '^1$' "$work/runs" || fail "the run never started"
    kill -KILL "$pid"
    wait_for_exit 50 "$pid" "SIGKILL in the run"
    check "SIGKILL: the file stays" "$(cat "$work/folder/killed.json")" "the last report"
    [ -e "$work/folder/killed-new.json" ] && fail "SIGKILL: the new file was made"
    leftovers "$work/folder" && fail "SIGKILL: temporary files left"
    finish "no temporary file outlives a failure or a signal"
}

case_durable() {
    # The report is on the disk before its name is, and the name before the
    # program says it is done: after a power loss the file holds the whole
    # report or the one before. Once for a new file, once for one replaced.
    command -v strace >/dev/null || { fail "no strace"; finish ""; }
    for what in new replaced; do
        (cd "$work/folder" && strace -f -qq -e trace=openat,fcntl,fsync,fdatasync,linkat,rename,renameat,renameat2 \
            -o "$work/trace" env FAKE_ROOT="$fake_root/" "$FAKE_MACHINE" -n 1 -q -o report.txt) ||
            fail "$what: the traced run exited $?"
        /usr/bin/python3 - "$work/trace" <<'PYTHON' || fail "$what: the report is not put on the disk before its name"
import re, sys
calls = [line.split(None, 1)[1].strip() for line in open(sys.argv[1])]
def result(call): return re.search(r'= (-?\d+)', call).group(1)
# The folder, its copies, and the file of no name made in it.
folders = {result(c) for c in calls if re.match(r'openat\(AT_FDCWD, "\.", .*O_DIRECTORY', c)}
folders |= {result(c) for c in calls if re.match(r'fcntl\((%s), F_DUPFD' % "|".join(folders), c)}
temporary = next(i for i, c in enumerate(calls) if re.match(r'openat\(\d+, "\.", O_WRONLY.*O_TMPFILE', c))
fd = result(calls[temporary])
# Named "report.txt" at once, or a hidden name renamed over it.
named = next(i for i, c in enumerate(calls)
             if re.match(r'linkat\(.*"report\.txt"', c) or re.match(r'rename(at2?)?\(.*"\.report\.txt\.\w{6}".*"report\.txt"', c))
faults = []
if not any(temporary < i < named and re.match(r'f(data)?sync\(%s\)' % fd, calls[i]) for i in range(len(calls))):
    faults.append("no fsync of the temporary file before it is named")
if not any(re.match(r'fsync\((%s)\)\s*= 0' % "|".join(folders), c) for c in calls[named:]):
    faults.append("the folder is not synced after the file is named")
for fault in faults: print("FAIL: " + fault)
sys.exit(1 if faults else 0)
PYTHON
    done
    finish "the report and its name are on the disk before the program ends"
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
        text = re.sub(r"(_timestamp_seconds(\{[^}]*\})?) [0-9.e+]+", r"\1 T", text)
        return re.sub(r"\d{4}-\d\d-\d\d[T ][0-9:]+(Z|[+-]\d\d:\d\d)", "T", text)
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
        fake -n 3 --cpu "$fake_cpu" --format "$format" -q >"$work/out.$format" 2>"$work/err" || fail "$format: exit $?"
        [ -s "$work/err" ] && fail "$format with -q wrote to standard error: $(cat "$work/err")"
        (umask 022 && fake -n 3 --cpu "$fake_cpu" --format "$format" -q -o "$work/folder/report.$format") || fail "$format to a file: exit $?"
        check "$format: the file's mode" "$(stat -c %a "$work/folder/report.$format")" 644
        # The same document but for the times and the command line in it.
        same_document "$work/out.$format" "$work/folder/report.$format" ||
            fail "$format: the file and standard output differ"
    done
    check "nothing beside the reports" "$(ls -A "$work/folder" | grep -vc '^report\.')" 0
    # Without --format, -o picks the format by the file's extension, in
    # capitals too.
    check "an extension for every format" "${#extensions[@]}" "$(echo "$formats" | wc -w)"
    for format in $formats; do
        extension=$(extension_of "$format")
        for name in "by_name$extension" "by_name${extension^^}"; do
            fake -n 1 --cpu "$fake_cpu" -q -o "$work/$name" || fail "-o $name: exit $?"
            fake -n 1 --cpu "$fake_cpu" -q --format "$format" -o "$work/by_format" || fail "--format $format: exit $?"
            same_document "$work/$name" "$work/by_format" || fail "-o $name is not $format"
        done
    done
    fake -n 1 -q -o "$work/by_name.prom" && grep -q '^# TYPE skoroschet_runs gauge$' "$work/by_name.prom" ||
        fail "-o by_name.prom is not the Prometheus exposition"
    fake -n 1 -q -o "$work/folder/report.xlsx" 2>"$work/err"
    check "an unknown extension: exit code" "$?" 2
    check "an unknown extension: one line" "$(wc -l <"$work/err")" 1
    [ -e "$work/folder/report.xlsx" ] && fail "an unknown extension still wrote the file"
    "$VALIDATOR" "$SCHEMA" "$work/out.json" || fail "the fake machine's JSON does not follow the schema"
    check "CSV: a header and three rows" "$(grep -c $'\r$' "$work/out.csv")" 4
    head -1 "$work/out.csv" | grep -q '^run,iterations,mhz,iterations_per_second,.*,flags,flag_reasons,busiest_processes,sibling_busy_share,throttle_events,thread_cpu_seconds,cpu_time_mhz,cpu_time_flags,cpu_time_flag_reasons,interrupted'$'\r''$' ||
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
                    *) if [ "$(extension_of "$format")" = .prom ]; then
                           grep -q '^skoroschet_interrupted 1$' "$document" || fail "$what: not marked"
                       else
                           # Any other format is for people, and says so in words.
                           grep -qiE 'interrupted\W* after 0 of 5 runs' "$document" || fail "$what: not marked: $(head -c 300 "$document")"
                       fi ;;
                esac
                [ "$where" = file ] && [ -s "$work/out" ] && fail "$what: wrote to standard output"
            done
        done
    done
    check "no temporary file left" "$(ls -A "$work/folder" | grep -vc '^report$')" 0
    # One run planned, in English: "of 1 run" in every format for people.
    for format in $formats; do
        for_scripts "$format" && continue
        rm -f "$work/runs"
        env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C FAKE_RUN_LOG="$work/runs" FAKE_RUN_MILLISECONDS=60000 \
            "$FAKE_MACHINE" -n 1 --format "$format" -q >"$work/out" 2>"$work/err" &
        pid=$!
        wait_for 100 grep -q '^1$' "$work/runs" || fail "$format, one run: the run never started"
        kill -INT "$pid"
        wait_for_exit 50 "$pid" "SIGINT with $format and one run"
        grep -qiE 'interrupted\W* after 0 of 1 run([^s]|$)' "$work/out" ||
            fail "$format, one run interrupted: $(grep -i 'interrupted\W* after' "$work/out" | head -c 300)"
    done
    finish "an interrupted measurement reports the runs that ended"
}

case_interrupted_runs() {
    # The runs that ended are all there: two of five, interrupted in the
    # third, which lasts a minute so that the signal lands in it however
    # late a loaded machine delivers it.
    for format in json text csv; do
        rm -f "$work/runs"
        FAKE_RUN_LOG=$work/runs FAKE_RUN_MILLISECONDS=200,200,60000 "$FAKE_MACHINE" -n 5 --format "$format" -q >"$work/out" 2>/dev/null &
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
    # The program replaces script's shell, so it is script's one child: it
    # alone is signalled, not another test's program of the same name.
    FAKE_RUN_LOG=$work/runs FAKE_RUN_MILLISECONDS=200,200,60000 script -qfec "exec $FAKE_MACHINE -n 5" /dev/null >"$work/tty" 2>&1 &
    pid=$!
    wait_for 100 grep -q '^3$' "$work/runs" || fail "the third run never started on the terminal"
    kill -INT "$(pgrep -P "$pid")" || fail "no program to interrupt"
    wait_for_exit 50 "$pid" "SIGINT on a terminal"
    progress_lines "$work/tty" | grep -q '^interrupted: after 2 of 5 runs' || fail "no interrupted report on the terminal: $(tail -c 300 "$work/tty" | cat -A)"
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
    FAKE_CPU_SHARES=1,0.91,0.999 fake -n 3 --cpu "$fake_cpu" >"$work/out" 2>"$work/err"
    check "the fake machine: exit code" "$?" 0
    check "the fake machine: flagged runs" "$(grep -E '^run [0-9]/3: .*flagged' "$work/out" | cut -d: -f1)" "run 2/3"
    grep -qE '^run 2/3: .*\(flagged: CPU share 91.0 % \(below 98 %\)\)$' "$work/out" ||
        fail "the fake machine's disturbed run: $(grep '^run 2' "$work/out")"
    # Nor is the program's own process named among the run's busiest.
    many_cpus "$work/many-run"
    FAKE_CPU_SHARES=0.5 as_busy_program "$work/many-run" "$FAKE_MACHINE" -n 1 --cpu "$fake_cpu" --json -q >"$work/out.json"
    check "a run on a busy CPU: exit code" "$?" 0
    /usr/bin/python3 -c '
import json, sys
run = json.load(open(sys.argv[1]))["runs"][0]
assert [p["command"] for p in run["busiest_processes"]] == ["busy-spinner"], run' "$work/out.json" ||
        fail "a run on a busy CPU: the busiest processes"
    # One as busy of no CPU the kernel told is named for no run: the
    # report says so instead.
    many_cpus "$work/unplaced-run"
    of_no_known_cpu "$work/unplaced-run"
    FAKE_CPU_SHARES=0.5 as_busy_program "$work/unplaced-run" "$FAKE_MACHINE" -n 1 --cpu "$fake_cpu" --json -q >"$work/out.json"
    check "a process of no known CPU: exit code" "$?" 0
    /usr/bin/python3 -c '
import json, sys
report = json.load(open(sys.argv[1]))
assert [p["command"] for p in report["runs"][0]["busiest_processes"]] == ["busy-spinner"], report["runs"]
assert "unknown_process_cpu" in report["warning_codes"], report["warning_codes"]' "$work/out.json" ||
        fail "a process of no known CPU: named, or not said"
    # A real busy process on the counting CPU from before the first run to
    # the end of the second flags the second with the reason and is named
    # in it: started before the program, so that no start of its, however
    # slow on a loaded machine, can miss the run. Other work of the
    # machine's own may flag the other runs too, so only the second is
    # judged. Each run lasts a real second; the spinner, under a name of
    # its own and at a higher priority than the program, takes most of it.
    # A spinner on a CPU of another core meanwhile, as busy, is never
    # named: it took nothing from the count.
    start_spinner "$first_cpu"
    if other_cpu=$(cpu_off_the_core "$first_cpu"); then
        start_spinner "$other_cpu" other-spinner
    else
        echo "skipped: no CPU to use off CPU $first_cpu's core for a spinner that must not be named"
    fi
    env "${sped_up_environment[@]}" "$PROGRAM" -n 3 --cpu "$first_cpu" >"$work/out" 2>"$work/err" &
    pid=$!
    wait_for 100 grep -q '^run 2/3: ' "$work/out" || fail "the second run never ended"
    stop_spinner
    wait_for_exit 100 "$pid" "the disturbed measurement"
    check "exit code" "$exit_status" 0
    grep -qE '^run 2/3: .*\(flagged: CPU share [0-9.]+ % \(below 98 %; [^)]*busy-spinner [0-9.]+ s' "$work/out" ||
        fail "the disturbed run is not flagged with the spinner's name: $(grep '^run 2' "$work/out")"
    if grep -q other-spinner "$work/out" "$work/err"; then
        fail "the spinner on CPU $other_cpu is named: $(grep other-spinner "$work/out" "$work/err")"
    fi
    grep -qE '^flagged runs: [1-9]$' "$work/out" || fail "the summary does not count the flagged runs"
    # The warning names the busiest processes of all the flagged runs: on a
    # loaded machine other work may outrank the spinner there.
    grep -q 'the machine is busy (.*): stop other work' "$work/err" ||
        fail "no busy warning: $(cat "$work/err")"
    finish "a disturbed run is flagged with its reason and the process that took its time"
}

# A real busy process with a command name of its own (busy-spinner unless
# given), pinned to the CPU, at a higher priority than the program; back
# once it spins there. stop_spinner stops every one by its process id.
spinners=()
start_spinner() {  # start_spinner <cpu> [<command name>]
    local name=${2:-busy-spinner}
    ln -sf "$(command -v sh)" "$work/$name"
    taskset -c "$1" nice -n -10 "$work/$name" -c 'while :; do :; done' &
    spinner=$!
    spinners+=("$spinner")
    wait_for 100 spinning_on "$spinner" "$name" "$1" || fail "the spinner $name never spun on CPU $1"
}
stop_spinner() {
    kill "${spinners[@]}"
    wait "${spinners[@]}" 2>/dev/null
    spinners=()
}
# Runs the command, last seen on the CPU, with CPU time of its own.
spinning_on() {  # spinning_on <pid> <command name> <cpu>
    local fields
    [ "$(cat "/proc/$1/comm")" = "$2" ] || return 1
    read -ra fields <<<"$(sed 's/.*) //' "/proc/$1/stat")"
    # From the state, the third field: utime is the 14th, the CPU the 39th.
    [ "${fields[36]:-}" = "$3" ] && [ "${fields[11]:-0}" -gt 0 ]
}
# The first CPU this process may use off the given CPU's core, or none:
# what runs there takes nothing from a count on that CPU.
cpu_off_the_core() {  # cpu_off_the_core <cpu>
    /usr/bin/python3 - "$1" <<'PYTHON'
import os, sys
cpu = int(sys.argv[1])
core = {cpu}
try:
    with open(f"/sys/devices/system/cpu/cpu{cpu}/topology/thread_siblings_list") as siblings:
        for part in siblings.read().strip().split(","):
            first, _, last = part.partition("-")
            core.update(range(int(first), int(last or first) + 1))
except OSError:
    pass
others = sorted(os.sched_getaffinity(0) - core)
if not others:
    sys.exit(1)
print(others[0])
PYTHON
}

# A fake machine of 32 CPUs, its /proc and /sys at the start in <folder>
# and at the end in <folder>-end: CPU 0 busy the whole 100 ticks between,
# the others idle, and on CPU 0 a busy-spinner whose 100 ticks are all of
# them.
many_cpus() {  # many_cpus <folder>
    local root cpu
    for root in "$1" "$1-end"; do
        mkdir -p "$root/proc/5000001" "$root/sys/devices/system/cpu"
        printf '0.05 0.10 0.20 1/100 4242\n' >"$root/proc/loadavg"
        echo 0-31 >"$root/sys/devices/system/cpu/online"
    done
    {
        echo "cpu  0 0 0 0 0 0 0 0 0 0"
        for cpu in $(seq 0 31); do echo "cpu$cpu 0 0 0 0 0 0 0 0 0 0"; done
    } >"$1/proc/stat"
    {
        echo "cpu  100 0 0 3100 0 0 0 0 0 0"
        echo "cpu0 100 0 0 0 0 0 0 0 0 0"
        for cpu in $(seq 1 31); do echo "cpu$cpu 0 0 0 100 0 0 0 0 0 0"; done
    } >"$1-end/proc/stat"
    process_stat 5000001 busy-spinner 0 >"$1/proc/5000001/stat"
    process_stat 5000001 busy-spinner 100 >"$1-end/proc/5000001/stat"
}
# Beside the busy-spinner, another as busy whose stat line gives no CPU, as
# a kernel that keeps none writes it.
of_no_known_cpu() {  # of_no_known_cpu <folder>
    mkdir -p "$1/proc/5000002" "$1-end/proc/5000002"
    process_stat 5000002 unplaced 0 | cut -d' ' -f1-38 >"$1/proc/5000002/stat"
    process_stat 5000002 unplaced 100 | cut -d' ' -f1-38 >"$1-end/proc/5000002/stat"
}
# A /proc/PID/stat line: user time in ticks, last on CPU 0.
process_stat() {  # process_stat <pid> <command> <ticks>
    echo "$1 ($2) R 1 1 1 0 -1 4194560 100 0 0 0 $3 0 0 0 20 0 1 0 100 1000000 100 0 1 1 0 0 0 0 0 0 0 0 0 0 17 0 0 0"
}
# Runs the command as a process of the fake machine's /proc, as busy on
# CPU 0 as the busy-spinner: the program's own process, never to be named.
as_busy_program() {  # as_busy_program <folder> <command...>
    (
        root=$1
        shift
        mkdir "$root/proc/$BASHPID" "$root-end/proc/$BASHPID"
        process_stat "$BASHPID" skoroschet-cli 0 >"$root/proc/$BASHPID/stat"
        process_stat "$BASHPID" skoroschet-cli 100 >"$root-end/proc/$BASHPID/stat"
        exec env FAKE_ROOT="$root/" FAKE_ROOT_END="$root-end/" "$@"
    )
}

case_check() {
    # On the fake machine: ready where nothing is in the way, not ready,
    # exit 3, where the governor is powersave, in text and JSON.
    quiet="$work/quiet"
    mkdir -p "$quiet/proc" "$quiet/sys/devices/system/cpu/cpu0/cpufreq"
    printf '0.05 0.10 0.20 1/100 4242\n' >"$quiet/proc/loadavg"
    echo performance >"$quiet/sys/devices/system/cpu/cpu0/cpufreq/scaling_governor"
    FAKE_ROOT="$quiet/" "$FAKE_MACHINE" check --cpu "$fake_cpu" >"$work/out"
    check "a quiet machine: exit code" "$?" 0
    grep -qx 'CPU 0: ready for a measurement' "$work/out" || fail "a quiet machine: $(head -1 "$work/out")"
    echo powersave >"$quiet/sys/devices/system/cpu/cpu0/cpufreq/scaling_governor"
    FAKE_ROOT="$quiet/" "$FAKE_MACHINE" check --cpu "$fake_cpu" --json >"$work/out.json"
    check "powersave: exit code" "$?" 3
    /usr/bin/python3 -c '
import json, sys
check = json.load(open(sys.argv[1]))
assert check["ready"] is False, check
assert [f["code"] for f in check["findings"] if f["blocks"]] == ["governor"], check["findings"]' "$work/out.json" ||
        fail "powersave: the JSON does not say why"
    # --wait: a ready machine is answered at the first look, however long
    # the wait allowed; one not ready is looked at again, said so once on
    # standard error, and answered ready once it is.
    echo performance >"$quiet/sys/devices/system/cpu/cpu0/cpufreq/scaling_governor"
    FAKE_ROOT="$quiet/" "$FAKE_MACHINE" check --cpu "$fake_cpu" --wait 86400 >"$work/out" 2>"$work/err"
    check "--wait, ready at once: exit code" "$?" 0
    check "--wait, ready at once: standard error" "$(cat "$work/err")" ""
    echo powersave >"$quiet/sys/devices/system/cpu/cpu0/cpufreq/scaling_governor"
    FAKE_ROOT="$quiet/" "$FAKE_MACHINE" check --cpu "$fake_cpu" --wait 60 >"$work/out" 2>"$work/err" &
    waiting=$!
    wait_for 300 grep -q 'Not ready yet' "$work/err" || fail "--wait: no word of waiting: $(cat "$work/err")"
    echo performance >"$quiet/sys/devices/system/cpu/cpu0/cpufreq/scaling_governor"
    wait_for_exit 300 "$waiting" "--wait, ready after a look" &&
        check "--wait, ready after a look: exit code" "$exit_status" 0
    check "--wait, ready after a look: standard error" "$(wc -l <"$work/err")" 1
    grep -qx 'CPU 0: ready for a measurement' "$work/out" || fail "--wait, ready after a look: $(head -1 "$work/out")"
    echo powersave >"$quiet/sys/devices/system/cpu/cpu0/cpufreq/scaling_governor"
    FAKE_ROOT="$quiet/" "$FAKE_MACHINE" check --cpu "$fake_cpu" --wait 2 --json >"$work/out.json" 2>"$work/err"
    check "--wait, never ready: exit code" "$?" 3
    /usr/bin/python3 -c '
import json, sys
assert json.load(open(sys.argv[1]))["ready"] is False' "$work/out.json" || fail "--wait, never ready: the JSON"
    for seconds in -1 86401 1.5 x ''; do
        FAKE_ROOT="$quiet/" "$FAKE_MACHINE" check --wait "$seconds" >"$work/out" 2>"$work/err"
        check "--wait '$seconds': exit code" "$?" 2
        check "--wait '$seconds': one line" "$(wc -l <"$work/err")" 1
        grep -qF -- "--wait '$seconds': allowed is a whole number of seconds from 0 to 86400" "$work/err" ||
            fail "--wait '$seconds': $(cat "$work/err")"
    done
    # -o: the format by the extension, the answer whole in the file; one
    # that cannot be written is known before the look, exit 1.
    FAKE_ROOT="$quiet/" "$FAKE_MACHINE" check --cpu "$fake_cpu" -o "$work/answer.JSON" >"$work/out"
    check "-o answer.JSON: exit code" "$?" 3
    [ -s "$work/out" ] && fail "-o answer.JSON: standard output is not empty"
    /usr/bin/python3 -c '
import json, sys
check = json.load(open(sys.argv[1]))
assert [f["code"] for f in check["findings"] if f["blocks"]] == ["governor"], check' "$work/answer.JSON" ||
        fail "-o answer.JSON: not the JSON answer"
    FAKE_ROOT="$quiet/" "$FAKE_MACHINE" check --cpu "$fake_cpu" -o "$work/no-folder/answer.txt" >"$work/out" 2>"$work/err"
    check "-o in no folder: exit code" "$?" 1
    check "-o in no folder: one line" "$(wc -l <"$work/err")" 1
    FAKE_ROOT="$quiet/" "$FAKE_MACHINE" check --cpu "$fake_cpu" -o "$work/answer.csv" 2>"$work/err"
    check "-o answer.csv: exit code" "$?" 2
    [ -e "$work/answer.csv" ] && fail "-o answer.csv: a file was made"

    # On 32 CPUs, a process that took all of CPU 0's time took all of a
    # CPU, not a 32nd of one; the program's own process is left out.
    many_cpus "$work/many-check"
    as_busy_program "$work/many-check" "$FAKE_MACHINE" check --cpu "$fake_cpu" --json >"$work/out.json"
    check "32 CPUs, one busy: exit code" "$?" 3
    /usr/bin/python3 -c '
import json, sys
processes = json.load(open(sys.argv[1]))["processes"]
assert [p["command"] for p in processes] == ["busy-spinner"], processes
assert processes[0]["cpu_percent"] >= 80, processes' "$work/out.json" || fail "32 CPUs, one busy: the processes"
    # A process of no known CPU is not listed, nor taken as in the way or
    # out of it: check says so.
    many_cpus "$work/unplaced-check"
    of_no_known_cpu "$work/unplaced-check"
    as_busy_program "$work/unplaced-check" "$FAKE_MACHINE" check --cpu "$fake_cpu" >"$work/out"
    check "a process of no known CPU: exit code" "$?" 3
    grep -q "^  the kernel did not tell on which CPU unplaced (pid 5000002) ran, which used [0-9.]* % of a CPU: it may be in CPU $fake_cpu's way or not" "$work/out" ||
        fail "check does not say where it cannot tell: $(cat "$work/out")"
    if grep -qE '^ +5000002 ' "$work/out"; then fail "check lists the process of no known CPU: $(cat "$work/out")"; fi
    # On this machine, a spinner started here is named among the busiest
    # processes, and the machine is not ready while it spins.
    # One on a CPU of another core is not in the way, and never listed.
    start_spinner "$first_cpu"
    busy=$spinner
    if other_cpu=$(cpu_off_the_core "$first_cpu"); then
        start_spinner "$other_cpu" other-spinner
    else
        echo "skipped: no CPU to use off CPU $first_cpu's core for a spinner that must not be listed"
    fi
    "$PROGRAM" check --cpu "$first_cpu" >"$work/out"
    status=$?
    stop_spinner
    check "a spinning process: exit code" "$status" 3
    if grep -q other-spinner "$work/out"; then
        fail "check --cpu $first_cpu lists the spinner on CPU $other_cpu: $(cat "$work/out")"
    fi
    grep -qE '^ +'"$busy"' +busy-spinner +[^ ]+ +[0-9.]+$' "$work/out" ||
        fail "the spinner is not among the busiest processes: $(cat "$work/out")"
    grep -qE "^  busy-spinner \(pid $busy, user [^)]+\) used [0-9.]+ % of a CPU: close it" "$work/out" ||
        fail "check does not say to close the spinner: $(cat "$work/out")"
    finish "check tells a ready machine from one that is not, and names a busy process"
}

never_read() {  # never_read <fifo>: made, and held open on fd 3 by a reader that never reads
    mkfifo "$1"
    exec 3<>"$1"
}

case_full_pipe() {
    # A reader that never reads: once the pipe is full the report's write
    # blocks, and a signal still ends the program at once, with the code of
    # the signal. First the report at the end; then the report of a signal
    # in a run, blocked in turn, which a second signal ends.
    runs=300  # a JSON report of 300 runs is more than a pipe holds
    last_run_long=$(printf '1,%.0s' $(seq $((runs - 1))))60000
    for signal in INT TERM HUP; do
        never_read "$work/full-$signal"
        FAKE_RUN_MILLISECONDS=1 "$FAKE_MACHINE" -n $runs -q --json >"$work/full-$signal" 2>/dev/null &
        pid=$!
        wait_for 100 eval "grep -q pipe_write /proc/$pid/task/*/wchan" || fail "$signal: the report never filled the pipe"
        kill -"$signal" "$pid"
        wait_for_exit 50 "$pid" "SIG$signal with the report blocked"
        check "SIG$signal with the report blocked: exit code" "$exit_status" $((128 + $(kill -l "$signal")))

        rm -f "$work/runs"
        never_read "$work/full-interrupted-$signal"
        FAKE_RUN_LOG=$work/runs FAKE_RUN_MILLISECONDS=$last_run_long "$FAKE_MACHINE" -n $runs -q --json \
            >"$work/full-interrupted-$signal" 2>/dev/null &
        pid=$!
        wait_for 100 grep -qx $runs "$work/runs" || fail "$signal: the last run never started"
        kill -"$signal" "$pid"
        wait_for 100 eval "grep -q pipe_write /proc/$pid/task/*/wchan" ||
            fail "$signal: the interrupted report never filled the pipe"
        kill -TERM "$pid"
        wait_for_exit 50 "$pid" "a second signal with the interrupted report blocked"
        check "SIG$signal, then SIGTERM with the interrupted report blocked: exit code" "$exit_status" 143
    done
    exec 3<&-
    finish "a signal ends the program whatever a write is doing"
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
spoiled("flagged.json", lambda r: [run.update(flags=["cpu_share"], cpu_time_flags=["outlier"]) for run in r["runs"]])
PYTHON
    printf '{"format": 1, "runs": [' >"$work/broken.json"
    # Larger than a report can be: endless, and 30 GB of nothing.
    truncate -s 30G "$work/sparse.json"
    : >"$work/empty.json"
    echo null >"$work/null.json"
    bad=(
        "/dev/zero|/dev/zero: too large: a report is at most 32 MiB"
        "$work/sparse.json|sparse.json: too large"
        "|'': allowed is the name of a report, or - for standard input"
        "$work/empty.json|empty.json: empty: no report in it"
        "$work/null.json|null.json: not a report: not a JSON object"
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

case_compare_input() {
    # compare trusts nothing it reads: it ends at once on a signal whatever
    # it waits for, reads no more than a report can hold, and writes no
    # control character a report holds.
    fake -n 5 --json -q >"$work/base.json"
    mkfifo "$work/unwritten"
    # waiting() <pid> <kernel function>: the program sleeps where it should.
    waiting() { [ "$(cat "/proc/$1/wchan" 2>/dev/null)" = "$2" ]; }
    for signal in INT TERM; do
        "$PROGRAM" compare "$work/base.json" "$work/unwritten" 2>"$work/err" &
        pid=$!
        wait_for 50 waiting "$pid" wait_for_partner || fail "compare never waited for the FIFO's writer"
        kill -"$signal" "$pid"
        wait_for_exit 30 "$pid" "compare on a FIFO nobody writes to, after SIG$signal"
        check "compare on a FIFO nobody writes to, SIG$signal: exit code" "$exit_status" $((128 + $(kill -l "$signal")))
    done
    # Standard input a terminal that nobody types on (its input held open
    # by the test), and Ctrl-C.
    mkfifo "$work/keyboard"
    exec 8<>"$work/keyboard"
    script -qfec "exec $PROGRAM compare $work/base.json -" /dev/null <&8 >"$work/tty" 2>&1 &
    terminal=$!
    wait_for 50 pgrep -P "$terminal" || fail "compare never started on the terminal"
    reader=$(pgrep -P "$terminal")
    wait_for 50 waiting "$reader" wait_woken || fail "compare never read the terminal"
    kill -INT "$reader"
    wait_for_exit 30 "$terminal" "compare reading a terminal, after SIGINT"
    check "compare reading a terminal, SIGINT: exit code" "$exit_status" 130
    exec 8>&-

    FAKE_HOST="$(printf 'evil\nverdict: faster \033[2J')" fake -n 5 --json -q >"$work/forged.json"
    "$PROGRAM" compare "$work/base.json" - <&- >/dev/null 2>"$work/err"
    check "standard input closed: exit code" "$?" 2
    grep -qF -- "-: cannot read: standard input is closed" "$work/err" || fail "standard input closed: $(cat "$work/err")"
    "$PROGRAM" compare "$work/base.json" "$work/./base.json" >"$work/out"
    grep -qF "are one file: the report is compared with itself" "$work/out" || fail "no caveat for a file against itself"
    "$PROGRAM" compare "$work/base.json" - <"$work/base.json" >"$work/out"
    grep -qF "are one file" "$work/out" || fail "no caveat for a file against itself as standard input"
    for format in "" --json; do
        # shellcheck disable=SC2086
        "$PROGRAM" compare $format "$work/base.json" "$work/forged.json" >"$work/out" || fail "compare $format with a forged host"
        if grep -q $'\033' "$work/out"; then fail "compare $format: a report's ESC on standard output"; fi
        [ "$(grep -c '^verdict: faster' "$work/out")" = 0 ] || fail "compare $format: a forged verdict line"
        # Escaped, and in JSON its backslashes escaped again.
        grep -qE 'evil\\{1,2}x0Averdict: faster \\{1,2}x1B\[2J' "$work/out" || fail "compare $format: the host not escaped: $(grep evil "$work/out")"
    done

    # Nested as deep as the size limit lets a file be: refused at once in
    # one line, under a memory limit that a tree of that depth would break.
    { printf '{"runs": '; head -c $(((32 << 20) - 9)) /dev/zero | tr '\0' '['; } >"$work/deep.json"
    (
        ulimit -v 1500000
        exec "$PROGRAM" compare "$work/base.json" "$work/deep.json"
    ) >"$work/out" 2>"$work/err"
    check "compare with 32 MiB of nested arrays: exit code" "$?" 2
    check "compare with 32 MiB of nested arrays: lines on standard error" "$(wc -l <"$work/err")" 1
    # The path is cut as every long word of an error line is.
    grep -qE "deep.json: not a report: runs(\[0\])+\.\.\. \([0-9]+ bytes\) is nested deeper than 16 levels" \
        "$work/err" || fail "compare with 32 MiB of nested arrays: $(head -c 300 "$work/err")"

    # A report padded with blanks to the limit exactly is read, one a byte
    # longer refused, from a file and from a pipe alike.
    limit=$((32 << 20))
    for size in $limit:0 $((limit + 1)):2; do
        blanks=$((${size%:*} - $(wc -c <"$work/base.json")))
        { cat "$work/base.json" && head -c "$blanks" /dev/zero | tr '\0' ' '; } >"$work/padded.json"
        for input in file pipe; do
            if [ "$input" = file ]; then
                "$PROGRAM" compare "$work/base.json" "$work/padded.json" >/dev/null 2>"$work/err"
            else
                # shellcheck disable=SC2002
                cat "$work/padded.json" | "$PROGRAM" compare "$work/base.json" - >/dev/null 2>"$work/err"
            fi
            check "a report of ${size%:*} bytes from a $input: exit code" "$?" "${size#*:}"
            [ "${size#*:}" = 0 ] || grep -qF "too large: a report is at most 32 MiB" "$work/err" ||
                fail "a report of ${size%:*} bytes from a $input: $(cat "$work/err")"
        done
    done
    rm "$work/padded.json"
    "$PROGRAM" compare --help >"$work/out" || fail "compare --help exited $?"
    grep -q '^Usage: .*skoroschet-cli compare \[options\] BASE.json' "$work/out" || fail "compare --help: $(head -1 "$work/out")"
    "$PROGRAM" compare --help-all >/dev/null
    check "compare --help-all: exit code" "$?" 0
    for asked in --help "compare --help"; do
        # shellcheck disable=SC2086
        "$PROGRAM" $asked >&- 2>"$work/err"
        check "$asked to a closed standard output: exit code" "$?" 1
    done
    finish "compare ends on a signal, reads within its limit and escapes what it shows"
}

case_cpu_time() {
    # The count per second of the counting thread's CPU time: the fake
    # machine's runs last 10 s and get 10 s × FAKE_CPU_SHARES of CPU time.
    FAKE_COUNTS=9300000,4650000,9300000,930000 FAKE_CPU_SHARES=1,0.5,0.8,0.09 fake -n 4 --json -q >"$work/four.json" ||
        fail "four runs: exit $?"
    "$VALIDATOR" "$SCHEMA" "$work/four.json" >/dev/null || fail "four runs: the report breaks its schema"
    /usr/bin/python3 - "$work/four.json" <<'PYTHON' || fail "four runs: the CPU-time figures"
import json, sys
report = json.load(open(sys.argv[1]))
faults = []
runs = report["runs"]
def check(what, got, expected):
    if got != expected: faults.append("%s: %s, not %s" % (what, got, expected))
check("10-s figures", [r["mhz"] for r in runs], [750, 375, 750, 75])
# 9300000 in 8 s of CPU time: 11625000 in 10 s, 937.5 MHz, 938 to even.
check("CPU seconds", [r["thread_cpu_seconds"] for r in runs], [10, 5, 8, 0.9])
check("CPU-time figures", [r["cpu_time_mhz"] for r in runs], [750, 750, 938, 833])
# Lost CPU time flags the 10-s figure alone; under a second of it, both.
check("10-s flags", [r["flags"] for r in runs], [[], ["cpu_share"], ["cpu_share"], ["cpu_share", "short_cpu_time"]])
check("CPU-time flags", [r["cpu_time_flags"] for r in runs], [[], [], [], ["short_cpu_time"]])
summary = report["summary"]
# 750, 750, 833, 938: 791.5, 792 to even.
check("CPU-time median", summary["cpu_time_median_mhz"], 792)
check("CPU-time flagged runs", summary["cpu_time_flagged_runs"], 1)
check("CPU-time median of the unflagged runs", summary["cpu_time_median_unflagged_mhz"], 750)
for fault in faults: print("FAIL: " + fault)
sys.exit(1 if faults else 0)
PYTHON
    # The gates, once the report is written: 4 for a flagged run, 5 for a
    # spread past the limit, each of the figure asked for.
    gate() {
        expected=$1; shift
        FAKE_COUNTS=9300000,4650000,9300000 FAKE_CPU_SHARES=1,0.5,1 fake -n 3 "$@" >"$work/gated" 2>"$work/err"
        check "gate $*: exit code" "$?" "$expected"
        grep -q '^median: 750 equivalent MHz$' "$work/gated" || fail "gate $*: no report"
    }
    gate 0
    gate 4 --fail-if-flagged
    grep -q '1 of 3 runs are flagged (--fail-if-flagged)' "$work/err" || fail "--fail-if-flagged does not say why"
    gate 0 --fail-if-flagged --gate-figure cpu-time
    gate 5 --fail-if-cv-above 5
    grep -q 'the runs vary by 34.641 %, more than the 5 % --fail-if-cv-above allows' "$work/err" ||
        fail "--fail-if-cv-above does not say why: $(cat "$work/err")"
    gate 0 --fail-if-cv-above 5 --gate-figure cpu-time
    gate 4 --fail-if-flagged --fail-if-cv-above 5
    FAKE_COUNTS=9300000,8000000 fake -n 2 -q --fail-if-cv-above 1 --gate-figure cpu-time >/dev/null
    check "gate on a CPU that counted less while it ran" "$?" 5
    for arguments in "--fail-if-cv-above 5" "-n 2 --fail-if-cv-above -1" "-n 2 --fail-if-cv-above lots" \
        "-n 2 --gate-figure fast"; do
        # shellcheck disable=SC2086
        fake $arguments -q >/dev/null 2>"$work/err"
        check "'$arguments': exit code" "$?" 2
        check "'$arguments': one line" "$(wc -l <"$work/err")" 1
    done

    # Two reports of a busy virtual machine: every run lost CPU time, and
    # the other machine counts 3 % more per CPU second.
    FAKE_COUNTS=4650000,5580000,4371000,6603000,5115000 FAKE_CPU_SHARES=0.5,0.6,0.47,0.71,0.55 \
        fake -n 5 --json -q >"$work/busy_base.json"
    FAKE_COUNTS=4789500,5747400,4502130,6801090,5268450 FAKE_CPU_SHARES=0.5,0.6,0.47,0.71,0.55 \
        fake -n 5 --json -q >"$work/busy_other.json"
    "$PROGRAM" compare "$work/busy_base.json" "$work/busy_other.json" >"$work/out" 2>"$work/err"
    check "compare of busy reports: exit code" "$?" 0
    grep -q '^figure: per CPU second, ' "$work/out" || fail "compare does not say which figure: $(head -1 "$work/out")"
    grep -q '^verdict: faster$' "$work/out" || fail "compare of busy reports: no verdict: $(cat "$work/out" "$work/err")"
    "$PROGRAM" compare --figure wall "$work/busy_base.json" "$work/busy_other.json" >/dev/null 2>"$work/err"
    check "compare --figure wall of busy reports: exit code" "$?" 2
    grep -q 'every run is flagged' "$work/err" || fail "compare --figure wall: $(cat "$work/err")"

    # On each CPU: CPU 0 counts 750, CPU 1 645; compared CPU by CPU, never
    # as one sample of both.
    each() { FAKE_CPUS=0,1 FAKE_COUNTS=$1 fake -n 4 --each-cpu --json -q; }
    each 9300000,9300000,9300000,9300000,7998000 >"$work/each_base.json"
    each 9300000,9300000,9300000,9300000,8680000 >"$work/each_other.json"
    fake -n 4 --json -q >"$work/one_series.json"
    "$PROGRAM" compare --json "$work/each_base.json" "$work/each_other.json" >"$work/out.json" ||
        fail "compare of reports on each CPU: exit $?"
    check "compare on each CPU: the pairs" "$(/usr/bin/python3 -c 'import json, sys
for c in json.load(open(sys.argv[1]))["comparisons"]:
    print(c["base"]["cpu"], c["base"]["median_mhz"], c["other"]["cpu"], c["other"]["median_mhz"], c["verdict"])' "$work/out.json" | tr '\n' ';')" \
        "0 750 0 750 no_significant_difference;1 645 1 700 faster;"
    "$PROGRAM" compare "$work/each_base.json" "$work/one_series.json" >"$work/out" 2>"$work/err"
    check "compare on each CPU against one series: exit code" "$?" 2
    check "compare on each CPU against one series: one line" "$(wc -l <"$work/err")" 1
    finish "the CPU-time figure, its flags, the gates and compare by it"
}

case_each_cpu() {
    # On every CPU the process may use, one after another, each pinned to
    # for real; the fake machine counts 6 % less on every CPU but the first.
    unset FAKE_CPUS
    read -ra cpus <<<"$(/usr/bin/python3 -c 'import os; print(*sorted(os.sched_getaffinity(0)))')"
    if [ "${#cpus[@]}" -lt 2 ]; then
        echo "one CPU to use: on the fake machine's CPUs 0 and 1"
        export FAKE_CPUS=0,1
        cpus=(0 1)
    fi
    count=${#cpus[@]}
    second=${cpus[1]}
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
    grep -qE "^ +$second +5 +0 +705 .* slower +yes\$" "$work/each.txt" ||
        fail "CPU $second's row: $(grep -E "^ +$second " "$work/each.txt")"
    # For Prometheus: every metric a series a CPU, told apart by a cpu label.
    FAKE_COUNTS=$counts fake -n 5 --each-cpu -q -o "$work/each.prom"
    promtool check metrics <"$work/each.prom" || fail "--each-cpu: promtool check metrics"
    grep -q '^skoroschet_equivalent_mhz{cpu="'"$second"'",statistic="median"} 705$' "$work/each.prom" ||
        fail "--each-cpu: no median of CPU $second: $(grep 'statistic="median"' "$work/each.prom")"
    check "--each-cpu: every sample has a cpu label" "$(grep -v '^#' "$work/each.prom" | grep -vc 'cpu="')" 0
    FAKE_RUN_MILLISECONDS=300 script -qfec "$FAKE_MACHINE -n 1 --each-cpu >/dev/null" /dev/null >"$work/tty" 2>&1
    # Numbered among all the runs, as the report numbers them.
    progress_lines "$work/tty" | grep -qa '^CPU '"$second"' run 2/'"$count"' \[' ||
        fail "the progress does not name the CPU: $(progress_lines "$work/tty" | head -3)"
    echo "CPUs: ${cpus[*]}"
    # Runs that count next to nothing, as under a clock far too fast, give
    # 0 MHz: flagged, and reported with the rest in both files.
    FAKE_COUNTS=9300000,0 fake -n 2 --each-cpu -q -o "$work/zero.txt" --json-file "$work/zero.json" 2>"$work/err"
    check "--each-cpu with runs of 0 MHz: exit code" "$?" 0
    grep -q "0 equivalent MHz (0 iterations are too few for a figure)" "$work/zero.txt" ||
        fail "--each-cpu with runs of 0 MHz: not flagged: $(cat "$work/zero.txt" "$work/err")"
    "$VALIDATOR" "$SCHEMA" "$work/zero.json" >/dev/null || fail "--each-cpu with runs of 0 MHz: the JSON report"
    finish "a run on every CPU finds the slower ones"
}

case_all_cpus() {
    # A thread on each of four fake CPUs, the third counting 650 MHz: each
    # CPU's figure, the total of them all, and pinning that makes each
    # thread later than the one before, which the barrier must wait for.
    export FAKE_CPUS=0-3
    FAKE_START_LOG=$work/starts FAKE_PIN_MILLISECONDS=20 FAKE_COUNTS=9300000 FAKE_COUNTS_CPU2=8060000 \
        fake --all-cpus -n 2 --warmup 1 --json -q >"$work/all.json" || fail "--all-cpus: exit $?"
    "$VALIDATOR" "$SCHEMA" "$work/all.json" >/dev/null || fail "--all-cpus: the report breaks its schema"
    # Line i of the starts: a count of run (i + 3) / 4, which must find
    # every thread of that run pinned.
    check "--all-cpus: counts that started before every thread was pinned" \
        "$(awk '{ if ($4 < 4 * int((NR + 3) / 4)) print }' "$work/starts")" ""
    check "--all-cpus: counts started" "$(wc -l <"$work/starts")" 12
    /usr/bin/python3 - "$work/all.json" <<'PYTHON' || fail "--all-cpus: the JSON report"
import json, sys
report = json.load(open(sys.argv[1]))
faults = []
def expect(what, value, wanted):
    if value != wanted: faults.append("%s: %r, expected %r" % (what, value, wanted))
expect("mode", report["mode"], "all_cpus")
expect("all_cpus", report["all_cpus"], [0, 1, 2, 3])
expect("runs' CPUs", [run["cpu"] for run in report["runs"]], [0, 1, 2, 3] * 2)
expect("runs' figures", [run["mhz"] for run in report["runs"]], [750, 750, 650, 750] * 2)
expect("runs at once", [run["at_once_run"] for run in report["runs"]], [1] * 4 + [2] * 4)
expect("per-CPU medians", [row["median_mhz"] for row in report["per_cpu"]], [750, 750, 650, 750])
at_once = report["at_once"]
# 3 x 9300000 + 8060000 iterations, scored as one run: 35960000 / 9300000 x 750.
expect("the totals", [(run["iterations"], run["mhz"]) for run in at_once["runs"]], [(35960000, 2900)] * 2)
expect("the total's median", at_once["total_median_mhz"], 2900)
expect("the single-CPU figure", (at_once["single_cpu_mhz"], at_once["single_cpu_basis"]), (750, "median_of_cpus_at_once"))
expect("the multiple", at_once["multiple"], 3.867)
expect("among the CPUs", (at_once["cpus_min_mhz"], at_once["cpus_max_mhz"]), (650, 750))
expect("within a tick", at_once["within_tick"], True)
if "skew" in report["warning_codes"]: faults.append("a skew warning without skew")
for fault in faults: print("FAIL: " + fault)
sys.exit(1 if faults else 0)
PYTHON
    # A thread that started and stopped 6 ms after the others, over a tick
    # of 4 ms.
    FAKE_LAG_CPU1=0.006 fake --all-cpus -n 1 --json -q >"$work/skew.json"
    check "--all-cpus, a thread late: skew and warning" "$(/usr/bin/python3 -c 'import json, sys
r = json.load(open(sys.argv[1]))
print(r["at_once"]["largest_start_skew_seconds"], r["at_once"]["largest_end_skew_seconds"], r["at_once"]["within_tick"], "skew" in r["warning_codes"])' "$work/skew.json")" \
        "0.006 0.006 False True"
    # SIGINT, SIGTERM or SIGHUP in the second run at once, which would last
    # a minute: the first one's runs are reported, then exit 128 + signal.
    for signal in INT:130 TERM:143 HUP:129; do
        rm -f "$work/runs"
        FAKE_CPUS=0,1 FAKE_RUN_LOG=$work/runs FAKE_RUN_MILLISECONDS=20,20,60000 "$FAKE_MACHINE" --all-cpus -n 3 \
            --json -q >"$work/out" 2>"$work/err" &
        pid=$!
        wait_for 100 grep -q '^3$' "$work/runs" || fail "the second run at once never started"
        kill -"${signal%:*}" "$pid" 2>/dev/null
        wait_for_exit 50 "$pid" "SIG${signal%:*} with --all-cpus"
        check "SIG${signal%:*} with --all-cpus: exit code" "$exit_status" "${signal#*:}"
        "$VALIDATOR" "$SCHEMA" "$work/out" >/dev/null || fail "SIG${signal%:*} with --all-cpus: the report breaks its schema"
        check "SIG${signal%:*} with --all-cpus: what ended" "$(/usr/bin/python3 -c 'import json, sys
r = json.load(open(sys.argv[1]))
print(r["interrupted"], [run["cpu"] for run in r["runs"]], len(r["at_once"]["runs"]))' "$work/out")" "True [0, 1] 1"
    done
    # --alone: after each run at once, each CPU alone. CPU 1 counts 600 at
    # once, 750 alone, while its sibling CPU 0 (of a fake topology) counts
    # too; CPU 3's sibling is CPU 4, which this process may not use.
    topology="$work/topology"
    for cpu in 0 1 2 3; do
        mkdir -p "$topology/sys/devices/system/cpu/cpu$cpu/topology"
    done
    for siblings in 0:0-1 1:0-1 2:2 3:3-4; do
        echo "${siblings#*:}" >"$topology/sys/devices/system/cpu/cpu${siblings%:*}/topology/thread_siblings_list"
    done
    FAKE_ROOT="$topology/" FAKE_RUN_LOG=$work/alone_runs FAKE_COUNTS=9300000 FAKE_COUNTS_CPU1=7440000,9300000 \
        "$FAKE_MACHINE" --all-cpus --alone -n 1 --json -q >"$work/alone.json" || fail "--alone: exit $?"
    "$VALIDATOR" "$SCHEMA" "$work/alone.json" >/dev/null || fail "--alone: the report breaks its schema"
    check "--all-cpus --alone: each CPU alone and at once" "$(/usr/bin/python3 -c 'import json, sys
r = json.load(open(sys.argv[1]))
a = r["at_once"]
print(a["single_cpu_basis"], a["single_cpu_mhz"], a["multiple"], [(c["cpu"], c["alone_mhz"], c["at_once_mhz"], c["ratio"],
      c["siblings_counted_too"]) for c in a["alone"]], [run["cpu"] for run in r["runs"]],
      [(c, v["cause"], v["cpus"]) for c, v in zip(r["warning_codes"], r["warning_values"]) if c == "lost_at_once"])' \
        "$work/alone.json")" "cpus_alone 750 3.8 [(0, 750, 750, 1, True), (1, 750, 600, 0.8, True), \
(2, 750, 750, 1, False), (3, 750, 750, 1, False)] [0, 1, 2, 3] [('lost_at_once', 'smt_siblings', [1])]"
    check "--all-cpus --alone: each CPU's SMT siblings" "$(/usr/bin/python3 -c 'import json, sys
print([(c["cpu"], c["siblings"]) for c in json.load(open(sys.argv[1]))["at_once"]["cpu_siblings"]])' \
        "$work/alone.json")" "[(0, [1]), (1, [0]), (2, []), (3, [4])]"
    # A count a CPU at once, then one a CPU alone.
    check "--all-cpus --alone: counts taken" "$(wc -l <"$work/alone_runs")" 8
    for format in text markdown asciidoc html; do
        FAKE_ROOT="$topology/" FAKE_COUNTS=9300000 FAKE_COUNTS_CPU1=7440000,9300000 "$FAKE_MACHINE" --all-cpus --alone \
            -n 1 -q --format "$format" >"$work/alone.$format" || fail "--alone --format $format: exit $?"
        grep -qi "each CPU at once and alone" "$work/alone.$format" || fail "--alone --format $format: no table"
    done
    # The runs alone in the CSV, each after the run at once it followed and
    # numbered as its CPU's count in it; the same columns without --alone.
    FAKE_ROOT="$topology/" FAKE_COUNTS=9300000 FAKE_COUNTS_CPU1=7440000,9300000,7440000,9300000 "$FAKE_MACHINE" \
        --all-cpus --alone -n 2 -q -o "$work/alone.csv" || fail "--alone, CSV: exit $?"
    fake --all-cpus -n 1 -q -o "$work/at_once.csv" || fail "--all-cpus, CSV: exit $?"
    /usr/bin/python3 - "$work/alone.csv" "$work/at_once.csv" <<'PYTHON' || fail "--alone: the CSV report"
import csv, sys
def read(name):
    with open(name, newline="") as file:
        return list(csv.reader(file))
alone, at_once = read(sys.argv[1]), read(sys.argv[2])
faults = []
if alone[0] != at_once[0]: faults.append("the columns differ: %s and %s" % (alone[0], at_once[0]))
if alone[0][-5:] != ["interrupted", "at_once_run", "start_mark_seconds", "end_mark_seconds", "counted"]:
    faults.append("the last columns: %s" % alone[0][-5:])
for number, row in enumerate(alone + at_once):
    if len(row) != len(alone[0]): faults.append("row %d has %d fields of %d" % (number, len(row), len(alone[0])))
rows = [dict(zip(alone[0], row)) for row in alone[1:]]
got = [(row["counted"], row["at_once_run"], row["run"], row["cpu"], row["mhz"]) for row in rows]
# CPU 1 counts 600 at once, then 750 alone; the others 750 each time.
wanted = [(counted, str(run), str(4 * (run - 1) + cpu + 1), str(cpu), "600" if (cpu, counted) == (1, "at_once") else "750")
          for run in (1, 2) for counted in ("at_once", "alone") for cpu in range(4)]
if got != wanted: faults.append("the rows: %s, expected %s" % (got, wanted))
if {row[-1] for row in at_once[1:]} != {"at_once"}: faults.append("without --alone: %s" % at_once[1:])
for fault in faults: print("FAIL: " + fault)
sys.exit(1 if faults else 0)
PYTHON
    # For Prometheus: each CPU's figures alone, its ratio at once over
    # them, and how many CPUs lost at once; none of them without --alone.
    FAKE_ROOT="$topology/" FAKE_COUNTS=9300000 FAKE_COUNTS_CPU1=7440000,9300000,7440000,9300000 "$FAKE_MACHINE" \
        --all-cpus --alone -n 2 -q -o "$work/alone.prom" || fail "--alone, Prometheus: exit $?"
    lint=$(promtool check metrics <"$work/alone.prom" 2>&1) || fail "--alone: promtool check metrics: $lint"
    check "--alone: what promtool finds" "$lint" ""
    check "--alone: CPU 1 alone and at once" \
        "$(grep -E '^skoroschet_all_cpus_(alone_equivalent_mhz\{[^}]*cpu="1"|at_once_ratio|lost_at_once)' "$work/alone.prom" |
            tr '\n' ';')" \
        'skoroschet_all_cpus_alone_equivalent_mhz{mode="all_cpus",cpu="1",statistic="median"} 750;'\
'skoroschet_all_cpus_alone_equivalent_mhz{mode="all_cpus",cpu="1",statistic="min"} 750;'\
'skoroschet_all_cpus_alone_equivalent_mhz{mode="all_cpus",cpu="1",statistic="max"} 750;'\
'skoroschet_all_cpus_alone_equivalent_mhz{mode="all_cpus",cpu="1",statistic="last"} 750;'\
'skoroschet_all_cpus_alone_equivalent_mhz{mode="all_cpus",cpu="1",statistic="average"} 750;'\
'skoroschet_all_cpus_at_once_ratio{mode="all_cpus",cpu="0"} 1;skoroschet_all_cpus_at_once_ratio{mode="all_cpus",cpu="1"} 0.8;'\
'skoroschet_all_cpus_at_once_ratio{mode="all_cpus",cpu="2"} 1;skoroschet_all_cpus_at_once_ratio{mode="all_cpus",cpu="3"} 1;'\
'skoroschet_all_cpus_lost_at_once_cpus{mode="all_cpus"} 1;'
    fake --all-cpus -n 1 -q -o "$work/at_once.prom" || fail "--all-cpus, Prometheus: exit $?"
    check "--all-cpus without --alone: no figure alone" \
        "$(grep -cE '^(# [A-Z]+ )?skoroschet_all_cpus_(alone|at_once_ratio|lost)' "$work/at_once.prom")" 0
    fake --alone -n 1 >/dev/null 2>"$work/err"
    check "--alone without --all-cpus: exit code" "$?" 2
    check "--alone without --all-cpus: one line" "$(wc -l <"$work/err")" 1
    # Why CPU 1 counts 20 % less at once (600 MHz) than alone (750): the
    # runs at once end on a root of their own, which holds one cause for
    # every CPU; CPU 0 loses nothing, so it is named for none.
    # conditions_root <folder> <clock, kHz> <throttle count> <steal ticks a CPU>
    conditions_root() {
        local cpu folder
        mkdir -p "$1/proc"
        printf 'cpu  0 0 0 0 0 0 0 %d 0 0\ncpu0 0 0 0 0 0 0 0 %d 0 0\ncpu1 0 0 0 0 0 0 0 %d 0 0\n' \
            $(($4 * 2)) "$4" "$4" >"$1/proc/stat"
        for cpu in 0 1; do
            folder="$1/sys/devices/system/cpu/cpu$cpu"
            mkdir -p "$folder/cpufreq" "$folder/thermal_throttle"
            echo "$2" >"$folder/cpufreq/scaling_cur_freq"
            echo "$3" >"$folder/thermal_throttle/core_throttle_count"
        done
    }
    conditions_root "$work/alone_root" 3000000 0 0
    while IFS='|' read -r cause kilohertz throttled steal sentence; do
        rm -rf "$work/at_once_root"
        conditions_root "$work/at_once_root" "$kilohertz" "$throttled" "$steal"
        for format in json text; do
            env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C FAKE_CPUS=0,1 FAKE_ROOT="$work/alone_root/" \
                FAKE_ROOT_AT_ONCE="$work/at_once_root/" FAKE_COUNTS=9300000 FAKE_COUNTS_CPU1=7440000,9300000 \
                "$FAKE_MACHINE" --all-cpus --alone -n 1 -q --format "$format" >"$work/cause.$format" ||
                fail "--alone, $cause: exit $?"
        done
        check "--alone, $cause: the warning's values" "$(/usr/bin/python3 -c 'import json, sys
r = json.load(open(sys.argv[1]))
print([(v["cause"], v["cpus"]) for c, v in zip(r["warning_codes"], r["warning_values"]) if c == "lost_at_once"])' \
            "$work/cause.json")" "[('$cause', [1])]"
        check "--alone, $cause: the warning's words" "$(grep 'less at once than alone' "$work/cause.text" |
            sed 's/^ *//; s/: [^:]*$//')" "CPU 1 counted up to 20.0 % less at once than alone$sentence"
    done <<'CASES'
lower_clock|2700000|0|0|, at a lower clock (2700 MHz at once, 3000 MHz alone)
throttling|3000000|4|0| and was throttled at once
steal|3000000|0|2|, with time stolen at once
unexplained|3000000|0|0| with no busy sibling, lower clock, throttling or steal seen
CASES
    # SIGINT in CPU 1's run alone after the first run at once, which would
    # last a minute: the run at once and CPU 0's run alone are reported.
    rm -f "$work/runs"
    FAKE_CPUS=0,1 FAKE_RUN_LOG=$work/runs FAKE_RUN_MILLISECONDS=20,20,20,60000 "$FAKE_MACHINE" --all-cpus --alone \
        -n 2 --json -q >"$work/out" 2>"$work/err" &
    pid=$!
    wait_for 100 grep -q '^4$' "$work/runs" || fail "--alone: CPU 1's run alone never started"
    kill -INT "$pid"
    wait_for_exit 50 "$pid" "SIGINT in a run alone"
    check "SIGINT in a run alone: exit code" "$exit_status" 130
    "$VALIDATOR" "$SCHEMA" "$work/out" >/dev/null || fail "SIGINT in a run alone: the report breaks its schema"
    check "SIGINT in a run alone: what ended" "$(/usr/bin/python3 -c 'import json, sys
r = json.load(open(sys.argv[1]))
a = r["at_once"]
print(r["interrupted"], [run["cpu"] for run in r["runs"]], len(a["runs"]), [(c["cpu"], c["alone_mhz"]) for c in a["alone"]],
      a["single_cpu_basis"])' "$work/out")" "True [0, 1] 1 [(0, 750)] cpus_alone"
    # compare takes two reports at once by the total, then CPU by CPU; one
    # at once against one of one CPU only when asked.
    FAKE_COUNTS=9300000 fake -n 2 --json -q >"$work/one.json"
    FAKE_COUNTS=9300000 FAKE_COUNTS_CPU2=8060000 fake --all-cpus -n 2 --json -q >"$work/other.json"
    for pair in "all.json one.json" "one.json all.json"; do
        # shellcheck disable=SC2086
        (cd "$work" && "$PROGRAM" compare $pair >"$work/out" 2>"$work/err")
        check "compare $pair: exit code" "$?" 2
        check "compare $pair: one line" "$(wc -l <"$work/err")" 1
        grep -q "all CPUs at once.*--mixed-modes" "$work/err" || fail "compare $pair: $(cat "$work/err")"
    done
    (cd "$work" && "$PROGRAM" compare all.json other.json --json >"$work/pairs.json" 2>"$work/err") ||
        fail "compare of two reports at once: $(cat "$work/err")"
    (cd "$work" && "$PROGRAM" compare --mixed-modes one.json all.json --json >"$work/mixed.json" 2>"$work/err") ||
        fail "compare --mixed-modes: $(cat "$work/err")"
    check "compare of reports at once: the pairs" "$(/usr/bin/python3 -c 'import json, sys
for name in sys.argv[1:]:
    for c in json.load(open(name))["comparisons"]:
        print(c["base"]["file"], c["base"]["cpu"], c["base"]["all_cpus_total"], c["base"]["median_mhz"], c["other"]["cpu"], c["other"]["median_mhz"])' \
        "$work/pairs.json" "$work/mixed.json" | tr '\n' ';')" \
        "all.json None True 2900 None 2900;all.json 0 False 750 0 750;all.json 1 False 750 1 750;\
all.json 2 False 650 2 650;all.json 3 False 750 3 750;one.json None False 750 0 750;one.json None False 750 1 750;\
one.json None False 750 2 650;one.json None False 750 3 750;"
    # Two reports with --alone that agree at once, OTHER's CPU 1 slower
    # alone: compare says so of CPU 1 alone and of nothing else.
    FAKE_CPUS=0,1 FAKE_COUNTS=9300000 "$FAKE_MACHINE" --all-cpus --alone -n 4 --json -q >"$work/alone_base.json" ||
        fail "--alone, BASE: exit $?"
    FAKE_CPUS=0,1 FAKE_COUNTS=9300000 FAKE_COUNTS_CPU1=9300000,8680000,9300000,8692400,9300000,8667600,9300000,8680000 \
        "$FAKE_MACHINE" --all-cpus --alone -n 4 --json -q >"$work/alone_other.json" || fail "--alone, OTHER: exit $?"
    "$VALIDATOR" "$SCHEMA" "$work/alone_other.json" >/dev/null || fail "--alone, OTHER: the report breaks its schema"
    check "--all-cpus --alone: the runs alone in JSON" "$(/usr/bin/python3 -c 'import json, sys
r = json.load(open(sys.argv[1]))
print([(run["cpu"], run["at_once_run"], run["mhz"]) for run in r["alone_runs"]][:4],
      [(row["cpu"], row["median_mhz"]) for row in r["alone_per_cpu"]], "alone_runs" in json.load(open(sys.argv[2])))' \
        "$work/alone_other.json" "$work/all.json")" "[(0, 1, 750), (1, 1, 700), (0, 2, 750), (1, 2, 701)] [(0, 750), (1, 700)] False"
    (cd "$work" && "$PROGRAM" compare alone_base.json alone_other.json --json >"$work/alone_pairs.json" 2>"$work/err") ||
        fail "compare of two reports with --alone: $(cat "$work/err")"
    check "compare of reports with --alone: the pairs" "$(/usr/bin/python3 -c 'import json, sys
for c in json.load(open(sys.argv[1]))["comparisons"]:
    print(c["base"]["cpu"], c["counted"], c["other"]["median_mhz"], c["verdict"])' "$work/alone_pairs.json" | tr '\n' ';')" \
        "None at_once 1500 no_significant_difference;0 at_once 750 no_significant_difference;\
1 at_once 750 no_significant_difference;0 alone 750 no_significant_difference;1 alone 700 slower;"
    (cd "$work" && "$PROGRAM" compare alone_base.json alone_other.json >"$work/alone_pairs.txt" 2>"$work/err") ||
        fail "compare of two reports with --alone, as text: $(cat "$work/err")"
    grep -q "alone_other.json, CPU 1 alone" "$work/alone_pairs.txt" ||
        fail "compare of reports with --alone, as text: no pair of CPU 1 alone"
    # Beside a report without runs alone: the runs at once, and a caveat.
    FAKE_CPUS=0,1 FAKE_COUNTS=9300000 "$FAKE_MACHINE" --all-cpus -n 4 --json -q >"$work/at_once.json"
    (cd "$work" && "$PROGRAM" compare at_once.json alone_other.json --json >"$work/partly.json" 2>"$work/err") ||
        fail "compare of a report with --alone and one without: $(cat "$work/err")"
    check "compare of a report with --alone and one without" "$(/usr/bin/python3 -c 'import json, sys
c = json.load(open(sys.argv[1]))["comparisons"]
print(len(c), {p["counted"] for p in c}, all(any("alone_other.json also counted each CPU alone" in w for w in p["caveats"])
                                                 for p in c))' "$work/partly.json")" "3 {'at_once'} True"
    finish "every CPU counts at once, each CPU's figure and the total"
}

case_all_cpus_real() {
    # The real program on the first two CPUs this process may use: both
    # threads counted at the same time.
    read -ra cpus <<<"$(/usr/bin/python3 -c 'import os; print(*sorted(os.sched_getaffinity(0))[:2])')"
    if [ "${#cpus[@]}" -lt 2 ]; then
        echo "SKIP: one CPU to use"
        exit 0
    fi
    taskset -c "${cpus[0]},${cpus[1]}" "$PROGRAM" --all-cpus -n 1 --json -q >"$work/real.json" || fail "exit $?"
    "$VALIDATOR" "$SCHEMA" "$work/real.json" >/dev/null || fail "the report breaks its schema"
    /usr/bin/python3 - "$work/real.json" "${cpus[0]}" "${cpus[1]}" <<'PYTHON' || fail "the JSON report"
import json, sys
report = json.load(open(sys.argv[1]))
cpus = [int(cpu) for cpu in sys.argv[2:]]
runs = report["runs"]
faults = []
if [run["cpu"] for run in runs] != cpus: faults.append("runs on %s" % [run["cpu"] for run in runs])
# Both counted at once: each started before the other ended.
if max(run["start_mark_seconds"] for run in runs) >= min(run["end_mark_seconds"] for run in runs):
    faults.append("the counts do not overlap: %s" % [(run["start_mark_seconds"], run["end_mark_seconds"]) for run in runs])
if any(run["iterations"] <= 0 for run in runs): faults.append("a thread counted nothing")
if report["at_once"]["runs"][0]["iterations"] != sum(run["iterations"] for run in runs): faults.append("the total")
print("skew: start %s s, end %s s, tick %s s" % (report["at_once"]["largest_start_skew_seconds"],
      report["at_once"]["largest_end_skew_seconds"], report["at_once"]["coarse_tick_seconds"]))
for fault in faults: print("FAIL: " + fault)
sys.exit(1 if faults else 0)
PYTHON
    finish "two real CPUs count at the same time"
}

# A Russian locale of the C library's own, for the characters a report may
# draw with: the machine need not have one generated.
russian_locale() {
    locales="$work/locales"
    [ -d "$locales/ru_RU.UTF-8" ] && return
    mkdir -p "$locales"
    localedef -i ru_RU -f UTF-8 "$locales/ru_RU.UTF-8" 2>"$work/localedef" ||
        [ -f "$locales/ru_RU.UTF-8/LC_CTYPE" ] || fail "localedef: $(cat "$work/localedef")"
}
in_english() { env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C SKOROSCHET_CLI_TRANSLATIONS="$TRANSLATIONS" "$@"; }
in_russian() {
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LOCPATH="$locales" LANG=ru_RU.UTF-8 \
        SKOROSCHET_CLI_TRANSLATIONS="$TRANSLATIONS" "$@"
}

case_languages() {
    # What people read is in Russian under a Russian locale and in English
    # under C: the first line of each, from the program's stream.
    russian_locale
    FAKE_COUNTS=9300000,9310000,9290000,9305000,9302000 fake -n 5 --json -q >"$work/base.json"
    FAKE_COUNTS=9600000,9610000,9590000,9605000,9602000 fake -n 5 --json -q >"$work/faster.json"
    run_in() {  # run_in <language> <what>
        case $2 in
            help) "in_$1" "$PROGRAM" --help ;;
            usage) "in_$1" "$PROGRAM" --runs 0 ;;
            destination) "in_$1" "$FAKE_MACHINE" -n 1 -q -o "$work/missing/report.txt" ;;
            warning) "in_$1" "$FAKE_MACHINE" -n 1 ;;
            verdict) "in_$1" "$PROGRAM" compare "$work/base.json" "$work/faster.json" ;;
        esac
    }
    # what | the stream | the line in English | in Russian
    lines=(
        "help|out|Usage: $PROGRAM [options]|Использование: $PROGRAM [параметры]"
        "usage|err|skoroschet-cli: --runs '0': allowed is a whole number from 1 to 1000|skoroschet-cli: --runs «0»: допустимо целое число от 1 до 1000"
        "destination|err|skoroschet-cli: cannot write the report to $work/missing/report.txt: No such file or directory|skoroschet-cli: не удаётся записать отчёт в $work/missing/report.txt: Нет такого файла или каталога"
        "warning|err|skoroschet-cli: warning: running on battery: plug in the mains supply, then measure again|skoroschet-cli: предупреждение: питание от батареи: подключите сетевое питание и повторите измерение"
        "verdict|out|verdict: faster|вывод: быстрее"
    )
    for line in "${lines[@]}"; do
        IFS='|' read -r what stream english russian <<<"$line"
        for language in english russian; do
            run_in "$language" "$what" >"$work/out" 2>"$work/err"
            if [ "$what" = warning ]; then
                said=$(grep -m1 -e ': warning: ' -e ': предупреждение: ' "$work/$stream")
            elif [ "$what" = verdict ]; then
                said=$(grep -m1 -e '^verdict' -e '^вывод' "$work/$stream")
            else
                said=$(head -1 "$work/$stream")
            fi
            wanted=$english
            [ "$language" = russian ] && wanted=$russian
            check "$what in $language" "$said" "$wanted"
        done
    done

    # What scripts read is the same in both, byte for byte: on one CPU at
    # one frozen time of day, as nothing else may differ. What people read
    # is not.
    for format in $formats; do
        for language in english russian; do
            FAKE_COUNTS=9300000,9310000,9290000 FAKETIME="2026-12-17 06:00:00" FAKETIME_DONT_FAKE_MONOTONIC=1 \
                LD_PRELOAD="$FAKETIME_LIBRARY" "in_$language" "$FAKE_MACHINE" -n 3 -q --cpu "$fake_cpu" --format "$format" \
                >"$work/$language.$format" || fail "--format $format in $language: exit $?"
        done
        if for_scripts "$format"; then
            cmp "$work/english.$format" "$work/russian.$format" || fail "--format $format differs in Russian"
        else
            cmp -s "$work/english.$format" "$work/russian.$format" && fail "--format $format is in English in Russian"
        fi
    done
    for language in english russian; do
        "in_$language" "$PROGRAM" compare --json "$work/base.json" "$work/faster.json" >"$work/$language.compare.json"
    done
    cmp "$work/english.compare.json" "$work/russian.compare.json" || fail "compare --json differs in Russian"
    # Outside a UTF-8 locale, the Russian words could not be written in its
    # characters: English, whatever the language asked for.
    localedef -i ru_RU -f KOI8-R "$locales/ru_RU.KOI8-R" 2>"$work/localedef" ||
        [ -f "$locales/ru_RU.KOI8-R/LC_CTYPE" ] || fail "localedef KOI8-R: $(cat "$work/localedef")"
    check "the help under ru_RU.KOI8-R" \
        "$(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LOCPATH="$locales" LANG=ru_RU.KOI8-R \
            SKOROSCHET_CLI_TRANSLATIONS="$TRANSLATIONS" "$PROGRAM" --help | head -3)" \
        "$(in_english "$PROGRAM" --help | head -3)"
    # Unless told otherwise, the translations are found beside the program
    # file: in the build tree, and under whatever prefix it is installed.
    mkdir -p "$work/prefix/bin" "$work/prefix/share/skoroschet-cli/translations"
    cp "$PROGRAM" "$work/prefix/bin/"
    cp "$TRANSLATIONS/skoroschet-cli_ru.qm" "$work/prefix/share/skoroschet-cli/translations/"
    for program in "$PROGRAM" "$work/prefix/bin/skoroschet-cli"; do
        check "a usage error of $program in Russian from its own translations" \
            "$(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u SKOROSCHET_CLI_TRANSLATIONS LOCPATH="$locales" \
                LANG=ru_RU.UTF-8 "$program" --runs 0 2>&1)" "skoroschet-cli: --runs «0»: допустимо целое число от 1 до 1000"
    done
    # Russian counts in three forms: 1 прогон, 3 прогона, 5 прогонов.
    FAKE_COUNTS=9300000,9310000,9290000 fake -n 3 --json -q >"$work/three.json"
    fake -n 1 --json -q >"$work/one.json"
    in_russian "$PROGRAM" compare "$work/base.json" "$work/three.json" "$work/one.json" >"$work/out"
    for runs in "5 прогонов" "3 прогона" "1 прогон"; do
        grep -q ", $runs, медиана " "$work/out" || fail "compare in Russian: no '$runs': $(grep -e '^база' -e '^другой' "$work/out")"
    done
    finish "people read their language, scripts the same in every one"
}

# unfit <list>: of each line "<columns>|<what>|<shown>|<whole>" of the list,
# says where the text shown on a terminal of that many columns does not fit
# it, in the characters shown, or has other words than the same text
# unwrapped, one broken or lost.
unfit() {
    /usr/bin/python3 - "$1" <<'PYTHON'
import sys, unicodedata
def width(line):
    return sum(0 if unicodedata.category(c) in ("Mn", "Me", "Cf") else
               2 if unicodedata.east_asian_width(c) in "WF" else 1 for c in line)
for case in open(sys.argv[1], encoding="utf-8").read().splitlines():
    columns, what, shown, whole = case.split("|")
    columns = int(columns)
    shown, whole = (open(name, encoding="utf-8").read() for name in (shown, whole))
    fault = next((f"a line of {width(line)} columns: {line!r}" for line in shown.splitlines() if width(line) > columns), None)
    if not fault and shown.split() != whole.split():
        at = next((i for i, (a, b) in enumerate(zip(shown.split(), whole.split())) if a != b),
                  min(len(shown.split()), len(whole.split())))
        fault = f"the words differ at word {at}: {shown.split()[at:at + 3]} for {whole.split()[at:at + 3]}"
    if fault:
        print(f"{what} on {columns} columns: {fault}")
PYTHON
}

case_terminal() {
    # On a terminal 80 and 120 columns wide, in both languages, what people
    # read is wrapped at blanks: the help, usage errors, a measurement's
    # report and warnings, compare's and check's answers. What the same
    # command writes to a pipe is whole (the help, 80 columns there, from
    # a terminal too wide to wrap it).
    russian_locale
    wide=1000
    FAKE_COUNTS=9300000,9310000,9290000,9305000,9302000 fake -n 5 --json -q >"$work/base.json"
    FAKE_COUNTS=9600000,9610000,9590000,9605000,9602000 FAKE_CPU_SHARES=1,0.91,1,1,1 fake -n 5 --json -q \
        >"$work/faster.json"
    # Not ready: a process took CPU 0 from the look's start to its end.
    many_cpus "$work/many-terminal"
    command_of() {  # command_of <what>: sets command to its words
        case $1 in
            help) command=("$PROGRAM" --help) ;;
            "compare help") command=("$PROGRAM" compare --help) ;;
            "check help") command=("$PROGRAM" check --help) ;;
            "completion help") command=("$PROGRAM" completion --help) ;;
            "usage error") command=("$PROGRAM" --frobnicate) ;;
            "usage error of -o") command=("$PROGRAM" -o report.unknown) ;;
            # Flagged by its CPU share, on battery and under a hypervisor:
            # a busy machine's warning and others, each longer than a line.
            measurement) command=(env "FAKE_COUNTS=9300000,9310000,9290000,9305000" "FAKE_CPU_SHARES=1,0.91,0.999"
                FAKETIME="2026-12-17 06:00:00" FAKETIME_DONT_FAKE_MONOTONIC=1 LD_PRELOAD="$FAKETIME_LIBRARY"
                "$FAKE_MACHINE" -n 3 --warmup 1) ;;
            compare) command=("$PROGRAM" compare "$work/base.json" "$work/faster.json") ;;
            check) command=(env FAKE_ROOT="$work/many-terminal/" FAKE_ROOT_END="$work/many-terminal-end/"
                "$FAKE_MACHINE" check --cpu "$fake_cpu") ;;
        esac
    }
    for language in english russian; do
        for what in help "compare help" "check help" "completion help" "usage error" "usage error of -o" \
            measurement compare check; do
            name="$work/$language-${what// /-}"
            command_of "$what"
            case $what in
                *help) "in_$language" "$here/on_terminal.py" "$wide" "$name.out" "$name.err" "${command[@]}" ;;
                *) "in_$language" "${command[@]}" >"$name.out" 2>"$name.err" ;;
            esac
            for columns in 80 120; do
                "in_$language" "$here/on_terminal.py" "$columns" "$name.$columns.out" "$name.$columns.err" \
                    "${command[@]}"
                echo "$columns|$what in $language, standard output|$name.$columns.out|$name.out" >>"$work/shown"
                echo "$columns|$what in $language, standard error|$name.$columns.err|$name.err" >>"$work/shown"
                # A short reference in brackets is not cut in two.
                grep -E '\((compare|check|completion)$' "$name.$columns.out" &&
                    fail "$what in $language on $columns columns: a reference cut after its bracket"
            done
        done
        # Lines longer than the widest terminal tried, or the test shows nothing.
        longest=$(cat "$work/$language-measurement.err" "$work/$language-compare.out" | LC_ALL=C.UTF-8 wc -L)
        [ "$longest" -gt 120 ] || fail "$language: no line longer than 120 columns to wrap: $longest"
    done
    while IFS= read -r fault; do fail "$fault"; done < <(unfit "$work/shown")
    finish "what people read fits the terminal, every word whole"
}

"case_$1"
